#include "flash_parts.h"

namespace {

// Codes from the parts' datasheets (product identification, autoselect).
constexpr FlashPart kFlashParts[] = {
    {0xBF, 0xB5, "SST39SF010A", 128 * 1024}, {0xBF, 0xB6, "SST39SF020A", 256 * 1024},
    {0xBF, 0xB7, "SST39SF040", 512 * 1024},  {0x01, 0x20, "Am29F010", 128 * 1024},
    {0x01, 0xA4, "Am29F040B", 512 * 1024},   {0xC2, 0xA4, "MX29F040", 512 * 1024},
};

} // namespace

const FlashPart *find_flash_part(uint8_t manufacturer, uint8_t device)
{
    for (const FlashPart &part : kFlashParts)
        if (part.manufacturer == manufacturer && part.device == device)
            return &part;
    return nullptr;
}
