// The boards of the American, European and later Japanese releases through
// the cartridge's buses: every bank of every size their releases have,
// power-on state, bus conflicts and register decoding, mirroring, the
// MMC6's RAM halves, Famicom Jump II's WRAM and PRG half, and Oeka Kids'
// nametable latch.
#include "cartridge_buses.h"
#include "test_image.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

/// An address in [first, last] whose ROM byte is 0xFF: a write there meets
/// no conflicting bit.
uint16_t keeping_address(Cartridge &cart, uint16_t first = 0x8000, uint16_t last = 0xFFFF)
{
    for (uint32_t address = first; address <= last; ++address)
        if (cart.cpu_read(uint16_t(address)) == 0xFF)
            return uint16_t(address);
    ADD_FAILURE() << "no 0xFF byte at $" << std::hex << first << "-$" << last;
    return first;
}

/// Writes one value to each of the four nametables in turn and reads them
/// back: tables sharing a page show the value written last to that page.
std::array<uint8_t, 4> nametable_echo(Cartridge &cart)
{
    for (int table = 0; table < 4; ++table)
        cart.ppu_write(uint16_t(0x2000 + table * 0x400), uint8_t(1 + table));
    std::array<uint8_t, 4> echo{};
    for (int table = 0; table < 4; ++table)
        echo[table] = cart.ppu_read(uint16_t(0x2000 + table * 0x400));
    return echo;
}

constexpr std::array<uint8_t, 4> kHorizontal = {2, 2, 4, 4};
constexpr std::array<uint8_t, 4> kVertical = {3, 4, 3, 4};
constexpr std::array<uint8_t, 4> kOneScreen = {4, 4, 4, 4};

using Select = std::function<void(Cartridge &, int)>;

void latch(Cartridge &cart, uint8_t value)
{
    cart.cpu_write(keeping_address(cart), value);
}

/// Writes a bank register through $8000 (the register number with the mode
/// bits to keep) and $8001.
void rambo_register(Cartridge &cart, uint8_t select, int bank)
{
    cart.cpu_write(0x8000, select);
    cart.cpu_write(0x8001, uint8_t(bank));
}

void bf9096_bank(Cartridge &cart, int bank, bool aladdin)
{
    const int block = bank / 4;
    const int wired = aladdin ? ((block & 1) << 1) | (block >> 1) : block;
    cart.cpu_write(0x8000, uint8_t(wired << 3));
    cart.cpu_write(0xC000, uint8_t(bank % 4));
}

