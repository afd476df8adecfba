// The Namco 163 script's jobs on a cartridge that keeps its save in the
// chip's 128 bytes, where the registers of the chip's sound channels also
// sit: while the sound is on the chip rewrites their phase bytes every few
// cycles. The chip starts silent; no job may turn its sound on, neither
// while it runs nor for the next job's first look at the cartridge.
#include "file_bytes.h"
#include "reader_on_drive.h"
#include "script_job.h"
#include "test_image.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kPrgSize = 0x20000;
constexpr int kChrSize = 0x20000;
constexpr int kPanelRamSize = 0x4000; // the size the script lists

/// 128 bytes in which all eight channels are enabled ($7F bits 4-6) and
/// each has a frequency, so a running chip moves every channel's phase.
std::vector<uint8_t> live_chip_save(uint8_t seed)
{
    std::vector<uint8_t> save(128);
    for (size_t i = 0; i < save.size(); ++i)
        save[i] = uint8_t(i * 37 + seed);
    save[0x7F] |= 0x70;
    return save;
}

/// The save file of such a cartridge: 8 KiB of $00 for the RAM it lacks at
/// $6000, then the chip's bytes.
std::vector<uint8_t> save_file(const std::vector<uint8_t> &chip)
{
    std::vector<uint8_t> file(0x2000 + chip.size());
    std::copy(chip.begin(), chip.end(), file.end() - long(chip.size()));
    return file;
}

std::vector<uint8_t> image(uint32_t seed)
{
    TestImageLayout layout;
    layout.mapper = 19;
    layout.prg_size = kPrgSize;
    layout.chr_size = kChrSize;
    layout.battery = true;
    layout.ram_sizes = RamSizes{0, 0}; // no WRAM: the save is the chip's 128 bytes
    layout.seed = seed;
    return make_test_image(layout);
}

TEST(Namco163Sound, NoJobLetsTheChipsSoundRewriteTheSaveInItsRam)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<uint8_t> save = live_chip_save(0x5B);
    const std::vector<uint8_t> other_save = live_chip_save(0xC4);
    const struct {
        const char *job;
        int operation;
        std::vector<uint8_t> file; ///< what the job reads: a save, or an image to flash
        std::vector<uint8_t> kept; ///< the save the cartridge must hold afterwards
    } jobs[] = {
        {"Dump", Dump, {}, save},
        {"Read RAM", ReadRam, {}, save},
        {"Write RAM", WriteRam, save_file(other_save), other_save},
        {"Flash", Flash, image(99), save},
    };
    for (const auto &job : jobs) {
        SCOPED_TRACE(job.job);
        CartridgeOptions options;
        options.flash = job.operation == Flash;
        options.erase_ms = 10;
        ReaderOnDrive reader(image(1), options);
        ASSERT_TRUE(reader.ready());
        Cartridge &cart = reader.cartridge();
        ASSERT_TRUE(cart.load_save_data(save));

        const std::string path = dir.filePath("job.file").toStdString();
        if (!job.file.empty())
            write_bytes(path, job.file);
        EXPECT_TRUE(run_script_job(KESTRA3_MAPPER_SOURCE_DIR "/19.nut", 19, job.operation,
                                   QString::fromStdString(path), kPrgSize, kChrSize, kPanelRamSize));
        EXPECT_EQ(cart.save_data(), job.kept) << "after the job";
        if (job.operation == ReadRam) {
            EXPECT_EQ(read_bytes(path), save_file(save)) << "the file";
        }

        // A real reader's initialise reaches no register of the cartridge, so
        // the next job's look at $E000 meets the chip as this job left it.
        for (uint32_t address = 0xE000; address <= 0xFFFF; ++address)
            cart.cpu_read(uint16_t(address));
        EXPECT_EQ(cart.save_data(), job.kept) << "after the next job's look at the cartridge";
    }
}

} // namespace
