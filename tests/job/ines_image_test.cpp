#include "file_bytes.h"
#include "flash_image.h"
#include "ines_image.h"

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

using Header = std::array<uint8_t, kImageHeaderSize>;

constexpr int kVertical = 0;
constexpr int kHorizontal = 1;
constexpr int kAuto = 3;
constexpr int kFourScreen = 4;

TEST(InesHeader, WrittenFromTheJobFields)
{
    // One case a line with its header bytes below, in columns.
    // clang-format off
    const struct {
        const char *name;
        int mapper, mirroring, ram_size, prg_size, chr_size;
        Header bytes;
    } cases[] = {
        //                                      mark                    PRG   CHR   flags 6/7   bytes 8-15
        {"MMC3, vertical, save RAM", 4, kVertical, 0x2000, 0x20000, 0x20000,
         {0x4E, 0x45, 0x53, 0x1A, 0x08, 0x10, 0x43, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"mapper 69, horizontal", 69, kHorizontal, 0, 0x40000, 0x40000,
         {0x4E, 0x45, 0x53, 0x1A, 0x10, 0x20, 0x50, 0x40, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"MMC1, mapper-controlled, save RAM", 1, kAuto, 0x2000, 0x40000, 0,
         {0x4E, 0x45, 0x53, 0x1A, 0x10, 0x00, 0x12, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"NROM, four-screen", 0, kFourScreen, 0, 0x8000, 0x2000,
         {0x4E, 0x45, 0x53, 0x1A, 0x02, 0x01, 0x08, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"an unknown mirroring code sets no bit", 255, 2, 0, 0x4000, 0,
         {0x4E, 0x45, 0x53, 0x1A, 0x01, 0x00, 0xF0, 0xF0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // clang-format on
    for (const auto &c : cases) {
        Header header;
        header.fill(0xEE);
        write_ines_header(header.data(), c.prg_size, c.chr_size, c.mapper, c.mirroring, c.ram_size);
        EXPECT_EQ(header, c.bytes) << c.name;
        EXPECT_TRUE(has_ines_mark(header.data())) << c.name;
        EXPECT_EQ(ines_mapper(header.data()), c.mapper) << c.name;
        EXPECT_EQ(ines_prg_size(header.data()), c.prg_size) << c.name;
        EXPECT_EQ(ines_chr_size(header.data()), c.chr_size) << c.name;
        EXPECT_EQ(ines_image_size(header.data()), 16 + c.prg_size + c.chr_size) << c.name;
    }
}

TEST(Nes2Header, WrittenForTheCatalogueBoardKinds)
{
    // Bytes as the NES 2.0 definition lays them out: 7 bits 2-3 = 10, 8 the
    // submapper and mapper bits 8-11, 9 the sizes' high nibbles, 10 and 11
    // the RAM shift counts (64 << n bytes; NVRAM in the high nibble), 12 timing.
    constexpr ConsoleTiming ntsc = ConsoleTiming::Ntsc;
    // clang-format off
    const struct {
        const char *name;
        Nes2Board board;
        Header bytes;
    } cases[] = {
        {"NROM, CHR ROM, vertical", {0, 0, 0x8000, 0x2000, 0, 0, 0, 0, kVertical, ntsc},
         {0x4E, 0x45, 0x53, 0x1A, 0x02, 0x01, 0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0, 0, 0, 0}},
        {"UNROM, CHR RAM", {2, 0, 0x20000, 0, 0, 0, 0x2000, 0, kHorizontal, ntsc},
         {0x4E, 0x45, 0x53, 0x1A, 0x08, 0x00, 0x20, 0x08, 0x00, 0x00, 0x00, 0x07, 0, 0, 0, 0}},
        {"SOROM: work RAM, battery RAM, CHR RAM", {1, 0, 0x40000, 0, 0x2000, 0x2000, 0x2000, 0, kAuto, ntsc},
         {0x4E, 0x45, 0x53, 0x1A, 0x10, 0x00, 0x12, 0x08, 0x00, 0x00, 0x77, 0x07, 0, 0, 0, 0}},
        {"MMC3 512K+256K, battery RAM, PAL",
         {4, 0, 0x80000, 0x40000, 0, 0x2000, 0, 0, kAuto, ConsoleTiming::Pal},
         {0x4E, 0x45, 0x53, 0x1A, 0x20, 0x20, 0x42, 0x08, 0x00, 0x00, 0x70, 0x00, 1, 0, 0, 0}},
        {"Bandai 24C02 EEPROM", {16, 5, 0x40000, 0x40000, 0, 256, 0, 0, kAuto, ntsc},
         {0x4E, 0x45, 0x53, 0x1A, 0x10, 0x20, 0x02, 0x18, 0x50, 0x00, 0x20, 0x00, 0, 0, 0, 0}},
        {"Bandai 24C01 EEPROM", {159, 0, 0x40000, 0x40000, 0, 128, 0, 0, kAuto, ntsc},
         {0x4E, 0x45, 0x53, 0x1A, 0x10, 0x20, 0xF2, 0x98, 0x00, 0x00, 0x10, 0x00, 0, 0, 0, 0}},
        {"Namco 163, battery work RAM", {19, 0, 0x40000, 0x40000, 0, 0x2000, 0, 0, kAuto, ntsc},
         {0x4E, 0x45, 0x53, 0x1A, 0x10, 0x20, 0x32, 0x18, 0x00, 0x00, 0x70, 0x00, 0, 0, 0, 0}},
        {"protected CNROM, submapper", {185, 4, 0x8000, 0x2000, 0, 0, 0, 0, kHorizontal, ntsc},
         {0x4E, 0x45, 0x53, 0x1A, 0x02, 0x01, 0x90, 0xB8, 0x40, 0x00, 0x00, 0x00, 0, 0, 0, 0}},
        {"four-screen, several regions", {206, 0, 0x20000, 0x10000, 0, 0, 0, 0, kFourScreen,
                                          ConsoleTiming::Multiple},
         {0x4E, 0x45, 0x53, 0x1A, 0x08, 0x08, 0xE8, 0xC8, 0x00, 0x00, 0x00, 0x00, 2, 0, 0, 0}},
        {"mapper above 255, 4 MiB PRG", {0x123, 0, 0x400000, 0, 0, 0, 0x2000, 0, kVertical, ntsc},
         {0x4E, 0x45, 0x53, 0x1A, 0x00, 0x00, 0x31, 0x28, 0x01, 0x01, 0x00, 0x07, 0, 0, 0, 0}},
    };
    // clang-format on
    for (const auto &c : cases) {
        Header header;
        header.fill(0xEE);
        write_nes2_header(header.data(), c.board);
        EXPECT_EQ(header, c.bytes) << c.name;
        EXPECT_EQ(ines_mapper(header.data()), c.board.mapper) << c.name;
        EXPECT_EQ(ines_size_needs_byte_9(header.data()), c.board.prg_size >= 0x400000) << c.name;
    }
}

// 64 << count bytes, where a count of 0 says there is no RAM at all.
TEST(Nes2Header, RamSizesRoundUpToAShiftCount)
{
    const struct {
        int bytes;
        int shift;
    } cases[] = {{0, 0}, {1, 1}, {64, 1}, {128, 1}, {129, 2}, {256, 2}, {1024, 4}, {8192, 7}, {8320, 8}};
    for (const auto &c : cases)
        EXPECT_EQ(nes2_ram_shift(c.bytes), c.shift) << c.bytes << " bytes";
}

TEST(InesHeader, FieldsReadBeforeFlashing)
{
    // Flags 6 = 0x45 and flags 7 = 0x20: mapper 0x24 and a trainer.
    Header header = {0x4E, 0x45, 0x53, 0x1A, 0xFF, 0xFF, 0x45, 0x20, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(ines_mapper(header.data()), 36);
    EXPECT_EQ(ines_prg_size(header.data()), 255 * 16384);
    EXPECT_EQ(ines_chr_size(header.data()), 255 * 8192);
    EXPECT_EQ(ines_trainer_size(header.data()), 512);
    EXPECT_EQ(ines_image_size(header.data()), 16 + 512 + 255 * 16384 + 255 * 8192);
    EXPECT_FALSE(ines_size_needs_byte_9(header.data()));

    // Byte 9 carries size bits only in a NES 2.0 header (flags 7 bits 2-3 = 2).
    header[9] = 0x01;
    EXPECT_FALSE(ines_size_needs_byte_9(header.data()));
    header[7] = 0x28;
    EXPECT_TRUE(ines_size_needs_byte_9(header.data()));
    header[9] = 0x00;
    EXPECT_FALSE(ines_size_needs_byte_9(header.data()));
    // NES 2.0 also puts the mapper's high bits in byte 8 and may give a size
    // in exponent form; iNES 1.0 bytes 8 and 9 say neither.
    header[8] = 0x32;
    EXPECT_EQ(ines_mapper(header.data()), 0x224);
    for (const uint8_t byte9 : {0x0F, 0xF0, 0xFF}) {
        header[9] = byte9;
        EXPECT_TRUE(ines_size_in_exponent_form(header.data())) << int(byte9);
    }
    header[9] = 0xEE;
    EXPECT_FALSE(ines_size_in_exponent_form(header.data()));
    header[7] = 0x20;
    header[9] = 0xFF;
    EXPECT_EQ(ines_mapper(header.data()), 36);
    EXPECT_FALSE(ines_size_in_exponent_form(header.data()));
    header[8] = 0;
    header[9] = 0;

    for (int wrong = 0; wrong < 4; ++wrong) {
        Header other = header;
        other[size_t(wrong)] ^= 0x20;
        EXPECT_FALSE(has_ines_mark(other.data())) << "byte " << wrong;
    }
}

/// An iNES image of NROM: PRG bytes count up from 1, CHR bytes down from 0xFF.
std::vector<uint8_t> nrom_image(uint8_t prg_units, uint8_t chr_units, bool trainer)
{
    std::vector<uint8_t> image = {0x4E, 0x45, 0x53, 0x1A, prg_units, chr_units, uint8_t(trainer ? 0x04 : 0)};
    image.resize(16);
    if (trainer)
        image.resize(image.size() + 512, 0x77);
    for (size_t i = 0; i < size_t(prg_units) * 16384; ++i)
        image.push_back(uint8_t(1 + i));
    for (size_t i = 0; i < size_t(chr_units) * 8192; ++i)
        image.push_back(uint8_t(0xFF - i));
    return image;
}

// FLASH loads the header and the areas it names, never a trainer byte and
// never more than the largest image the panel allows.
TEST(FlashImage, LoadsWhatTheHeaderNamesAndRefusesTheRest)
{
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("image.nes").toStdString();
    const std::vector<uint8_t> plain = nrom_image(2, 1, false);
    const std::vector<uint8_t> trained = nrom_image(2, 1, true);
    std::vector<uint8_t> trailing = plain;
    trailing.resize(trailing.size() + 1000, 0x55);
    std::vector<uint8_t> nes2_large = plain;
    nes2_large[7] = 0x08;
    nes2_large[9] = 0x01; // PRG 256 + 2 units of 16 KiB
    std::vector<uint8_t> exponent = nes2_large;
    exponent[9] = 0x0F; // PRG 2^0 * 5 bytes
    std::vector<uint8_t> oversized = plain;
    oversized.resize(size_t(largest_flash_image()) + 1);
    const qint64 whole = qint64(plain.size());

    struct Case {
        const char *name;
        std::vector<uint8_t> file;
        FlashImageLoad outcome;
        qint64 needed;
    };
    const Case cases[] = {
        {"plain", plain, FlashImageLoad::Loaded, 0},
        {"trainer", trained, FlashImageLoad::Loaded, 0},
        {"bytes after the areas", trailing, FlashImageLoad::Loaded, 0},
        {"trainer counted in the length",
         {trained.begin(), trained.end() - 1},
         FlashImageLoad::Short,
         whole + 512},
        {"no whole header", {plain.begin(), plain.begin() + 10}, FlashImageLoad::Short, 16},
        {"PRG larger than the panel's largest", nrom_image(129, 0, false), FlashImageLoad::HeaderTooLarge, 0},
        {"CHR larger than the panel's largest", nrom_image(2, 129, false), FlashImageLoad::HeaderTooLarge, 0},
        {"NES 2.0 size in byte 9", nes2_large, FlashImageLoad::HeaderTooLarge, 0},
        {"NES 2.0 size in exponent form", exponent, FlashImageLoad::ExponentSize, 0},
        {"file larger than the largest image", oversized, FlashImageLoad::FileTooLarge, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(write_bytes(file, c.file));
        const FlashImage image = load_flash_image(QString::fromStdString(file.string()));
        EXPECT_EQ(image.outcome, c.outcome);
        EXPECT_EQ(image.file_length, qint64(c.file.size()));
        if (c.outcome == FlashImageLoad::Short) {
            EXPECT_EQ(image.needed, c.needed);
        }
        if (c.outcome == FlashImageLoad::Loaded) {
            EXPECT_EQ(image.bytes.size(), plain.size());
            EXPECT_TRUE(std::equal(plain.begin() + 16, plain.end(), image.bytes.begin() + 16));
            EXPECT_TRUE(std::equal(c.file.begin(), c.file.begin() + 16, image.bytes.begin()));
        } else {
            EXPECT_TRUE(image.bytes.empty());
        }
    }
    EXPECT_EQ(load_flash_image(dir.filePath("missing.nes")).outcome, FlashImageLoad::Unreadable);
}

} // namespace
