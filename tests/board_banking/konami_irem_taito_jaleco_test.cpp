// The Konami, Irem, Taito and Jaleco boards of the virtual reader. Each row
// writes registers on a freshly reset board and says which bank a CPU or PPU
// address then shows, so a wrong mask, a wrong power-on bank or a register
// decoded at the wrong address shows up as a row that fails.
#include "board_rows.h"
#include "cartridge_buses.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kChipSize = 0x80000; // 64 PRG banks of 8 KiB, 512 CHR banks of 1 KiB
constexpr int kLast = 63;

TEST(BoardsA, PowerOnBanks)
{
    expect_banks(
        kChipSize,
        {
            {21, 0, {}, {{0x8000, 0}, {0xA000, 0}, {0xC000, kLast - 1}, {0xE000, kLast}}, {{0x1C00, 0}}},
            {24, 0, {}, {{0x8000, 0}, {0xA000, 1}, {0xC000, 0}, {0xE000, kLast}}, {{0x0400, 0}}},
            {73, 0, {}, {{0x8000, 0}, {0xC000, kLast - 1}, {0xE000, kLast}}, {}},
            // H3001: the games rely on these two banks.
            {65, 0, {}, {{0x8000, 0}, {0xA000, 1}, {0xC000, kLast - 1}, {0xE000, kLast}}, {}},
            {97, 0, {}, {{0x8000, kLast - 1}, {0xA000, kLast}, {0xC000, 0}}, {}},
            {80, 0, {}, {{0xC000, 0}, {0xE000, kLast}}, {{0x0000, 0}, {0x0400, 1}}},
            // The discrete latches power on with every bit set: last banks, not 0.
            {72, 0, {}, {{0x8000, 30}, {0xC000, kLast - 1}}, {{0x0000, 120}}},
            {92, 0, {}, {{0x8000, 0}, {0xC000, 30}}, {{0x0000, 120}}},
            {77, 0, {}, {{0x8000, 60}, {0xE000, 63}}, {{0x0000, 30}}},
            {78, 1, {}, {{0x8000, 14}, {0xC000, kLast - 1}}, {{0x0000, 120}}},
            {86, 0, {}, {{0x8000, 12}}, {{0x0000, 56}}},
            {87, 0, {}, {{0x8000, 0}}, {{0x0000, 24}}},
            {140, 0, {}, {{0x8000, 12}}, {{0x0000, 120}}},
        });
}

TEST(BoardsA, KonamiBankRegisters)
{
    expect_banks(
        kChipSize,
        {
            // VRC4: five PRG bits, nine CHR bits in two registers, swap mode at $9002.
            {21, 1, {{0x8000, 0x25}, {0xA000, 0x03}}, {{0x8000, 5}, {0xA000, 3}, {0xC000, kLast - 1}}, {}},
            {21, 1, {{0x9004, 0x02}, {0x8000, 5}}, {{0x8000, kLast - 1}, {0xC000, 5}, {0xE000, kLast}}, {}},
            {21, 1, {{0xB000, 0x15}, {0xB002, 0x3F}}, {}, {{0x0000, 0x1F5}, {0x0400, 0}}},
            {21, 1, {{0xE004, 0x07}, {0xE006, 0x01}}, {}, {{0x1C00, 0x17}}},
            // VRC2a ignores CHR bank bit 0; VRC2 keeps four high bits.
            {22, 0, {{0xB000, 0x07}}, {}, {{0x0000, 3}}},
            {22, 0, {{0xB001, 0x0E}, {0xB003, 0x1F}}, {}, {{0x0400, 0x7F}}},
            {23, 3, {{0xC002, 0x01}, {0xC003, 0x1F}}, {}, {{0x0C00, 0xF1}}},
            {23,
             3,
             {{0x9002, 0x02}, {0x8000, 5}},
             {{0x8000, 5}, {0xC000, kLast - 1}},
             {}}, // no swap mode
                  // VRC6: 16 KiB at $8000, 8 KiB at $C000, CHR layout by $B003.
            {24, 0, {{0x8000, 0x13}, {0xC000, 0x25}}, {{0x8000, 6}, {0xA000, 7}, {0xC000, 5}}, {}},
            {24, 0, {{0xD001, 9}, {0xE003, 200}}, {}, {{0x0400, 9}, {0x1C00, 200}}},
            {26, 0, {{0xD002, 9}, {0xD001, 10}}, {}, {{0x0400, 9}, {0x0800, 10}}},
            {24, 0, {{0xB003, 0x21}, {0xD001, 9}}, {}, {{0x0800, 8}, {0x0C00, 9}}},
            {24, 0, {{0xB003, 0x01}, {0xD001, 9}}, {}, {{0x0800, 9}, {0x0C00, 9}}},
            {24, 0, {{0xB003, 0x22}, {0xD003, 4}, {0xE000, 7}}, {}, {{0x0C00, 4}, {0x1000, 6}, {0x1400, 7}}},
            // VRC3: three PRG bits at $F000.
            {73, 0, {{0xF000, 0x0B}, {0xE000, 1}}, {{0x8000, 6}, {0xA000, 7}, {0xC000, kLast - 1}}, {}},
            // VRC1: four PRG bits; CHR bank bit 4 in $9000.
            {75, 0, {{0x8000, 0x12}, {0xA000, 3}, {0xC000, 4}}, {{0x8000, 2}, {0xA000, 3}, {0xC000, 4}}, {}},
            {75, 0, {{0x9000, 0x02}, {0xE000, 5}, {0xF000, 1}}, {}, {{0x0000, 0x54}, {0x1000, 4}}},
            {75, 0, {{0x9000, 0x04}, {0xF000, 1}}, {}, {{0x0000, 0}, {0x1000, 0x44}}},
            // VRC7: six PRG bits; the second register of a page by A3 or A4.
            {85, 0, {{0x8000, 0x45}, {0x8010, 3}, {0x9000, 7}}, {{0x8000, 5}, {0xA000, 3}, {0xC000, 7}}, {}},
            {85, 0, {{0x8008, 4}, {0xD008, 99}}, {{0xA000, 4}}, {{0x1C00, 99}}},
        });
}

