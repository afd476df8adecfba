#pragma once

#include <cstddef>
#include <cstdint>

/// One row of a parameter list: the combo box row, the value it stands
/// for, and the item text.
struct ParamEntry {
    int32_t index;
    int32_t value;
    char name[16];
};

/// Mirroring choices; the values are the mirroring codes.
inline constexpr ParamEntry kMirList[] = {
    {0, 3, "AUTO"},
    {1, 1, "HORIZONTAL"},
    {2, 0, "VERTICAL"},
    {3, 4, "4-SCREEN"},
};

/// PRG ROM sizes in bytes: the powers of two, and 1536 K for Action 52's
/// three 512 KiB chips, as the images emulators run hold them.
inline constexpr ParamEntry kPrgList[] = {
    {0, 16384, "16 K"},     {1, 32768, "32 K"},     {2, 65536, "64 K"},
    {3, 131072, "128 K"},   {4, 262144, "256 K"},   {5, 524288, "512 K"},
    {6, 1048576, "1024 K"}, {7, 1572864, "1536 K"}, {8, 2097152, "2048 K"},
};

/// CHR ROM sizes in bytes, 0 for none.
inline constexpr ParamEntry kChrList[] = {
    {0, 0, "NONE"},       {1, 8192, "8 K"},     {2, 16384, "16 K"},
    {3, 32768, "32 K"},   {4, 65536, "64 K"},   {5, 131072, "128 K"},
    {6, 262144, "256 K"}, {7, 524288, "512 K"}, {8, 1048576, "1024 K"},
};

/// Save RAM sizes in bytes, 0 for none.
inline constexpr ParamEntry kRamList[] = {
    {0, 0, "NONE"},
    {1, 8192, "8K"},
    {2, 16384, "16K"},
    {3, 32768, "32K"},
};

/// Number of rows of the MMC list: one per iNES mapper number, 0-255.
inline constexpr int kMmcCount = 256;

/// One of the lists above, as a range of rows.
struct ParamList {
    template <std::size_t N>
    constexpr ParamList(const ParamEntry (&entries)[N]) : first(entries), last(entries + N)
    {
    }
    constexpr const ParamEntry *begin() const { return first; }
    constexpr const ParamEntry *end() const { return last; }

    const ParamEntry *first;
    const ParamEntry *last;
};

/// The first row that stands for the value, or null when the list has none.
const ParamEntry *entry_with_value(ParamList list, int value);

/// The largest value of the list's rows.
int largest_value(ParamList list);
