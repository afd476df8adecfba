#include "chip.h"

#include <algorithm>
#include <chrono>
#include <iterator>

namespace {

// The chip looks at A0-A10 only while it decodes a command.
constexpr uint32_t kCommandAddressMask = 0x7FF;
constexpr uint32_t kFirstUnlock = 0x555;
constexpr uint32_t kSecondUnlock = 0x2AA;

// The AMD 29F-series part of each size, codes from the parts' datasheets
// (Am29F010B, Am29F002B top boot, Am29F040B, Am29F080B, Am29F016D,
// Am29F032B). Every one decodes its unlock and command cycles on A0-A10
// alone, as the kCommandAddressMask above does.
struct SizedPart {
    uint32_t size;
    EmulatedFlashPart part;
};
constexpr SizedPart kParts[] = {
    {0x20000, {"Am29F010B", 0x01, 0x20}},  {0x40000, {"Am29F002BT", 0x01, 0xB0}},
    {0x80000, {"Am29F040B", 0x01, 0xA4}},  {0x100000, {"Am29F080B", 0x01, 0xD5}},
    {0x200000, {"Am29F016D", 0x01, 0xAD}}, {0x400000, {"Am29F032B", 0x01, 0x41}},
};

} // namespace

uint64_t steady_clock_ms()
{
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

const char *flash_state_name(FlashState state)
{
    switch (state) {
    case FlashState::Read: return "read";
    case FlashState::Unlock1: return "unlock1";
    case FlashState::Unlock2: return "unlock2";
    case FlashState::Program: return "program";
    case FlashState::EraseSetup: return "erase-setup";
    case FlashState::EraseUnlock1: return "erase-unlock1";
    case FlashState::EraseUnlock2: return "erase-unlock2";
    case FlashState::Erasing: return "erasing";
    case FlashState::Id: return "id";
    case FlashState::IdUnlock1: return "id-unlock1";
    case FlashState::IdUnlock2: return "id-unlock2";
    }
    return "?";
}

const EmulatedFlashPart &flash_part_for_size(uint32_t size)
{
    for (const SizedPart &sized : kParts) {
        if (size <= sized.size)
            return sized.part;
    }
    return std::end(kParts)[-1].part;
}

Chip::Chip(Kind kind, std::vector<uint8_t> data, uint32_t erase_ms, ClockMs clock)
    : kind_(kind), data_(std::move(data)), erase_ms_(erase_ms), clock_(std::move(clock))
{
}

uint8_t Chip::read(uint32_t offset)
{
    if (data_.empty())
        return 0xFF;
    if (kind_ == Kind::Flash) {
        finish_erase_if_due();
        if (state_ == FlashState::Erasing) {
            // Status read: DQ7 low until done, DQ6 toggles on every read,
            // DQ3 high once the erase has begun. Never 0xFF.
            toggle_ = !toggle_;
            return uint8_t(0x08 | (toggle_ ? 0x40 : 0x00));
        }
        if (in_id_mode())
            return id_code(offset);
    }
    return data_[offset % data_.size()];
}

void Chip::write(uint32_t offset, uint8_t value)
{
    if (data_.empty())
        return;
    switch (kind_) {
    case Kind::Rom: return;
    case Kind::Ram: data_[offset % data_.size()] = value; return;
    case Kind::Flash:
        finish_erase_if_due();
        command_cycle(offset % data_.size(), value);
        return;
    }
}

FlashState Chip::flash_state()
{
    if (kind_ == Kind::Flash)
        finish_erase_if_due();
    return state_;
}

bool Chip::in_id_mode() const
{
    return state_ == FlashState::Id || state_ == FlashState::IdUnlock1 || state_ == FlashState::IdUnlock2;
}

uint8_t Chip::id_code(uint32_t offset) const
{
    // A0 picks manufacturer or device; A1 high is the AMD parts' sector
    // protection flag (0: unprotected). The higher bits are not decoded.
    if (offset & 2)
        return 0x00;
    const EmulatedFlashPart &part = flash_part_for_size(size());
    return (offset & 1) ? part.device : part.manufacturer;
}

uint8_t Chip::stuck_bits(uint32_t offset) const
{
    const auto stuck = stuck_.find(offset);
    return stuck == stuck_.end() ? 0 : stuck->second;
}

void Chip::command_cycle(uint32_t offset, uint8_t value)
{
    const uint32_t command_address = offset & kCommandAddressMask;
    const bool at_first = command_address == kFirstUnlock;
    const bool at_second = command_address == kSecondUnlock;
    switch (state_) {
    case FlashState::Read:
        state_ = (at_first && value == 0xAA) ? FlashState::Unlock1 : FlashState::Read;
        return;
    case FlashState::Unlock1:
        state_ = (at_second && value == 0x55) ? FlashState::Unlock2 : FlashState::Read;
        return;
    case FlashState::Unlock2:
        if (at_first && value == 0xA0)
            state_ = FlashState::Program;
        else if (at_first && value == 0x80)
            state_ = FlashState::EraseSetup;
        else if (at_first && value == 0x90)
            state_ = FlashState::Id;
        else
            state_ = FlashState::Read;
        return;
    case FlashState::Program:
        data_[offset] &= value | stuck_bits(offset);
        state_ = FlashState::Read;
        return;
    case FlashState::EraseSetup:
        state_ = (at_first && value == 0xAA) ? FlashState::EraseUnlock1 : FlashState::Read;
        return;
    case FlashState::EraseUnlock1:
        state_ = (at_second && value == 0x55) ? FlashState::EraseUnlock2 : FlashState::Read;
        return;
    case FlashState::EraseUnlock2:
        if (at_first && value == 0x10) {
            state_ = FlashState::Erasing;
            erase_done_at_ = clock_() + erase_ms_;
            finish_erase_if_due();
        } else {
            state_ = FlashState::Read;
        }
        return;
    case FlashState::Erasing:
        return; // the chip ignores the bus until the erase is over
    // In ID mode only a reset leaves it: F0 alone, or AA, 55, F0. Any other
    // cycle, a program or erase command included, is ignored.
    case FlashState::Id:
        if (value == 0xF0)
            state_ = FlashState::Read;
        else if (at_first && value == 0xAA)
            state_ = FlashState::IdUnlock1;
        return;
    case FlashState::IdUnlock1:
        if (value == 0xF0)
            state_ = FlashState::Read;
        else
            state_ = (at_second && value == 0x55) ? FlashState::IdUnlock2 : FlashState::Id;
        return;
    case FlashState::IdUnlock2: state_ = value == 0xF0 ? FlashState::Read : FlashState::Id; return;
    }
}

void Chip::finish_erase_if_due()
{
    if (state_ != FlashState::Erasing || clock_() < erase_done_at_)
        return;
    std::fill(data_.begin(), data_.end(), 0xFF);
    state_ = FlashState::Read;
}
