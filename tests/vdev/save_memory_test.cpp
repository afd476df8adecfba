// Where each board keeps its save: for the headers that tell the board
// variants apart, which bytes the battery (or the EEPROM) keeps, where a CPU
// write reaches them, and that a power cycle keeps them and forgets the rest.
#include "cartridge.h"
#include "i2c_master.h"
#include "test_image.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Writes = std::vector<std::pair<uint16_t, uint8_t>>;

constexpr size_t kProbe = 0x80; // bytes written through $6000 (or the board's RAM address)

std::unique_ptr<Cartridge> insert(const TestImageLayout &layout)
{
    const std::vector<uint8_t> image = make_test_image(layout);
    std::string error;
    std::unique_ptr<Cartridge> cart = Cartridge::from_image(image.data(), image.size(), {}, error);
    EXPECT_TRUE(cart) << error;
    return cart;
}

/// The cartridge after a power cycle: what it kept, and nothing else.
std::unique_ptr<Cartridge> power_cycle(const TestImageLayout &layout, const Cartridge &before)
{
    std::unique_ptr<Cartridge> after = insert(layout);
    EXPECT_TRUE(after->load_save_data(before.save_data()));
    return after;
}

void run_writes(Cartridge &cart, const Writes &writes)
{
    for (const auto &[address, value] : writes)
        cart.cpu_write(address, value);
}

std::vector<uint8_t> read_cpu(Cartridge &cart, uint16_t address, size_t count)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < count; ++i)
        bytes.push_back(cart.cpu_read(uint16_t(address + i)));
    return bytes;
}

void write_cpu(Cartridge &cart, uint16_t address, const std::vector<uint8_t> &bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        cart.cpu_write(uint16_t(address + i), bytes[i]);
}

std::vector<uint8_t> pattern(uint8_t seed)
{
    std::vector<uint8_t> bytes(kProbe);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(seed + i * 7);
    return bytes;
}

/// One MMC1 register load: five writes, low bit first.
Writes mmc1(uint16_t reg, uint8_t value)
{
    Writes writes;
    for (int bit = 0; bit < 5; ++bit)
        writes.emplace_back(reg, uint8_t(value >> bit));
    return writes;
}

