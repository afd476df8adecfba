// Scripts on boards wired as particular releases are, where the wiring
// shows in no header field: the CNROM security diodes and chip selects
// (diodes win their conflict), the Aladdin Deck Enhancer's swapped block
// bits, and an SXROM whose RAM banks agree in pairs. The dump must be the
// release's image, or the save its RAM, and the log must say what was
// assumed.
#include "crc_forge.h"
#include "file_bytes.h"
#include "reader_on_drive.h"
#include "script_job.h"
#include "test_image.h"

#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr uint32_t K = 1024;

class ReleaseWiring : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    /// Runs the job on `image` wired as `wiring`; false when it failed.
    bool run(const std::vector<uint8_t> &image, const BoardWiring &wiring, int mapper, int operation,
             int prg_size, int chr_size, int ram_size)
    {
        CartridgeOptions options;
        options.wiring = wiring;
        reader.emplace(image, options);
        if (!reader->ready())
            return false;
        log.clear();
        return run_script_job_logged(QStringLiteral(KESTRA3_MAPPER_SOURCE_DIR "/%1.nut").arg(mapper), mapper,
                                     operation, path(), prg_size, chr_size, ram_size, log);
    }

    QString path() const { return dir.filePath("out.bin"); }

    /// The dumped PRG and CHR, without the header.
    std::vector<uint8_t> dumped_body() const
    {
        std::vector<uint8_t> dump = read_bytes(path().toStdString());
        dump.erase(dump.begin(), dump.begin() + long(std::min(dump.size(), kInesHeaderSize)));
        return dump;
    }

    static std::vector<uint8_t> body(const std::vector<uint8_t> &image)
    {
        return std::vector<uint8_t>(image.begin() + long(kInesHeaderSize), image.end());
    }

    bool logged(const char *text) const { return log.join('\n').contains(QString::fromUtf8(text)); }
    std::string log_text() const { return log.join('\n').toStdString(); }

    QTemporaryDir dir;
    std::optional<ReaderOnDrive> reader;
    QStringList log;
};

BoardWiring diodes(uint8_t blocking)
{
    BoardWiring wiring;
    wiring.diodes = SecurityDiodes{0x30, blocking, false};
    return wiring;
}

TEST_F(ReleaseWiring, ProtectedCnromDumpsWithTheReleasesOwnLatchValue)
{
    // Each release's chip select (submapper 4-7) and diodes (bits 5-4 of
    // its value), with its PRG's checksum or a PRG the script cannot name.
    // The value the script must settle on is the game's with bits 2-3 and
    // 6-7 clear (Bird Week writes $0F).
    const struct {
        const char *release;
        int submapper;
        uint8_t blocking;
        uint32_t prg_kib;
        uint32_t prg_crc; ///< 0: an unknown PRG
        const char *named;
        const char *settled;
    } releases[] = {
        {"Spy vs. Spy", 5, 0x20, 32, 0xB36457C7, "The PRG is Spy vs. Spy's", "latch at $21"},
        {"Bird Week", 7, 0x00, 16, 0x2A629F7D, "The PRG is Bird Week's", "latch at $03"},
        {"Spy vs. Spy, unknown PRG", 5, 0x20, 32, 0, "", "latch at $21"},
        {"Bird Week, unknown PRG", 7, 0x00, 16, 0, "", "latch at $03"},
        {"B-Wings, unknown PRG", 7, 0x30, 32, 0, "", "latch at $33"},
        {"Mighty Bomb Jack, unknown PRG", 5, 0x10, 32, 0, "", "latch at $11"},
        {"Seicross, unknown PRG", 4, 0x20, 32, 0, "", "latch at $20"},
    };
    for (const auto &release : releases) {
        SCOPED_TRACE(release.release);
        TestImageLayout layout;
        layout.mapper = 185;
        layout.submapper = release.submapper;
        layout.prg_size = release.prg_kib * K;
        std::vector<uint8_t> image = make_test_image(layout);
        if (release.prg_crc != 0)
            forge_crc32(image.data() + kInesHeaderSize, layout.prg_size, layout.prg_size - 4,
                        release.prg_crc);
        if (!run(image, diodes(release.blocking), 185, Dump, int(layout.prg_size), 0x2000, 0)) {
            ADD_FAILURE() << log_text();
            continue;
        }
        EXPECT_TRUE(dumped_body() == body(image)) << "the CHR of another diode setting was saved";
        EXPECT_TRUE(logged(release.named)) << log_text();
        EXPECT_TRUE(logged(release.settled)) << log_text();
    }
}

