#pragma once

// Which contact of the cartridge connector two differing reads of an area
// point at: a data line that flips in most differing bytes, or an address
// line that every differing byte's offset has set.

#include "entry_steps.h"

#include <cstddef>
#include <cstdint>
#include <optional>

enum class ConnectorBus { Cpu, Ppu };

/// A data or address line of the cartridge connector and its pins.
struct ConnectorLine {
    ConnectorBus bus = ConnectorBus::Cpu;
    bool address = false; ///< an address line; otherwise a data line
    int bit = 0;
    int famicom_pin = 0; ///< on the 60-pin Famicom connector
    int nes_pin = 0;     ///< on the 72-pin NES connector
};

/// The line that two reads of an area point at, and how strongly.
struct SuspectLine {
    ConnectorLine line;
    size_t differing = 0; ///< bytes in which the two reads differ
    size_t flipped = 0;   ///< of those, the bytes in which the line's data bit differs (address lines: all)
};

/// The one line that the differences between two reads of size bytes of
/// area point at, or nothing when they are too few or point at no one line.
std::optional<SuspectLine> suspect_line(JobArea area, const uint8_t *first, const uint8_t *second,
                                        size_t size);
