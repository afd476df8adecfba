#include "open_bus_save.h"

namespace {

constexpr uint32_t kSaveBase = 0x6000;
constexpr uint32_t kSaveWindow = 0x2000;
constexpr size_t kSmallestJudged = 0x200;

} // namespace

bool save_reads_open_bus(const std::vector<uint8_t> &save)
{
    if (save.size() < kSmallestJudged)
        return false;
    for (size_t offset = 0; offset < save.size(); ++offset) {
        const uint32_t address = kSaveBase + uint32_t(offset % kSaveWindow);
        if (save[offset] != uint8_t(address >> 8))
            return false;
    }
    return true;
}
