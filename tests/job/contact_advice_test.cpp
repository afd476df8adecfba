// Which line two differing reads point at: a table of differences as dirty
// contacts and other troubles leave them.
#include "contact_advice.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Spoil = std::function<void(const Bytes &first, Bytes &second, std::mt19937 &random)>;

/// About one byte in 64 comes back with bit inverted.
Spoil flaky_data(int bit)
{
    return [bit](const Bytes &, Bytes &second, std::mt19937 &random) {
        for (uint8_t &byte : second)
            if (random() % 64 == 0)
                byte ^= uint8_t(1 << bit);
    };
}

/// About one byte in 64 comes from the address with bit cleared.
Spoil flaky_address(int bit)
{
    return [bit](const Bytes &first, Bytes &second, std::mt19937 &random) {
        for (size_t i = 0; i < second.size(); ++i)
            if (random() % 64 == 0)
                second[i] = first[i & ~(size_t(1) << bit)];
    };
}

/// About one byte in 64 has a bit flipped: in share of them bit, in the
/// others any other bit.
Spoil mostly_bit(int bit, double share)
{
    return [bit, share](const Bytes &, Bytes &second, std::mt19937 &random) {
        std::bernoulli_distribution chosen(share);
        for (uint8_t &byte : second) {
            if (random() % 64 != 0)
                continue;
            const int other = (bit + 1 + int(random() % 7)) % 8;
            byte ^= uint8_t(1 << (chosen(random) ? bit : other));
        }
    };
}

/// Every byte of [from, to) with a random bit flipped.
Spoil block(size_t from, size_t to)
{
    return [from, to](const Bytes &, Bytes &second, std::mt19937 &random) {
        for (size_t i = from; i < to; ++i)
            second[i] ^= uint8_t(1 << (random() % 8));
    };
}

/// Bit 3 flipped in the first count bytes that are 16 apart.
Spoil few(int count)
{
    return [count](const Bytes &, Bytes &second, std::mt19937 &) {
        for (int i = 0; i < count; ++i)
            second[size_t(i) * 16] ^= 0x08;
    };
}

struct Expected {
    ConnectorBus bus;
    bool address;
    int bit;
    int famicom_pin;
    int nes_pin;
};

TEST(ContactAdvice, NamesTheOneLineTheDifferencesPointAt)
{
    const Expected none{ConnectorBus::Cpu, false, -1, 0, 0};
    const struct {
        const char *name;
        JobArea area;
        size_t size;
        bool counting_image; ///< byte i holds i's low byte, so an address fault flips one data bit too
        Spoil spoil;
        Expected expected;
    } cases[] = {
        {"PRG, CPU D5", JobArea::Prg, 0x8000, false, flaky_data(5), {ConnectorBus::Cpu, false, 5, 38, 44}},
        {"SRAM, CPU D0", JobArea::Save, 0x2000, false, flaky_data(0), {ConnectorBus::Cpu, false, 0, 43, 49}},
        {"CHR, PPU D4", JobArea::Chr, 0x2000, false, flaky_data(4), {ConnectorBus::Ppu, false, 4, 60, 69}},
        {"PRG, CPU A0", JobArea::Prg, 0x8000, false, flaky_address(0), {ConnectorBus::Cpu, true, 0, 13, 13}},
        {"PRG, CPU A12",
         JobArea::Prg,
         0x40000,
         false,
         flaky_address(12),
         {ConnectorBus::Cpu, true, 12, 33, 39}},
        {"CHR, PPU A9", JobArea::Chr, 0x2000, false, flaky_address(9), {ConnectorBus::Ppu, true, 9, 52, 61}},
        {"a counting image: the address, not its data bit",
         JobArea::Prg,
         0x8000,
         true,
         flaky_address(3),
         {ConnectorBus::Cpu, true, 3, 10, 10}},
        {"a bit in 80% of the differing bytes",
         JobArea::Prg,
         0x8000,
         false,
         mostly_bit(2, 0.8),
         {ConnectorBus::Cpu, false, 2, 41, 47}},
        {"a bit in 60% of the differing bytes", JobArea::Prg, 0x8000, false, mostly_bit(2, 0.6), none},
        {"scattered bits", JobArea::Prg, 0x8000, false, mostly_bit(2, 0.125), none},
        {"PRG, A13 may be a bank bit", JobArea::Prg, 0x20000, false, flaky_address(13), none},
        {"CHR, A10 may be a bank bit", JobArea::Chr, 0x8000, false, flaky_address(10), none},
        {"a block of the area", JobArea::Prg, 0x8000, false, block(0x200, 0x400), none},
        {"15 differing bytes", JobArea::Prg, 0x8000, false, few(15), none},
        {"16 differing bytes", JobArea::Prg, 0x8000, false, few(16), {ConnectorBus::Cpu, false, 3, 40, 46}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(7);
        Bytes first(c.size);
        for (size_t i = 0; i < first.size(); ++i)
            first[i] = uint8_t(c.counting_image ? i : random());
        Bytes second = first;
        c.spoil(first, second, random);

        const std::optional<SuspectLine> suspect = suspect_line(c.area, first.data(), second.data(), c.size);
        if (c.expected.bit < 0) {
            EXPECT_FALSE(suspect) << "points at bit " << suspect->line.bit;
            continue;
        }
        ASSERT_TRUE(suspect);
        EXPECT_EQ(suspect->line.bus, c.expected.bus);
        EXPECT_EQ(suspect->line.address, c.expected.address);
        EXPECT_EQ(suspect->line.bit, c.expected.bit);
        EXPECT_EQ(suspect->line.famicom_pin, c.expected.famicom_pin);
        EXPECT_EQ(suspect->line.nes_pin, c.expected.nes_pin);
        size_t differing = 0;
        for (size_t i = 0; i < c.size; ++i)
            differing += first[i] != second[i];
        EXPECT_EQ(suspect->differing, differing);
        EXPECT_LE(suspect->flipped, differing);
        EXPECT_GE(suspect->flipped * 4, differing * 3);
    }
}

} // namespace
