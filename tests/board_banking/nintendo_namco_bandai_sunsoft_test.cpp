// The Nintendo (MMC2, MMC4, MMC5, CPROM, TxSROM, TQROM), Namco, Bandai,
// Sunsoft and discrete boards of the virtual reader. Each row writes
// registers on a freshly reset board and says which bank a CPU or PPU
// address then shows, so that a wrong mask, a wrong power-on bank or a
// register decoded at the wrong address fails a row. The chips are larger
// than any board reaches, so a missing mask shows as a bank past it.
#include "board_rows.h"
#include "cartridge_buses.h"
#include "test_image.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kChipSize = 0x200000; // 256 PRG banks of 8 KiB, 2048 CHR banks of 1 KiB
constexpr int kLast = 255;

/// The nametable RAM page (0 or 1) each of the four tables shows.
std::vector<int> nametable_pages(const Board &board)
{
    std::vector<int> pages;
    for (uint16_t table = 0x2000; table < 0x3000; table += 0x400) {
        const PpuMapping mapping = board.ppu_mapping(table);
        pages.push_back(mapping.target == PpuTarget::Nametable ? int(mapping.offset / 0x400) : -1);
    }
    return pages;
}

TEST(BoardsB, PowerOnBanks)
{
    expect_banks(kChipSize, {
                                // MMC5 guarantees PRG mode 3 with $5117 = $FF: bank 127 of its seven bits.
                                {5, 0, {}, {{0x8000, 0}, {0xE000, 127}}, {{0x0000, 0}}},
                                {9,
                                 0,
                                 {},
                                 {{0x8000, 0}, {0xA000, kLast - 2}, {0xC000, kLast - 1}, {0xE000, kLast}},
                                 {{0x0000, 0}}},
                                {10, 0, {}, {{0x8000, 0}, {0xC000, kLast - 1}, {0xE000, kLast}}, {}},
                                {13, 0, {}, {{0x8000, 0}, {0xE000, 3}}, {{0x0000, 0}, {0x1000, 12}}},
                                {16, 0, {}, {{0x8000, 0}, {0xC000, kLast - 1}, {0xE000, kLast}}, {}},
                                {19, 0, {}, {{0xC000, 0}, {0xE000, kLast}}, {{0x1C00, 0}}},
                                {210, 1, {}, {{0xA000, 0}, {0xE000, kLast}}, {}},
                                {206,
                                 0,
                                 {},
                                 {{0x8000, 0}, {0xA000, 1}, {0xC000, kLast - 1}, {0xE000, kLast}},
                                 {{0x0000, 0}, {0x0400, 1}, {0x0800, 2}, {0x1000, 4}, {0x1C00, 7}}},
                                {69, 0, {}, {{0x8000, 0}, {0xE000, kLast}}, {}},
                                {67, 0, {}, {{0x8000, 0}, {0xC000, kLast - 1}}, {}},
                                // The discrete latches power on with every bit set: last banks, not 0.
                                {2, 0, {}, {{0x8000, kLast - 1}, {0xC000, kLast - 1}}, {}},
                                {3, 0, {}, {}, {{0x0000, 120}}},
                                {7, 0, {}, {{0x8000, 28}}, {}},
                                {34, 2, {}, {{0x8000, kLast - 3}}, {}},
                                {34, 1, {}, {{0x8000, kLast - 3}}, {{0x0000, 1020}, {0x1000, 1020}}},
                                {66, 0, {}, {{0x8000, 60}}, {{0x0000, 120}}},
                                {70, 0, {}, {{0x8000, 30}}, {{0x0000, 120}}},
                                {152, 0, {}, {{0x8000, 14}}, {{0x0000, 120}}},
                                {89, 0, {}, {{0x8000, 14}}, {{0x0000, 120}}},
                                {93, 0, {}, {{0x8000, 14}}, {}},
                                {94, 0, {}, {{0x8000, 14}}, {}},
                                {180, 0, {}, {{0x8000, 0}, {0xA000, 1}, {0xC000, 14}}, {}},
                                // Sunsoft-4: PRG bank 7 and the RAM off.
                                {68, 0, {}, {{0x8000, 14}, {0xC000, kLast - 1}}, {}},
                            });
    // Sunsoft-1 on its own 32 KiB board: the upper CHR window has its top bank bit set.
    expect_banks(0x8000, {{184, 0, {}, {{0x8000, 0}, {0xC000, 2}}, {{0x0000, 28}, {0x1000, 28}}}});
}