TEST(BoardsA, VrcRegisterLinesFollowTheSubmapper)
{
    expect_banks(kChipSize,
                 {
                     // VRC4a (A1, A2) and VRC4c (A6, A7) take each other's lines as plain addresses.
                     {21, 1, {{0xB000, 3}, {0xB040, 1}}, {}, {{0x0000, 1}}},
                     {21, 2, {{0xB000, 3}, {0xB040, 1}}, {}, {{0x0000, 0x13}}},
                     {21, 2, {{0xB000, 3}, {0xB002, 1}}, {}, {{0x0000, 1}}},
                     {21, 0, {{0xB000, 3}, {0xB040, 1}, {0xB080, 2}}, {}, {{0x0000, 0x13}, {0x0400, 2}}},
                     // VRC4f/VRC2b (A0, A1), VRC4e (A2, A3), and both at once.
                     {23, 1, {{0xB000, 3}, {0xB001, 1}, {0xB004, 2}}, {}, {{0x0000, 0x12}}},
                     {23, 2, {{0xB000, 3}, {0xB004, 1}, {0xB001, 2}}, {}, {{0x0000, 0x12}}},
                     {23, 0, {{0xB000, 3}, {0xB004, 1}, {0xB002, 2}}, {}, {{0x0000, 0x13}, {0x0400, 2}}},
                     // VRC4b/VRC2c (A1, A0) and VRC4d (A3, A2).
                     {25, 1, {{0xB000, 3}, {0xB002, 1}, {0xB001, 2}}, {}, {{0x0000, 0x13}, {0x0400, 2}}},
                     {25, 2, {{0xB000, 3}, {0xB008, 1}, {0xB004, 2}}, {}, {{0x0000, 0x13}, {0x0400, 2}}},
                     {25, 2, {{0xB000, 3}, {0xB002, 1}}, {}, {{0x0000, 1}}},
                     // VRC7b (A3) and VRC7a (A4).
                     {85, 1, {{0x8010, 3}}, {{0x8000, 3}, {0xA000, 0}}, {}},
                     {85, 2, {{0x8008, 4}}, {{0x8000, 4}, {0xA000, 0}}, {}},
                     {85, 2, {{0x8010, 4}}, {{0x8000, 0}, {0xA000, 4}}, {}},
                 });
}

