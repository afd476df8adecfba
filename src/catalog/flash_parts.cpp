#include "flash_parts.h"

namespace {

// Codes from the parts' datasheets (product identification, autoselect).
// The SST39SF parts decode their command cycles on A0-A14 ($5555/$2AAA),
// the AMD parts on A0-A10 ($555/$2AA); the Am29F010 before the A and B
// revisions answers $01 $20 too but decodes A0-A14.
constexpr FlashPart kFlashParts[] = {
    {0xBF, 0xB5, "SST39SF010A", 128 * 1024}, {0xBF, 0xB6, "SST39SF020A", 256 * 1024},
    {0xBF, 0xB7, "SST39SF040", 512 * 1024},  {0x01, 0x20, "Am29F010B", 128 * 1024},
    {0x01, 0xB0, "Am29F002BT", 256 * 1024},  {0x01, 0x34, "Am29F002BB", 256 * 1024},
    {0x01, 0xA4, "Am29F040B", 512 * 1024},   {0xC2, 0xA4, "MX29F040", 512 * 1024},
    {0x01, 0xD5, "Am29F080B", 1024 * 1024},  {0x01, 0xAD, "Am29F016D", 2048 * 1024},
    {0x01, 0x41, "Am29F032B", 4096 * 1024},
};

} // namespace

const FlashPart *find_flash_part(uint8_t manufacturer, uint8_t device)
{
    for (const FlashPart &part : kFlashParts)
        if (part.manufacturer == manufacturer && part.device == device)
            return &part;
    return nullptr;
}