TEST(BoardsB, NintendoBankRegisters)
{
    expect_banks(kChipSize,
                 {
                     // MMC5, PRG modes 3, 0, 1, 2: seven bank bits, bit 7 for ROM.
                     {5,
                      0,
                      {{0x5114, 0x85}, {0x5115, 0x86}, {0x5116, 0xFF}, {0x5117, 0x88}},
                      {{0x8000, 5}, {0xA000, 6}, {0xC000, 127}, {0xE000, 8}},
                      {}},
                     {5, 0, {{0x5100, 0}, {0x5117, 0x8B}}, {{0x8000, 8}, {0xE000, 11}}, {}},
                     {5,
                      0,
                      {{0x5100, 1}, {0x5115, 0x83}, {0x5117, 0x85}},
                      {{0x8000, 2}, {0xA000, 3}, {0xC000, 4}, {0xE000, 5}},
                      {}},
                     {5,
                      0,
                      {{0x5100, 2}, {0x5115, 0x83}, {0x5116, 0x89}, {0x5117, 0x8A}},
                      {{0x8000, 2}, {0xA000, 3}, {0xC000, 9}, {0xE000, 10}},
                      {}},
                     // MMC5 CHR: $5130 gives bits 8-9 as each register is written; larger
                     // windows take their last register; set B serves both halves.
                     {5,
                      0,
                      {{0x5101, 3}, {0x5130, 2}, {0x5120, 0x05}, {0x5130, 1}, {0x5127, 0xFF}},
                      {},
                      {{0x0000, 0x205}, {0x1C00, 0x1FF}}},
                     {5, 0, {{0x5101, 0}, {0x5127, 3}}, {}, {{0x0000, 24}, {0x1C00, 31}}},
                     {5, 0, {{0x5101, 1}, {0x5123, 3}, {0x5127, 5}}, {}, {{0x0000, 12}, {0x1000, 20}}},
                     {5, 0, {{0x5101, 2}, {0x5121, 3}, {0x5127, 5}}, {}, {{0x0000, 6}, {0x1800, 10}}},
                     {5,
                      0,
                      {{0x5101, 3}, {0x5120, 1}, {0x5128, 9}, {0x512B, 12}},
                      {},
                      {{0x0000, 9}, {0x1000, 9}, {0x1C00, 12}}},
                     // MMC2: four PRG bits, five CHR bits, latches at $FE after power-on.
                     {9, 0, {{0xA000, 0x1F}}, {{0x8000, 15}, {0xA000, kLast - 2}}, {}},
                     {9,
                      0,
                      {{0xB000, 1}, {0xC000, 0x3F}, {0xD000, 3}, {0xE000, 4}},
                      {},
                      {{0x0000, 124}, {0x1000, 16}}},
                     {10, 0, {{0xA000, 0x13}}, {{0x8000, 6}, {0xA000, 7}, {0xC000, kLast - 1}}, {}},
                     // CPROM: two bits choose the 4 KiB page at $1000.
                     {13, 0, {{0x8000, 0x07}}, {}, {{0x0000, 0}, {0x1000, 12}}},
                     // TxSROM: bit 7 of a CHR bank is not CHR.
                     {118,
                      0,
                      {{0x8000, 0}, {0x8001, 0x85}, {0x8000, 2}, {0x8001, 0xFF}},
                      {},
                      {{0x0000, 4}, {0x1000, 0x7F}}},
                 });
}

