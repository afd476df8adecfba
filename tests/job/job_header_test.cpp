// What a mapper script tells apart on the cartridge reaches the dump's NES
// 2.0 header: each board of the virtual reader, made from a NES 2.0 image,
// comes back with that image's submapper and RAM bytes.
#include "job_fixture.h"

namespace {

struct HeaderBoard {
    const char *name;
    TestImageLayout layout;
    int panel_ram;
    uint8_t byte8;  ///< submapper and mapper high nibble
    uint8_t byte10; ///< PRG NVRAM and PRG RAM shifts
};

TestImageLayout layout_of(int mapper, int submapper, uint32_t chr_size, std::optional<RamSizes> ram)
{
    TestImageLayout layout;
    layout.mapper = mapper;
    layout.submapper = submapper;
    layout.prg_size = 0x20000;
    layout.chr_size = chr_size;
    layout.battery = true;
    layout.ram_sizes = ram;
    layout.nes2 = true;
    return layout;
}

} // namespace

TEST_F(JobFixture, TheHeaderTakesWhatTheScriptToldApart)
{
    TestImageLayout protected_cnrom = layout_of(185, 5, 0x2000, std::nullopt);
    protected_cnrom.prg_size = 0x8000;
    protected_cnrom.battery = false;
    const HeaderBoard boards[] = {
        {"SOROM: 8 KiB of work RAM, 8 KiB kept", layout_of(1, 0, 0, RamSizes{0x2000, 0x2000}), 0x2000, 0x00,
         0x77},
        {"MMC6: submapper 1, its 1 KiB kept", layout_of(4, 1, 0x20000, RamSizes{0, 0x400}), 0x2000, 0x10,
         0x40},
        {"MMC3: tells nothing, the panel's save", layout_of(4, 0, 0x20000, RamSizes{0, 0x2000}), 0x2000, 0x00,
         0x70},
        {"LZ93D50 with a 24C02: submapper 5, 256 bytes", layout_of(16, 5, 0x20000, RamSizes{0, 256}), 0x2000,
         0x50, 0x20},
        {"X24C01: 128 bytes", layout_of(159, 0, 0x20000, RamSizes{0, 128}), 0x2000, 0x00, 0x10},
        {"Namco 163 without WRAM: the chip's 128 bytes", layout_of(19, 0, 0x20000, RamSizes{0, 0}), 0x4000,
         0x00, 0x10},
        {"Namco 163 with WRAM: tells nothing", layout_of(19, 0, 0x20000, std::nullopt), 0x4000, 0x00, 0x80},
        {"protected CNROM: the chip select 1 as submapper 5", protected_cnrom, 0, 0x50, 0x07},
    };
    for (const HeaderBoard &board : boards) {
        SCOPED_TRACE(board.name);
        insert(make_test_image(board.layout));
        prepare(Dump, board.layout, path("dump.nes"));
        request.parameters.ram_size = board.panel_ram;
        request.parameters.mirroring = 3;
        ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
        const std::vector<uint8_t> dumped = read_file(path("dump.nes"));
        ASSERT_GE(dumped.size(), 16u);
        EXPECT_EQ(dumped[8], board.byte8);
        EXPECT_EQ(dumped[10], board.byte10) << line_starting("NES 2.0 header").toStdString();
    }
}

// A dump that is none of the release chosen by title ends as differing, but
// its header still takes that release's board before the panel's values.
TEST_F(JobFixture, ADumpThatIsNotTheChosenReleaseHasItsBoard)
{
    TestImageLayout mmc3 = layout_of(4, 0, 0x20000, RamSizes{0, 0x2000});
    mmc3.prg_size = 0x40000;
    mmc3.chr_size = 0x40000;
    insert(make_test_image(mmc3));
    prepare(Dump, mmc3, path("dump.nes"));
    request.parameters.mirroring = 3;
    // StarTropics (USA): HKROM, whose MMC6 keeps 1 KiB.
    request.chosen_release = ChosenRelease{"StarTropics", {{0xBEB88304, 0x42236F71}}};
    ASSERT_EQ(run_job(), JobDiffers) << lines.join('\n').toStdString();
    const std::vector<uint8_t> dumped = read_file(path("dump.nes"));
    ASSERT_GE(dumped.size(), 16u);
    EXPECT_EQ(dumped[8], 0x10);
    EXPECT_EQ(dumped[10], 0x40);
    EXPECT_TRUE(
        line_starting("NES 2.0 header: board NES-HKROM, ").contains("battery save 1024 bytes (catalogue)"))
        << lines.join('\n').toStdString();
}
