#pragma once

// A virtual reader for tests of jobs and front ends: the in-process reader
// on drive E behind a FaultyDrive, and a folder for the user's files.

#include "cartridge.h"
#include "drive_backend.h"
#include "faulty_drive.h"
#include "in_process_drive.h"
#include "no_drives.h"
#include "qstring_print.h"
#include "test_image.h"
#include "virtual_device.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

/// The NROM cartridge many tests use: 32 KiB PRG, 8 KiB CHR, 8 KiB save RAM.
TestImageLayout nrom_layout(uint32_t seed = 1);

/// Flash chips whose erase takes erase_ms.
CartridgeOptions flash_chips(uint32_t erase_ms);

/// Each test starts as a fresh program would: no reader found yet, and no
/// drive at all until a cartridge is inserted.
class ReaderFixture : public ::testing::Test {
protected:
    ReaderFixture();
    ~ReaderFixture() override;

    /// Puts a cartridge built from the image into the reader; an empty image
    /// leaves the slot empty.
    void insert(const std::vector<uint8_t> &image, const CartridgeOptions &options = {},
                DeviceOptions device_options = {});
    /// Routes the transport through another backend instead of the reader.
    void use_backend(DriveBackend &backend);

    QString path(const QString &name) const { return dir.filePath(name); }
    /// The same as a path for file_bytes.h.
    std::string file(const QString &name) const { return path(name).toStdString(); }
    /// Names of the files in the folder, sorted.
    QStringList files() const;
    static std::vector<uint8_t> read_file(const QString &path);
    static void write_file(const QString &path, const std::vector<uint8_t> &bytes);

    QTemporaryDir dir;
    std::unique_ptr<VirtualDevice> device;
    std::unique_ptr<FaultyDrive> drive;

private:
    NoDrives no_drives_;
    std::unique_ptr<InProcessDrive> reader_;
    std::unique_ptr<ScopedDriveBackend> use_;
};
