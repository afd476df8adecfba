// The client judges a flash cartridge by its own table of parts: every part
// a virtual chip answers as must be one it knows, of the chip's size.
#include "chip.h"
#include "flash_parts.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(VirtualFlashParts, TheClientKnowsEachPartWithItsSize)
{
    for (uint32_t size = 0x20000; size <= 0x400000; size *= 2) {
        Chip chip{Chip::Kind::Flash, std::vector<uint8_t>(size, 0xFF)};
        chip.write(0x555, 0xAA);
        chip.write(0x2AA, 0x55);
        chip.write(0x555, 0x90);
        const FlashPart *known = find_flash_part(chip.read(0), chip.read(1));
        ASSERT_NE(known, nullptr) << flash_part_for_size(size).name;
        EXPECT_EQ(std::string(known->name), flash_part_for_size(size).name);
        EXPECT_EQ(known->bytes, size) << known->name;
    }
}

} // namespace