TEST(BoardsA, IremTaitoJalecoBankRegisters)
{
    expect_banks(
        kChipSize,
        {
            // G-101: five PRG bits, PRG mode in $9000 bit 1.
            {32, 0, {{0x8000, 0x25}, {0xA000, 6}, {0xB005, 9}}, {{0x8000, 5}, {0xA000, 6}}, {{0x1400, 9}}},
            {32, 0, {}, {{0xC000, kLast - 1}, {0xE000, kLast}}, {}},
            {32, 0, {{0x9000, 0x02}, {0x8000, 5}}, {{0x8000, kLast - 1}, {0xC000, 5}}, {}},
            // H3001: six PRG bits, layout in $9000 bit 7, CHR at $B000-$B007.
            {65, 0, {{0x8000, 0x45}, {0xB007, 3}}, {{0x8000, 5}}, {{0x1C00, 3}}},
            {65, 0, {{0x9000, 0x80}, {0x8000, 7}}, {{0x8000, kLast - 1}, {0xC000, 7}, {0xE000, kLast}}, {}},
            // Napoleon Senki: 32 KiB PRG and a 2 KiB CHR ROM bank from one latch.
            {77, 0, {{0x8000, 0x32}}, {{0x8000, 8}, {0xE000, 11}}, {{0x0000, 6}, {0x0400, 7}}},
            // 74*161/161/32: 16 KiB PRG in bits 0-2, 8 KiB CHR in bits 4-7.
            {78, 3, {{0x8000, 0x5B}}, {{0x8000, 6}, {0xC000, kLast - 1}}, {{0x0000, 40}, {0x1C00, 47}}},
            // TAM-S1: five PRG bits for $C000; no register at $C000-$FFFF.
            {97, 0, {{0x8000, 0x65}}, {{0xC000, 10}, {0x8000, kLast - 1}}, {}},
            {97, 0, {{0xC000, 3}}, {{0xC000, 0}}, {}},
            // TC0190 and TC0690: six PRG bits, 2 KiB and 1 KiB CHR banks.
            {33, 0, {{0x8000, 0x45}, {0x8001, 0x3F}}, {{0x8000, 5}, {0xA000, 0x3F}, {0xC000, kLast - 1}}, {}},
            {48, 0, {{0x8002, 3}, {0x8003, 7}, {0xA003, 9}}, {}, {{0x0000, 6}, {0x0C00, 15}, {0x1C00, 9}}},
            // X1-005: every register from $7EF6 answers at two addresses.
            {80, 0, {{0x7EFA, 5}, {0x7EFD, 6}, {0x7EFE, 7}}, {{0x8000, 5}, {0xA000, 6}, {0xC000, 7}}, {}},
            {80, 0, {{0x7EF0, 0x0B}, {0x7EF5, 0x85}}, {}, {{0x0000, 10}, {0x0400, 11}, {0x1C00, 0x85}}},
            {207, 0, {{0x7EF0, 0x8B}, {0x7EF5, 0x85}}, {}, {{0x0000, 10}, {0x1C00, 5}}},
            // X1-017: PRG in bits 2-7, CHR A12 inversion in $7EF6 bit 1.
            {82,
             0,
             {{0x7EFA, 0x14}, {0x7EFB, 0xFC}, {0x7EFC, 8}},
             {{0x8000, 5}, {0xA000, 63}, {0xC000, 2}},
             {}},
            {82, 0, {{0x7EF6, 0x02}, {0x7EF0, 4}, {0x7EF2, 9}}, {}, {{0x1000, 4}, {0x1400, 5}, {0x0000, 9}}},
            // SS88006: bank numbers in two parts, six PRG bits.
            {18,
             0,
             {{0x8000, 5}, {0x8001, 14}, {0x9000, 1}, {0x9001, 1}},
             {{0x8000, 0x25}, {0xC000, 0x11}},
             {}},
            {18, 0, {{0xA000, 0x12}, {0xA001, 0x13}, {0xD002, 0x0F}, {0xD003, 0x0F}}, {}, {{0x0000, 0x32}}},
            {18, 0, {{0xD002, 0x0F}, {0xD003, 0x0F}}, {}, {{0x1C00, 0xFF}}},
            // JF-17 and JF-19 load a bank when bit 7 (PRG) or bit 6 (CHR) rises;
            // both bits power on set, so the first load needs a 0 written first.
            {72, 0, {{0x8000, 0x83}}, {{0x8000, 30}}, {{0x0000, 120}}},
            {72, 0, {{0x8000, 0x00}, {0x8000, 0x83}, {0x8000, 0x85}}, {{0x8000, 6}, {0xC000, kLast - 1}}, {}},
            {72, 0, {{0x8000, 0x83}, {0x8000, 0x00}, {0x8000, 0x85}}, {{0x8000, 10}}, {}},
            {72, 0, {{0x8000, 0x00}, {0x8000, 0x42}, {0x8000, 0x47}}, {{0x8000, 30}}, {{0x0000, 16}}},
            {92, 0, {{0x8000, 0x00}, {0x8000, 0x83}}, {{0x8000, 0}, {0xC000, 6}}, {}},
            // JF-13, J87 and JF-11/14 keep their register at $6000-$7FFF.
            {86, 0, {{0x6000, 0x62}}, {{0x8000, 8}}, {{0x0000, 48}}},
            {86, 0, {{0x7000, 0x33}}, {{0x8000, 12}}, {{0x0000, 56}}}, // power-on banks stay
                                                                       // JF-13's decoder also answers at
                                                                       // $E000-$EFFF while M2 is low.
            {86, 0, {{0xE000, 0x62}}, {{0x8000, 8}}, {{0x0000, 48}}},
            {86, 0, {{0xF000, 0x62}}, {{0x8000, 12}}, {{0x0000, 56}}},
            {87, 0, {{0x6000, 1}}, {{0x8000, 0}}, {{0x0000, 16}}},
            {87, 0, {{0x7FFF, 2}}, {}, {{0x0000, 8}}},
            {140, 0, {{0x6000, 0x35}}, {{0x8000, 12}}, {{0x0000, 40}}},
        });
}

