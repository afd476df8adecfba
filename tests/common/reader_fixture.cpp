#include "reader_fixture.h"

#include "command_set.h"
#include "file_bytes.h"

#include <QDir>

TestImageLayout nrom_layout(uint32_t seed)
{
    TestImageLayout layout;
    layout.prg_size = 0x8000;
    layout.chr_size = 0x2000;
    layout.battery = true;
    layout.seed = seed;
    return layout;
}

CartridgeOptions flash_chips(uint32_t erase_ms)
{
    CartridgeOptions options;
    options.flash = true;
    options.erase_ms = erase_ms;
    return options;
}

ReaderFixture::ReaderFixture() : use_(std::make_unique<ScopedDriveBackend>(no_drives_))
{
    access_table = AccessTable{};
}

ReaderFixture::~ReaderFixture()
{
    access_table = AccessTable{};
}

void ReaderFixture::insert(const std::vector<uint8_t> &image, const CartridgeOptions &options,
                           DeviceOptions device_options)
{
    std::unique_ptr<Cartridge> cartridge;
    if (!image.empty()) {
        std::string error;
        cartridge = Cartridge::from_image(image.data(), image.size(), options, error);
        ASSERT_TRUE(cartridge) << "the virtual device refuses the image: " << error;
    }
    use_.reset();
    drive.reset();
    reader_.reset();
    device = std::make_unique<VirtualDevice>(std::move(cartridge), std::move(device_options));
    reader_ = std::make_unique<InProcessDrive>(*device, 'E');
    drive = std::make_unique<FaultyDrive>(*reader_);
    use_ = std::make_unique<ScopedDriveBackend>(*drive);
}

void ReaderFixture::use_backend(DriveBackend &backend)
{
    use_.reset();
    use_ = std::make_unique<ScopedDriveBackend>(backend);
}

QStringList ReaderFixture::files() const
{
    return QDir(dir.path())
        .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

std::vector<uint8_t> ReaderFixture::read_file(const QString &path)
{
    return read_bytes(path.toStdString());
}

void ReaderFixture::write_file(const QString &path, const std::vector<uint8_t> &bytes)
{
    ASSERT_TRUE(write_bytes(path.toStdString(), bytes)) << path.toStdString();
}
