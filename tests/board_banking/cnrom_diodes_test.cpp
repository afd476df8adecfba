// The CNROM boards (mappers 3 and 185) with the security diodes and chip
// selects of the releases: the latch value each game writes shows every
// 1 KiB CHR block once; a value whose chip selects enable the ROM but whose
// bits 4-5 are wrong lets a diode win its conflict and shows some blocks
// twice. The wirings are the ones the games' own values imply (Spy vs. Spy
// writes $21, Bird Week $0F, ...).
#include "cartridge_buses.h"
#include "test_image.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Windows = std::vector<int>;

/// The 1 KiB CHR block each window of PPU $0000-$1FFF shows; -1 where the
/// pattern tables are undriven.
Windows windows(Cartridge &cart)
{
    Windows blocks;
    for (uint16_t address = 0; address < 0x2000; address += 0x400)
        blocks.push_back(chr_bank(cart, address));
    return blocks;
}

/// Blocks first, first + 1, ... first + 7: each block of the 8 KiB bank once.
Windows straight(int first)
{
    Windows blocks;
    for (int i = 0; i < 8; ++i)
        blocks.push_back(first + i);
    return blocks;
}

std::unique_ptr<Cartridge> wired_cartridge(const TestImageLayout &image, const BoardWiring &wiring)
{
    const std::vector<uint8_t> bytes = make_test_image(image);
    CartridgeOptions options;
    options.wiring = wiring;
    std::string error;
    std::unique_ptr<Cartridge> cart = Cartridge::from_image(bytes.data(), bytes.size(), options, error);
    EXPECT_TRUE(cart) << error;
    return cart;
}

BoardWiring diodes(uint8_t blocking, bool reader_wins = false)
{
    BoardWiring wiring;
    wiring.diodes = SecurityDiodes{0x30, blocking, reader_wins};
    return wiring;
}

/// Loads the latch at an address whose PRG byte is $FF, so that the bus
/// conflict leaves the value whole.
void load_latch(Cartridge &cart, uint8_t value)
{
    for (uint32_t address = 0x8000; address < 0x10000; ++address) {
        if (cart.cpu_read(uint16_t(address)) == 0xFF) {
            cart.cpu_write(uint16_t(address), value);
            return;
        }
    }
    ADD_FAILURE() << "no $FF byte in the PRG window";
}

TEST(CnromDiodes, EachProtectedReleaseShowsItsChrOnlyWithItsOwnValue)
{
    // The wrong values are the other releases' values that enable the same
    // chip: a dump that keeps the first one that enables the ROM gets these.
    const struct {
        const char *release;
        int submapper;
        uint8_t blocking; // bits 5-4 of the game's value
        uint8_t value;
        uint8_t wrong;
        Windows wrong_shows;
    } releases[] = {
        // $11: bit 5 clear lets diode 1 pull A10 low, bit 4 set lets diode 2 pull A12 high.
        {"Spy vs. Spy", 5, 0x20, 0x21, 0x11, {4, 4, 6, 6, 4, 4, 6, 6}},
        {"Mighty Bomb Jack", 5, 0x10, 0x11, 0x21, {1, 1, 3, 3, 1, 1, 3, 3}},
        // $33: both diodes pull their lines high.
        {"Bird Week", 7, 0x00, 0x0F, 0x33, {5, 5, 7, 7, 5, 5, 7, 7}},
        {"B-Wings", 7, 0x30, 0x33, 0x0F, {0, 0, 2, 2, 0, 0, 2, 2}},
        {"Seicross", 4, 0x20, 0x20, 0x00, {0, 0, 2, 2, 4, 4, 6, 6}},
        {"Othello, Sansuu 1-2 Nen", 6, 0x20, 0x22, 0x32, {4, 5, 6, 7, 4, 5, 6, 7}},
        {"Sansuu 3 Nen", 6, 0x20, 0x2A, 0x02, {0, 0, 2, 2, 4, 4, 6, 6}},
    };
    for (const auto &release : releases) {
        SCOPED_TRACE(release.release);
        const TestImageLayout image = layout(185, release.submapper, 32, 8);
        std::unique_ptr<Cartridge> cart = wired_cartridge(image, diodes(release.blocking));
        ASSERT_TRUE(cart);
        load_latch(*cart, release.value);
        EXPECT_EQ(windows(*cart), straight(0));
        load_latch(*cart, release.wrong);
        EXPECT_EQ(windows(*cart), release.wrong_shows);
        load_latch(*cart, uint8_t(release.value ^ 0x01));
        EXPECT_EQ(windows(*cart), Windows(8, -1)) << "the chip selects still decide first";
    }
}

TEST(CnromDiodes, AReaderThatOverpowersTheDiodesSeesNoConflict)
{
    std::unique_ptr<Cartridge> cart = wired_cartridge(layout(185, 5, 32, 8), diodes(0x20, true));
    ASSERT_TRUE(cart);
    load_latch(*cart, 0x11);
    EXPECT_EQ(windows(*cart), straight(0));
}