TEST(BoardsB, NamcoBankRegisters)
{
    expect_banks(
        kChipSize,
        {
            // 163: six PRG bits ($E000 bit 6 silences the audio); CHR values below $E0 are ROM.
            {19,
             0,
             {{0xE000, 0x45}, {0xE800, 0xC7}, {0xF000, 0x7F}},
             {{0x8000, 5}, {0xA000, 7}, {0xC000, 63}},
             {}},
            {19,
             0,
             {{0x8000, 0x12}, {0xB800, 0xDF}, {0xB000, 0x34}},
             {},
             {{0x0000, 0x12}, {0x1800, 0x34}, {0x1C00, 0xDF}}},
            {19, 0, {{0xE800, 0xC0}, {0x8000, 0xE0}, {0xB800, 0xFF}}, {}, {{0x0000, 0xE0}, {0x1C00, 0xFF}}},
            {210,
             1,
             {{0xE000, 0xC5}, {0xE800, 0x46}, {0xF000, 7}, {0x8800, 0x99}},
             {{0x8000, 5}, {0xA000, 6}, {0xC000, 7}},
             {{0x0400, 0x99}}},
            // 108 family: four PRG bits; CHR by board.
            {206,
             0,
             {{0x8000, 6}, {0x8001, 0x1F}, {0x8000, 0}, {0x8001, 0x07}, {0x8000, 2}, {0x8001, 0x7F}},
             {{0x8000, 15}},
             {{0x0000, 6}, {0x0400, 7}, {0x1000, 0x3F}}},
            {206, 0, {{0xA000, 6}, {0xA001, 9}}, {{0x8000, 0}}, {}}, // the chip decodes $8000-$9FFF only
            {76,
             0,
             {{0x8000, 2}, {0x8001, 0x45}, {0x8000, 5}, {0x8001, 0x3F}},
             {},
             {{0x0000, 10}, {0x0400, 11}, {0x1800, 126}}},
            {88,
             0,
             {{0x8000, 0}, {0x8001, 0x7F}, {0x8000, 2}, {0x8001, 0x05}},
             {},
             {{0x0000, 62}, {0x1000, 0x45}}},
            {154,
             0,
             {{0x8000, 1}, {0x8001, 0x41}, {0x8000, 5}, {0x8001, 0xFF}},
             {},
             {{0x0800, 0}, {0x1C00, 0x7F}}},
            {95, 0, {{0x8000, 0}, {0x8001, 0x23}, {0x8000, 7}, {0x8001, 3}}, {{0xA000, 3}}, {{0x0000, 0x22}}},
        });
}

TEST(BoardsB, BandaiAndSunsoftBankRegisters)
{
    expect_banks(
        kChipSize,
        {
            // FCG-1/2 at $6000, LZ93D50 at $8000; both without a submapper.
            {16, 0, {{0x6008, 0x13}}, {{0x8000, 6}, {0xC000, kLast - 1}}, {}},
            {16, 0, {{0x800B, 0xFF}, {0x8018, 2}, {0x6003, 0x45}}, {{0x8000, 4}}, {{0x0C00, 0x45}}},
            {16, 4, {{0x8008, 2}}, {{0x8000, 0}}, {}},
            {16, 5, {{0x6008, 2}, {0x8007, 9}}, {{0x8000, 0}}, {{0x1C00, 9}}},
            {159, 0, {{0x6008, 2}, {0xFFF8, 3}}, {{0x8000, 6}}, {}},
            // 74*161: mapper 70 keeps four PRG bits, 152 three.
            {70, 0, {{0x8000, 0xA5}}, {{0x8000, 20}, {0xC000, kLast - 1}}, {{0x0000, 40}}},
            {152, 0, {{0x8000, 0xA5}}, {{0x8000, 4}, {0xC000, kLast - 1}}, {{0x0000, 40}}},
            // Sunsoft-2: bit 7 is CHR bit 3 on the Sunsoft-3 board.
            {89, 0, {{0x8000, 0xA9}}, {{0x8000, 4}, {0xC000, kLast - 1}}, {{0x0000, 72}}},
            {93, 0, {{0x8000, 0xF1}}, {{0x8000, 14}, {0xC000, kLast - 1}}, {{0x0000, 0}}},
            // Sunsoft-3: only addresses with bit 11 set are registers.
            {67,
             0,
             {{0xF800, 0x13}, {0x8800, 0x45}, {0xB800, 0xFF}},
             {{0x8000, 6}},
             {{0x0000, 10}, {0x1800, 126}}},
            {67, 0, {{0xF000, 3}, {0x8000, 5}}, {{0x8000, 0}}, {{0x0000, 0}}},
            {68,
             0,
             {{0xF000, 0x13}, {0x8000, 0x81}, {0xB000, 2}},
             {{0x8000, 6}},
             {{0x0000, 258}, {0x1800, 4}}},
            {69,
             0,
             {{0x8000, 9}, {0xA000, 0x45}, {0x8000, 0x0B}, {0xA000, 0xFF}, {0x8000, 7}, {0xA000, 0x99}},
             {{0x8000, 5}, {0xC000, 63}, {0xE000, kLast}},
             {{0x1C00, 0x99}}},
        });
    // Sunsoft-1: registers at $6000, the upper window's top bit always set.
    expect_banks(0x8000, {
                             {184, 0, {{0x6000, 0x21}}, {}, {{0x0000, 4}, {0x1000, 24}}},
                             {184, 0, {{0x6000, 0x00}, {0x8000, 0x21}}, {}, {{0x0000, 0}, {0x1000, 16}}},
                         });
    // Fantasy Zone's board: 128 KiB of PRG banked at $8000 by bits 0-2 of the register.
    expect_banks(
        0x20000,
        {
            {184, 0, {{0x6000, 0x3A}}, {{0x8000, 4}, {0xA000, 5}, {0xC000, 14}, {0xE000, 15}}, {{0x1000, 4}}},
            {184, 0, {{0x6000, 0x00}, {0x8000, 0x03}}, {{0x8000, 0}}, {}},
        });
}

