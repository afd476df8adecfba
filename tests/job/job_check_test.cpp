// A dump's check against the known good dumps, end to end: cartridges whose
// PRG and CHR carry a catalogued release's CRC-32s, dumped through the
// virtual reader.
#include "crc_forge.h"
#include "job_fixture.h"

#include <QRegularExpression>

namespace {

// スパルタンＸ: NROM, 32 KiB PRG, 8 KiB CHR, vertical.
constexpr uint32_t kSpartanXPrg = 0x36D5482B;
constexpr uint32_t kSpartanXChr = 0x92453ECA;
const QString kSpartanX = QString::fromUtf8("スパルタンＸ (任天堂, 1985/6/21)");
// 魔界村: UxROM, 128 KiB PRG, CHR RAM.
constexpr uint32_t kMakaimuraPrg = 0xBF3635CF;

/// Forges the last four bytes of an area of the image to give it the CRC-32.
void forge_area(std::vector<uint8_t> &image, uint32_t offset, uint32_t size, uint32_t crc)
{
    forge_crc32(image.data() + kInesHeaderSize + offset, size, size - 4, crc);
}

TestImageLayout layout_of(int mapper, uint32_t prg_size, uint32_t chr_size)
{
    TestImageLayout layout;
    layout.mapper = mapper;
    layout.prg_size = prg_size;
    layout.chr_size = chr_size;
    return layout;
}

TEST_F(JobFixture, DumpIsCheckedAgainstTheKnownGoodDumps)
{
    const TestImageLayout nrom = layout_of(0, 0x8000, 0x2000);
    std::vector<uint8_t> prg_only = make_test_image(nrom);
    forge_area(prg_only, 0, 0x8000, kSpartanXPrg);
    std::vector<uint8_t> both = prg_only;
    forge_area(both, 0x8000, 0x2000, kSpartanXChr);

    // A match proves the first read, so only the others are read twice.
    const struct {
        const char *what;
        std::vector<uint8_t> image;
        QString line;
        int reads;
    } cases[] = {
        {"match", both, "The dump matches a known good dump: " + kSpartanX + ".", 1},
        {"CHR differs", prg_only,
         "Warning: the PRG matches " + kSpartanX +
             ", but the CHR does not: that release has 8 KB of CHR, CRC 0x92453eca. Check the CHR size and "
             "clean the cartridge's contacts.",
         2},
        {"no match", make_test_image(nrom),
         "The image matches no catalogued release: an unlisted revision, a homebrew, or a wrong mapper or "
         "size.",
         2},
    };
    const QString read_once =
        "The PRG and CHR match a catalogued known-good dump, so the cartridge was read once.";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        insert(c.image);
        prepare(Dump, nrom, path("dump.nes"));
        ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.filter("again...").size(), c.reads == 2 ? 2 : 0);
        EXPECT_EQ(lines.contains("The two reads agree."), c.reads == 2);
        EXPECT_EQ(lines.indexOf(read_once), c.reads == 1 ? lines.indexOf("Dump CHR finish.") + 1 : -1)
            << lines.join('\n').toStdString();
        const int total = int(c.image.size()) * c.reads;
        EXPECT_EQ(progress[progress.size() - 2], std::make_pair(total, total));
        // A match also teaches Info the cartridge, in a line after the check.
        const int chr_crc = lines.indexOf(QRegularExpression("CHR CRC: 0x[0-9a-f]{8}"));
        ASSERT_GE(chr_crc, 0) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.value(chr_crc + 4), c.line) << "the check follows the checksum lines";
        EXPECT_EQ(read_file(path("dump.nes")).size(), c.image.size());
    }
}

// The area repeats: the image would not be the cartridge's, so the old file stays.
TEST_F(JobFixture, AnAreaReadLargerThanTheCartridgeFailsNamingTheSize)
{
    std::vector<uint8_t> image = make_test_image(layout_of(2, 0x20000, 0));
    forge_area(image, 0, 0x20000, kMakaimuraPrg);
    insert(image);
    const std::vector<uint8_t> old_file{'o', 'l', 'd'};
    write_file(path("dump.nes"), old_file);
    prepare(Dump, layout_of(2, 0x40000, 0), path("dump.nes"));
    ASSERT_EQ(run_job(), 0) << lines.join('\n').toStdString();
    EXPECT_EQ(
        lines.mid(lines.size() - 3),
        (QStringList{
            "The image matches no catalogued release: an unlisted revision, a homebrew, or a "
            "wrong mapper or size.",
            "The PRG area was read larger than the cartridge: its 256 KB repeat 128 KB, CRC 0xbf3635cf. "
            "Choose PRG 128K and dump again. Nothing was saved.",
            QString::fromUtf8("Those 128 KB are the PRG of 魔界村 (カプコン, 1986/6/13).")}));
    EXPECT_EQ(read_file(path("dump.nes")), old_file);
}

} // namespace
