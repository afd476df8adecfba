// A dump's NES 2.0 header from what the catalogue records of its release,
// else from what the script found on the cartridge, else from the panel.
#include "dump_header.h"
#include "qstring_print.h"
#include "releases.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kAuto = 3;

/// The release of the shipped catalogue with this title, as a dump that
/// matched it names it.
KnownRelease release_titled(const char16_t *title)
{
    const VerificationTable &table = shipped_verification_table();
    for (std::size_t i = 0; i < table.count; ++i) {
        if (std::u16string(table.records[i].title) == title)
            return KnownRelease{nullptr, &table.records[i]};
    }
    ADD_FAILURE() << "no release titled " << QString::fromUtf16(title).toStdString();
    return {};
}

std::vector<uint8_t> header_bytes(const DumpHeaderSources &sources)
{
    std::vector<uint8_t> bytes(kImageHeaderSize);
    write_nes2_header(bytes.data(), dump_header(sources).board);
    return bytes;
}

/// Bytes 4-12 of a NES 2.0 header: PRG and CHR units, flags 6 and 7,
/// mapper high and submapper, size high nibbles, PRG RAM and NVRAM shifts,
/// CHR RAM and NVRAM shifts, timing.
using HeaderFields = std::vector<uint8_t>;

HeaderFields fields_of(const std::vector<uint8_t> &header)
{
    return HeaderFields(header.begin() + 4, header.begin() + 13);
}

} // namespace

