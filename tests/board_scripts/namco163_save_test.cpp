// The Namco 163 script's saves through the whole client, on the board
// variants a header tells apart. Read RAM must back up what the battery
// keeps in the layout FCEUX loads: 8 KiB for $6000 ($00 where the board has
// no RAM there), then the chip's 128 bytes; after Write RAM and a power
// cycle that keeps only the save, Read RAM gives the same file back.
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

class Namco163Save : public ::testing::Test {
protected:
    bool run_job(int operation, const std::string &file, int ram_size)
    {
        return run_script_job(KESTRA3_MAPPER_SOURCE_DIR "/19.nut", 19, operation,
                              QString::fromStdString(file), 0x20000, 0x20000, ram_size);
    }

    QTemporaryDir dir;
    std::optional<ReaderOnDrive> reader;
};

TEST_F(Namco163Save, ReadRamBacksUpExactlyWhatTheBatteryKeeps)
{
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char *board;
        std::optional<RamSizes> ram_sizes; // none: an iNES header with the battery flag
        int ram_size;                      // what the panel offers for it
    } variants[] = {
        {"8 KiB WRAM and the chip RAM on the battery", std::nullopt, 0x4000},
        {"the chip RAM alone on the battery", RamSizes{0, 0}, 0x4000},
    };
    for (const auto &variant : variants) {
        SCOPED_TRACE(variant.board);
        TestImageLayout layout;
        layout.mapper = 19;
        layout.prg_size = 0x20000;
        layout.chr_size = 0x20000;
        layout.battery = true;
        layout.ram_sizes = variant.ram_sizes;
        const std::vector<uint8_t> image = make_test_image(layout);
        reader.emplace(image);
        ASSERT_TRUE(reader->ready());
        const uint32_t kept = reader->cartridge().save_size();

        const std::string first = dir.filePath("first.sav").toStdString();
        ASSERT_TRUE(run_job(ReadRam, first, variant.ram_size));
        std::vector<uint8_t> save = read_bytes(first);
        ASSERT_EQ(save.size(), 0x2000u + 128u);
        const size_t blank = save.size() - kept;
        EXPECT_EQ(std::count(save.begin(), save.begin() + long(blank), 0), long(blank))
            << "no RAM at $6000: its 8 KiB of the file are $00";
        for (size_t i = blank; i < save.size(); ++i)
            save[i] = uint8_t(i * 7 + (i >> 8) + 1);
        const std::string changed = dir.filePath("changed.sav").toStdString();
        write_bytes(changed, save);
        ASSERT_TRUE(run_job(WriteRam, changed, variant.ram_size));

        const std::vector<uint8_t> kept_bytes = reader->cartridge().save_data();
        reader.emplace(image);
        ASSERT_TRUE(reader->ready());
        ASSERT_TRUE(reader->cartridge().load_save_data(kept_bytes));
        const std::string again = dir.filePath("again.sav").toStdString();
        ASSERT_TRUE(run_job(ReadRam, again, variant.ram_size));
        EXPECT_EQ(read_bytes(again), save) << "a power cycle keeps the whole save";
    }
}

} // namespace
