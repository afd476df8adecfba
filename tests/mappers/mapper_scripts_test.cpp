// Every script in mapper/ against the virtual reader, through the whole
// client: FamicomThread's run, the script host, the transport. For each size
// its header lists, a synthetic image is dumped and compared byte for byte;
// save RAM makes a round trip; a flash cartridge is erased, programmed and
// dumped back. One test per mapper, so a failure names it.
#include "file_bytes.h"
#include "reader_on_drive.h"
#include "script_header.h"
#include "script_job.h"
#include "test_image.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

void PrintTo(const MapperScriptFile &script, std::ostream *os)
{
    *os << script.path;
}

namespace {

/// Where two areas first differ, with the 1 KiB banks that the stamps of
/// chip ('P', 'C', or 0 for save RAM) name there; empty when they are equal.
std::string first_difference(const uint8_t *expected, const uint8_t *actual, size_t size, char chip)
{
    for (size_t i = 0; i < size; ++i) {
        if (expected[i] == actual[i])
            continue;
        std::ostringstream text;
        const char *area = chip == kPrgStamp ? "PRG" : chip == kChrStamp ? "CHR" : "save RAM";
        text << area << " differs at offset 0x" << std::hex << i << std::dec;
        const size_t bank = i & ~size_t(0x3FF);
        if (chip != 0)
            text << ": the image has bank " << stamped_bank(expected + bank, chip)
                 << " there, the dump shows bank " << stamped_bank(actual + bank, chip);
        return text.str();
    }
    return {};
}

class MapperScript : public ::testing::TestWithParam<MapperScriptFile> {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(read_script_header(GetParam(), header, error)) << error;
        ASSERT_TRUE(dir.isValid());
    }

    TestImageLayout image_layout(int prg_size, int chr_size) const
    {
        TestImageLayout layout;
        layout.mapper = header.mapper;
        layout.prg_size = uint32_t(prg_size);
        layout.chr_size = uint32_t(chr_size);
        return layout;
    }

    /// Runs one job of this script as the main tab prepares it.
    bool run_job(int operation, const QString &file, int prg_size, int chr_size, int ram_size)
    {
        return run_script_job(QString::fromStdString(GetParam().path), header.mapper, operation, file,
                              prg_size, chr_size, ram_size);
    }

    /// Dumps the cartridge and compares the image's PRG and CHR areas with `image`.
    void expect_dump(const std::vector<uint8_t> &image, int prg_size, int chr_size)
    {
        const QString path = dir.filePath("dump.nes");
        if (!run_job(Dump, path, prg_size, chr_size, 0))
            return;
        const std::vector<uint8_t> dumped = read_bytes(path.toStdString());
        ASSERT_EQ(dumped.size(), image.size());
        const uint8_t *want = image.data() + kInesHeaderSize;
        const uint8_t *got = dumped.data() + kInesHeaderSize;
        EXPECT_EQ(first_difference(want, got, size_t(prg_size), kPrgStamp), "");
        EXPECT_EQ(first_difference(want + prg_size, got + prg_size, size_t(chr_size), kChrStamp), "");
    }

    ScriptHeader header;
    QTemporaryDir dir;
};