TEST(BoardsB, DiscreteBankRegisters)
{
    expect_banks(kChipSize,
                 {
                     {94, 0, {{0x8000, 0x1D}}, {{0x8000, 14}, {0xC000, kLast - 1}}, {}},
                     {180, 0, {{0x8000, 0x0B}}, {{0x8000, 0}, {0xC000, 6}, {0xE000, 7}}, {}},
                     // 34: BNROM's latch or NINA-001's registers, the latter taking the
                     // whole byte as its oversize form does; without a submapper CHR
                     // larger than 8 KiB makes it NINA-001.
                     {34, 2, {{0x8000, 5}, {0x7FFD, 1}}, {{0x8000, 20}}, {{0x0000, 0}, {0x1000, 4}}},
                     {34,
                      1,
                      {{0x7FFD, 3}, {0x8000, 6}, {0x7FFE, 0x13}, {0x7FFF, 2}},
                      {{0x8000, 12}},
                      {{0x0000, 76}, {0x1000, 8}}},
                     {34, 0, {{0x7FFD, 1}, {0x8000, 6}, {0x7FFF, 5}}, {{0x8000, 4}}, {{0x1000, 20}}},
                     // Oversize CNROM and GxROM: the latch's upper CHR (and PRG) bits.
                     {3, 0, {{0x8000, 0x1B}}, {{0x8000, 0}}, {{0x0000, 88}}},
                     {66, 0, {{0x8000, 0xA5}}, {{0x8000, 40}}, {{0x0000, 40}}},
                 });
    expect_banks(0x10000, {
                              {3, 0, {{0x8000, 0x0F}}, {}, {{0x0000, 56}}},
                              {66, 0, {{0x8000, 0x37}}, {{0x8000, 4}}, {{0x0000, 56}}},
                          });
}

TEST(BoardsB, ProtectedCnromAnswersOnlyToItsChipSelect)
{
    // Latch values the games write, and others; the chip selects are bits 0-1.
    const uint8_t latches[] = {0x00, 0x01, 0x02, 0x03, 0x0F, 0x10, 0x11, 0x13,
                               0x20, 0x21, 0x22, 0x2A, 0x33, 0xF0, 0xFF};
    const struct {
        int submapper;
        std::vector<uint8_t> enabling;
    } wirings[] = {
        {4, {0x00, 0x10, 0x20, 0xF0}}, {5, {0x01, 0x11, 0x21}},
        {6, {0x02, 0x22, 0x2A}},       {7, {0x03, 0x0F, 0x13, 0x33, 0xFF}},
        {0, {0x02, 0x22, 0x2A}}, // iNES images: the value most games use
        {1, {0x02, 0x22, 0x2A}},
    };
    for (const auto &wiring : wirings) {
        for (const uint8_t latch : latches) {
            const Writes write = {{0x8000, latch}};
            SCOPED_TRACE(describe(185, wiring.submapper, write));
            const std::unique_ptr<Board> board = board_after(kChipSize, 185, wiring.submapper, write);
            ASSERT_TRUE(board);
            const auto &enabling = wiring.enabling;
            const bool enabled = std::find(enabling.begin(), enabling.end(), latch) != enabling.end();
            EXPECT_EQ(board->ppu_mapping(0x1234).target, enabled ? PpuTarget::Chr : PpuTarget::OpenBus);
        }
    }
}

