// Dump jobs end to end, and what every job does on its way out.
#include "crc32.h"
#include "job_fixture.h"
#include "no_drives.h"
#include "sha1.h"

#include <QDir>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>

namespace {

/// An image without its header, which a dump writes as NES 2.0.
std::vector<uint8_t> slice_from_header(const std::vector<uint8_t> &image)
{
    return std::vector<uint8_t>(image.begin() + std::min<size_t>(image.size(), kInesHeaderSize), image.end());
}

struct Board {
    const char *name;
    TestImageLayout layout;
};

TestImageLayout image_layout(int mapper, uint32_t prg_size, uint32_t chr_size, bool battery = false)
{
    TestImageLayout layout;
    layout.mapper = mapper;
    layout.prg_size = prg_size;
    layout.chr_size = chr_size;
    layout.battery = battery;
    layout.seed = prg_size + chr_size + uint32_t(mapper);
    return layout;
}

QString crc_line(const char *area, const uint8_t *data, uint32_t size)
{
    return QString(area) + " CRC: 0x" + QStringLiteral("%1").arg(crc32(data, size), 8, 16, QLatin1Char('0'));
}

QString sha1_text(const uint8_t *data, uint32_t size)
{
    const Sha1Digest digest = sha1(data, size);
    return QByteArray(reinterpret_cast<const char *>(digest.data()), int(digest.size())).toHex();
}

TEST_F(JobFixture, DumpSavesTheCartridgeAsTheImageItWasBuiltFrom)
{
    const Board boards[] = {
        {"NROM 16 KiB + 8 KiB", image_layout(0, 0x4000, 0x2000)},
        {"NROM 32 KiB + 8 KiB", image_layout(0, 0x8000, 0x2000)},
        {"NROM 32 KiB, CHR RAM", image_layout(0, 0x8000, 0)},
        {"NROM 32 KiB + 8 KiB, save RAM", image_layout(0, 0x8000, 0x2000, true)},
        {"UNROM 128 KiB", image_layout(2, 0x20000, 0)},
        {"UOROM 256 KiB + 8 KiB", image_layout(2, 0x40000, 0x2000)},
    };
    for (const Board &board : boards) {
        SCOPED_TRACE(board.name);
        const std::vector<uint8_t> image = make_test_image(board.layout);
        insert(image);
        const QString file = path("dump.nes");
        prepare(Dump, board.layout, file);

        EXPECT_EQ(run_job(), 1) << lines.join('\n').toStdString();
        const std::vector<uint8_t> dumped = read_file(file);
        ASSERT_EQ(dumped.size(), image.size());
        EXPECT_TRUE(
            std::equal(dumped.begin() + kInesHeaderSize, dumped.end(), image.begin() + kInesHeaderSize));
        // NES 2.0 over the test image's iNES 1.0 fields; a CHR RAM board gives its 8 KiB.
        EXPECT_EQ(dumped[7], image[7] | 0x08);
        EXPECT_TRUE(std::equal(dumped.begin(), dumped.begin() + 7, image.begin()));
        EXPECT_EQ(dumped[11], board.layout.chr_size == 0 ? 0x07 : 0x00);
        const uint8_t *prg = image.data() + kInesHeaderSize;
        EXPECT_EQ(line_starting("PRG CRC: "), crc_line("PRG", prg, board.layout.prg_size));
        EXPECT_EQ(line_starting("CHR CRC: "),
                  crc_line("CHR", prg + board.layout.prg_size, board.layout.chr_size));
        EXPECT_EQ(line_starting("PRG SHA-1: "), "PRG SHA-1: " + sha1_text(prg, board.layout.prg_size));
        EXPECT_EQ(line_starting("CHR SHA-1: "),
                  "CHR SHA-1: " + sha1_text(prg + board.layout.prg_size, board.layout.chr_size));
        EXPECT_EQ(line_starting("ROM SHA-1 "),
                  "ROM SHA-1 (PRG and CHR, without the header): " +
                      sha1_text(prg, board.layout.prg_size + board.layout.chr_size));
        // The second read, which checks the contact, fills the second half of the bar.
        const int expected = int(image.size());
        ASSERT_GE(progress.size(), 2u);
        EXPECT_NE(std::find(progress.begin(), progress.end(), std::make_pair(expected, 2 * expected)),
                  progress.end());
        EXPECT_EQ(progress[progress.size() - 2], std::make_pair(2 * expected, 2 * expected));
    }
}

TEST_F(JobFixture, EveryAreaIsReadTwiceUnlessASingleReadIsAsked)
{
    const TestImageLayout layout = image_layout(0, 0x8000, 0x2000);
    const std::vector<uint8_t> image = make_test_image(layout);
    insert(image);
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single ? "single read" : "two reads");
        prepare(Dump, layout, path("dump.nes"));
        request.single_read = single;
        ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
        const QStringList second_read{"Read PRG again...", "Read CHR again...", "The two reads agree."};
        EXPECT_EQ(lines.mid(4, single ? 0 : 3), single ? QStringList() : second_read);
        EXPECT_EQ(lines.filter("again").size(), single ? 0 : 2);
        EXPECT_EQ(slice_from_header(read_file(path("dump.nes"))), slice_from_header(image));
        const int total = int(image.size()) * (single ? 1 : 2);
        EXPECT_EQ(progress[progress.size() - 2], std::make_pair(total, total));
    }
    request.single_read = false;
}