TEST_F(ReleaseWiring, CnromDumpsTheBanksThatAnswerThroughItsDiodes)
{
    BoardWiring banks_2_3;
    banks_2_3.chr_a14_select = true;
    const struct {
        const char *board;
        BoardWiring wiring;
        uint32_t chr_kib;
        const char *said;
    } boards[] = {
        {"diodes for bits 5-4 = 01", diodes(0x10), 32,
         "banks 0, 1, 2, 3 (the first that answer), with latch bits 5-4 at 01"},
        {"a 16 KiB chip at banks 2-3", banks_2_3, 16,
         "banks 2, 3 (the first that answer), with latch bits 5-4 at 00"},
    };
    for (const auto &board : boards) {
        SCOPED_TRACE(board.board);
        TestImageLayout layout;
        layout.mapper = 3;
        layout.chr_size = board.chr_kib * K;
        const std::vector<uint8_t> image = make_test_image(layout);
        if (!run(image, board.wiring, 3, Dump, 0x8000, int(layout.chr_size), 0)) {
            ADD_FAILURE() << log_text();
            continue;
        }
        EXPECT_TRUE(dumped_body() == body(image)) << "open bus or aliased CHR was saved";
        EXPECT_TRUE(logged(board.said)) << log_text();
    }
}

TEST_F(ReleaseWiring, Bf9096DumpsInTheReleasesBlockOrderOnEitherWiring)
{
    // Quattro Adventure was sold on Camerica's board and for the Aladdin
    // Deck Enhancer (submapper 1), with the same chip.
    const struct {
        int submapper;
        uint32_t prg_crc;
        const char *said;
        bool image_order;
    } cases[] = {
        {0, 0xB89888C9, "Camerica BF9096 wiring: the PRG is Quattro Adventure's", true},
        {1, 0xB89888C9, "Aladdin Deck Enhancer wiring (block bits swapped)", true},
        {1, 0, "Camerica BF9096 wiring assumed", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("submapper " + std::to_string(c.submapper) + (c.prg_crc ? ", Quattro Adventure" : ""));
        TestImageLayout layout;
        layout.mapper = 232;
        layout.submapper = c.submapper;
        layout.nes2 = true;
        layout.prg_size = 256 * K;
        layout.chr_size = 0;
        std::vector<uint8_t> image = make_test_image(layout);
        if (c.prg_crc != 0)
            forge_crc32(image.data() + kInesHeaderSize, layout.prg_size, layout.prg_size - 4, c.prg_crc);
        if (!run(image, {}, 232, Dump, int(layout.prg_size), 0, 0)) {
            ADD_FAILURE() << log_text();
            continue;
        }
        EXPECT_EQ(dumped_body() == body(image), c.image_order);
        EXPECT_TRUE(logged(c.said)) << log_text();
    }
}

TEST_F(ReleaseWiring, SxromWhoseBanksAgreeInPairsIsNotTakenForSorom)
{
    // Banks 0 = 1 and 2 = 3, 0 != 2: bit 2 of CHR bank 0 changes nothing a
    // read can see, as on SOROM.
    std::vector<uint8_t> ram(32 * K);
    for (size_t i = 0; i < ram.size(); ++i)
        ram[i] = uint8_t((i % 0x2000) * 7 + ((i % 0x2000) >> 9) + (i >= 0x4000 ? 0x55 : 0x00));
    const struct {
        const char *board;
        uint32_t prg_kib;
        int ram_size;
        bool saved;
        const char *said;
    } cases[] = {
        {"256 KiB PRG, 32K", 256, 32 * K, true, "the panel's 32K reads it as SXROM"},
        {"512 KiB PRG, 32K", 512, 32 * K, true, ""},
        {"512 KiB PRG, 8K", 512, 8 * K, false, "This SXROM board keeps 32 KiB of save RAM: choose 32K"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.board);
        TestImageLayout layout;
        layout.mapper = 1;
        layout.prg_size = c.prg_kib * K;
        layout.chr_size = 0;
        layout.battery = true;
        layout.ram_sizes = RamSizes{0, 32 * K};
        const std::vector<uint8_t> image = make_test_image(layout);
        CartridgeOptions options;
        reader.emplace(image, options);
        ASSERT_TRUE(reader->ready());
        ASSERT_TRUE(reader->cartridge().load_save_data(ram));
        log.clear();
        const bool done = run_script_job_logged(QStringLiteral(KESTRA3_MAPPER_SOURCE_DIR "/1.nut"), 1,
                                                ReadRam, path(), 0, 0, c.ram_size, log);
        EXPECT_EQ(done, c.saved) << log_text();
        if (done) {
            EXPECT_TRUE(read_bytes(path().toStdString()) == ram) << "the four banks in order";
        }
        EXPECT_TRUE(logged(c.said)) << log_text();
    }
}

} // namespace
