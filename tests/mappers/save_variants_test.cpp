// Battery saves through the whole client on the virtual reader, one row per
// board variant and RAM size: the catalogue's save note picks the size as
// Info does (or the row picks one by hand), Read RAM must back up exactly
// the bytes the cartridge keeps without power, in the layout the scripts
// document, and Write RAM must put a changed file back there. A size that
// does not fit the board is refused before anything moves.
#include "file_bytes.h"
#include "job_parameters.h"
#include "reader_on_drive.h"
#include "script_job.h"
#include "test_image.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

/// How the save file holds the bytes the cartridge keeps (its save_data()).
enum class Layout {
    Same,          ///< byte for byte
    Mirrored,      ///< RAM smaller than the panel's 8K, repeated through its mirrors
    WramThenChip,  ///< Namco 163 with RAM at $6000: 8 KiB, then the chip's 128 bytes
    BlankThenChip, ///< Namco 163 without RAM at $6000: 8 KiB of $00, then the chip's 128 bytes
    Refused,       ///< the job fails with `refusal` in its log and moves nothing
};

struct SaveCase {
    const char *board;
    int mapper;
    int submapper;
    uint32_t prg_kib;
    uint32_t chr_kib;     ///< 0: CHR RAM
    RamSizes ram;         ///< NES 2.0 byte 10: volatile and battery-backed (or EEPROM) bytes
    const char16_t *note; ///< the catalogue's save note, from which Info picks the RAM size
    int hand_size;        ///< a RAM size chosen by hand instead; 0 for Info's
    Layout layout;
    size_t file_size;
    const char *refusal = "";
};

void PrintTo(const SaveCase &c, std::ostream *os)
{
    *os << c.board;
}

constexpr uint32_t K = 1024;