TEST(WorldBoards, EveryBankOfEveryReleaseSizeIsReachable)
{
    // Each row selects every PRG bank of its window size at $8000 (and every
    // CHR bank at chr_at) the way the board's documentation says, and reads
    // the bank's stamp there. Sizes are those of the boards' releases.
    const Select nina_prg = [](Cartridge &c, int n) { c.cpu_write(0x4100, uint8_t((n & 7) << 3)); };
    const Select nina_chr = [](Cartridge &c, int n) {
        c.cpu_write(0x5F00, uint8_t((n & 7) | ((n & 8) << 3)));
    };
    const Select color_dreams_prg = [](Cartridge &c, int n) { latch(c, uint8_t(n)); };
    const Select color_dreams_chr = [](Cartridge &c, int n) { latch(c, uint8_t(n << 4)); };
    const Select bf9093_prg = [](Cartridge &c, int n) { c.cpu_write(0xC000, uint8_t(n)); };
    const Select quattro_prg = [](Cartridge &c, int n) { bf9096_bank(c, n, false); };
    const Select aladdin_prg = [](Cartridge &c, int n) { bf9096_bank(c, n, true); };
    const Select rambo_prg = [](Cartridge &c, int n) { rambo_register(c, 6, n); };
    const Select rambo_chr = [](Cartridge &c, int n) { rambo_register(c, 2, n); };
    const Select sachen_prg = [](Cartridge &c, int n) {
        c.cpu_write(keeping_address(c, 0x8000, 0x9FFF), uint8_t(n << 3));
    };
    const Select sachen_chr = [](Cartridge &c, int n) {
        c.cpu_write(keeping_address(c, 0x8000, 0x9FFF), uint8_t(n));
    };
    const Select oeka_prg = [](Cartridge &c, int n) { latch(c, uint8_t(n)); };
    const Select jump2_prg = [](Cartridge &c, int n) {
        for (uint16_t reg = 0x8000; reg < 0x8004; ++reg)
            c.cpu_write(reg, uint8_t(n / 16));
        c.cpu_write(0x8008, uint8_t(n % 16));
    };
    const struct {
        int mapper, submapper;
        uint32_t prg_kib, chr_kib;
        uint32_t prg_window_kib;
        Select prg;
        uint32_t chr_window_kib; // 0: CHR RAM, not checked here
        uint16_t chr_at;
        Select chr;
    } rows[] = {
        {11, 0, 32, 16, 32, color_dreams_prg, 8, 0x0000, color_dreams_chr},
        {11, 0, 32, 32, 32, color_dreams_prg, 8, 0x0000, color_dreams_chr},
        {11, 0, 64, 16, 32, color_dreams_prg, 8, 0x0000, color_dreams_chr},
        {11, 0, 64, 32, 32, color_dreams_prg, 8, 0x0000, color_dreams_chr},
        {11, 0, 64, 64, 32, color_dreams_prg, 8, 0x0000, color_dreams_chr},
        {11, 0, 128, 128, 32, color_dreams_prg, 8, 0x0000, color_dreams_chr},
        {11, 0, 128, 0, 32, color_dreams_prg, 0, 0, nullptr},
        {79, 0, 32, 8, 32, nina_prg, 8, 0x0000, nina_chr},
        {79, 0, 32, 16, 32, nina_prg, 8, 0x0000, nina_chr},
        {79, 0, 32, 32, 32, nina_prg, 8, 0x0000, nina_chr},
        {79, 0, 32, 64, 32, nina_prg, 8, 0x0000, nina_chr},
        {79, 0, 64, 16, 32, nina_prg, 8, 0x0000, nina_chr},
        {79, 0, 64, 32, 32, nina_prg, 8, 0x0000, nina_chr},
        {79, 0, 64, 64, 32, nina_prg, 8, 0x0000, nina_chr},
        {79, 0, 128, 128, 32, nina_prg, 8, 0x0000, nina_chr},
        {71, 0, 64, 0, 16, bf9093_prg, 0, 0, nullptr},
        {71, 0, 128, 0, 16, bf9093_prg, 0, 0, nullptr},
        {71, 0, 256, 0, 16, bf9093_prg, 0, 0, nullptr},
        {71, 1, 128, 0, 16, bf9093_prg, 0, 0, nullptr},
        {232, 0, 256, 0, 16, quattro_prg, 0, 0, nullptr},
        {232, 1, 256, 0, 16, aladdin_prg, 0, 0, nullptr},
        {64, 0, 64, 64, 8, rambo_prg, 1, 0x1000, rambo_chr},
        {64, 0, 64, 128, 8, rambo_prg, 1, 0x1000, rambo_chr},
        {64, 0, 128, 64, 8, rambo_prg, 1, 0x1000, rambo_chr},
        {64, 0, 128, 128, 8, rambo_prg, 1, 0x1000, rambo_chr},
        {64, 0, 128, 256, 8, rambo_prg, 1, 0x1000, rambo_chr},
        {158, 0, 128, 128, 8, rambo_prg, 1, 0x1000, rambo_chr},
        {148, 0, 32, 16, 32, sachen_prg, 8, 0x0000, sachen_chr},
        {148, 0, 32, 64, 32, sachen_prg, 8, 0x0000, sachen_chr},
        {148, 0, 64, 64, 32, sachen_prg, 8, 0x0000, sachen_chr},
        {96, 0, 128, 0, 32, oeka_prg, 0, 0, nullptr},
        {153, 0, 512, 0, 16, jump2_prg, 0, 0, nullptr},
        {4, 1, 256, 256, 8, rambo_prg, 1, 0x1000, rambo_chr}, // the MMC3's R6 and R2 are at the same places
    };
    for (const auto &row : rows) {
        SCOPED_TRACE("mapper " + std::to_string(row.mapper) + "." + std::to_string(row.submapper) + ", PRG " +
                     std::to_string(row.prg_kib) + " KiB, CHR " + std::to_string(row.chr_kib) + " KiB");
        std::unique_ptr<Cartridge> cart =
            cartridge(layout(row.mapper, row.submapper, row.prg_kib, row.chr_kib));
        ASSERT_TRUE(cart);
        for (uint32_t bank = 0; bank < row.prg_kib / row.prg_window_kib; ++bank) {
            row.prg(*cart, int(bank));
            EXPECT_EQ(prg_bank(*cart, 0x8000), int(bank * row.prg_window_kib)) << "PRG bank " << bank;
        }
        if (row.chr_window_kib == 0)
            continue;
        for (uint32_t bank = 0; bank < row.chr_kib / row.chr_window_kib; ++bank) {
            row.chr(*cart, int(bank));
            EXPECT_EQ(chr_bank(*cart, row.chr_at), int(bank * row.chr_window_kib)) << "CHR bank " << bank;
        }
    }
}

