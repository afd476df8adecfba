#include "contact_advice.h"

#include <array>
#include <iterator>

namespace {

struct Pins {
    int famicom;
    int nes;
};

// The pinouts of the nesdev wiki's "Cartridge connector" page (60-pin
// Famicom, 72-pin NES), indexed by bit. The address lines stop where an
// area's offset bits may be bank bits, which no contact carries: PRG and
// save RAM are read through CPU windows of at least 8 KiB ($6000-$7FFF,
// $8000-$FFFF in banks of 8 KiB or more), so offset bits 0-12 are A0-A12;
// CHR through PPU windows of at least 1 KiB, so bits 0-9 are A0-A9.
constexpr Pins kCpuAddress[] = {{13, 13}, {12, 12}, {11, 11}, {10, 10}, {9, 9}, {8, 8},  {7, 7},
                                {6, 6},   {5, 5},   {4, 4},   {3, 3},   {2, 2}, {33, 39}};
constexpr Pins kCpuData[] = {{43, 49}, {42, 48}, {41, 47}, {40, 46}, {39, 45}, {38, 44}, {37, 43}, {36, 42}};
constexpr Pins kPpuAddress[] = {{25, 29}, {24, 28}, {23, 27}, {22, 26}, {21, 25},
                                {20, 24}, {19, 23}, {50, 59}, {51, 60}, {52, 61}};
constexpr Pins kPpuData[] = {{26, 30}, {27, 31}, {28, 32}, {29, 33}, {60, 69}, {59, 68}, {58, 67}, {57, 66}};

// Fewer differing bytes point at no line: a handful of scattered
// differences share a bit by chance, 16 of them one given address bit with
// odds of 1 in 65536.
constexpr size_t kFewestDiffering = 16;

ConnectorBus area_bus(JobArea area)
{
    return area == JobArea::Chr ? ConnectorBus::Ppu : ConnectorBus::Cpu;
}

/// Every bit up to the highest one of value set.
size_t bits_up_to(size_t value)
{
    size_t mask = 0;
    while (mask < value)
        mask = mask << 1 | 1;
    return mask;
}

/// A dirty address contact lets some reads see its line low, so the bytes
/// that differ all lie at offsets with that bit set. Their offsets must
/// share that one bit and vary in every other, or the differences are a
/// block of the area (a window, a bank) rather than a line.
int shared_address_bit(const uint8_t *first, const uint8_t *second, size_t size)
{
    size_t shared = ~size_t(0);
    size_t seen = 0;
    for (size_t i = 0; i < size; ++i) {
        if (first[i] != second[i]) {
            shared &= i;
            seen |= i;
        }
    }
    if (seen != bits_up_to(size - 1) || shared == 0 || (shared & (shared - 1)) != 0)
        return -1;
    int bit = 0;
    while ((size_t(1) << bit) != shared)
        ++bit;
    return bit;
}

/// The line with its pins, or nothing for an address bit that offsets
/// cannot tell from a bank bit.
std::optional<ConnectorLine> connector_line(ConnectorBus bus, bool address, int bit)
{
    const bool cpu = bus == ConnectorBus::Cpu;
    const Pins *pins = address ? (cpu ? kCpuAddress : kPpuAddress) : (cpu ? kCpuData : kPpuData);
    const size_t count =
        address ? (cpu ? std::size(kCpuAddress) : std::size(kPpuAddress)) : std::size(kCpuData);
    if (size_t(bit) >= count)
        return std::nullopt;
    return ConnectorLine{bus, address, bit, pins[bit].famicom, pins[bit].nes};
}

} // namespace

std::optional<SuspectLine> suspect_line(JobArea area, const uint8_t *first, const uint8_t *second,
                                        size_t size)
{
    size_t differing = 0;
    std::array<size_t, 8> flips{};
    for (size_t i = 0; i < size; ++i) {
        const unsigned changed = first[i] ^ second[i];
        if (changed == 0)
            continue;
        ++differing;
        for (int bit = 0; bit < 8; ++bit)
            flips[size_t(bit)] += (changed >> bit) & 1;
    }
    if (differing < kFewestDiffering)
        return std::nullopt;
    const ConnectorBus bus = area_bus(area);
    // The address first: bytes that differ through a dirty address line may
    // also differ in one data bit, when the image repeats with a pattern.
    const int shared = shared_address_bit(first, second, size);
    if (shared >= 0)
        if (const std::optional<ConnectorLine> line = connector_line(bus, true, shared))
            return SuspectLine{*line, differing, differing};
    // A dirty data contact flips its one bit: it differs in at least 3/4 of
    // the differing bytes and no other bit in more than 1/4. Noise over the
    // whole bus spreads over the eight bits, about 1/8 each.
    int bit = 0;
    for (int other = 1; other < 8; ++other)
        if (flips[size_t(other)] > flips[size_t(bit)])
            bit = other;
    if (flips[size_t(bit)] * 4 < differing * 3)
        return std::nullopt;
    for (int other = 0; other < 8; ++other)
        if (other != bit && flips[size_t(other)] * 4 > differing)
            return std::nullopt;
    return SuspectLine{*connector_line(bus, false, bit), differing, flips[size_t(bit)]};
}
