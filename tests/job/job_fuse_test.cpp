// A dump through a real FUSE mount of kestra3-vdev: the job's run, the
// transport and the native Linux drive backend's file I/O with direct reads.
// Skipped where the machine cannot mount FUSE filesystems.
#include "file_bytes.h"
#include "identification_report.h"
#include "job_fixture.h"
#include "job_preparation.h"
#include "vdev_mount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

/// Shows one mount point as drive D and hands every file operation to the
/// native backend with the host path. Other tests may mount virtual readers
/// at the same time, so the drive list is pinned to this test's own.
class PinnedMount : public DriveBackend {
public:
    explicit PinnedMount(const QString &mount_point) : root_(QFile::encodeName(mount_point) + '/') {}

    uint32_t logical_drives() override { return 1u << ('D' - 'A'); }
    unsigned drive_type(const char *root) override
    {
        return QByteArray(root) == "D:" ? kDriveRemovable : kDriveNoRootDir;
    }
    int64_t read_uncached(const char *path, uint32_t offset, void *dst, uint32_t len) override
    {
        return native_drive_backend().read_uncached(host(path), offset, dst, len);
    }
    int64_t read_file(const char *path, uint32_t offset, void *dst, uint32_t len) override
    {
        return native_drive_backend().read_file(host(path), offset, dst, len);
    }
    int64_t write_file(const char *path, const void *src, uint32_t len) override
    {
        return native_drive_backend().write_file(host(path), src, len);
    }

private:
    /// "D:\NAME" as NAME under the mount point; other paths as they are.
    const char *host(const char *path)
    {
        const QByteArray name(path);
        path_ = name.startsWith("D:\\") ? root_ + name.mid(3) : name;
        return path_.constData();
    }

    QByteArray root_;
    QByteArray path_;
};

TEST_F(JobFixture, DumpThroughAFuseMountOfTheVirtualReader)
{
    const std::string why = fuse_unavailable();
    if (!why.empty())
        GTEST_SKIP() << why;
    TestImageLayout layout;
    layout.mapper = 2;
    layout.prg_size = 0x20000;
    layout.chr_size = 0x2000;
    layout.seed = uint32_t(::getpid());
    const std::vector<uint8_t> image = make_test_image(layout);
    write_file(path("cart.nes"), image);
    ASSERT_TRUE(QDir(dir.path()).mkdir("mnt"));

    MountedVdev reader(KESTRA3_VDEV_EXE, path("mnt").toStdString(), path("vdev.log").toStdString());
    reader.start({"--cart", path("cart.nes").toStdString()});
    if (HasFatalFailure() || IsSkipped())
        return;
    PinnedMount drive(path("mnt"));
    use_backend(drive);

    prepare(Dump, layout, path("dump.nes"));
    request.ines_header = true; // the cartridge file's header is iNES 1.0
    EXPECT_EQ(run_job(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(read_file(path("dump.nes")), image);
}

/// Virtual readers mounted with FUSE side by side in a folder of their own,
/// seen through the native drive backend as the mount table shows them.
class ReadersTest : public JobFixture {
protected:
    void SetUp() override
    {
        const std::string why = fuse_unavailable();
        if (!why.empty())
            GTEST_SKIP() << why;
        // Named to sort before other tests' mounts, so that a search for any
        // reader meets these first.
        ASSERT_TRUE(readers_dir_.isValid());
        use_backend(native_drive_backend());
        // Forgets the reader an earlier test found.
        use_reader_at(QString());
    }

    void TearDown() override { use_reader_at(QString()); }

    /// A reader mounted at the folder's entry name, holding the image; its
    /// commands are traced to name.trace.
    std::unique_ptr<MountedVdev> mount(const QString &name, const std::vector<uint8_t> &image,
                                       std::vector<std::string> options = {})
    {
        const QString mount_point = where(name);
        EXPECT_TRUE(QDir().mkpath(mount_point));
        write_file(mount_point + ".nes", image);
        auto vdev = std::make_unique<MountedVdev>(KESTRA3_VDEV_EXE, mount_point.toStdString(),
                                                  (mount_point + ".log").toStdString());
        options.insert(options.end(), {"--cart", (mount_point + ".nes").toStdString(), "--trace",
                                       (mount_point + ".trace").toStdString()});
        vdev->start(options);
        return vdev;
    }

    QString where(const QString &name) const { return readers_dir_.filePath(name); }
    std::string trace(const QString &name) const { return read_text((where(name) + ".trace").toStdString()); }

    QTemporaryDir readers_dir_{QDir::tempPath() + "/0k3-readers-XXXXXX"};
};

TEST_F(ReadersTest, WithSeveralReadersTheJobSaysWhichItUses)
{
    TestImageLayout layout;
    layout.seed = uint32_t(::getpid());
    const std::vector<uint8_t> first = make_test_image(layout);
    layout.seed += 1;
    const std::vector<uint8_t> second = make_test_image(layout);
    const auto a = mount("a", first);
    if (HasFatalFailure() || IsSkipped())
        return;
    const auto b = mount("b", second);
    if (HasFatalFailure() || IsSkipped())
        return;

    prepare(Dump, layout, path("dump.nes"));
    request.ines_header = true;
    ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.first(), "Several readers are mounted; this job uses the one at " + where("a"));
    EXPECT_EQ(read_file(path("dump.nes")), first);

    const InfoIdentification info = identify_for_info(0);
    ASSERT_FALSE(info.lines.isEmpty());
    EXPECT_EQ(info.lines.first(), "Several readers are mounted; this job uses the one at " + where("a"));
}

// The reader is "b"; "a", mounted once the flash has begun, sorts before it
// and takes the drive letter "b" had. The job and the next one stay with
// "b", and "a" gets no command at all; once "b" is gone, the next job fails
// and "a" still gets nothing.
TEST_F(ReadersTest, AVolumeMountedDuringAJobGetsNotAByte)
{
    TestImageLayout layout;
    layout.seed = uint32_t(::getpid());
    const std::vector<uint8_t> old_contents = make_test_image(layout);
    const auto reader_b = mount("b", old_contents, {"--flash"});
    if (HasFatalFailure() || IsSkipped())
        return;
    ASSERT_TRUE(use_reader_at(where("b")));

    layout.seed += 1;
    const std::vector<uint8_t> image = make_test_image(layout);
    write_file(path("new.nes"), image);
    std::unique_ptr<MountedVdev> intruder;
    QObject::connect(&controller, &JobController::log, [&](const QString &line) {
        if (line == "Start erase PRG..." && !intruder)
            intruder = mount("a", old_contents, {"--flash"});
    });
    prepare(Flash, layout, path("new.nes"));
    ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
    ASSERT_TRUE(intruder);
    if (HasFatalFailure() || IsSkipped())
        return;

    prepare(Dump, layout, path("dump.nes"));
    request.ines_header = true;
    ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(read_file(path("dump.nes")), image);

    reader_b->stop();
    prepare(Dump, layout, path("gone.nes"));
    EXPECT_EQ(run_job(), 0);
    EXPECT_EQ(lines, QStringList{"Can not open ZA Dedava."});
    EXPECT_FALSE(QFile::exists(path("gone.nes")));

    intruder->stop();
    EXPECT_NE(trace("b"), "");
    EXPECT_EQ(trace("a"), "") << "the volume mounted later got commands";
}

} // namespace