TEST(WorldBoards, PowerOnLeavesTheUndefinedRegistersAllOnes)
{
    // The 1 KiB PRG bank at $8000 and $C000 and the CHR bank at $0000 right
    // after power-on (-1: CHR RAM, not stamped).
    const struct {
        int mapper, submapper;
        uint32_t prg_kib, chr_kib;
        int at_8000, at_c000, at_0000;
    } rows[] = {
        {11, 0, 128, 128, 96, 112, 120},   // PRG bank 3, CHR bank 15
        {79, 0, 64, 64, 32, 48, 56},       // PRG bank 1, CHR bank 7
        {79, 0, 128, 128, 96, 112, 120},   // the oversize bits too
        {71, 0, 256, 0, 240, 240, -1},     // bank 15 at $8000 as at $C000
        {71, 1, 128, 0, 112, 112, -1},     // three bank bits on Fire Hawk's chip
        {232, 0, 256, 0, 240, 240, -1},    // the last page of the last block
        {64, 0, 128, 256, 120, 120, 255},  // RF and R6 = $FF, R2 at $0000 (inverted)
        {158, 0, 128, 128, 120, 120, 127}, // bit 7 is no CHR line there
        {148, 0, 64, 64, 32, 48, 56},      {96, 0, 128, 0, 96, 112, -1},
        {153, 0, 512, 0, 496, 496, -1}, // upper half, its bank 15
    };
    for (const auto &row : rows) {
        SCOPED_TRACE("mapper " + std::to_string(row.mapper) + "." + std::to_string(row.submapper));
        std::unique_ptr<Cartridge> cart =
            cartridge(layout(row.mapper, row.submapper, row.prg_kib, row.chr_kib));
        ASSERT_TRUE(cart);
        EXPECT_EQ(prg_bank(*cart, 0x8000), row.at_8000);
        EXPECT_EQ(prg_bank(*cart, 0xC000), row.at_c000);
        EXPECT_EQ(chr_bank(*cart, 0x0000), row.at_0000);
        cart->cpu_write(0xC000, 0x00);
        cart->cpu_write(0x8000, 0x00);
        cart->power_on();
        EXPECT_EQ(prg_bank(*cart, 0x8000), row.at_8000) << "initialise returns to the same state";
    }
}

