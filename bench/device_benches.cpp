#include "device_benches.h"

#include "console.h"
#include "drive_backend.h"
#include "in_process_drive.h"
#include "job_controller.h"
#include "main_tab.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

constexpr int kPrgSize = 0x80000;
constexpr int kChrSize = 0x40000;
constexpr int kRamSize = 0x2000;
// The blocks 4.nut reads: 16 KiB of PRG mapped at $8000, 8 KiB of CHR at PPU $0000.
constexpr int kPrgBlock = 0x4000;
constexpr int kChrBlock = 0x2000;
constexpr int kWindowSize = 0x2000; // what Info reads at $E000, twice
constexpr size_t kDirectAlignment = 4096;

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "kestra3-bench: %s\n", why.c_str());
    std::exit(1);
}

/// Reads of DUMP.ROM as the transport makes them, without the client:
/// open, one read bypassing the cache, close.
class DirectReader {
public:
    explicit DirectReader(const std::string &mount_point) : path_(mount_point + "/DUMP.ROM")
    {
        void *buffer = nullptr;
        if (posix_memalign(&buffer, kDirectAlignment, kPrgBlock) != 0)
            fail("out of memory");
        buffer_.reset(static_cast<uint8_t *>(buffer));
    }
    void read(off_t offset, size_t length)
    {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECT);
        if (fd < 0 || ::pread(fd, buffer_.get(), length, offset) != ssize_t(length))
            fail("cannot read " + path_);
        ::close(fd);
    }

private:
    struct Free {
        void operator()(uint8_t *p) const { std::free(p); }
    };
    std::string path_;
    std::unique_ptr<uint8_t, Free> buffer_;
};

/// Counts the bytes the client writes to the reader's CMD.CMD.
class CountingBackend : public DriveBackend {
public:
    uint32_t logical_drives() override { return native().logical_drives(); }
    unsigned drive_type(const char *root) override { return native().drive_type(root); }
    int64_t read_uncached(const char *path, uint32_t offset, void *dst, uint32_t len) override
    {
        return native().read_uncached(path, offset, dst, len);
    }
    int64_t read_file(const char *path, uint32_t offset, void *dst, uint32_t len) override
    {
        return native().read_file(path, offset, dst, len);
    }
    int64_t write_file(const char *path, const void *src, uint32_t len) override
    {
        if (path[0] != '\0' && path[1] == ':' && std::strstr(path, "CMD.CMD"))
            command_bytes += len;
        return native().write_file(path, src, len);
    }
    uint64_t command_bytes = 0;

private:
    static DriveBackend &native() { return native_drive_backend(); }
};

/// Runs the prepared job, as the window starts it, and fails the benchmark
/// when it does not succeed.
void run_job(JobController &controller)
{
    int result = -1;
    QEventLoop loop;
    const QMetaObject::Connection ended =
        QObject::connect(&controller, &JobController::finished, &loop, [&](int err) {
            result = err;
            loop.quit();
        });
    controller.start(QString());
    loop.exec();
    QObject::disconnect(ended);
    controller.wait();
    if (result != 1)
        fail("the job failed; is the reader mounted with the MMC3 cartridge?");
}

/// Prepares the job as the window does for the MMC3 cartridge.
void prepare(JobController &controller, JobOperation operation, const std::string &file)
{
    JobRequest request;
    request.operation = operation;
    request.file = QString::fromStdString(file);
    request.parameters.mapper = 4;
    request.parameters.prg_size = kPrgSize;
    request.parameters.chr_size = kChrSize;
    request.parameters.ram_size = kRamSize;
    request.parameters.mirroring = 3;
    if (!controller.prepare(request, nullptr).ready())
        fail("the job was refused; is the reader mounted with the MMC3 cartridge?");
}