TEST_P(MapperScript, DumpsEverySizeMovesSaveRamAndFlashes)
{
    // Every PRG size with the first CHR size, every CHR size with the first
    // PRG size: each bank register is swept without the whole cross product.
    std::vector<std::pair<int, int>> sizes;
    for (const int prg : header.prg_sizes)
        sizes.emplace_back(prg, header.chr_sizes.front());
    for (const int chr : header.chr_sizes) {
        if (chr != header.chr_sizes.front())
            sizes.emplace_back(header.prg_sizes.front(), chr);
    }
    for (const auto &[prg, chr] : sizes) {
        SCOPED_TRACE("dump of PRG " + std::to_string(prg / 1024) + "K, CHR " + std::to_string(chr / 1024) +
                     "K");
        const TestImageLayout layout = image_layout(prg, chr);
        const std::vector<uint8_t> image = make_test_image(layout);
        ReaderOnDrive reader(image, {});
        if (reader.ready())
            expect_dump(image, prg, chr);
    }

    // Read RAM, change every byte, Write RAM, Read RAM again: the chip must
    // hold the new file in its own order, so banks cannot be swapped or
    // folded onto one another.
    for (const int ram : header.save_sizes) {
        SCOPED_TRACE("save RAM of " + std::to_string(ram / 1024) + "K");
        TestImageLayout layout = image_layout(header.prg_sizes.back(), header.chr_sizes.front());
        layout.battery = true;
        layout.prg_ram_size = uint32_t(ram);
        ReaderOnDrive reader(make_test_image(layout), {});
        if (!reader.ready())
            continue;
        const QString path = dir.filePath("save.sav");
        if (!run_job(ReadRam, path, 0, 0, ram))
            continue;
        std::vector<uint8_t> save = read_bytes(path.toStdString());
        // A save kept outside the RAM at $6000 (a serial EEPROM, a chip's own
        // RAM) may make a smaller file; it is checked by reading it back.
        ASSERT_LE(save.size(), size_t(ram));
        ASSERT_FALSE(save.empty());
        for (size_t i = 0; i < save.size(); ++i)
            save[i] = uint8_t(save[i] ^ (0x80 | (i >> 10)) ^ (i & 0x7F));
        write_bytes(path.toStdString(), save);
        if (!run_job(WriteRam, path, 0, 0, ram))
            continue;
        const std::vector<uint8_t> &chip = reader.cartridge().prg_ram().data();
        // A board whose RAM is smaller than the panel's size keeps the file's first bytes.
        size_t kept = std::min(save.size(), size_t(reader.cartridge().prg_ram_reach()));
        if (save.size() == chip.size())
            EXPECT_EQ(first_difference(save.data(), chip.data(), kept, 0), "");
        else
            kept = save.size();
        const QString again = dir.filePath("again.sav");
        if (!run_job(ReadRam, again, 0, 0, ram))
            continue;
        const std::vector<uint8_t> read_back = read_bytes(again.toStdString());
        ASSERT_EQ(read_back.size(), save.size());
        EXPECT_EQ(first_difference(save.data(), read_back.data(), kept, 0), "");
    }

    // A flash cartridge with the largest chips: erase, program another
    // image, and dump it back.
    if (header.flash) {
        const int prg = header.prg_sizes.back();
        const int chr = header.chr_sizes.back();
        SCOPED_TRACE("flash of PRG " + std::to_string(prg / 1024) + "K, CHR " + std::to_string(chr / 1024) +
                     "K");
        CartridgeOptions flash;
        flash.flash = true;
        flash.erase_ms = 10;
        ReaderOnDrive reader(make_test_image(image_layout(prg, chr)), flash);
        TestImageLayout other = image_layout(prg, chr);
        other.seed = 99;
        const std::vector<uint8_t> image = make_test_image(other);
        const QString path = dir.filePath("flash.nes");
        write_bytes(path.toStdString(), image);
        if (reader.ready() && run_job(Flash, path, prg, chr, 0)) {
            const uint8_t *want = image.data() + kInesHeaderSize;
            EXPECT_EQ(first_difference(want, reader.cartridge().prg().data().data(), size_t(prg), kPrgStamp),
                      "");
            if (chr != 0) {
                const uint8_t *chip = reader.cartridge().chr().data().data();
                EXPECT_EQ(first_difference(want + prg, chip, size_t(chr), kChrStamp), "");
            }
            expect_dump(image, prg, chr);
        }
    }
}

// The chips' ID comes before the erase: a mask-ROM cartridge is refused
// as it is, whatever board it is.
TEST_P(MapperScript, RefusesToFlashAMaskRomCartridge)
{
    if (!header.flash)
        return;
    const int prg = header.prg_sizes.back();
    const int chr = header.chr_sizes.back();
    const std::vector<uint8_t> image = make_test_image(image_layout(prg, chr));
    ReaderOnDrive reader(image, {});
    if (!reader.ready())
        return;
    TestImageLayout other = image_layout(prg, chr);
    other.seed = 99;
    const QString path = dir.filePath("flash.nes");
    write_bytes(path.toStdString(), make_test_image(other));
    QStringList log;
    EXPECT_FALSE(run_script_job_logged(QString::fromStdString(GetParam().path), header.mapper, Flash, path,
                                       prg, chr, 0, log));
    EXPECT_TRUE(
        log.contains("The PRG chip does not answer as a flash chip: this cartridge is not rewritable (a "
                     "mask ROM), no cartridge is in the slot, or its flash takes commands only at $5555 "
                     "and $2AAA (SST39SF parts), which this board's mapper script does not send. Nothing "
                     "was erased."))
        << log.join('\n').toStdString();
    EXPECT_FALSE(log.contains("Start erase PRG..."));
    EXPECT_EQ(first_difference(image.data() + kInesHeaderSize, reader.cartridge().prg().data().data(),
                               size_t(prg), kPrgStamp),
              "");
}

