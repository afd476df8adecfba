#include "board_registry.h"
#include "cartridge.h"
#include "test_image.h"

#include <gtest/gtest.h>

namespace {

TEST(CartImage, ReadsAnInesHeader)
{
    TestImageLayout layout;
    layout.mapper = 66;
    layout.prg_size = 0x8000;
    layout.chr_size = 0x4000;
    layout.mirroring = HeaderMirroring::Horizontal;
    layout.battery = true;
    const std::vector<uint8_t> bytes = make_test_image(layout);
    CartImage image;
    std::string error;
    ASSERT_TRUE(parse_ines(bytes.data(), bytes.size(), image, error)) << error;
    EXPECT_EQ(image.mapper, 66);
    EXPECT_EQ(image.prg.size(), 0x8000u);
    EXPECT_EQ(image.chr.size(), 0x4000u);
    EXPECT_EQ(image.chr_ram_size, 0u);
    EXPECT_EQ(image.mirroring, Mirroring::Horizontal);
    EXPECT_TRUE(image.battery);
    EXPECT_EQ(image.prg_ram_size, 0x2000u);
    EXPECT_EQ(image.prg_nvram_size, 0x2000u) << "iNES: the battery keeps all of it";
    EXPECT_EQ(stamped_bank(image.prg.data() + 0x7C00, kPrgStamp), 31);
    EXPECT_EQ(stamped_bank(image.chr.data() + 0x0400, kChrStamp), 1);
    EXPECT_EQ(stamped_bank(image.chr.data() + 0x0400, kPrgStamp), -1);
}

TEST(CartImage, ReadsANes2HeaderWithSubmapperAndRamSizes)
{
    TestImageLayout layout;
    layout.mapper = 2;
    layout.submapper = 2;
    layout.chr_size = 0;
    layout.prg_ram_size = 0x800; // volatile, no battery
    layout.mirroring = HeaderMirroring::FourScreen;
    const std::vector<uint8_t> bytes = make_test_image(layout);
    CartImage image;
    std::string error;
    ASSERT_TRUE(parse_ines(bytes.data(), bytes.size(), image, error)) << error;
    EXPECT_EQ(image.mapper, 2);
    EXPECT_EQ(image.submapper, 2);
    EXPECT_TRUE(image.chr.empty());
    EXPECT_EQ(image.chr_ram_size, 0x2000u);
    EXPECT_EQ(image.prg_ram_size, 0x800u);
    EXPECT_EQ(image.prg_nvram_size, 0u);
    EXPECT_FALSE(image.battery);
    EXPECT_EQ(image.mirroring, Mirroring::FourScreen);

    // Byte 10: volatile RAM in the low nibble beside battery-backed memory in the high one.
    layout.battery = true;
    layout.ram_sizes = RamSizes{0x2000, 0x100};
    const std::vector<uint8_t> both = make_test_image(layout);
    ASSERT_TRUE(parse_ines(both.data(), both.size(), image, error)) << error;
    EXPECT_EQ(both[10], 0x27);
    EXPECT_EQ(image.prg_ram_size, 0x2100u);
    EXPECT_EQ(image.prg_nvram_size, 0x100u);
    EXPECT_TRUE(image.battery);
}

TEST(CartImage, IgnoresByte7OfOldHeadersWithTextInTheirTail)
{
    std::vector<uint8_t> bytes = make_test_image(TestImageLayout{});
    bytes[6] |= 0x10;
    bytes[7] = 0x40;
    std::copy_n("Dude", 4, bytes.begin() + 12);
    CartImage image;
    std::string error;
    ASSERT_TRUE(parse_ines(bytes.data(), bytes.size(), image, error));
    EXPECT_EQ(image.mapper, 1);
}

TEST(CartImage, SkipsATrainer)
{
    std::vector<uint8_t> bytes = make_test_image(TestImageLayout{});
    bytes[6] |= 0x04;
    bytes.insert(bytes.begin() + 16, 512, 0xEE);
    CartImage image;
    std::string error;
    ASSERT_TRUE(parse_ines(bytes.data(), bytes.size(), image, error));
    EXPECT_EQ(stamped_bank(image.prg.data(), kPrgStamp), 0);
}

TEST(CartImage, RefusesBrokenImagesWithAReason)
{
    const std::vector<uint8_t> good = make_test_image(TestImageLayout{});
    struct Case {
        const char *name;
        std::vector<uint8_t> bytes;
        const char *reason;
    };
    std::vector<uint8_t> no_prg = good;
    no_prg[4] = 0;
    std::vector<uint8_t> exponent_prg = good;
    exponent_prg[7] |= 0x08;
    exponent_prg[9] = 0x0F;
    std::vector<uint8_t> exponent_chr = exponent_prg;
    exponent_chr[9] = 0xF0;
    const Case cases[] = {
        {"empty file", {}, "not an iNES image"},
        {"wrong magic", std::vector<uint8_t>(good.size(), 0), "not an iNES image"},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 1), "shorter than its header says"},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 16),
         "shorter than its header says"},
        {"no PRG", no_prg, "no PRG ROM"},
        {"PRG size in exponent form", exponent_prg, "NES 2.0 exponent form"},
        {"CHR size in exponent form", exponent_chr, "NES 2.0 exponent form"},
    };
    for (const Case &c : cases) {
        CartImage image;
        std::string error;
        EXPECT_FALSE(parse_ines(c.bytes.data(), c.bytes.size(), image, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(CartImage, AnUnknownMapperIsNamedInTheMessage)
{
    TestImageLayout layout;
    layout.mapper = 4095; // the last NES 2.0 number, never a board here
    const std::vector<uint8_t> bytes = make_test_image(layout);
    std::string error;
    EXPECT_EQ(Cartridge::from_image(bytes.data(), bytes.size(), {}, error), nullptr);
    std::string expected = "mapper 4095 is not emulated by the virtual device (it has";
    for (int mapper : supported_mappers())
        expected += " " + std::to_string(mapper);
    EXPECT_EQ(error, expected + ")");
    EXPECT_NE(error.find("(it has 0 1 2 3 4 "), std::string::npos);
}

} // namespace