Writes operator+(Writes a, const Writes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TestImageLayout layout(int mapper, int submapper, uint32_t prg_kib, uint32_t chr_kib,
                       std::optional<RamSizes> sizes, bool battery = true)
{
    TestImageLayout l;
    l.mapper = mapper;
    l.submapper = submapper;
    l.prg_size = prg_kib * 1024;
    l.chr_size = chr_kib * 1024;
    l.ram_sizes = sizes;
    l.battery = battery;
    return l;
}

TestImageLayout ines_battery(int mapper, uint32_t prg_kib, uint32_t chr_kib, uint32_t ram = 0)
{
    TestImageLayout l = layout(mapper, 0, prg_kib, chr_kib, std::nullopt);
    l.prg_ram_size = ram;
    return l;
}

struct SaveCase {
    const char *board;
    TestImageLayout image;
    uint32_t save_size;
    std::optional<Writes> kept;      ///< maps battery-backed RAM at `at`
    uint32_t save_offset;            ///< where that RAM's first byte sits in the save
    std::optional<Writes> forgotten; ///< maps volatile RAM at `at`
    std::optional<Writes> hidden;    ///< leaves no RAM at `at` (open bus)
    uint16_t at = 0x6000;
    bool pulled_down = false; ///< the board's pull-downs read 0 where nothing drives the bus
};

const Writes kMmc5Writable = {{0x5102, 2}, {0x5103, 1}};

std::vector<SaveCase> save_cases()
{
    return {
        {"MMC1 SOROM", layout(1, 0, 256, 0, RamSizes{0x2000, 0x2000}), 0x2000, mmc1(0xA000, 0x08), 0,
         mmc1(0xA000, 0x00), std::nullopt},
        {"MMC1 SOROM in 4 KiB CHR mode, PPU A12 low", layout(1, 0, 256, 0, RamSizes{0x2000, 0x2000}), 0x2000,
         mmc1(0x8000, 0x1C) + mmc1(0xA000, 0x08), 0, mmc1(0xA000, 0x00) + mmc1(0xC000, 0x08), std::nullopt},
        {"MMC1 SOROM, iNES 16 KiB with battery", ines_battery(1, 256, 0, 0x4000), 0x2000, mmc1(0xA000, 0x08),
         0, mmc1(0xA000, 0x00), std::nullopt},
        {"MMC1 SZROM", layout(1, 0, 256, 64, RamSizes{0x2000, 0x2000}), 0x2000, mmc1(0xA000, 0x10), 0,
         mmc1(0xA000, 0x08), std::nullopt},
        {"MMC1 SNROM", ines_battery(1, 256, 0), 0x2000, Writes{}, 0, std::nullopt, mmc1(0xA000, 0x10)},
        {"MMC1 SNROM, $E000 bit 4", ines_battery(1, 256, 0), 0x2000, Writes{}, 0, std::nullopt,
         mmc1(0xE000, 0x10)},
        {"MMC1 SKROM: CHR A16 is no RAM line", ines_battery(1, 256, 128), 0x2000, mmc1(0xA000, 0x10), 0,
         std::nullopt, std::nullopt},
        {"MMC1 SXROM bank 1", layout(1, 0, 512, 0, RamSizes{0, 0x8000}), 0x8000, mmc1(0xA000, 0x04), 0x2000,
         std::nullopt, std::nullopt},
        {"MMC1 SXROM bank 3, upper PRG half", layout(1, 0, 512, 0, RamSizes{0, 0x8000}), 0x8000,
         mmc1(0xA000, 0x1C), 0x6000, std::nullopt, std::nullopt},
        {"MMC5 EKROM", ines_battery(5, 256, 256), 0x2000, kMmc5Writable, 0, std::nullopt,
         kMmc5Writable + Writes{{0x5113, 4}}},
        {"MMC5 ETROM", layout(5, 0, 256, 256, RamSizes{0x2000, 0x2000}), 0x2000,
         kMmc5Writable + Writes{{0x5113, 3}}, 0, kMmc5Writable + Writes{{0x5113, 4}}, std::nullopt},
        {"MMC5 EWROM page 2", layout(5, 0, 256, 256, RamSizes{0, 0x8000}), 0x8000,
         kMmc5Writable + Writes{{0x5113, 2}}, 0x4000, std::nullopt, kMmc5Writable + Writes{{0x5113, 6}}},
        {"Namco 163 with battery-backed WRAM", layout(19, 0, 128, 128, RamSizes{0, 0x2000}), 0x2080,
         Writes{{0xF800, 0x40}}, 0, std::nullopt, std::nullopt},
        {"Namco 163, volatile WRAM, chip RAM kept", layout(19, 0, 128, 128, RamSizes{0x2000, 0}), 0x80,
         std::nullopt, 0, Writes{{0xF800, 0x40}}, std::nullopt},
        {"MMC3", ines_battery(4, 128, 128), 0x2000, Writes{{0xA001, 0x80}}, 0, std::nullopt,
         Writes{{0xA001, 0x00}}},
        {"Taito X1-005", ines_battery(80, 128, 128), 0x80, Writes{{0x7EF8, 0xA3}}, 0, std::nullopt,
         Writes{{0x7EF8, 0x00}}, 0x7F00},
        {"Taito X1-017", ines_battery(82, 128, 128), 0x1400, Writes{{0x7EF7, 0xCA}}, 0, std::nullopt,
         Writes{{0x7EF7, 0x00}}, 0x6000, true},
        {"no battery", layout(4, 0, 128, 128, RamSizes{0x2000, 0}, false), 0, std::nullopt, 0,
         Writes{{0xA001, 0x80}}, std::nullopt},
    };
}

TEST(SaveMemory, EachBoardKeepsExactlyItsBatteryBackedBytes)
{
    for (const SaveCase &c : save_cases()) {
        SCOPED_TRACE(c.board);
        std::unique_ptr<Cartridge> cart = insert(c.image);
        ASSERT_TRUE(cart);
        EXPECT_EQ(cart->save_size(), c.save_size);
        const std::vector<uint8_t> kept = pattern(0x11);
        const std::vector<uint8_t> lost = pattern(0x99);

        if (c.kept) {
            run_writes(*cart, *c.kept);
            write_cpu(*cart, c.at, kept);
            ASSERT_EQ(read_cpu(*cart, c.at, kProbe), kept) << "the RAM answers";
            const std::vector<uint8_t> save = cart->save_data();
            ASSERT_GE(save.size(), c.save_offset + kProbe);
            EXPECT_EQ(
                std::vector<uint8_t>(save.begin() + c.save_offset, save.begin() + c.save_offset + kProbe),
                kept);
        }
        if (c.forgotten) {
            run_writes(*cart, *c.forgotten);
            const std::vector<uint8_t> at_power_on = read_cpu(*cart, c.at, kProbe);
            EXPECT_NE(at_power_on, kept) << "another chip";
            EXPECT_NE(std::count(at_power_on.begin(), at_power_on.end(), 0), long(kProbe))
                << "noise, not zeros";
            const std::vector<uint8_t> save = cart->save_data();
            write_cpu(*cart, c.at, lost);
            ASSERT_EQ(read_cpu(*cart, c.at, kProbe), lost) << "the RAM answers";
            EXPECT_EQ(cart->save_data(), save) << "volatile RAM is not in the save";
        }
        if (c.hidden) {
            run_writes(*cart, *c.hidden);
            const std::vector<uint8_t> before = cart->save_data();
            write_cpu(*cart, c.at, lost);
            const uint8_t undriven = c.pulled_down ? 0 : uint8_t(c.at >> 8);
            EXPECT_EQ(read_cpu(*cart, c.at, 4), std::vector<uint8_t>(4, undriven)) << "open bus";
            EXPECT_EQ(cart->save_data(), before) << "a write reaches no RAM";
        }

        std::unique_ptr<Cartridge> again = power_cycle(c.image, *cart);
        if (c.kept) {
            run_writes(*again, *c.kept);
            EXPECT_EQ(read_cpu(*again, c.at, kProbe), kept) << "kept through the power cycle";
        }
        if (c.forgotten) {
            run_writes(*again, *c.forgotten);
            EXPECT_NE(read_cpu(*again, c.at, kProbe), lost) << "forgotten at power-off";
        }
    }
}

TEST(SaveMemory, InFourKilobyteChrModeTheRegisterOfPpuA12DrivesTheRamLine)
{
    const TestImageLayout sorom = layout(1, 0, 256, 0, RamSizes{0x2000, 0x2000});
    std::unique_ptr<Cartridge> cart = insert(sorom);
    ASSERT_TRUE(cart);
    run_writes(*cart, mmc1(0x8000, 0x1C) + mmc1(0xA000, 0x08) + mmc1(0xC000, 0x00));
    const std::vector<uint8_t> kept = pattern(0x31);
    write_cpu(*cart, 0x6000, kept);
    cart->ppu_read(0x1000); // CHR bank 1 now drives the line: the volatile chip
    EXPECT_NE(read_cpu(*cart, 0x6000, kProbe), kept);
    cart->ppu_read(0x0FFF);
    EXPECT_EQ(read_cpu(*cart, 0x6000, kProbe), kept);
}

/// Namco 163's own 128 bytes, through the $F800 address port (with
/// auto-increment) and the $4800 data port, with the chip's sound turned off
/// first: while it plays it rewrites its channels' bytes there.
std::vector<uint8_t> read_chip_ram(Cartridge &cart)
{
    cart.cpu_write(0xE000, 0x40);
    cart.cpu_write(0xF800, 0x80);
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < kProbe; ++i)
        bytes.push_back(cart.cpu_read(0x4800));
    return bytes;
}