// Every battery board of the catalogue's Japanese releases, by mapper and
// save note, with the variants one mapper number hides.
const SaveCase kCases[] = {
    {"NROM, Family BASIC 2 KiB", 0, 0, 32, 8, {0, 2 * K}, u"SRAM 2KB", 0, Layout::Mirrored, 8 * K},
    {"NROM, Family BASIC V3 4 KiB", 0, 0, 32, 8, {0, 4 * K}, u"SRAM 4KB", 0, Layout::Mirrored, 8 * K},
    {"MMC1 with 2 KiB", 1, 0, 128, 128, {0, 2 * K}, u"SRAM 2KB", 0, Layout::Mirrored, 8 * K},
    {"MMC1 SKROM", 1, 0, 128, 128, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"MMC1 SNROM", 1, 0, 256, 0, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"MMC1 SUROM", 1, 0, 512, 0, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"MMC1 SOROM", 1, 0, 256, 0, {8 * K, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"MMC1 SZROM", 1, 0, 128, 64, {8 * K, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"MMC1 SXROM", 1, 0, 512, 0, {0, 32 * K}, u"SRAM 32KB", 0, Layout::Same, 32 * K},
    {"MMC1 SOROM, 16K by hand",
     1,
     0,
     256,
     0,
     {8 * K, 8 * K},
     u"SRAM 8KB",
     16 * K,
     Layout::Refused,
     0,
     "does not list the RAM size 16K"},
    {"MMC1 SZROM, 32K by hand",
     1,
     0,
     128,
     64,
     {8 * K, 8 * K},
     u"SRAM 8KB",
     32 * K,
     Layout::Refused,
     0,
     "second RAM chip: choose 8K"},
    {"MMC1 SXROM, 8K by hand",
     1,
     0,
     512,
     0,
     {0, 32 * K},
     u"SRAM 32KB",
     8 * K,
     Layout::Refused,
     0,
     "32 KiB of save RAM: choose 32K"},
    {"MMC1 SNROM, 32K by hand",
     1,
     0,
     256,
     0,
     {0, 8 * K},
     u"SRAM 8KB",
     32 * K,
     Layout::Refused,
     0,
     "SNROM board keeps 8 KiB of save RAM: choose 8K"},
    {"MMC3 TxROM", 4, 0, 128, 128, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"MMC5 EKROM", 5, 0, 256, 128, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"MMC5 ETROM", 5, 0, 256, 128, {8 * K, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"MMC5 EWROM", 5, 0, 512, 256, {0, 32 * K}, u"SRAM 32KB", 0, Layout::Same, 32 * K},
    {"MMC5 ETROM, 16K by hand",
     5,
     0,
     256,
     128,
     {8 * K, 8 * K},
     u"SRAM 8KB",
     16 * K,
     Layout::Refused,
     0,
     "does not list the RAM size 16K"},
    {"MMC5 EWROM, 8K by hand",
     5,
     0,
     512,
     256,
     {0, 32 * K},
     u"SRAM 32KB",
     8 * K,
     Layout::Refused,
     0,
     "32 KiB of save RAM: choose 32K"},
    {"MMC4", 10, 0, 128, 64, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    // Every byte of the EEPROM changes, so a write that ran past one of the
    // chip's 8-byte pages would show as bytes wrapped to the page's start.
    {"LZ93D50 with 24C02", 16, 5, 256, 256, {0, 256}, u"EEP 2Kb", 0, Layout::Same, 256},
    {"FCG-2 without EEPROM",
     16,
     4,
     256,
     256,
     {0, 0},
     u"EEP 2Kb",
     0,
     Layout::Refused,
     0,
     "does not acknowledge its address"},
    {"Jaleco SS88006", 18, 0, 128, 128, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"Namco 163, save in the chip",
     19,
     0,
     128,
     128,
     {0, 0},
     u"SRAM 8KB",
     0,
     Layout::BlankThenChip,
     8 * K + 128},
    {"Namco 163, save in the chip, 8K by hand",
     19,
     0,
     128,
     128,
     {0, 0},
     u"SRAM 8KB",
     8 * K,
     Layout::Refused,
     0,
     "does not list the RAM size 8K"},
    {"Namco 163, battery RAM at $6000",
     19,
     0,
     128,
     128,
     {0, 8 * K},
     u"SRAM 8KB",
     0,
     Layout::WramThenChip,
     8 * K + 128},
    {"Namco 163, work RAM at $6000",
     19,
     0,
     128,
     128,
     {8 * K, 0},
     u"SRAM 8KB",
     0,
     Layout::WramThenChip,
     8 * K + 128},
    {"Namco 163, RAM at $6000, 8K by hand",
     19,
     0,
     128,
     128,
     {0, 8 * K},
     u"SRAM 8KB",
     8 * K,
     Layout::Refused,
     0,
     "does not list the RAM size 8K"},
    {"VRC4", 21, 0, 256, 256, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"VRC4 (VRC2c wiring)", 25, 0, 256, 256, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"VRC6b", 26, 0, 256, 256, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"Sunsoft-4", 68, 0, 128, 128, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"Sunsoft FME-7", 69, 0, 256, 256, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"Taito X1-005", 80, 0, 128, 128, {0, 128}, u"?KB", 0, Layout::Same, 128},
    {"Taito X1-017", 82, 0, 128, 256, {0, 8 * K}, u"?KB", 0, Layout::Same, 5 * K},
    {"VRC7", 85, 0, 512, 0, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"MMC3 TxSROM", 118, 0, 256, 128, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    {"LZ93D50 with 8 KiB RAM", 153, 0, 512, 0, {0, 8 * K}, u"SRAM 8KB", 0, Layout::Same, 8 * K},
    // The chip's own cell order, as FCEUX loads it.
    {"LZ93D50 with X24C01", 159, 0, 256, 128, {0, 128}, u"EEP 1Kb", 0, Layout::Same, 128},
    {"Namco 175, 2 KiB", 210, 1, 512, 128, {0, 2 * K}, u"SRAM 2KB", 0, Layout::Mirrored, 8 * K},
};

/// What the save file holds when the cartridge keeps `kept`.
std::vector<uint8_t> file_of(Layout layout, const std::vector<uint8_t> &kept, size_t file_size)
{
    std::vector<uint8_t> file(file_size);
    for (size_t i = 0; i < file_size; ++i) {
        switch (layout) {
        case Layout::Mirrored: file[i] = kept[i % kept.size()]; break;
        default: file[i] = kept[i]; break;
        }
    }
    return file;
}

/// The bytes a Write RAM of `file` leaves kept, for a cartridge that keeps kept_size bytes.
std::vector<uint8_t> kept_of(Layout layout, const std::vector<uint8_t> &file, size_t kept_size)
{
    std::vector<uint8_t> kept(kept_size);
    for (size_t i = 0; i < kept_size; ++i) {
        switch (layout) {
        case Layout::Mirrored: kept[i] = file[file.size() - kept_size + i]; break;
        default: kept[i] = file[i]; break;
        }
    }
    return kept;
}

/// Where the kept bytes sit in the file: all of it, or for Namco 163 the
/// part the cartridge keeps (the RAM, the chip's bytes or both).
size_t kept_offset(Layout layout, size_t kept_size, size_t file_size)
{
    const bool namco163 = layout == Layout::WramThenChip || layout == Layout::BlankThenChip;
    return namco163 && kept_size == 128 ? file_size - 128 : 0;
}

std::string first_difference(const std::vector<uint8_t> &want, const std::vector<uint8_t> &got)
{
    if (want.size() != got.size())
        return "sizes " + std::to_string(want.size()) + " and " + std::to_string(got.size());
    for (size_t i = 0; i < want.size(); ++i) {
        if (want[i] != got[i])
            return "first difference at byte " + std::to_string(i);
    }
    return {};
}

class SaveVariant : public ::testing::TestWithParam<SaveCase> {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString script() const
    {
        return QStringLiteral(KESTRA3_MAPPER_SOURCE_DIR "/%1.nut").arg(GetParam().mapper);
    }

    /// The RAM size on the panel: the row's, or what Info selects for the save note.
    int panel_size() const
    {
        const SaveCase &c = GetParam();
        if (c.hand_size != 0)
            return c.hand_size;
        Identification id;
        id.outcome = IdentifyOutcome::Identified;
        id.info.mapper = c.mapper;
        id.info.saveNote = c.note;
        return with_identification(JobParameters{}, id).ram_size;
    }

    std::vector<uint8_t> image() const
    {
        const SaveCase &c = GetParam();
        TestImageLayout layout;
        layout.mapper = c.mapper;
        layout.submapper = c.submapper;
        layout.prg_size = c.prg_kib * K;
        layout.chr_size = c.chr_kib * K;
        layout.battery = true;
        layout.ram_sizes = c.ram;
        return make_test_image(layout);
    }

    bool run(int operation, const QString &file, QStringList &log)
    {
        return run_script_job_logged(script(), GetParam().mapper, operation, file, 0, 0, panel_size(), log);
    }

    QTemporaryDir dir;
};

/// A pattern that differs at every byte and from one 8 KiB bank to the next.
std::vector<uint8_t> pattern(size_t size, uint8_t seed)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t((i * 7 + seed) ^ (i >> 8) ^ (i >> 13) * 0x55);
    return bytes;
}

TEST_P(SaveVariant, DefaultFlowBacksUpAndRestoresTheKeptBytes)
{
    const SaveCase &c = GetParam();
    ReaderOnDrive reader(image());
    ASSERT_TRUE(reader.ready());
    Cartridge &cart = reader.cartridge();
    const size_t kept_size = cart.save_size();
    const std::vector<uint8_t> before = pattern(kept_size, 0x3C);
    ASSERT_TRUE(kept_size == 0 || cart.load_save_data(before));

    const QString path = dir.filePath("save.sav");
    QStringList log;
    if (c.layout == Layout::Refused) {
        EXPECT_FALSE(run(ReadRam, path, log));
        EXPECT_TRUE(log.join('\n').contains(QString::fromUtf8(c.refusal))) << log.join('\n').toStdString();
        EXPECT_FALSE(QFile::exists(path));
        write_bytes(path.toStdString(), pattern(size_t(panel_size()), 0xA5));
        log.clear();
        EXPECT_FALSE(run(WriteRam, path, log));
        EXPECT_EQ(first_difference(before, cart.save_data()), "") << "a refused Write RAM changed the save";
        return;
    }

    ASSERT_TRUE(run(ReadRam, path, log)) << log.join('\n').toStdString();
    const std::vector<uint8_t> saved = read_bytes(path.toStdString());
    ASSERT_EQ(saved.size(), c.file_size);
    const size_t at = kept_offset(c.layout, kept_size, c.file_size);
    const size_t span = c.layout == Layout::Mirrored ? c.file_size : kept_size;
    if (c.layout == Layout::BlankThenChip) {
        EXPECT_EQ(std::count(saved.begin(), saved.begin() + long(at), 0), long(at)) << "no RAM at $6000";
    }
    const std::vector<uint8_t> kept_part(saved.begin() + long(at), saved.begin() + long(at + span));
    EXPECT_EQ(first_difference(file_of(c.layout, before, span), kept_part), "") << "Read RAM";

    // A changed file, consistent with itself where the RAM shows through mirrors.
    std::vector<uint8_t> changed = saved;
    for (size_t i = c.layout == Layout::BlankThenChip ? at : 0; i < changed.size(); ++i)
        changed[i] = uint8_t(changed[i] ^ 0x5A ^ (c.layout == Layout::Mirrored ? i % kept_size : i) % 251);
    write_bytes(path.toStdString(), changed);
    log.clear();
    ASSERT_TRUE(run(WriteRam, path, log)) << log.join('\n').toStdString();
    const std::vector<uint8_t> changed_part(changed.begin() + long(at), changed.begin() + long(at + span));
    EXPECT_EQ(first_difference(kept_of(c.layout, changed_part, kept_size), cart.save_data()), "")
        << "Write RAM";

    const QString again = dir.filePath("again.sav");
    log.clear();
    ASSERT_TRUE(run(ReadRam, again, log)) << log.join('\n').toStdString();
    EXPECT_EQ(first_difference(changed, read_bytes(again.toStdString())), "") << "Read RAM after Write RAM";
}

// The X24C01 script on a board whose bit 4 at $7000 stays high: no address
// is ever acknowledged, and the job says so instead of saving 128 bytes of $FF.
TEST(X24C01Save, AChipThatNeverAcknowledgesFailsTheJob)
{
    TestImageLayout layout;
    layout.mapper = 16;
    layout.submapper = 4; // FCG-2: no EEPROM
    layout.prg_size = 256 * K;
    layout.chr_size = 256 * K;
    ReaderOnDrive reader(make_test_image(layout));
    ASSERT_TRUE(reader.ready());
    QTemporaryDir dir;
    const QString path = dir.filePath("none.sav");
    QStringList log;
    EXPECT_FALSE(run_script_job_logged(QStringLiteral(KESTRA3_MAPPER_SOURCE_DIR "/159.nut"), 159, ReadRam,
                                       path, 0, 0, 8 * K, log));
    EXPECT_TRUE(
        log.join('\n').contains("the X24C01 EEPROM does not acknowledge an address, so nothing was read"))
        << log.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Boards, SaveVariant, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SaveCase> &info) {
                             std::string name;
                             for (const char *p = info.param.board; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

} // namespace
