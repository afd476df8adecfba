// The MMC1 boards with more PRG RAM than its 8 KiB window bank it through
// CHR bank 0: SOROM picks one of two RAM chips with bit 3, SXROM one of four
// 8 KiB banks with bits 2-3. Each row loads registers and says which RAM
// offset CPU $6000 reaches.
#include "board_registry.h"
#include "cartridge_buses.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

/// One MMC1 register load: five writes, low bit first.
void load(Board &board, uint16_t reg, uint8_t value)
{
    for (int bit = 0; bit < 5; ++bit)
        board.cpu_write(reg, uint8_t(value >> bit));
}

TEST(Mmc1PrgRamBanks, FollowChrBank0OnSoromAndSxrom)
{
    const struct {
        uint32_t ram_size;
        std::vector<std::pair<uint16_t, uint8_t>> loads;
        uint32_t offset; // of CPU $6000
    } rows[] = {
        {0x2000, {{0xA000, 0x0C}}, 0x0000}, // one 8 KiB chip: no banking
        {0x4000, {{0xA000, 0x08}}, 0x2000}, // SOROM: bit 3 picks the second chip
        {0x4000, {{0xA000, 0x14}}, 0x0000}, // bits 2 and 4 do not
        {0x8000, {{0xA000, 0x04}}, 0x2000}, // SXROM: bits 2-3
        {0x8000, {{0xA000, 0x08}}, 0x4000},
        {0x8000, {{0xA000, 0x1C}}, 0x6000},                 // bit 4 is PRG A18, not RAM
        {0x8000, {{0x8000, 0x1C}, {0xC000, 0x0C}}, 0x0000}, // CHR bank 1 drives only while PPU A12 is high
        {0x8000, {{0xA000, 0x0C}, {0xE000, 0x05}}, 0x6000}, // the PRG bank has none either
    };
    for (const auto &row : rows) {
        BoardSetup setup;
        setup.prg_size = 0x80000;
        setup.chr_size = 0x2000;
        setup.prg_ram_size = row.ram_size;
        std::unique_ptr<Board> board = make_board(1, setup);
        ASSERT_TRUE(board);
        board->reset();
        for (const auto &[reg, value] : row.loads)
            load(*board, reg, value);
        EXPECT_EQ(board->prg_ram_offset(0x6000), row.offset)
            << "RAM " << row.ram_size << ", row " << &row - rows;
        EXPECT_EQ(board->prg_ram_offset(0x7FFF), row.offset + 0x1FFF);
    }
}

TEST(Mmc1PrgRamBanks, ResetReturnsToTheFirstBank)
{
    BoardSetup setup;
    setup.prg_size = 0x80000;
    setup.chr_size = 0x2000;
    setup.prg_ram_size = 0x8000;
    std::unique_ptr<Board> board = make_board(1, setup);
    ASSERT_TRUE(board);
    board->reset();
    load(*board, 0xA000, 0x0C);
    ASSERT_EQ(board->prg_ram_offset(0x6000), 0x6000u);
    board->reset();
    EXPECT_EQ(board->prg_ram_offset(0x6000), 0u);
}

/// Loads CHR bank 0 through the cartridge's bus (8 KiB CHR mode, as after power-on).
void select_ram_lines(Cartridge &cart, uint8_t chr0)
{
    for (int bit = 0; bit < 5; ++bit)
        cart.cpu_write(0xA000, uint8_t(chr0 >> bit));
}

TEST(Mmc1PrgRamBanks, AnSxromWhosePagesPairUpReadsLikeAnSoromUntilItIsWritten)
{
    // 32 KiB kept by the battery: pages 0 and 1 alike, pages 2 and 3 alike,
    // the two pairs different. Bit 3 alone seems to pick one of two chips.
    TestImageLayout sxrom = layout(1, 0, 512, 0);
    sxrom.ram_sizes = RamSizes{0, 0x8000};
    std::unique_ptr<Cartridge> cart = cartridge(sxrom);
    ASSERT_TRUE(cart);
    std::vector<uint8_t> save(0x8000, 0xA5);
    std::fill(save.begin() + 0x4000, save.end(), 0x3C);
    ASSERT_TRUE(cart->load_save_data(save));
    const uint8_t pages[] = {0x00, 0x04, 0x08, 0x0C};
    const uint8_t contents[] = {0xA5, 0xA5, 0x3C, 0x3C};
    for (int page = 0; page < 4; ++page) {
        select_ram_lines(*cart, pages[page]);
        EXPECT_EQ(cart->cpu_read(0x6000), contents[page]) << "page " << page;
        EXPECT_EQ(cart->cpu_read(0x7FFF), contents[page]);
    }

    // A write to page 0 leaves page 1 alone: bit 2 is a RAM line too.
    select_ram_lines(*cart, 0x00);
    cart->cpu_write(0x6000, 0x5A);
    select_ram_lines(*cart, 0x04);
    EXPECT_EQ(cart->cpu_read(0x6000), 0xA5);
    select_ram_lines(*cart, 0x00);
    EXPECT_EQ(cart->cpu_read(0x6000), 0x5A);
    save[0] = 0x5A;
    EXPECT_EQ(cart->save_data(), save) << "all four pages kept, in order";

    // On SOROM bit 2 reaches nothing: the same write shows through it.
    TestImageLayout sorom = layout(1, 0, 256, 0);
    sorom.ram_sizes = RamSizes{0x2000, 0x2000};
    std::unique_ptr<Cartridge> two_chips = cartridge(sorom);
    ASSERT_TRUE(two_chips);
    select_ram_lines(*two_chips, 0x00);
    two_chips->cpu_write(0x6000, 0x5A);
    select_ram_lines(*two_chips, 0x04);
    EXPECT_EQ(two_chips->cpu_read(0x6000), 0x5A);
}

} // namespace