Comparison dump(const std::string &mount_point, const std::string &work, int runs)
{
    JobController job;
    prepare(job, Dump, work + "/dump.nes");
    DirectReader reader(mount_point);
    Comparison c;
    c.name = "dump 512K PRG + 256K CHR (FUSE)";
    c.reference_name = "direct reads of the same 768 KiB in the script's blocks, twice as the job reads them";
    measure_side_by_side(
        c, runs, [&] { run_job(job); },
        [&] {
            for (int pass = 0; pass < 2; ++pass) {
                for (int done = 0; done < kPrgSize; done += kPrgBlock)
                    reader.read(0x8000, kPrgBlock);
                for (int done = 0; done < kChrSize; done += kChrBlock)
                    reader.read(0x0000, kChrBlock);
            }
        });
    return c;
}

Comparison save_ram_write(const std::string &work)
{
    const std::string save = work + "/game.sav";
    std::ofstream(save, std::ios::binary).write(std::string(kRamSize, '\x5a').data(), kRamSize);
    JobController job;
    prepare(job, WriteRam, save);
    CountingBackend counting;
    {
        ScopedDriveBackend use(counting);
        run_job(job);
    }
    Comparison c;
    c.name = "save RAM write 8 KiB";
    c.client = double(counting.command_bytes);
    c.reference = kRamSize;
    c.unit = "B";
    c.reference_name = "bytes of payload (client: bytes the job wrote to CMD.CMD)";
    return c;
}

/// Milliseconds from a Cancel, pressed once the dump reads the cartridge,
/// to the job's end.
double cancel_to_end_ms(JobController &job)
{
    QEventLoop loop;
    QObject context;
    std::optional<std::chrono::steady_clock::time_point> pressed;
    double elapsed = -1;
    QObject::connect(&job, &JobController::phase, &context, [&](JobPhase phase) {
        if (phase != JobPhase::Reading || pressed)
            return;
        pressed = std::chrono::steady_clock::now();
        job.cancel();
    });
    QObject::connect(&job, &JobController::finished, &context, [&](int result) {
        if (result != JobCancelled || !pressed)
            fail("the dump was not cancelled");
        elapsed =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - *pressed).count();
        loop.quit();
    });
    job.start(QString());
    loop.exec();
    job.wait();
    return elapsed;
}

Comparison cancel(const std::string &mount_point, const std::string &work, int runs)
{
    JobController job;
    prepare(job, Dump, work + "/cancelled.nes");
    DirectReader reader(mount_point);
    std::vector<double> client;
    std::vector<double> reference;
    for (int run = 0; run < runs; ++run) {
        client.push_back(cancel_to_end_ms(job));
        reference.push_back(time_ms([&] { reader.read(0x8000, kPrgBlock); }));
    }
    Comparison c;
    c.name = "Cancel to the end of a dump (FUSE)";
    c.client = median(client);
    c.reference = median(reference);
    c.unit = "ms";
    c.reference_name = "one direct read of the largest block the script reads (16 KiB of PRG)";
    return c;
}

Comparison identification(const std::string &mount_point, int runs)
{
    MainTab tab;
    QPushButton *info = tab.findChild<QPushButton *>("info");
    QTest::mouseClick(info, Qt::LeftButton);
    if (!tab.findChild<Console *>("console")->toPlainText().contains("Cartridge information"))
        fail("Info did not reach the reader");
    DirectReader reader(mount_point);
    Comparison c;
    c.name = "identification (Info click)";
    c.reference_name = "two direct 8 KiB reads at $E000";
    measure_side_by_side(
        c, runs, [&] { QTest::mouseClick(info, Qt::LeftButton); },
        [&] {
            reader.read(0xE000, kWindowSize);
            reader.read(0xE000, kWindowSize);
        });
    return c;
}

} // namespace

std::vector<Comparison> device_benches(const std::string &mount_point, const std::string &work, int runs)
{
    return {dump(mount_point, work, runs), save_ram_write(work), cancel(mount_point, work, runs),
            identification(mount_point, runs * 4)};
}