TEST(WorldBoards, BusConflictsOnTheLatchesAndNoneOnTheAsics)
{
    // A value written where the ROM holds a bank stamp ('P', 0x50) reaches
    // a latch with bus conflicts as value & 0x50, an ASIC as written.
    const struct {
        int mapper;
        uint32_t prg_kib, chr_kib;
        uint16_t stamp_at, first, last; // the register's range, stamp_at inside
        uint8_t value;
        bool conflicts;
    } rows[] = {
        {11, 128, 128, 0x8000, 0x8000, 0xFFFF, 0x21, true}, {148, 64, 64, 0x8000, 0x8000, 0x9FFF, 0x0B, true},
        {96, 128, 0, 0x8000, 0x8000, 0xFFFF, 0x02, true},   {71, 256, 0, 0xC000, 0xC000, 0xFFFF, 0x0B, false},
        {232, 256, 0, 0xC000, 0xC000, 0xFFFF, 0x01, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE("mapper " + std::to_string(row.mapper));
        const TestImageLayout image = layout(row.mapper, 0, row.prg_kib, row.chr_kib);
        std::unique_ptr<Cartridge> stamped = cartridge(image);
        std::unique_ptr<Cartridge> clear = cartridge(image);
        std::unique_ptr<Cartridge> anded = cartridge(image);
        ASSERT_TRUE(stamped && clear && anded);
        ASSERT_EQ(stamped->cpu_read(row.stamp_at), 0x50);
        stamped->cpu_write(row.stamp_at, row.value);
        clear->cpu_write(keeping_address(*clear, row.first, row.last), row.value);
        anded->cpu_write(keeping_address(*anded, row.first, row.last), row.value & 0x50);
        const int written = prg_bank(*clear, 0x8000);
        ASSERT_NE(written, prg_bank(*anded, 0x8000)) << "the row's value must tell the two apart";
        EXPECT_EQ(prg_bank(*stamped, 0x8000), row.conflicts ? prg_bank(*anded, 0x8000) : written);
        EXPECT_EQ(stamped->has_bus_conflicts(), row.conflicts);
    }
}

TEST(WorldBoards, LatchesAnswerOnlyWhereTheirBoardsDecode)
{
    // NINA-03/06: A8 set in $4100-$5FFF, nothing in ROM space.
    std::unique_ptr<Cartridge> nina = cartridge(layout(79, 0, 64, 64));
    ASSERT_TRUE(nina);
    nina->cpu_write(0x4200, 0x00);
    nina->cpu_write(keeping_address(*nina), 0x00);
    EXPECT_EQ(prg_bank(*nina, 0x8000), 32) << "neither $4200 nor ROM space is the register";
    nina->cpu_write(0x4300, 0x00);
    EXPECT_EQ(prg_bank(*nina, 0x8000), 0);
    nina->cpu_write(0x5FFF, 0x09);
    EXPECT_EQ(prg_bank(*nina, 0x8000), 32);
    EXPECT_EQ(chr_bank(*nina, 0x0000), 8);

    // Mapper 148: Sachen's board decodes only $8000-$9FFF.
    std::unique_ptr<Cartridge> sachen = cartridge(layout(148, 0, 64, 64));
    ASSERT_TRUE(sachen);
    sachen->cpu_write(keeping_address(*sachen, 0xA000, 0xFFFF), 0x00);
    EXPECT_EQ(prg_bank(*sachen, 0x8000), 32);
    sachen->cpu_write(keeping_address(*sachen, 0x8000, 0x9FFF), 0x00);
    EXPECT_EQ(prg_bank(*sachen, 0x8000), 0);

    // Camerica: the bank register is at $C000-$FFFF only.
    std::unique_ptr<Cartridge> bf9093 = cartridge(layout(71, 0, 256, 0));
    ASSERT_TRUE(bf9093);
    bf9093->cpu_write(0x8000, 0x00);
    bf9093->cpu_write(0xA000, 0x00);
    EXPECT_EQ(prg_bank(*bf9093, 0x8000), 240);
    bf9093->cpu_write(0xFFFF, 0x02);
    EXPECT_EQ(prg_bank(*bf9093, 0x8000), 32);
}

TEST(WorldBoards, QuattroAndAladdinWireTheBlockBitsOppositeWays)
{
    for (const auto &[submapper, block] : {std::pair{0, 1}, std::pair{1, 2}}) {
        std::unique_ptr<Cartridge> cart = cartridge(layout(232, submapper, 256, 0));
        ASSERT_TRUE(cart);
        cart->cpu_write(0x8000, 0x08);
        cart->cpu_write(0xC000, 0x01);
        EXPECT_EQ(prg_bank(*cart, 0x8000), block * 64 + 16) << "submapper " << submapper;
        EXPECT_EQ(prg_bank(*cart, 0xC000), block * 64 + 48) << "the block's last page";
    }
}

TEST(WorldBoards, FireHawkSelectsOneScreenPageAndOtherCamericaBoardsKeepTheirSolderedMirroring)
{
    std::unique_ptr<Cartridge> fire_hawk = cartridge(layout(71, 1, 128, 0));
    ASSERT_TRUE(fire_hawk);
    EXPECT_EQ(nametable_echo(*fire_hawk), kOneScreen);
    fire_hawk->cpu_write(0x9000, 0x10);
    fire_hawk->ppu_write(0x2000, 0xA1);
    fire_hawk->cpu_write(0x9000, 0x00);
    fire_hawk->ppu_write(0x2C00, 0xB0);
    EXPECT_EQ(fire_hawk->ppu_read(0x2400), 0xB0);
    fire_hawk->cpu_write(0x8000, 0x10);
    EXPECT_EQ(fire_hawk->ppu_read(0x2800), 0xA1) << "bit 4 picks page 1 again";
    EXPECT_EQ(prg_bank(*fire_hawk, 0x8000), 112) << "and no bank changed";

    std::unique_ptr<Cartridge> plain = cartridge(layout(71, 0, 256, 0));
    ASSERT_TRUE(plain);
    plain->cpu_write(0x9000, 0x10);
    EXPECT_EQ(nametable_echo(*plain), kVertical);
}

TEST(WorldBoards, Rambo1ModesAndMirroring)
{
    std::unique_ptr<Cartridge> cart = cartridge(layout(64, 0, 128, 256));
    ASSERT_TRUE(cart);
    for (const auto &[reg, bank] :
         {std::pair{6, 1}, std::pair{7, 2}, std::pair{15, 3}, std::pair{0, 0x20}, std::pair{8, 0x31},
          std::pair{1, 0x40}, std::pair{9, 0x51}, std::pair{2, 0x60}})
        rambo_register(*cart, uint8_t(reg), bank);

    cart->cpu_write(0x8000, 0x00); // P, K and C clear
    EXPECT_EQ(prg_bank(*cart, 0x8000), 8);
    EXPECT_EQ(prg_bank(*cart, 0xA000), 16);
    EXPECT_EQ(prg_bank(*cart, 0xC000), 24);
    EXPECT_EQ(prg_bank(*cart, 0xE000), 120);
    EXPECT_EQ(chr_bank(*cart, 0x0000), 0x20);
    EXPECT_EQ(chr_bank(*cart, 0x0400), 0x21) << "2 KiB windows: R8 unused";
    EXPECT_EQ(chr_bank(*cart, 0x0C00), 0x41);
    EXPECT_EQ(chr_bank(*cart, 0x1000), 0x60);

    cart->cpu_write(0x8000, 0x40); // P: RF at $8000, R6 at $C000
    EXPECT_EQ(prg_bank(*cart, 0x8000), 24);
    EXPECT_EQ(prg_bank(*cart, 0xA000), 16);
    EXPECT_EQ(prg_bank(*cart, 0xC000), 8);

    cart->cpu_write(0x8000, 0x20); // K: R0, R8, R1, R9 in 1 KiB windows
    EXPECT_EQ(chr_bank(*cart, 0x0400), 0x31);
    EXPECT_EQ(chr_bank(*cart, 0x0800), 0x40);
    EXPECT_EQ(chr_bank(*cart, 0x0C00), 0x51);

    cart->cpu_write(0x8000, 0xA0); // C: the two pattern tables swap
    EXPECT_EQ(chr_bank(*cart, 0x0000), 0x60);
    EXPECT_EQ(chr_bank(*cart, 0x1400), 0x31);

    cart->cpu_write(0xA000, 0x00);
    EXPECT_EQ(nametable_echo(*cart), kVertical);
    cart->cpu_write(0xA000, 0x01);
    EXPECT_EQ(nametable_echo(*cart), kHorizontal);
}

TEST(WorldBoards, Tengen800037TakesNametablePagesFromChrBit7)
{
    std::unique_ptr<Cartridge> cart = cartridge(layout(158, 0, 128, 128));
    ASSERT_TRUE(cart);
    cart->cpu_write(0x8000, 0x00);
    rambo_register(*cart, 0, 0x80 | 0x10);
    rambo_register(*cart, 1, 0x00);
    EXPECT_EQ(nametable_echo(*cart), kHorizontal) << "2 KiB windows: two tables per register";
    EXPECT_EQ(chr_bank(*cart, 0x0000), 0x10) << "bit 7 is no CHR address line";
    cart->cpu_write(0xA000, 0x00);
    EXPECT_EQ(nametable_echo(*cart), kHorizontal) << "$A000 is not wired";

    rambo_register(*cart, 0x20 | 8, 0x00);
    rambo_register(*cart, 0x20 | 1, 0x80);
    rambo_register(*cart, 0x20 | 9, 0x00);
    EXPECT_EQ(nametable_echo(*cart), kVertical) << "1 KiB windows: R0, R8, R1, R9";
    for (int reg = 2; reg < 6; ++reg)
        rambo_register(*cart, uint8_t(0xA0 | reg), 0x80);
    EXPECT_EQ(nametable_echo(*cart), kOneScreen) << "inverted: R2-R5 give the pages";
    cart->ppu_write(0x2000, 0x5A);
    rambo_register(*cart, 0xA0 | 4, 0x00);
    EXPECT_NE(cart->ppu_read(0x2800), 0x5A) << "R4 alone moved $2800 to the other page";
}

TEST(WorldBoards, Mmc6RamHalvesObeyTheirReadAndWriteBits)
{
    TestImageLayout image = layout(4, 1, 256, 256);
    image.battery = true;
    image.prg_ram_size = 0x400;
    std::unique_ptr<Cartridge> cart = cartridge(image);
    ASSERT_TRUE(cart);
    EXPECT_EQ(cart->prg_ram_reach(), 0x400u);
    cart->cpu_write(0xA001, 0xF0);
    EXPECT_EQ(cart->cpu_read(0x7000), 0x70) << "power-on: RAM disabled, $A001 ignored";

    cart->cpu_write(0x8000, 0x20);
    cart->cpu_write(0xA001, 0xF0);
    cart->cpu_write(0x7000, 0x11);
    cart->cpu_write(0x7200, 0x22);
    EXPECT_EQ(cart->cpu_read(0x7C00), 0x11) << "1 KiB mirrored through $7000-$7FFF";
    EXPECT_EQ(cart->cpu_read(0x7600), 0x22);
    EXPECT_EQ(cart->cpu_read(0x6000), 0x60) << "nothing at $6000-$6FFF";
    cart->cpu_write(0x6000, 0x33);
    EXPECT_EQ(cart->cpu_read(0x7000), 0x11);

    const struct {
        uint8_t protect;
        uint8_t lower, upper; // reads of $7000 and $7200 after writing 0xAA to both
    } rows[] = {
        {0xA0, 0x11, 0x22}, // both readable, neither writable
        {0x30, 0xAA, 0x00}, // lower read/write; upper reads as 0
        {0xC0, 0x00, 0xAA}, // upper read/write
        {0x50, 0x70, 0x72}, // writes without reads: open bus, nothing stored
        {0x00, 0x70, 0x72},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE("$A001 = " + std::to_string(row.protect));
        cart->cpu_write(0xA001, 0xF0);
        cart->cpu_write(0x7000, 0x11);
        cart->cpu_write(0x7200, 0x22);
        cart->cpu_write(0xA001, row.protect);
        cart->cpu_write(0x7000, 0xAA);
        cart->cpu_write(0x7200, 0xAA);
        EXPECT_EQ(cart->cpu_read(0x7000), row.lower);
        EXPECT_EQ(cart->cpu_read(0x7200), row.upper);
    }

    cart->cpu_write(0xA001, 0xF0);
    cart->cpu_write(0x8000, 0x00);
    EXPECT_EQ(cart->cpu_read(0x7000), 0x70) << "clearing $8000 bit 5 clears $A001";
    cart->cpu_write(0x8000, 0x20);
    EXPECT_EQ(cart->cpu_read(0x7000), 0x70) << "and it stays clear";
    cart->cpu_write(0xA001, 0xB0);
    EXPECT_EQ(cart->cpu_read(0x7000), 0x11);

    // Without the submapper mapper 4 is the MMC3 with RAM at $6000.
    TestImageLayout txrom = layout(4, 0, 256, 256);
    txrom.battery = true;
    std::unique_ptr<Cartridge> mmc3 = cartridge(txrom);
    ASSERT_TRUE(mmc3);
    mmc3->cpu_write(0xA001, 0x80);
    mmc3->cpu_write(0x6000, 0x5A);
    EXPECT_EQ(mmc3->cpu_read(0x6000), 0x5A);
}

TEST(WorldBoards, FamicomJumpIIWramAndThePrgHalfTheLastPpuAddressPicks)
{
    TestImageLayout image = layout(153, 0, 512, 0);
    image.battery = true;
    std::unique_ptr<Cartridge> cart = cartridge(image);
    ASSERT_TRUE(cart);
    cart->cpu_write(0x6008, 0x03); // an FCG-1/2 bank write, which this board does not decode
    EXPECT_EQ(cart->cpu_read(0x6008), 0x03) << "power-on: WRAM enabled, so the write reached it";
    cart->cpu_write(0x7FFF, 0xA5);
    EXPECT_EQ(cart->cpu_read(0x7FFF), 0xA5);
    cart->cpu_write(0xFFFD, 0x00); // register D repeats every 16 bytes
    cart->cpu_write(0x7FFF, 0x5A);
    EXPECT_EQ(cart->cpu_read(0x7FFF), 0x7F);
    cart->cpu_write(0x800D, 0x20);
    EXPECT_EQ(cart->cpu_read(0x7FFF), 0xA5) << "the disabled write stored nothing";
    cart->cpu_write(0x800D, 0x00);
    cart->power_on();
    EXPECT_EQ(cart->cpu_read(0x7FFF), 0xA5) << "every power-on enables it again";

    cart->cpu_write(0x8008, 0x02);
    cart->cpu_write(0x8000, 0x00);
    cart->ppu_read(0x0000);
    EXPECT_EQ(prg_bank(*cart, 0x8000), 32) << "register 0 drives PRG A18 while PPU A10-A11 are 0";
    cart->ppu_read(0x2C00);
    EXPECT_EQ(prg_bank(*cart, 0x8000), 256 + 32) << "register 3 still holds the power-on 1";
    EXPECT_EQ(prg_bank(*cart, 0xC000), 256 + 240);
    for (uint16_t reg = 0x8001; reg < 0x8004; ++reg)
        cart->cpu_write(reg, 0x00);
    EXPECT_EQ(prg_bank(*cart, 0x8000), 32);
}

TEST(WorldBoards, OekaKidsLatchesPpuA8A9WhenTheBusEntersTheNametables)
{
    std::unique_ptr<Cartridge> cart = cartridge(layout(96, 0, 128, 0));
    ASSERT_TRUE(cart);
    // Power-on: half 1, inner bank 3, so both pattern tables show bank 7.
    cart->ppu_write(0x0000, 0x77);
    EXPECT_EQ(cart->ppu_read(0x1000), 0x77);

    cart->cpu_write(keeping_address(*cart), 0x00); // half 0
    for (int bank = 0; bank < 4; ++bank) {
        cart->ppu_read(0x0000);
        cart->ppu_read(uint16_t(0x2000 | bank << 8 | 0xFF));
        cart->ppu_write(0x0000, uint8_t(0x10 + bank));
    }
    EXPECT_EQ(cart->ppu_read(0x1000), 0x13) << "$1000 shows the half's bank 3";
    cart->ppu_write(0x2100, 0x00); // a write clocks the latch as well
    EXPECT_EQ(cart->ppu_read(0x0000), 0x11);
    cart->ppu_read(0x2200);
    cart->ppu_read(0x2300);
    EXPECT_EQ(cart->ppu_read(0x0000), 0x12) << "only the entry into $2000-$2FFF latches";
    cart->ppu_read(0x2200);
    cart->ppu_read(0x3000);
    cart->ppu_read(0x2000);
    EXPECT_EQ(cart->ppu_read(0x0000), 0x10) << "$3000-$3FFF is outside: A12 is high there";

    cart->cpu_write(keeping_address(*cart), 0x04);
    EXPECT_EQ(cart->ppu_read(0x1000), 0x77) << "bit 2 of the latch picks the other half";
    cart->ppu_read(0x2200);
    cart->ppu_write(0x0000, 0x66);
    cart->cpu_write(keeping_address(*cart), 0x00);
    EXPECT_EQ(cart->ppu_read(0x0000), 0x12) << "half 0 kept its banks";
    cart->ppu_read(0x2200);
    cart->cpu_write(keeping_address(*cart), 0x04);
    EXPECT_EQ(cart->ppu_read(0x0000), 0x66);
}

} // namespace