void write_chip_ram(Cartridge &cart, const std::vector<uint8_t> &bytes)
{
    cart.cpu_write(0xE000, 0x40);
    cart.cpu_write(0xF800, 0x80);
    for (uint8_t byte : bytes)
        cart.cpu_write(0x4800, byte);
}

TEST(SaveMemory, Namco163KeepsItsChipRamOnTheBatteryAfterAnyKeptWram)
{
    const struct {
        const char *header;
        TestImageLayout image;
        uint32_t save_size;
        bool chip_ram_kept;
    } cases[] = {
        {"battery, no WRAM", layout(19, 0, 128, 128, RamSizes{0, 0}), 0x80, true},
        {"battery, volatile WRAM", layout(19, 0, 128, 128, RamSizes{0x2000, 0}), 0x80, true},
        {"old submapper 1", layout(19, 1, 128, 128, RamSizes{0, 0}), 0x80, true},
        {"battery-backed WRAM", layout(19, 0, 128, 128, RamSizes{0, 0x2000}), 0x2080, true},
        {"iNES battery", ines_battery(19, 128, 128), 0x2080, true},
        {"no battery", layout(19, 0, 128, 128, RamSizes{0x2000, 0}, false), 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.header);
        std::unique_ptr<Cartridge> cart = insert(c.image);
        ASSERT_TRUE(cart);
        EXPECT_EQ(cart->save_size(), c.save_size);
        const std::vector<uint8_t> bytes = pattern(0x21);
        EXPECT_NE(read_chip_ram(*cart), bytes);
        write_chip_ram(*cart, bytes);
        ASSERT_EQ(read_chip_ram(*cart), bytes) << "the port reaches the chip RAM";
        if (c.chip_ram_kept) {
            const std::vector<uint8_t> save = cart->save_data();
            EXPECT_EQ(std::vector<uint8_t>(save.end() - long(kProbe), save.end()), bytes)
                << "the chip RAM ends the save";
        }

        std::unique_ptr<Cartridge> again = power_cycle(c.image, *cart);
        EXPECT_EQ(read_chip_ram(*again) == bytes, c.chip_ram_kept);
    }
}

