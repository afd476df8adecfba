#include "operation_count.h"

#include "crc_forge.h"
#include "in_process_drive.h"
#include "job_controller.h"
#include "test_image.h"
#include "virtual_device.h"

#include <QEventLoop>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr uint32_t kPrgSize = 0x80000;
constexpr uint32_t kChrSize = 0x40000;
// Kirby's Adventure (USA), an MMC3 release of this size, as the catalogue gives its checksums.
constexpr uint32_t kCataloguedPrgCrc = 0x9077A623;
constexpr uint32_t kCataloguedChrCrc = 0x7EDAE6F3;
constexpr uint32_t kHeaderSize = 16;

[[noreturn]] void fail(const char *why)
{
    std::fprintf(stderr, "kestra3-bench: %s\n", why);
    std::exit(1);
}

/// The in-process drive, counting every read and write the client makes on it.
class CountingDrive : public DriveBackend {
public:
    explicit CountingDrive(VirtualDevice &device) : drive_(device, 'E') {}

    uint32_t logical_drives() override { return drive_.logical_drives(); }
    unsigned drive_type(const char *root) override { return drive_.drive_type(root); }
    int64_t read_uncached(const char *path, uint32_t offset, void *dst, uint32_t len) override
    {
        ++operations;
        return drive_.read_uncached(path, offset, dst, len);
    }
    int64_t read_file(const char *path, uint32_t offset, void *dst, uint32_t len) override
    {
        ++operations;
        return drive_.read_file(path, offset, dst, len);
    }
    int64_t write_file(const char *path, const void *src, uint32_t len) override
    {
        ++operations;
        return drive_.write_file(path, src, len);
    }

    long operations = 0;

private:
    InProcessDrive drive_;
};

std::vector<uint8_t> mmc3_image(bool catalogued)
{
    TestImageLayout layout;
    layout.mapper = 4;
    layout.prg_size = kPrgSize;
    layout.chr_size = kChrSize;
    layout.battery = true;
    std::vector<uint8_t> image = make_test_image(layout);
    if (catalogued) {
        forge_crc32(image.data() + kHeaderSize, kPrgSize, 0x10, kCataloguedPrgCrc);
        forge_crc32(image.data() + kHeaderSize + kPrgSize, kChrSize, 0x10, kCataloguedChrCrc);
    }
    return image;
}

/// The device operations of one dump job, from its preparation to its end.
long dump_operations(const std::vector<uint8_t> &image, bool single_read, const std::string &file)
{
    std::string error;
    std::unique_ptr<Cartridge> cartridge = Cartridge::from_image(image.data(), image.size(), {}, error);
    if (!cartridge)
        fail("the virtual reader refuses the MMC3 image");
    VirtualDevice device(std::move(cartridge), {});
    CountingDrive drive(device);
    ScopedDriveBackend use(drive);

    JobController controller;
    JobRequest request;
    request.operation = Dump;
    request.file = QString::fromStdString(file);
    request.parameters.mapper = 4;
    request.parameters.prg_size = int(kPrgSize);
    request.parameters.chr_size = int(kChrSize);
    request.parameters.ram_size = 0x2000;
    request.parameters.mirroring = 3;
    request.single_read = single_read;
    if (!controller.prepare(request, nullptr).ready())
        fail("the dump on the in-process reader was refused");
    int result = -1;
    QEventLoop loop;
    QObject::connect(&controller, &JobController::finished, &loop, [&](int err) {
        result = err;
        loop.quit();
    });
    controller.start(QString());
    loop.exec();
    controller.wait();
    if (result != JobSucceeded)
        fail("the dump on the in-process reader failed");
    return drive.operations;
}

} // namespace

std::vector<Comparison> dump_operation_counts(const std::string &work)
{
    const std::string file = work + "/counted.nes";
    const std::vector<uint8_t> unknown = mmc3_image(false);
    // The first job of a run also finds the reader; every count is taken after it.
    dump_operations(unknown, true, file);
    const double floor = double(dump_operations(unknown, true, file));
    const struct {
        const char *name;
        bool catalogued;
    } rows[] = {{"device ops, catalogued dump", true}, {"device ops, unknown dump", false}};
    std::vector<Comparison> report;
    for (const auto &row : rows) {
        Comparison c;
        c.name = row.name;
        c.client = double(dump_operations(row.catalogued ? mmc3_image(true) : unknown, false, file));
        c.reference = floor;
        c.unit = "ops";
        c.reference_name = "one pass: the same 512K+256K MMC3 dump with --single-read";
        report.push_back(c);
    }
    return report;
}
