#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// Whether a save read from $6000 up is only the reader's open bus: every
/// byte the high byte of its own CPU address, in 8 KiB windows. Then no RAM
/// answered there (a board without save RAM, or an empty slot). A cleared
/// save, all $00 or all $FF, is not open bus. A save under two pages is not
/// judged: one value throughout is all it could show.
bool save_reads_open_bus(const std::vector<uint8_t> &save);