/// The LZ93D50's EEPROM lines: $800D bit 5 drives SCL, bit 6 SDA unless bit 7
/// releases it; bit 4 of a read at $6000-$7FFF is the SDA line.
EepromMaster eeprom_master(Cartridge &cart, SerialEeprom::Model model)
{
    return EepromMaster(
        model, I2cMaster(
                   [&cart](bool scl, std::optional<bool> sda) {
                       cart.cpu_write(0x800D, uint8_t((scl ? 0x20 : 0) | (sda ? (*sda ? 0x40 : 0) : 0x80)));
                   },
                   [&cart] { return (cart.cpu_read(0x6000) & 0x10) != 0; }));
}

TEST(SaveMemory, BandaiBoardsCarryTheEepromTheirHeaderNames)
{
    using Model = SerialEeprom::Model;
    const struct {
        const char *header;
        TestImageLayout image;
        std::optional<Model> eeprom;
    } cases[] = {
        {"159, iNES", layout(159, 0, 256, 256, std::nullopt, false), Model::X24C01},
        {"159, NES 2.0 $10", layout(159, 0, 256, 256, RamSizes{0, 0x80}), Model::X24C01},
        {"16.1, NES 2.0 $10", layout(16, 1, 256, 256, RamSizes{0, 0x80}), Model::X24C01},
        {"16.5, NES 2.0 $20", layout(16, 5, 256, 256, RamSizes{0, 0x100}), Model::C24C02},
        {"16, iNES battery", ines_battery(16, 256, 256), Model::C24C02},
        {"16.5, NES 2.0 $00", layout(16, 5, 256, 256, RamSizes{0, 0}, false), std::nullopt},
        {"16.4: FCG", layout(16, 4, 256, 256, RamSizes{0, 0x100}), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.header);
        std::unique_ptr<Cartridge> cart = insert(c.image);
        ASSERT_TRUE(cart);
        if (!c.eeprom) {
            EXPECT_EQ(cart->save_size(), 0u);
            cart->cpu_write(0x800D, 0xE0);
            EXPECT_EQ(cart->cpu_read(0x6000), 0x60) << "nothing drives $6000: open bus";
            continue;
        }
        const uint32_t size = *c.eeprom == Model::X24C01 ? 128 : 256;
        EXPECT_EQ(cart->save_size(), size);
        EXPECT_EQ(cart->save_data(), std::vector<uint8_t>(size, 0xFF)) << "an erased EEPROM";
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(i * 3 + 1);
        EepromMaster master = eeprom_master(*cart, *c.eeprom);
        ASSERT_TRUE(master.write_all(0, bytes));
        EXPECT_EQ(cart->save_data(), bytes);
        EXPECT_EQ(master.read(0, size), bytes);

        std::unique_ptr<Cartridge> again = power_cycle(c.image, *cart);
        EXPECT_EQ(eeprom_master(*again, *c.eeprom).read(0, size), bytes);
    }
}

TEST(SaveMemory, TheLz93d50DrivesOnlyBit4AndHidesTheChipWhileItDrivesSda)
{
    TestImageLayout image = layout(159, 0, 256, 256, std::nullopt, false);
    std::unique_ptr<Cartridge> cart = insert(image);
    ASSERT_TRUE(cart);
    cart->cpu_write(0x800D, 0x40);
    EXPECT_EQ(cart->cpu_read(0x6000), 0x70);
    EXPECT_EQ(cart->cpu_read(0x7FFF), 0x7F);
    cart->cpu_write(0x800D, 0x00);
    EXPECT_EQ(cart->cpu_read(0x7123), 0x61);

    // The command byte of a read at 0, then the ACK clock with SDA still driven
    // high: the chip's ACK does not show. Released, the next command's does.
    EepromMaster master = eeprom_master(*cart, SerialEeprom::Model::X24C01);
    master.bus().start();
    for (int bit = 7; bit >= 0; --bit) {
        const uint8_t sda = (0x01 >> bit) & 1 ? 0x40 : 0x00;
        cart->cpu_write(0x800D, sda);
        cart->cpu_write(0x800D, uint8_t(sda | 0x20));
        cart->cpu_write(0x800D, sda);
    }
    cart->cpu_write(0x800D, 0x40);
    cart->cpu_write(0x800D, 0x60);
    EXPECT_EQ(cart->cpu_read(0x6000) & 0x10, 0x10) << "the mapper's high level, not the ACK";
    cart->cpu_write(0x800D, 0x40);
    master.bus().stop();
    master.bus().start();
    EXPECT_TRUE(master.bus().send(0x01));
    master.bus().stop();
}

} // namespace
