#pragma once

#include "virtual_device.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Bits of one flash byte that stay 1 (--stuck-bit).
struct StuckBits {
    bool chr = false;
    uint32_t offset = 0;
    uint8_t mask = 0;
};

/// What kestra3-vdev was asked to do.
struct VdevCommandLine {
    std::string mountpoint;
    std::string cart;   ///< iNES image in the slot
    bool empty = false; ///< no cartridge
    std::string save;   ///< save file (battery-backed RAM, EEPROM): loaded at start, written back at unmount
    bool flash = false;
    uint32_t erase_ms = 1500;
    bool unstable = false;
    std::string trace;
    std::optional<std::array<uint8_t, 8>> key;
    std::vector<StuckBits> stuck_bits;
    std::optional<BusLine> flaky_data;
    std::optional<BusLine> flaky_address;
    uint64_t fail_commands_after = UINT64_MAX;
    uint64_t hang_after = UINT64_MAX; ///< reads and writes answered before the reader hangs
    bool fail_key_request = false;
    std::optional<std::array<uint8_t, 8>> reported_key;
    bool foreground = false;
    bool help = false;
    bool version = false;
};

/// Usage text of kestra3-vdev.
extern const char kVdevUsage[];

/// Parses the arguments after the program name. False with a message for a
/// command line that asks for nothing sensible.
bool parse_vdev_command_line(int argc, char **argv, VdevCommandLine &out, std::string &error);
