#include "chip.h"

#include <gtest/gtest.h>

namespace {

class FlashChip : public ::testing::Test {
protected:
    Chip chip{Chip::Kind::Flash, std::vector<uint8_t>(0x20000, 0x5A), 100, [this] { return now; }};
    uint64_t now = 0;

    void cycles(std::initializer_list<std::pair<uint32_t, uint8_t>> list)
    {
        for (const auto &[offset, value] : list)
            chip.write(offset, value);
    }
};

TEST_F(FlashChip, ChipEraseSequenceWithEitherUnlockAddressForm)
{
    for (uint32_t first : {0x5555u, 0x555u, 0x1D555u}) {
        const uint32_t second = (first & ~0x7FFu) == 0x5000 ? 0x2AAA : 0x2AA;
        cycles({{first, 0xAA}, {second, 0x55}, {first, 0x80}, {first, 0xAA}, {second, 0x55}, {first, 0x10}});
        EXPECT_EQ(chip.flash_state(), FlashState::Erasing) << std::hex << first;
        now += 100;
        EXPECT_EQ(chip.read(0x1234), 0xFF);
        cycles({{first, 0xAA}, {second, 0x55}, {first, 0xA0}, {0x1234, 0x42}});
        EXPECT_EQ(chip.read(0x1234), 0x42);
    }
}

TEST_F(FlashChip, StatusReadsWhileErasingToggleAndAreNeverAllOnes)
{
    cycles({{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x80}, {0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x10}});
    const uint8_t first = chip.read(0);
    const uint8_t second = chip.read(0);
    EXPECT_EQ(first & 0x80, 0) << "DQ7 low until done";
    EXPECT_EQ(first ^ second, 0x40) << "DQ6 toggles";
    now += 99;
    EXPECT_NE(chip.read(0), 0xFF);
}

TEST_F(FlashChip, IgnoresTheBusWhileErasing)
{
    cycles({{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x80}, {0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x10}});
    cycles({{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0xA0}, {0x10, 0x00}});
    now += 100;
    EXPECT_EQ(chip.read(0x10), 0xFF);
}

TEST_F(FlashChip, AStuckBitNeverProgramsToZeroButErases)
{
    chip.stick_bits(0x1234, 0x81);
    cycles({{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x80}, {0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x10}});
    now += 100;
    cycles({{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0xA0}, {0x1234, 0x00}});
    cycles({{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0xA0}, {0x1235, 0x00}});
    EXPECT_EQ(chip.read(0x1234), 0x81);
    EXPECT_EQ(chip.read(0x1235), 0x00);
}

TEST_F(FlashChip, AWrongCycleReturnsToReadMode)
{
    const struct {
        const char *name;
        std::vector<std::pair<uint32_t, uint8_t>> cycles;
    } cases[] = {
        {"wrong second address", {{0x555, 0xAA}, {0x2AB, 0x55}, {0x555, 0xA0}, {0x0, 0x00}}},
        {"A10 is decoded", {{0x155, 0xAA}, {0x2AA, 0x55}, {0x155, 0xA0}, {0x0, 0x00}}},
        {"wrong first value", {{0x555, 0xAB}, {0x2AA, 0x55}, {0x555, 0xA0}, {0x0, 0x00}}},
        {"reset command", {{0x555, 0xAA}, {0x2AA, 0x55}, {0x0, 0xF0}, {0x0, 0x00}}},
        {"erase with sector command",
         {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x80}, {0x555, 0xAA}, {0x2AA, 0x55}, {0x0, 0x30}}},
    };
    for (const auto &c : cases) {
        for (const auto &[offset, value] : c.cycles)
            chip.write(offset, value);
        EXPECT_EQ(chip.flash_state(), FlashState::Read) << c.name;
        EXPECT_EQ(chip.read(0x0), 0x5A) << c.name;
    }
}

