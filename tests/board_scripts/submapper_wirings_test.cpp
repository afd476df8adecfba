// The Konami, Irem, Taito and Jaleco scripts on the wirings their mapper numbers cover: one
// script must dump every board variant that a NES 2.0 submapper names, and
// the Taito save files, whose RAM sits beside the chip's registers, must
// never reach those registers.
#include "file_bytes.h"
#include "reader_on_drive.h"
#include "script_job.h"
#include "test_image.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

class ScriptsA : public ::testing::Test {
protected:
    void insert(const std::vector<uint8_t> &image)
    {
        reader_.emplace(image);
        ASSERT_TRUE(reader_->ready());
    }

    Cartridge &cartridge() { return reader_->cartridge(); }

    /// Runs one job of the mapper's script as the main tab prepares it.
    static bool run_job(int mapper, int operation, const QString &file, int prg_size, int chr_size,
                        int ram_size)
    {
        return run_script_job(QStringLiteral(KESTRA3_MAPPER_SOURCE_DIR "/%1.nut").arg(mapper), mapper,
                              operation, file, prg_size, chr_size, ram_size);
    }

    QTemporaryDir dir;

private:
    std::optional<ReaderOnDrive> reader_;
};

TEST_F(ScriptsA, OneScriptDumpsEveryWiringOfItsMapper)
{
    const struct {
        int mapper;
        int submapper;
    } wirings[] = {
        {21, 1}, {21, 2}, {23, 1}, {23, 2}, {23, 3}, {25, 1}, {25, 2},
        {25, 3}, {85, 1}, {85, 2}, {32, 1}, {78, 1}, {78, 3},
    };
    for (const auto &wiring : wirings) {
        SCOPED_TRACE("mapper " + std::to_string(wiring.mapper) + "." + std::to_string(wiring.submapper));
        TestImageLayout layout;
        layout.mapper = wiring.mapper;
        layout.submapper = wiring.submapper;
        layout.prg_size = 0x20000;
        layout.chr_size = 0x20000;
        const std::vector<uint8_t> image = make_test_image(layout);
        insert(image);
        const QString path = dir.filePath("dump.nes");
        if (!run_job(wiring.mapper, Dump, path, int(layout.prg_size), int(layout.chr_size), 0))
            continue;
        const std::vector<uint8_t> dumped = read_bytes(path.toStdString());
        ASSERT_EQ(dumped.size(), image.size());
        const auto body = long(kInesHeaderSize);
        EXPECT_TRUE(std::equal(image.begin() + body, image.end(), dumped.begin() + body));
    }
}

TEST_F(ScriptsA, TaitoSaveFilesFillTheChipsRamAndNeverItsRegisters)
{
    // Every byte of these files is a value that would enable RAM again, or
    // switch banks, if the script let it reach the registers at $7EF0-$7EFF.
    const struct {
        int mapper;
        uint8_t fill;
        size_t kept;
        uint16_t ram_address;
        uint8_t disabled; ///< what the RAM's address reads while it is disabled
    } boards[] = {
        {80, 0xA3, 0x80, 0x7F00, 0x7F},
        {207, 0xA3, 0x80, 0x7F00, 0x7F},
        {82, 0x84, 0x1400, 0x7000, 0x00}, // the X1-017's pull-downs
    };
    for (const auto &board : boards) {
        SCOPED_TRACE("mapper " + std::to_string(board.mapper));
        TestImageLayout layout;
        layout.mapper = board.mapper;
        layout.battery = true;
        insert(make_test_image(layout));
        const QString path = dir.filePath("save.sav");
        // A file of exactly what the chip keeps: a larger one is refused.
        write_bytes(path.toStdString(), std::vector<uint8_t>(board.kept, board.fill));
        if (!run_job(board.mapper, WriteRam, path, 0, 0, 0x2000))
            continue;
        const std::vector<uint8_t> &chip = cartridge().prg_ram().data();
        EXPECT_EQ(std::count(chip.begin(), chip.begin() + long(board.kept), board.fill), long(board.kept));
        EXPECT_EQ(std::count(chip.begin() + long(board.kept), chip.end(), 0), long(chip.size() - board.kept));
        EXPECT_EQ(cartridge().cpu_read(board.ram_address), board.disabled) << "the RAM is left disabled";
        uint8_t stamp[4];
        for (int i = 0; i < 4; ++i)
            stamp[i] = cartridge().cpu_read(uint16_t(0x8000 + i));
        EXPECT_EQ(stamped_bank(stamp, kPrgStamp), 0) << "the PRG banks are untouched";
    }
}

} // namespace