TEST(BoardsB, SunsoftCharacterRamAnswersOnlyWhileEnabled)
{
    // Bit 0 enables the RAM; the latch powers on with it set.
    EXPECT_EQ(board_after(kChipSize, 93, 0, {})->ppu_mapping(0x0000).target, PpuTarget::Chr);
    EXPECT_EQ(board_after(kChipSize, 93, 0, {{0x8000, 0x10}})->ppu_mapping(0).target, PpuTarget::OpenBus);
    EXPECT_EQ(board_after(kChipSize, 93, 0, {{0x8000, 0x01}})->ppu_mapping(0x1FFF).target, PpuTarget::Chr);
    const Writes disabled_again = {{0x8000, 0x01}, {0x8000, 0x70}};
    EXPECT_EQ(board_after(kChipSize, 93, 0, disabled_again)->ppu_mapping(0x0000).target, PpuTarget::OpenBus);
}

TEST(BoardsB, Mmc5PrgRamPagesAndWriteGuards)
{
    struct Case {
        uint32_t ram_size;
        uint8_t page;
        int bank; // 8 KiB RAM bank shown, or -1 for none
    };
    const Case cases[] = {
        {0x2000, 0, 0},  {0x2000, 3, 0},  {0x2000, 4, -1}, // one 8 KiB chip
        {0x4000, 0, 0},  {0x4000, 4, 1},  {0x4000, 7, 1},  // two 8 KiB chips
        {0x8000, 2, 2},  {0x8000, 4, -1},                  // one 32 KiB chip
        {0x10000, 5, 5},                                   // two 32 KiB chips
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("PRG RAM of " + std::to_string(c.ram_size) + " bytes, page " + std::to_string(c.page));
        const std::unique_ptr<Board> board = board_after(kChipSize, 5, 0, {{0x5113, c.page}}, c.ram_size);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->prg_ram_enabled(), c.bank >= 0);
        if (c.bank >= 0) {
            EXPECT_EQ(board->prg_ram_offset(0x6123), uint32_t(c.bank) * 0x2000 + 0x123);
        }
    }

    EXPECT_FALSE(board_after(kChipSize, 5, 0, {})->prg_ram_writable());
    EXPECT_FALSE(board_after(kChipSize, 5, 0, {{0x5102, 2}})->prg_ram_writable());
    EXPECT_FALSE(board_after(kChipSize, 5, 0, {{0x5102, 1}, {0x5103, 2}})->prg_ram_writable());
    EXPECT_TRUE(board_after(kChipSize, 5, 0, {{0x5102, 0xFE}, {0x5103, 0xFD}})->prg_ram_writable());
}

TEST(BoardsB, PrgRamEnables)
{
    struct Case {
        int mapper;
        int submapper;
        Writes writes;
        bool readable;
        bool writable;
    };
    const std::vector<Case> cases = {
        {10, 0, {}, true, true},
        {19, 0, {}, true, false},
        {19, 0, {{0xF800, 0x40}}, true, true},
        {19, 0, {{0xF800, 0x50}}, true, false},
        {210, 1, {}, false, false},
        {210, 1, {{0xC000, 1}}, true, true},
        {68, 0, {}, false, false},
        {68, 0, {{0xF000, 0x10}}, true, true},
        {69, 0, {{0x8000, 8}, {0xA000, 0xC0}}, true, true},
        {69, 0, {{0x8000, 8}, {0xA000, 0x40}}, false, false}, // RAM chosen but not enabled
        {69, 0, {{0x8000, 8}, {0xA000, 0x80}}, false, false}, // ROM at $6000
        {118, 0, {{0xA001, 0x80}}, true, true},
        {118, 0, {{0xA001, 0xC0}}, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(describe(c.mapper, c.submapper, c.writes));
        const std::unique_ptr<Board> board = board_after(kChipSize, c.mapper, c.submapper, c.writes);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->prg_ram_enabled(), c.readable);
        EXPECT_EQ(board->prg_ram_writable_at(0x6000), c.writable);
    }
}