// The expected bytes follow the NES 2.0 definition: byte 10 is PRG NVRAM
// (high nibble) and PRG RAM as shifts of 64 << n bytes, byte 11 the same for
// CHR, battery and EEPROM saves count as NVRAM and set the battery bit, and
// byte 12 is 0 NTSC, 1 PAL, 2 both.
TEST(DumpHeader, CatalogueBoardKindsGiveTheirNes2Bytes)
{
    const struct {
        const char *kind;
        const char16_t *title;
        HeaderFields fields;
    } cases[] = {
        {"SOROM: work RAM, battery RAM, CHR RAM",
         u"Genghis Khan (USA)",
         {16, 0, 0x12, 0x08, 0x00, 0, 0x77, 0x07, 0}},
        {"HKROM: the MMC6's battery RAM, submapper 1",
         u"StarTropics (USA)",
         {16, 32, 0x42, 0x08, 0x10, 0, 0x40, 0x00, 0}},
        {"LZ93D50 with a 24C02, submapper 5",
         u"Dragon Ball Z Gaiden - Saiyajin Zetsumetsu Keikaku (Japan)",
         {16, 32, 0x02, 0x18, 0x50, 0, 0x20, 0x00, 0}},
        {"LZ93D50 with a 24C01 (mapper 159)",
         u"Dragon Ball Z - Kyoushuu! Saiyajin (Japan)",
         {16, 32, 0xF2, 0x98, 0x00, 0, 0x10, 0x00, 0}},
        {"FCG-2: no save, submapper 4",
         u"Akuma-kun - Makai no Wana (Japan)",
         {8, 16, 0x00, 0x18, 0x40, 0, 0x00, 0x00, 0}},
        {"ELROM: the MMC5's own RAM is not work RAM",
         u"Castlevania III - Dracula's Curse (USA)",
         {16, 16, 0x50, 0x08, 0x00, 0, 0x00, 0x00, 0}},
        {"ETROM: work RAM and battery RAM",
         u"Bandit Kings of Ancient China (USA)",
         {16, 16, 0x52, 0x08, 0x00, 0, 0x77, 0x00, 0}},
        {"Namco 163 with battery RAM", u"Battle Fleet (Japan)", {8, 16, 0x32, 0x18, 0x00, 0, 0x70, 0x00, 0}},
        {"X1-005: 128 bytes of battery RAM in the chip",
         u"Kyonshiizu 2 (Japan)",
         {8, 16, 0x02, 0x58, 0x00, 0, 0x10, 0x00, 0}},
        {"TLROM sold in Europe: no RAM, PAL",
         u"Alien³ (Europe)",
         {8, 16, 0x40, 0x08, 0x00, 0, 0x00, 0x00, 1}},
        {"NROM sold in Europe and the USA: horizontal, both timings",
         u"10-Yard Fight (Europe, USA)",
         {2, 1, 0x00, 0x08, 0x00, 0, 0x00, 0x00, 2}},
        {"four-screen with CHR ROM: its nametable RAM is not CHR RAM",
         u"Gauntlet (USA)",
         {8, 8, 0xE8, 0xC8, 0x00, 0, 0x00, 0x00, 0}},
        {"32 KiB of CHR RAM",
         u"Oeka Kids - Anpanman to Oekaki Shiyou!! (Japan)",
         {8, 0, 0x01, 0x68, 0x00, 0, 0x00, 0x09, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        DumpHeaderSources sources;
        sources.release = release_titled(c.title);
        ASSERT_TRUE(sources.release.found());
        const VerificationRecord &record = *sources.release.verified;
        sources.mapper = record.mapper;
        sources.prg_size = int(record.prgSize);
        sources.chr_size = int(record.chrSize);
        // The panel's save and what the cartridge told say otherwise; the
        // record wins, and its soldered mirroring wins over the panel's AUTO.
        sources.panel_mirroring = kAuto;
        sources.panel_ram_size = 0x2000;
        sources.found = {-1, 0x400, 0x400};
        EXPECT_EQ(fields_of(header_bytes(sources)), c.fields);
        EXPECT_TRUE(dump_header(sources).line.contains(QString::fromUtf16(record.board.pcb)));
    }
}

// The catalogue knows no chip select of a protected CNROM; the script does.
TEST(DumpHeader, ARecordWithoutASubmapperTakesTheCartridges)
{
    DumpHeaderSources sources;
    sources.release = release_titled(u"B-Wings (Japan)");
    sources.mapper = 185;
    sources.prg_size = 0x8000;
    sources.chr_size = 0x2000;
    sources.panel_mirroring = kAuto;
    sources.found = {7, -1, -1};
    const DumpHeader header = dump_header(sources);
    EXPECT_EQ(header.board.submapper, 7);
    EXPECT_TRUE(header.line.contains("submapper 7 (cartridge)")) << header.line.toStdString();
}

TEST(DumpHeader, ATitleRowTakesTheBoardOfItsVerificationRow)
{
    const CatalogTables &titles = shipped_catalog();
    const TitleRecord *spartan = nullptr;
    for (std::size_t i = 0; i < titles.titleCount && !spartan; ++i) {
        if (std::u16string(titles.titles[i].titleEn) == u"Spartan X")
            spartan = &titles.titles[i];
    }
    ASSERT_NE(spartan, nullptr);
    DumpHeaderSources sources;
    sources.release.title = spartan;
    sources.mapper = 0;
    sources.prg_size = 0x8000;
    sources.chr_size = 0x2000;
    sources.panel_mirroring = kAuto;
    const DumpHeader header = dump_header(sources);
    EXPECT_EQ(fields_of(header_bytes(sources)), (HeaderFields{2, 1, 0x01, 0x08, 0x00, 0, 0x00, 0x00, 0}));
    EXPECT_EQ(header.pcb, "HVC-NROM-256");
}

// Without a release, what the script told apart comes before the panel.
TEST(DumpHeader, TheCartridgeThenThePanelWithoutARelease)
{
    const struct {
        const char *kind;
        int mapper;
        int chr_size;
        int panel_ram;
        FoundBoard found;
        HeaderFields fields;
        const char *sources;
    } cases[] = {
        {"MMC6 told apart",
         4,
         0x40000,
         0x2000,
         {1, 0, 0x400},
         {16, 32, 0x42, 0x08, 0x10, 0, 0x40, 0x00, 0},
         "submapper 1 (cartridge), PRG 256K, CHR 256K, CHR RAM 0K (CHR ROM); mirroring AUTO (panel), "
         "battery "
         "save 1024 bytes (cartridge), work RAM 0 bytes (cartridge)"},
        {"SOROM told apart",
         1,
         0,
         0x2000,
         {-1, 0x2000, 0x2000},
         {16, 0, 0x12, 0x08, 0x00, 0, 0x77, 0x07, 0},
         "submapper 0 (none told), PRG 256K, CHR 0K, CHR RAM 8K (assumed); mirroring AUTO (panel), battery "
         "save 8192 bytes (cartridge), work RAM 8192 bytes (cartridge)"},
        {"Namco 163 chip RAM told apart",
         19,
         0x20000,
         0x2000,
         {-1, 0, 128},
         {16, 16, 0x32, 0x18, 0x00, 0, 0x10, 0x00, 0},
         "battery save 128 bytes (cartridge), work RAM 0 bytes (cartridge)"},
        {"Namco 163 chip RAM told apart, no save on the panel: it forgets",
         19,
         0x20000,
         0,
         {-1, 0, 128},
         {16, 16, 0x30, 0x18, 0x00, 0, 0x01, 0x00, 0},
         "battery save 0 bytes (panel), work RAM 128 bytes (cartridge)"},
        {"nothing told, the panel's save",
         4,
         0x40000,
         0x2000,
         {},
         {16, 32, 0x42, 0x08, 0x00, 0, 0x70, 0x00, 0},
         "battery save 8192 bytes (panel), work RAM 0 bytes (assumed), timing NTSC (unknown region)"},
        {"nothing told, no save: work RAM assumed",
         4,
         0x40000,
         0,
         {},
         {16, 32, 0x40, 0x08, 0x00, 0, 0x07, 0x00, 0},
         "battery save 0 bytes (panel), work RAM 8192 bytes (assumed)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        DumpHeaderSources sources;
        sources.mapper = c.mapper;
        sources.prg_size = 0x40000;
        sources.chr_size = c.chr_size;
        sources.panel_mirroring = kAuto;
        sources.panel_ram_size = c.panel_ram;
        sources.found = c.found;
        EXPECT_EQ(fields_of(header_bytes(sources)), c.fields);
        const QString line = dump_header(sources).line;
        EXPECT_TRUE(line.contains(QLatin1String(c.sources))) << line.toStdString();
    }
}