/// Nametable page (0 or 1) of the four tables, as in "0101" for vertical.
std::string pages(const Board &board)
{
    std::string text;
    for (uint16_t table = 0x2000; table < 0x3000; table += 0x400) {
        const PpuMapping mapping = board.ppu_mapping(table);
        text += mapping.target == PpuTarget::Nametable ? char('0' + mapping.offset / 0x400) : '?';
    }
    return text;
}

TEST(BoardsA, Mirroring)
{
    const struct {
        int mapper;
        int submapper;
        Writes writes;
        const char *pages;
    } rows[] = {
        {21, 0, {{0x9000, 1}}, "0011"},
        {21, 0, {{0x9000, 3}}, "1111"},
        {22, 0, {{0x9000, 3}}, "0011"}, // VRC2: bit 0 only
        {24, 0, {{0xB003, 0x28}}, "0000"},
        {75, 0, {{0x9000, 1}}, "0011"},
        {85, 0, {{0xE000, 2}}, "0000"},
        {32, 0, {{0x9000, 1}}, "0011"},
        {32, 1, {{0x9000, 1}}, "0000"}, // Major League wires one screen
        {65, 0, {{0x9001, 0x80}}, "0011"},
        {65, 0, {{0x9001, 0x40}}, "0000"},
        {78, 1, {{0x8000, 0x08}}, "1111"},
        {78, 3, {{0x8000, 0x08}}, "0101"},
        {78, 3, {{0x8000, 0x00}}, "0011"},
        {97, 0, {{0x8000, 0x40}}, "0011"},
        {97, 0, {{0x8000, 0xC0}}, "1111"},
        {33, 0, {{0x8000, 0x40}}, "0011"},
        {48, 0, {{0x8000, 0x40}}, "0101"}, // TC0690 takes it from $E000
        {48, 0, {{0xE000, 0x40}}, "0011"},
        {80, 0, {{0x7EF7, 0}}, "0011"},
        {207, 0, {{0x7EF0, 0x80}, {0x7EF1, 0x00}}, "1100"},
        {82, 0, {{0x7EF6, 1}}, "0101"},
        {18, 0, {{0xF002, 3}}, "1111"},
    };
    for (const auto &row : rows) {
        std::unique_ptr<Board> board = board_after(kChipSize, row.mapper, row.submapper, row.writes);
        ASSERT_TRUE(board);
        EXPECT_EQ(pages(*board), row.pages) << "mapper " << row.mapper << "." << row.submapper;
    }
}