TEST_F(JobFixture, AReadThroughAnUnstableReaderSavesNothing)
{
    TestImageLayout layout = image_layout(0, 0x8000, 0x2000);
    layout.battery = true;
    DeviceOptions unstable;
    unstable.unstable = true;
    insert(make_test_image(layout), {}, unstable);
    const struct {
        JobOperation operation;
        const char *area;
        const char *advice;
    } cases[] = {
        {Dump, "PRG", "Re-plug it, check the mapper and dump again; nothing was saved."},
        {ReadRam, "SRAM", "Re-plug it, check the mapper and read the save again; nothing was saved."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.area);
        const QString file = path("game.out");
        const std::vector<uint8_t> old_file(100, 0x5A);
        write_file(file, old_file);
        prepare(c.operation, layout, file);

        EXPECT_EQ(run_job(), 0);
        const QString line = line_starting(QString("The two reads of %1 differ at offset 0x").arg(c.area));
        EXPECT_TRUE(line.endsWith(
            QString("the cartridge does not make good contact, or the mapper is not its board's. ") +
            c.advice))
            << lines.join('\n').toStdString();
        EXPECT_EQ(line_starting("PRG CRC"), QString());
        EXPECT_EQ(read_file(file), old_file);
    }
}

TEST_F(JobFixture, AnAreaWithoutBytesHasTheChecksumZero)
{
    const TestImageLayout layout = image_layout(0, 0x8000, 0);
    insert(make_test_image(layout));
    prepare(Dump, layout, path("dump.nes"));
    ASSERT_EQ(run_job(), 1);
    EXPECT_EQ(line_starting("CHR CRC: "), "CHR CRC: 0x00000000");
    EXPECT_EQ(lines.filter("CHR...").size(), 0) << "no CHR step without CHR";
}

/// Forwards to another backend, but every read of the data window after the
/// first `good_reads` fails, as when the cartridge loses contact.
class FailingReads : public DriveBackend {
public:
    FailingReads(DriveBackend &inner, int good_reads) : inner_(inner), good_reads_(good_reads) {}

    uint32_t logical_drives() override { return inner_.logical_drives(); }
    unsigned drive_type(const char *root) override { return inner_.drive_type(root); }
    int64_t read_uncached(const char *path, uint32_t offset, void *dst, uint32_t len) override
    {
        if (QString(path).endsWith("DUMP.ROM") && good_reads_-- <= 0)
            return -1;
        return inner_.read_uncached(path, offset, dst, len);
    }
    int64_t read_file(const char *path, uint32_t offset, void *dst, uint32_t len) override
    {
        return inner_.read_file(path, offset, dst, len);
    }
    int64_t write_file(const char *path, const void *src, uint32_t len) override
    {
        return inner_.write_file(path, src, len);
    }

private:
    DriveBackend &inner_;
    int good_reads_;
};

