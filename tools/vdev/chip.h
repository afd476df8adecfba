#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

/// Milliseconds from an arbitrary start; a test may supply its own clock.
using ClockMs = std::function<uint64_t()>;

/// The steady clock of the machine, in milliseconds.
uint64_t steady_clock_ms();

/// Command decoder state of a flash chip, named for traces.
enum class FlashState {
    Read,
    Unlock1,
    Unlock2,
    Program,
    EraseSetup,
    EraseUnlock1,
    EraseUnlock2,
    Erasing,
    Id,
    IdUnlock1,
    IdUnlock2
};

/// Short lower-case name of a flash state ("read", "unlock1", ...).
const char *flash_state_name(FlashState state);

/// The 5 V parallel flash part a chip of some size answers as, with the
/// codes of its software-ID mode. (The client has its own table of parts.)
struct EmulatedFlashPart {
    const char *name;
    uint8_t manufacturer;
    uint8_t device;
};

/// The smallest part holding size bytes; past the largest, the largest.
const EmulatedFlashPart &flash_part_for_size(uint32_t size);

/// A memory chip on the cartridge, addressed by its own byte offset.
///
/// A flash chip behaves like the AMD 29F-series part it answers as: command
/// cycles are recognised on the low eleven address bits alone (so
/// $5555/$2AAA and $555/$2AA both unlock, $155 does not), a chip erase
/// takes erase_ms during which reads return a toggling status byte,
/// programming can only clear bits, and the software-ID command makes reads
/// return the codes of flash_part_for_size(size()) until an F0 reset.
class Chip {
public:
    enum class Kind { Rom, Ram, Flash };

    Chip(Kind kind, std::vector<uint8_t> data, uint32_t erase_ms = 0, ClockMs clock = steady_clock_ms);

    Kind kind() const { return kind_; }
    uint32_t size() const { return uint32_t(data_.size()); }
    bool empty() const { return data_.empty(); }

    /// A read cycle; during an erase the flash status byte, in ID mode the
    /// ID codes instead of data.
    uint8_t read(uint32_t offset);
    /// A write cycle: RAM stores it, ROM ignores it, flash decodes it as a command cycle.
    void write(uint32_t offset, uint8_t value);

    /// Where the flash command decoder stands (Read for ROM and RAM).
    FlashState flash_state();

    /// A worn flash cell: the bits of mask at offset stay 1 whatever is programmed.
    void stick_bits(uint32_t offset, uint8_t mask) { stuck_[offset] |= mask; }

    std::vector<uint8_t> &data() { return data_; }
    const std::vector<uint8_t> &data() const { return data_; }

private:
    void command_cycle(uint32_t offset, uint8_t value);
    uint8_t stuck_bits(uint32_t offset) const;
    bool in_id_mode() const;
    uint8_t id_code(uint32_t offset) const;
    void finish_erase_if_due();

    Kind kind_;
    std::vector<uint8_t> data_;
    uint32_t erase_ms_;
    ClockMs clock_;
    FlashState state_ = FlashState::Read;
    uint64_t erase_done_at_ = 0;
    bool toggle_ = false;
    std::map<uint32_t, uint8_t> stuck_;
};