TEST(BoardsB, Namco163ProtectsPrgRamIn2KiBRegions)
{
    const std::unique_ptr<Board> board = board_after(kChipSize, 19, 0, {{0xF800, 0x45}});
    EXPECT_FALSE(board->prg_ram_writable_at(0x6000));
    EXPECT_TRUE(board->prg_ram_writable_at(0x6FFF));
    EXPECT_FALSE(board->prg_ram_writable_at(0x7000));
    EXPECT_TRUE(board->prg_ram_writable_at(0x7FFF));
    EXPECT_EQ(board->prg_ram_reach(), 0x2000u);
}

TEST(BoardsB, NametablePages)
{
    struct Case {
        int mapper;
        Writes writes;
        std::vector<int> pages;
    };
    const std::vector<Case> cases = {
        // TxSROM: bit 7 of the banks at $0000-$0FFF, 2 KiB or (inverted) 1 KiB at a time.
        {118, {{0x8000, 0}, {0x8001, 0x80}, {0x8000, 1}, {0x8001, 0x02}}, {1, 1, 0, 0}},
        {118, {{0x8000, 0x82}, {0x8001, 0x80}, {0x8000, 0x85}, {0x8001, 0x80}}, {1, 0, 0, 1}},
        // Namcot 3425: bit 5 of R0 and R1.
        {95, {{0x8000, 1}, {0x8001, 0x20}}, {0, 0, 1, 1}},
        // Namcot 3453 and Bandai 152: one page for all four.
        {154, {{0xC000, 0x40}}, {1, 1, 1, 1}},
        {152, {{0x8000, 0x80}}, {1, 1, 1, 1}},
        {89, {{0x8000, 0x08}}, {1, 1, 1, 1}},
        // Registers 9/C/$E800/$E000: vertical, horizontal, one page.
        {16, {{0x8009, 1}}, {0, 0, 1, 1}},
        {69, {{0x8000, 0x0C}, {0xA000, 3}}, {1, 1, 1, 1}},
        {67, {{0xE800, 2}}, {0, 0, 0, 0}},
        {9, {{0xF000, 1}}, {0, 0, 1, 1}},
        // MMC5: two bits per table in $5105.
        {5, {{0x5105, 0x44}}, {0, 1, 0, 1}},
        // Namco 163: $E0 and up are nametable RAM pages.
        {19, {{0xC000, 0xE1}, {0xC800, 0xE0}, {0xD000, 0xE1}, {0xD800, 0xE0}}, {1, 0, 1, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(describe(c.mapper, 0, c.writes));
        const std::unique_ptr<Board> board = board_after(kChipSize, c.mapper, 0, c.writes);
        ASSERT_TRUE(board);
        EXPECT_EQ(nametable_pages(*board), c.pages);
    }
}

TEST(BoardsB, ChrRomAsNametablesAndNametableRamAsPatterns)
{
    // Namco 163: nametable values below $E0 are CHR ROM banks; pattern values
    // from $E0 are nametable RAM unless $E800 keeps that half on ROM.
    std::unique_ptr<Board> n163 =
        board_after(kChipSize, 19, 0, {{0xC800, 0x33}, {0x8800, 0xE1}, {0xB000, 0xE0}});
    EXPECT_EQ(n163->ppu_mapping(0x2400).target, PpuTarget::Chr);
    EXPECT_EQ(n163->ppu_mapping(0x2400).offset, 0x33u * 0x400);
    EXPECT_EQ(n163->ppu_mapping(0x0400).target, PpuTarget::Nametable);
    EXPECT_EQ(n163->ppu_mapping(0x0400).offset, 0x400u);
    EXPECT_EQ(n163->ppu_mapping(0x1800).target, PpuTarget::Nametable);
    n163->cpu_write(0xE800, 0x80);
    EXPECT_EQ(n163->ppu_mapping(0x0400).target, PpuTarget::Nametable);
    EXPECT_EQ(n163->ppu_mapping(0x1800).target, PpuTarget::Chr);

    // Sunsoft-4: with $E000 bit 4, CHR ROM banks $80-$FF as nametables, by the mirroring.
    std::unique_ptr<Board> s4 =
        board_after(kChipSize, 68, 0, {{0xC000, 0x05}, {0xD000, 0x06}, {0xE000, 0x11}});
    EXPECT_EQ(s4->ppu_mapping(0x2000).offset, 0x85u * 0x400);
    EXPECT_EQ(s4->ppu_mapping(0x2800).offset, 0x86u * 0x400);
    EXPECT_EQ(s4->ppu_mapping(0x2800).target, PpuTarget::Chr);
}

TEST(BoardsB, Mmc2AndMmc4LatchesFollowThePatternFetches)
{
    for (const int mapper : {9, 10}) {
        SCOPED_TRACE("mapper " + std::to_string(mapper));
        std::unique_ptr<Cartridge> cart = cartridge(mapper, 128, 128);
        ASSERT_TRUE(cart);
        cart->cpu_write(0xB000, 1); // $FD at $0000
        cart->cpu_write(0xC000, 2); // $FE at $0000
        cart->cpu_write(0xD000, 3); // $FD at $1000
        cart->cpu_write(0xE000, 4); // $FE at $1000
        EXPECT_EQ(chr_bank(*cart, 0x0000), 2 * 4);
        EXPECT_EQ(chr_bank(*cart, 0x1000), 4 * 4);
        cart->ppu_read(0x0FD8);
        cart->ppu_read(0x1FDF);
        EXPECT_EQ(chr_bank(*cart, 0x0000), 1 * 4);
        EXPECT_EQ(chr_bank(*cart, 0x1000), 3 * 4);
        cart->ppu_read(0x1FE8);
        EXPECT_EQ(chr_bank(*cart, 0x1000), 4 * 4);
        // The MMC2's first latch watches $0FE8 alone; the MMC4's the whole $0FE8-$0FEF.
        cart->ppu_read(0x0FEA);
        EXPECT_EQ(chr_bank(*cart, 0x0000), (mapper == 9 ? 1 : 2) * 4);
    }
}

TEST(BoardsB, Namco163ChipRamThroughItsDataPort)
{
    std::unique_ptr<Cartridge> cart = cartridge(19, 128, 128);
    ASSERT_TRUE(cart);
    cart->cpu_write(0xF800, 0xFE); // address $7E, stepping
    for (uint8_t value : {0x11, 0x22, 0x33, 0x44})
        cart->cpu_write(0x4C00, value); // any address of the port's $800
    cart->cpu_write(0xF800, 0x7F);      // address $7F, not stepping
    EXPECT_EQ(cart->cpu_read(0x4800), 0x22);
    EXPECT_EQ(cart->cpu_read(0x4800), 0x22);
    cart->cpu_write(0xF800, 0x80);
    EXPECT_EQ(cart->cpu_read(0x4FFF), 0x33);
    EXPECT_EQ(cart->cpu_read(0x4800), 0x44);
    cart->cpu_write(0x5000, 0x12);
    EXPECT_EQ(cart->cpu_read(0x57FF), 0x12);
    EXPECT_EQ(cart->cpu_read(0x4400), 0x44); // nothing answers below $4800: open bus
}

/// CPU bus cycles that change nothing but the time: reads of the fixed bank.
void idle(Cartridge &cart, int cycles)
{
    for (int i = 0; i < cycles; ++i)
        cart.cpu_read(0xE000);
}

TEST(BoardsB, Namco163SoundRewritesThePhaseOfEachEnabledChannel)
{
    TestImageLayout image = layout(19, 0, 128, 128);
    image.battery = true;
    image.ram_sizes = RamSizes{0, 0}; // the save is the chip's 128 bytes
    std::unique_ptr<Cartridge> cart = cartridge(image);
    ASSERT_TRUE(cart);
    std::vector<uint8_t> ram(128, 0);
    // Channel 8: frequency $1_0203, a wave of 8 samples, phase $07_FF00 near its end.
    ram[0x78] = 0x03;
    ram[0x7A] = 0x02;
    ram[0x7C] = 0xF8 | 0x01;
    ram[0x7B] = 0xFF;
    ram[0x7D] = 0x07;
    ram[0x7F] = 0x1F; // C = 1: channels 8 and 7
    ram[0x70] = 0x01; // channel 7: frequency 1, 256 samples, phase 0
    ram[0x68] = 0x05; // channel 6, not enabled
    ASSERT_TRUE(cart->load_save_data(ram));

    idle(*cart, 8 * 15);
    EXPECT_EQ(cart->save_data(), ram) << "a chip on a battery powers on silent";
    cart->cpu_write(0xE000, 0x00);
    idle(*cart, 14);
    EXPECT_EQ(cart->save_data(), ram) << "one channel per 15 cycles";
    idle(*cart, 1);
    ram[0x79] = 0x03; // $07_FF00 + $1_0203 = $09_0103, modulo the wave: $01_0103
    ram[0x7B] = 0x01;
    ram[0x7D] = 0x01;
    EXPECT_EQ(cart->save_data(), ram) << "channel 8 first";
    idle(*cart, 15);
    ram[0x71] = 0x01;
    EXPECT_EQ(cart->save_data(), ram) << "then channel 7";
    idle(*cart, 15);
    ram[0x79] = 0x06;
    ram[0x7B] = 0x03;
    ram[0x7D] = 0x02;
    EXPECT_EQ(cart->save_data(), ram) << "then channel 8 again, never channel 6";

    cart->cpu_write(0xE7FF, 0x40); // bit 6 anywhere in $E000-$E7FF turns it off
    idle(*cart, 8 * 15);
    EXPECT_EQ(cart->save_data(), ram);
}

TEST(BoardsB, Namco163PowersOnWithItsSoundOnUnlessABatteryKeepsTheChip)
{
    for (const bool battery : {false, true}) {
        SCOPED_TRACE(battery ? "battery" : "no battery");
        TestImageLayout image = layout(19, 0, 128, 128);
        image.battery = battery;
        if (battery)
            image.ram_sizes = RamSizes{0, 0};
        std::unique_ptr<Cartridge> cart = cartridge(image);
        ASSERT_TRUE(cart);
        for (const char *when : {"when built", "after the reader's initialise"}) {
            SCOPED_TRACE(when);
            // Channel 8 alone: frequency 1, 256 samples, phase 0; the 15th cycle updates it.
            cart->cpu_write(0xF800, 0xF8);
            for (const uint8_t value : {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0F})
                cart->cpu_write(0x4800, value);
            idle(*cart, 6);
            cart->cpu_write(0xF800, 0x79);
            EXPECT_EQ(cart->cpu_read(0x4800), battery ? 0x00 : 0x01) << "the low byte of its phase";
            cart->power_on();
        }
    }
}

TEST(BoardsB, TqromKeepsChrRamBesideItsRom)
{
    std::unique_ptr<Cartridge> cart = cartridge(119, 128, 64);
    ASSERT_TRUE(cart);
    cart->cpu_write(0x8000, 2);
    cart->cpu_write(0x8001, 0x41); // $1000: CHR RAM bank 1
    cart->ppu_write(0x1000, 0xA5);
    EXPECT_EQ(cart->ppu_read(0x1000), 0xA5);
    cart->cpu_write(0x8001, 0x01); // $1000: CHR ROM bank 1, untouched
    EXPECT_EQ(chr_bank(*cart, 0x1000), 1);
    cart->cpu_write(0x8001, 0x49); // RAM bank 9 wraps onto bank 1 of the 8 KiB
    EXPECT_EQ(cart->ppu_read(0x1000), 0xA5);
    EXPECT_FALSE(cart->chr_chip_offset(0x1000).has_value()); // flash programming never reaches the RAM
}

} // namespace
