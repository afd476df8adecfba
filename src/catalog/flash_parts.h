#pragma once

#include <cstdint>

/// A 5 V parallel flash part that rewritable cartridges carry, known by the
/// codes its JEDEC software-ID mode gives at addresses 0 and 1.
struct FlashPart {
    uint8_t manufacturer;
    uint8_t device;
    const char *name;
    uint32_t bytes;
};

/// The part with these codes, or null for one this table does not know.
const FlashPart *find_flash_part(uint8_t manufacturer, uint8_t device);