/// Whether nametables $2000 and $2400 are one page of the nametable RAM.
bool one_page(Cartridge &cart)
{
    cart.ppu_write(0x2000, 0x11);
    cart.ppu_write(0x2400, 0x22);
    return cart.ppu_read(0x2000) == 0x22;
}

TEST(CnromDiodes, DiodeOneAlsoHoldsTheNametableLineOfAVerticallyMirroredBoard)
{
    // Spy vs. Spy is soldered for vertical mirroring: PPU A10 picks the page.
    std::unique_ptr<Cartridge> spy = wired_cartridge(layout(185, 5, 32, 8), diodes(0x20));
    ASSERT_TRUE(spy);
    load_latch(*spy, 0x21);
    EXPECT_FALSE(one_page(*spy));
    load_latch(*spy, 0x11);
    EXPECT_TRUE(one_page(*spy)) << "diode 1 holds A10 low";
    load_latch(*spy, 0x00);
    EXPECT_TRUE(one_page(*spy)) << "with the ROM not selected too";

    // Horizontal mirroring takes PPU A11, which no diode reaches.
    TestImageLayout horizontal = layout(185, 5, 32, 8);
    horizontal.mirroring = HeaderMirroring::Horizontal;
    std::unique_ptr<Cartridge> cart = wired_cartridge(horizontal, diodes(0x20));
    ASSERT_TRUE(cart);
    load_latch(*cart, 0x11);
    EXPECT_TRUE(one_page(*cart));
    cart->ppu_write(0x2800, 0x33);
    EXPECT_EQ(cart->ppu_read(0x2000), 0x22) << "$2800 is the other page";
    EXPECT_EQ(cart->ppu_read(0x2800), 0x33);
}

TEST(CnromDiodes, WithoutAWiringMapper185CarriesTheDiodesMostReleasesNeed)
{
    // Fitted for bits 5-4 = 10 on every chip select; iNES images enable the
    // ROM with value 2.
    std::unique_ptr<Cartridge> ines = wired_cartridge(layout(185, 0, 32, 8), {});
    ASSERT_TRUE(ines);
    load_latch(*ines, 0x22);
    EXPECT_EQ(windows(*ines), straight(0));
    load_latch(*ines, 0x02);
    EXPECT_EQ(windows(*ines), Windows({0, 0, 2, 2, 4, 4, 6, 6}));

    std::unique_ptr<Cartridge> bird_week_header = wired_cartridge(layout(185, 7, 32, 8), {});
    ASSERT_TRUE(bird_week_header);
    EXPECT_EQ(windows(*bird_week_header), Windows({4, 5, 6, 7, 4, 5, 6, 7})) << "power-on: latch $FF";
}

TEST(CnromDiodes, PlainCnromHasNoDiodesUnlessItsWiringSaysSo)
{
    std::unique_ptr<Cartridge> plain = wired_cartridge(layout(3, 0, 32, 32), {});
    ASSERT_TRUE(plain);
    for (const uint8_t value : {0x02, 0x12, 0x22, 0x32}) {
        load_latch(*plain, value);
        EXPECT_EQ(windows(*plain), straight(16)) << "latch $" << std::hex << int(value);
    }

    // An early board soldered for bits 5-4 = 01: plain bank numbers alias.
    std::unique_ptr<Cartridge> early = wired_cartridge(layout(3, 0, 32, 32), diodes(0x10));
    ASSERT_TRUE(early);
    load_latch(*early, 0x12);
    EXPECT_EQ(windows(*early), straight(16));
    load_latch(*early, 0x02);
    EXPECT_EQ(windows(*early), Windows({16, 17, 18, 19, 16, 17, 18, 19}));
    load_latch(*early, 0x22);
    EXPECT_EQ(windows(*early), Windows({17, 17, 19, 19, 17, 17, 19, 19}));
}

TEST(CnromDiodes, ARomThatTakesChrA14AsAChipSelectAnswersOnlyInTheUpperBanks)
{
    BoardWiring wiring;
    wiring.chr_a14_select = true;
    std::unique_ptr<Cartridge> cart = wired_cartridge(layout(3, 0, 32, 16), wiring);
    ASSERT_TRUE(cart);
    const struct {
        uint8_t value;
        Windows shows;
    } banks[] = {{0x00, Windows(8, -1)}, {0x01, Windows(8, -1)}, {0x02, straight(0)}, {0x03, straight(8)}};
    for (const auto &bank : banks) {
        load_latch(*cart, bank.value);
        EXPECT_EQ(windows(*cart), bank.shows) << "bank " << int(bank.value);
    }
    load_latch(*cart, 0x00);
    EXPECT_EQ(cart->ppu_read(0x0123), 0x23) << "undriven: the address's low byte";
    EXPECT_FALSE(cart->chr_chip_offset(0x0123).has_value());

    std::unique_ptr<Cartridge> address_line = wired_cartridge(layout(3, 0, 32, 16), {});
    ASSERT_TRUE(address_line);
    load_latch(*address_line, 0x00);
    EXPECT_EQ(windows(*address_line), straight(0)) << "without the wiring, banks 2-3 mirror 0-1";
}

} // namespace