TEST(BoardsA, PrgRamEnablesAndWindows)
{
    const struct {
        int mapper;
        Writes writes;
        uint16_t address;
        bool readable;
        bool writable;
        std::optional<uint32_t> offset;
    } rows[] = {
        {21, {}, 0x6000, false, false, 0x0000},
        {21, {{0x9004, 1}}, 0x7FFF, true, true, 0x1FFF},
        {22, {}, 0x6000, true, true, 0x0000}, // VRC2 has no enable
        {24, {{0xB003, 0x80}}, 0x6000, true, true, 0x0000},
        {24, {{0xB003, 0x20}}, 0x6000, false, false, 0x0000},
        {85, {{0xE000, 0x80}}, 0x6000, true, true, 0x0000},
        {18, {{0x9002, 1}}, 0x6000, true, false, 0x0000},
        {18, {{0x9002, 3}}, 0x6000, true, true, 0x0000},
        {80, {}, 0x7F00, false, false, 0x00},
        {80, {{0x7EF8, 0xA3}}, 0x7F85, true, true, 0x05},
        {80, {{0x7EF9, 0xA3}}, 0x7F05, true, true, 0x05},
        {80, {{0x7EF8, 0xA3}}, 0x7EF0, true, true, std::nullopt}, // its registers
        {80, {{0x7EF8, 0xA3}}, 0x6000, true, true, std::nullopt},
        {80, {{0x7EF8, 0xA3}, {0x7EF8, 0xA2}}, 0x7F00, false, false, 0x00},
        {82, {{0x7EF7, 0xCA}}, 0x67FF, true, true, 0x07FF},
        {82, {{0x7EF7, 0xCA}}, 0x6800, true, true, std::nullopt},
        {82, {{0x7EF8, 0x69}}, 0x6800, true, true, 0x0800},
        {82, {{0x7EF9, 0x84}}, 0x73FF, true, true, 0x13FF},
        {82, {{0x7EF9, 0x84}}, 0x7400, true, true, std::nullopt},
        {82, {{0x7EF9, 0x85}}, 0x7000, true, true, std::nullopt},
        {86, {}, 0x6000, true, true, std::nullopt}, // registers fill the window
        {87, {}, 0x7000, true, true, std::nullopt},
        {140, {}, 0x6000, true, true, std::nullopt},
    };
    for (const auto &row : rows) {
        std::unique_ptr<Board> board = board_after(kChipSize, row.mapper, 0, row.writes);
        ASSERT_TRUE(board);
        SCOPED_TRACE("mapper " + std::to_string(row.mapper) + ", CPU address " + std::to_string(row.address));
        EXPECT_EQ(board->prg_ram_enabled(), row.readable);
        EXPECT_EQ(board->prg_ram_writable(), row.writable);
        EXPECT_EQ(board->prg_ram_offset(row.address), row.offset);
    }
}

TEST(BoardsA, SmallRamsReachOnlyTheirOwnBytesOfTheChip)
{
    EXPECT_EQ(board_after(kChipSize, 80, 0, {})->prg_ram_reach(), 0x80u);
    EXPECT_EQ(board_after(kChipSize, 207, 0, {})->prg_ram_reach(), 0x80u);
    EXPECT_EQ(board_after(kChipSize, 82, 0, {})->prg_ram_reach(), 0x1400u);
    EXPECT_EQ(board_after(kChipSize, 82, 0, {}, 0x400)->prg_ram_reach(), 0x400u);
    EXPECT_EQ(board_after(kChipSize, 21, 0, {})->prg_ram_reach(), 0x2000u);
}

TEST(BoardsA, TheX1017PullsEveryUndrivenReadToZero)
{
    TestImageLayout x1_017 = layout(82, 0, 128, 128);
    x1_017.battery = true;
    std::unique_ptr<Cartridge> cart = cartridge(x1_017);
    ASSERT_TRUE(cart);
    cart->cpu_write(0x7EF7, 0xCA);
    cart->cpu_write(0x6000, 0x5A);
    EXPECT_EQ(cart->cpu_read(0x6000), 0x5A) << "the first RAM part answers";
    // Disabled RAM parts, the write-only registers, the rest of the window,
    // $4020-$5FFF and the console's own registers.
    for (const uint16_t address :
         {0x6800, 0x7000, 0x73FF, 0x7400, 0x7EF0, 0x7EF7, 0x7FFF, 0x4020, 0x5FFF, 0x4015})
        EXPECT_EQ(cart->cpu_read(address), 0x00) << "CPU $" << std::hex << address;
    cart->cpu_write(0x7EF7, 0x00);
    EXPECT_EQ(cart->cpu_read(0x6000), 0x00) << "disabled again";

    // The X1-005 has no such pull-downs.
    std::unique_ptr<Cartridge> x1_005 = cartridge(80, 128, 128);
    ASSERT_TRUE(x1_005);
    EXPECT_EQ(x1_005->cpu_read(0x7400), 0x74);
}

TEST(BoardsA, BoardChrRamBesideTheRomOnNapoleonSenki)
{
    std::unique_ptr<Board> board = board_after(kChipSize, 77, 0, {{0x8000, 0xF0}});
    ASSERT_TRUE(board);
    EXPECT_EQ(board->ppu_mapping(0x07FF).target, PpuTarget::Chr);
    for (const uint16_t address : {0x0800, 0x1234, 0x1FFF}) {
        const PpuMapping mapping = board->ppu_mapping(address);
        EXPECT_EQ(mapping.target, PpuTarget::BoardChrRam);
        EXPECT_EQ(mapping.offset, address);
    }
}

} // namespace