TEST_F(JobFixture, AReadThatComesUpShortSavesNothing)
{
    const struct {
        const char *name;
        int operation;
        const char *file;
        int good_reads;
        const char *line;
    } cases[] = {
        // The preparation's checksum read, two reads of the nametables (the
        // mirroring search), then three PRG blocks.
        {"dump", Dump, "game.nes", 6,
         "Cartridge read came up short, nothing was saved. PRG bytes read: 12288/32768, CHR bytes read: "
         "0/8192"},
        {"save RAM", ReadRam, "game.sav", 2,
         "Cartridge read came up short, nothing was saved. Save RAM bytes read: 4096/8192"},
    };
    const TestImageLayout layout = image_layout(0, 0x8000, 0x2000, true);
    // NROM: a script that selects no bank reads on after a failed read, so
    // only the job's own check can find the area short.
    TestImageLayout big = layout;
    big.prg_size = 0x8000;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        insert(make_test_image(c.operation == Dump ? big : layout));
        FailingReads failing(drive_backend(), c.good_reads);
        use_backend(failing);
        const QString file = path(c.file);
        const std::vector<uint8_t> old_file(100, 0x5A);
        write_file(file, old_file);
        prepare(c.operation, c.operation == Dump ? big : layout, file);

        EXPECT_EQ(run_job(), 0);
        EXPECT_TRUE(lines.contains(c.line)) << lines.join('\n').toStdString();
        EXPECT_EQ(line_starting("PRG CRC"), QString());
        EXPECT_EQ(read_file(file), old_file);
    }
}

/// Files may grow only to `bytes` while it lives, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved_{};
    void (*old_handler_)(int) = nullptr;
};

// A file smaller than the write buffer fails only when it is flushed.
TEST_F(JobFixture, ASaveThatFailsLeavesTheOldFileAsItWas)
{
    TestImageLayout layout = image_layout(0, 0x8000, 0x2000);
    layout.battery = true;
    insert(make_test_image(layout));
    const struct {
        const char *name;
        JobOperation operation;
        rlim_t room;
    } cases[] = {
        {"a dump", Dump, 20000},
        {"an 8 KiB save", ReadRam, 4000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path("game.out");
        const std::vector<uint8_t> old_file(1000, 0xA5);
        write_file(file, old_file);
        prepare(c.operation, layout, file);
        {
            FileSizeLimit full_disk(c.room);
            EXPECT_EQ(run_job(), 0);
        }
        EXPECT_TRUE(lines.contains("Save file error.")) << lines.join('\n').toStdString();
        EXPECT_EQ(read_file(file), old_file);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"game.out"})
            << "no temporary file is left";
    }
}

TEST_F(JobFixture, WithoutADeviceEveryOperationFailsAndTouchesNoFile)
{
    NoDrives none;
    use_backend(none);
    const TestImageLayout layout = image_layout(0, 0x8000, 0x2000, true);
    const QString existing = path("game.nes");
    write_file(existing, make_test_image(layout));
    const std::vector<uint8_t> before = read_file(existing);
    for (int operation : {Dump, Flash, ReadRam, WriteRam}) {
        SCOPED_TRACE(operation);
        const bool writes_file = operation == Dump || operation == ReadRam;
        const QString file = writes_file ? path("new.out") : existing;
        prepare(operation, layout, file);
        EXPECT_EQ(run_job(), -1);
        EXPECT_EQ(refusal, JobPreparation::NoDevice);
        EXPECT_EQ(lines, QStringList{"Can not open ZA Dedava."});
        EXPECT_FALSE(writes_file && QFile::exists(file));
    }
    EXPECT_EQ(read_file(existing), before);
}

TEST_F(JobFixture, AnUnknownOperationIsRefusedOnceTheDeviceIsReady)
{
    const TestImageLayout layout = image_layout(0, 0x8000, 0x2000);
    insert(make_test_image(layout));
    prepare(4, layout, path("x"));
    request.parameters.ram_size = 0x2000; // a size the script lists
    EXPECT_EQ(run_job(), 0);
    EXPECT_EQ(lines, QStringList{"Unknow operate."});
}

TEST_F(JobFixture, ASecondJobOnTheSameObjectStartsAfresh)
{
    const TestImageLayout layout = image_layout(0, 0x4000, 0x2000, true);
    const std::vector<uint8_t> image = make_test_image(layout);
    insert(image);

    prepare(ReadRam, layout, path("game.sav"));
    ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(controller.record().prg_cursor, 0x2000);
    controller.cancel(); // a cancel between jobs does not reach the next one

    prepare(Dump, layout, path("game.nes"));
    ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(controller.record().prg_cursor, 16 + 0x4000);
    EXPECT_EQ(controller.record().chr_cursor, 16 + 0x6000);
    EXPECT_EQ(controller.record().cancel_flag, 0);
    EXPECT_EQ(slice_from_header(read_file(path("game.nes"))), slice_from_header(image));
    EXPECT_EQ(read_file(path("game.sav")).size(), 0x2000u);
}

} // namespace