TEST_P(MapperScript, RefusesToDumpWhenNoRomByteKeepsABankNumber)
{
    // A PRG of zero bytes: every latch write would read as bank 0, so a
    // script that must select banks stops with its reason instead of saving
    // copies of one bank; one that selects none dumps the image exactly, or,
    // where the PRG of zeros is larger than the smallest chip, fails as read
    // larger than the cartridge, since it repeats like a smaller chip would.
    TestImageLayout layout = image_layout(header.prg_sizes.back(), header.chr_sizes.back());
    layout.blank_prg = true;
    const std::vector<uint8_t> image = make_test_image(layout);
    ReaderOnDrive reader(image, {});
    if (!reader.ready() || !reader.cartridge().has_bus_conflicts())
        return;
    const QString path = dir.filePath("dump.nes");
    QStringList log;
    if (run_script_job_logged(QString::fromStdString(GetParam().path), header.mapper, Dump, path,
                              int(layout.prg_size), int(layout.chr_size), 0, log)) {
        const std::vector<uint8_t> dumped = read_bytes(path.toStdString());
        ASSERT_EQ(dumped.size(), image.size());
        EXPECT_TRUE(
            std::equal(image.begin() + kInesHeaderSize, image.end(), dumped.begin() + kInesHeaderSize))
            << "a dump reported good differs from the cartridge";
        return;
    }
    const QString text = log.join('\n');
    EXPECT_TRUE(text.contains("no ROM byte in") ||
                text.contains("The PRG area was read larger than the cartridge"))
        << text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// A cartridge larger than the size chosen: each listed size is dumped from
// a cartridge of the next listed size, so every bank register reaches the
// bank past the size read, and every size but the largest is probed.
TEST_P(MapperScript, RefusesASizeSmallerThanTheCartridgeNamingItsSize)
{
    for (const bool prg : {true, false}) {
        const std::vector<int> &sizes = prg ? header.prg_sizes : header.chr_sizes;
        for (size_t i = 0; i + 1 < sizes.size(); ++i) {
            // Sunsoft-4's dumps of up to 128 KiB select the internal ROM with
            // the bit that a 256 KiB board takes for A17.
            const bool unprobed = header.mapper == 68 && prg && sizes[i] == 0x20000;
            if (sizes[i] == 0 || unprobed)
                continue;
            const int cartridge = sizes[i + 1];
            const int prg_size = prg ? cartridge : header.prg_sizes.front();
            const int chr_size = prg ? header.chr_sizes.back() : cartridge;
            const std::string area = prg ? "PRG" : "CHR";
            SCOPED_TRACE(area + " " + std::to_string(sizes[i] / 1024) + "K of a " +
                         std::to_string(cartridge / 1024) + "K cartridge");
            ReaderOnDrive reader(make_test_image(image_layout(prg_size, chr_size)), {});
            if (!reader.ready())
                continue;
            const QString path = dir.filePath("dump.nes");
            QFile::remove(path);
            QStringList log;
            EXPECT_FALSE(run_script_job_logged(QString::fromStdString(GetParam().path), header.mapper, Dump,
                                               path, prg ? sizes[i] : prg_size, prg ? chr_size : sizes[i], 0,
                                               log));
            const std::string choose = "choose " + area + " " + std::to_string(cartridge / 1024) + "K";
            EXPECT_NE(log.join('\n').toStdString().find(choose), std::string::npos)
                << log.join('\n').toStdString();
            EXPECT_FALSE(QFile::exists(path));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, MapperScript,
                         ::testing::ValuesIn(find_mapper_scripts(KESTRA3_MAPPER_SOURCE_DIR)),
                         [](const ::testing::TestParamInfo<MapperScriptFile> &info) {
                             return "mapper_" + std::to_string(info.param.mapper);
                         });

} // namespace