TEST(Chips, RomIgnoresWritesAndRamKeepsThem)
{
    Chip rom(Chip::Kind::Rom, std::vector<uint8_t>(16, 1));
    Chip ram(Chip::Kind::Ram, std::vector<uint8_t>(16, 1));
    rom.write(3, 9);
    ram.write(3, 9);
    EXPECT_EQ(rom.read(3), 1);
    EXPECT_EQ(ram.read(3), 9);
    EXPECT_EQ(ram.read(19), 9) << "offsets wrap around the chip";
}

} // namespace

TEST_F(FlashChip, SoftwareIdModeAnswersTheCodesUntilAReset)
{
    const struct {
        const char *name;
        std::vector<std::pair<uint32_t, uint8_t>> exit;
    } exits[] = {
        {"F0 alone", {{0x1234, 0xF0}}},
        {"AA 55 F0", {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xF0}}},
    };
    for (const auto &e : exits) {
        for (uint32_t first : {0x5555u, 0x555u}) {
            const uint32_t second = first == 0x5555 ? 0x2AAA : 0x2AA;
            cycles({{first, 0xAA}, {second, 0x55}, {first, 0x90}});
            EXPECT_EQ(chip.flash_state(), FlashState::Id) << e.name;
            EXPECT_EQ(chip.read(0), 0x01) << e.name;
            EXPECT_EQ(chip.read(1), 0x20) << e.name;
            EXPECT_EQ(chip.read(0x14001), 0x20) << "higher address bits are not decoded";
            EXPECT_EQ(chip.read(2), 0x00) << "sector protection: unprotected";

            cycles({{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0xA0}, {0x0, 0x00}});
            cycles(
                {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x80}, {0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x10}});
            EXPECT_EQ(chip.flash_state(), FlashState::Id) << "commands are ignored in ID mode";

            for (const auto &[offset, value] : e.exit)
                chip.write(offset, value);
            EXPECT_EQ(chip.flash_state(), FlashState::Read) << e.name;
            EXPECT_EQ(chip.read(0), 0x5A) << e.name << ": nothing was programmed or erased";
            EXPECT_EQ(chip.read(1), 0x5A) << e.name;
        }
    }
}

TEST(FlashPartBySize, TheSmallestPartThatHoldsTheChip)
{
    const struct {
        uint32_t size;
        const char *name;
        uint8_t manufacturer, device;
    } cases[] = {
        {0x2000, "Am29F010B", 0x01, 0x20},   {0x20000, "Am29F010B", 0x01, 0x20},
        {0x20001, "Am29F002BT", 0x01, 0xB0}, {0x40000, "Am29F002BT", 0x01, 0xB0},
        {0x60000, "Am29F040B", 0x01, 0xA4},  {0x80000, "Am29F040B", 0x01, 0xA4},
        {0x100000, "Am29F080B", 0x01, 0xD5}, {0x200000, "Am29F016D", 0x01, 0xAD},
        {0x400000, "Am29F032B", 0x01, 0x41}, {0x800000, "Am29F032B", 0x01, 0x41},
    };
    for (const auto &c : cases) {
        Chip chip{Chip::Kind::Flash, std::vector<uint8_t>(c.size, 0x00)};
        chip.write(0x555, 0xAA);
        chip.write(0x2AA, 0x55);
        chip.write(0x555, 0x90);
        EXPECT_STREQ(flash_part_for_size(c.size).name, c.name) << std::hex << c.size;
        EXPECT_EQ(chip.read(0), c.manufacturer) << std::hex << c.size;
        EXPECT_EQ(chip.read(1), c.device) << std::hex << c.size;
    }
}

TEST(MaskRom, NeverAnswersTheIdCommand)
{
    Chip chip{Chip::Kind::Rom, {0x11, 0x22, 0x33, 0x44}};
    chip.write(0x555, 0xAA);
    chip.write(0x2AA, 0x55);
    chip.write(0x555, 0x90);
    EXPECT_EQ(chip.read(0), 0x11);
    EXPECT_EQ(chip.read(1), 0x22);
}
