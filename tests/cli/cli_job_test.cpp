// The client run in-process against the in-process virtual reader, with the
// mapper scripts shipped beside the test executable.
#include "cartridge.h"
#include "cli.h"
#include "command_set.h"
#include "crc_forge.h"
#include "exit_status.h"
#include "file_bytes.h"
#include "in_process_drive.h"
#include "interrupts.h"
#include "no_drives.h"
#include "qstring_print.h"
#include "reader_on_drive.h"
#include "sha1.h"
#include "test_image.h"
#include "virtual_device.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Two cartridges of the shipped catalogue, by the checksum of their $E000 window.
constexpr uint32_t kTenYardFight = 0x0E4C4B38;  // NROM, 16K + 8K, horizontal, no save
constexpr uint32_t kAResshaDeIkou = 0xB5DB1447; // MMC1, 128K + 16K, mapper-switched, SRAM 8KB
// The checksums of 10-Yard Fight's whole PRG and CHR, as the catalogue gives them.
constexpr uint32_t kTenYardFightPrg = 0xB7E8DECA;
constexpr uint32_t kTenYardFightChr = 0x9C124A53;

const QStringList kTenYardFightReport = {
    "",
    "--Cartridge information--",
    "Title: 10-Yard Fight (Japan) (Rev 1)",
    QString::fromUtf8("Description: １０ヤードファイト [V1.1]"),
    QString::fromUtf8("Publisher: アイレム"),
    "Year: 1985/8/30",
    "PRG Size: 16KB",
    "CHR Size: 8KB",
};

/// A test image whose $E000 window carries the given catalogue checksum.
/// window_offset is where the window lies in PRG at power-on.
std::vector<uint8_t> catalogued_image(TestImageLayout layout, uint32_t window_offset, uint32_t id_crc)
{
    std::vector<uint8_t> image = make_test_image(layout);
    forge_crc32(image.data() + 16 + window_offset, 0x2000, 0x100, id_crc);
    return image;
}

std::vector<uint8_t> slice(const std::vector<uint8_t> &bytes, size_t from, size_t length)
{
    return {bytes.begin() + from, bytes.begin() + from + length};
}

class CliJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Each run starts as a fresh program would: no device found yet.
        access_table = AccessTable{};
        use_ = std::make_unique<ScopedDriveBackend>(no_drives_);
    }

    void insert(const std::vector<uint8_t> &image, const CartridgeOptions &options = {},
                DeviceOptions device_options = {})
    {
        use_.reset();
        reader_.emplace(image, options, std::move(device_options));
        ASSERT_TRUE(reader_->ready());
    }

    int run(const QStringList &args, const CliContext &context = {})
    {
        out_.clear();
        err_.clear();
        QTextStream out(&out_);
        QTextStream err(&err_);
        return run_cli(args, out, err, context);
    }

    QStringList out_lines() const
    {
        QStringList lines = out_.split('\n');
        lines.removeLast();
        return lines;
    }

    QString path(const QString &name) const { return dir_.filePath(name); }
    /// The same as a path for file_bytes.h.
    std::string file(const QString &name) const { return path(name).toStdString(); }

    /// The names in the temporary directory, hidden ones included.
    QStringList dir_entries() const
    {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir dir_;
    NoDrives no_drives_;
    std::optional<ReaderOnDrive> reader_;
    std::unique_ptr<ScopedDriveBackend> use_;
    QString out_;
    QString err_;
};

TEST_F(CliJobTest, InfoPrintsTheWindowsReportAndTheParametersADumpWouldUse)
{
    TestImageLayout layout;
    layout.prg_size = 0x4000;
    insert(catalogued_image(layout, 0x2000, kTenYardFight));
    EXPECT_EQ(run({"info"}), 0);
    EXPECT_EQ(out_lines(),
              kTenYardFightReport + QStringList{"Parameters: --mapper 0 --mirroring HORIZONTAL --prg 16K "
                                                "--chr 8K --ram NONE"});
    EXPECT_TRUE(err_.isEmpty());

    insert(make_test_image({}));
    EXPECT_EQ(run({"info"}), 1);
    ASSERT_EQ(out_lines().size(), 3);
    EXPECT_EQ(out_lines()[0], "Cartridge information is not in built-in database.");
}

TEST_F(CliJobTest, WithoutADeviceEveryCommandSaysSoAndFails)
{
    ASSERT_TRUE(write_bytes(file("in.sav"), std::vector<uint8_t>(0x2000, 1)));
    for (const QStringList &args : {QStringList{"info"}, QStringList{"dump", path("out.nes")},
                                    QStringList{"write-ram", path("in.sav"), "--ram", "8K"}}) {
        EXPECT_EQ(run(args), 1) << args.join(' ').toStdString();
        EXPECT_EQ(out_lines(), QStringList{"Can not open ZA Dedava."}) << args.join(' ').toStdString();
    }
    EXPECT_EQ(dir_entries(), QStringList{"in.sav"});
}

TEST_F(CliJobTest, DumpTakesTheCatalogueParametersUnlessOptionsAreGiven)
{
    TestImageLayout layout;
    layout.prg_size = 0x4000;
    layout.chr_size = 0x2000;
    const std::vector<uint8_t> image = catalogued_image(layout, 0x2000, kTenYardFight);
    insert(image);

    ASSERT_EQ(run({"dump", path("fight.nes")}), 0) << err_.toStdString();
    const QStringList lines = out_lines();
    EXPECT_EQ(lines.mid(0, kTenYardFightReport.size()), kTenYardFightReport);
    EXPECT_EQ(lines.mid(kTenYardFightReport.size(), 6),
              (QStringList{"Reading data from ROM to file:", path("fight.nes"), "Start dump PRG...",
                           "Dump PRG finish.", "Start dump CHR...", "Dump CHR finish."}));
    EXPECT_TRUE(lines.value(lines.size() - 7).startsWith("PRG CRC: 0x"));
    EXPECT_EQ(lines.last(), ">Success!");
    const std::vector<uint8_t> dumped = read_bytes(file("fight.nes"));
    // NES 2.0: mapper 0, horizontal from the catalogue, no save, NTSC (a Japanese release).
    EXPECT_EQ(slice(dumped, 0, 16),
              (std::vector<uint8_t>{'N', 'E', 'S', 0x1A, 1, 1, 0x00, 0x08, 0, 0, 0x07, 0, 0, 0, 0, 0}));
    EXPECT_EQ(slice(dumped, 16, dumped.size() - 16), slice(image, 16, image.size() - 16));
    // The image's checksums are not the release's, so its header values are the panel's.
    EXPECT_TRUE(lines.contains(
        "NES 2.0 header: mapper 0, submapper 0 (none told), PRG 16K, CHR 8K, CHR RAM 0K (CHR ROM); mirroring "
        "HORIZONTAL (panel), battery save 0 bytes (panel), work RAM 8192 bytes (assumed), timing NTSC "
        "(unknown "
        "region)"))
        << lines.join('\n').toStdString();

    ASSERT_EQ(run({"dump", path("fight.nes"), "--header", "ines", "-q"}), 0);
    EXPECT_EQ(slice(read_bytes(file("fight.nes")), 0, 16),
              (std::vector<uint8_t>{'N', 'E', 'S', 0x1A, 1, 1, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Options replace what the catalogue said: a 32 KiB cartridge whose
    // $C000-$FFFF is the release's 16 KiB is identified as that release.
    std::vector<uint8_t> wide = slice(image, 0, 16);
    wide[4] = 2;
    for (size_t i = 16; i < 16 + 0x4000; ++i)
        wide.push_back(uint8_t(~image[i]));
    wide.insert(wide.end(), image.begin() + 16, image.end());
    insert(wide);
    ASSERT_EQ(
        run({"dump", path("fight.nes"), "--prg", "32K", "--mirroring", "vertical", "--ram", "8192", "-q"}),
        0);
    EXPECT_TRUE(out_.isEmpty());
    const std::vector<uint8_t> again = read_bytes(file("fight.nes"));
    ASSERT_EQ(again.size(), 16u + 0x8000 + 0x2000);
    EXPECT_EQ(again[4], 2);
    EXPECT_EQ(again[6], 0x03) << "vertical mirroring and battery";
    EXPECT_EQ(slice(again, 16, again.size() - 16), slice(wide, 16, wide.size() - 16));
    EXPECT_EQ(dir_entries(), QStringList{"fight.nes"}) << "no temporary file is left behind";
}

// A size other than the cartridge's saves nothing and names the size to
// choose: a smaller one leaves part of the cartridge out, a larger one reads
// it twice over.
TEST_F(CliJobTest, ADumpOfAnotherSizeThanTheCartridgeNamesTheSizeToChoose)
{
    TestImageLayout unrom;
    unrom.mapper = 2;
    unrom.prg_size = 0x20000;
    TestImageLayout cnrom;
    cnrom.mapper = 3;
    cnrom.prg_size = 0x8000;
    cnrom.chr_size = 0x8000;
    const QString smaller_prg =
        "The mapper script stopped: the cartridge holds more than the 64K of PRG read: "
        "choose PRG 128K and dump again. Nothing was saved";
    const QString smaller_chr =
        "The mapper script stopped: the cartridge holds more than the 16K of CHR read: "
        "choose CHR 32K and dump again. Nothing was saved";
    const QRegularExpression larger_prg(
        "^The PRG area was read larger than the cartridge: its 256 KB repeat 128 KB, CRC 0x[0-9a-f]{8}\\. "
        "Choose PRG 128K and dump again\\. Nothing was saved\\.$");
    const QRegularExpression larger_chr(
        "^The CHR area was read larger than the cartridge: its 64 KB repeat 32 KB, CRC 0x[0-9a-f]{8}\\. "
        "Choose CHR 32K and dump again\\. Nothing was saved\\.$");
    const struct {
        const char *what;
        TestImageLayout cartridge;
        QStringList sizes;
        int status;
        QRegularExpression line; ///< the line before the result line of a failure
    } rows[] = {
        {"PRG smaller",
         unrom,
         {"--prg", "64K", "--chr", "8K"},
         kExitFailed,
         QRegularExpression("^" + QRegularExpression::escape(smaller_prg) + "$")},
        {"PRG of the cartridge", unrom, {"--prg", "128K", "--chr", "8K"}, kExitSuccess, {}},
        {"PRG larger", unrom, {"--prg", "256K", "--chr", "8K"}, kExitFailed, larger_prg},
        {"CHR smaller",
         cnrom,
         {"--prg", "32K", "--chr", "16K"},
         kExitFailed,
         QRegularExpression("^" + QRegularExpression::escape(smaller_chr) + "$")},
        {"CHR of the cartridge", cnrom, {"--prg", "32K", "--chr", "32K"}, kExitSuccess, {}},
        {"CHR larger", cnrom, {"--prg", "32K", "--chr", "64K"}, kExitFailed, larger_chr},
    };
    const std::vector<uint8_t> old_file{'o', 'l', 'd'};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<uint8_t> image = make_test_image(row.cartridge);
        insert(image);
        ASSERT_TRUE(write_bytes(file("out.nes"), old_file));
        const QStringList args =
            QStringList{"dump", path("out.nes"), "--mapper", QString::number(row.cartridge.mapper)} +
            row.sizes;
        EXPECT_EQ(run(args), row.status) << out_.toStdString();
        const QStringList lines = out_lines();
        const std::vector<uint8_t> kept = read_bytes(file("out.nes"));
        if (row.status == kExitFailed) {
            ASSERT_GE(lines.size(), 2);
            EXPECT_TRUE(row.line.match(lines[lines.size() - 2]).hasMatch()) << lines.join('\n').toStdString();
            EXPECT_EQ(lines.last(), ">Operation failure.");
            EXPECT_EQ(kept, old_file);
        } else {
            EXPECT_EQ(lines.last(), ">Success!");
            EXPECT_EQ(slice(kept, 16, kept.size() - 16), slice(image, 16, image.size() - 16));
        }
        EXPECT_EQ(dir_entries(), QStringList{"out.nes"});
    }
}

std::string hex_sha1(const uint8_t *data, size_t size)
{
    const Sha1Digest digest = sha1(data, size);
    return QByteArray(reinterpret_cast<const char *>(digest.data()), int(digest.size()))
        .toHex()
        .toStdString();
}

TEST_F(CliJobTest, DumpReportIsAJsonRecordOfTheDumpAndHowItWasProven)
{
    TestImageLayout layout;
    layout.prg_size = 0x4000;
    layout.chr_size = 0x2000;
    std::vector<uint8_t> catalogued = catalogued_image(layout, 0x2000, kTenYardFight);
    forge_crc32(catalogued.data() + 16, 0x4000, 0x10, kTenYardFightPrg);
    forge_crc32(catalogued.data() + 16 + 0x4000, 0x2000, 0x10, kTenYardFightChr);
    const QStringList unknown_options{"--mapper", "0", "--prg", "32K", "--chr", "8K"};
    const struct {
        const char *what;
        std::vector<uint8_t> cartridge;
        QStringList options;
        int reads;
        const char *verified_by;
    } cases[] = {
        {"catalogued", catalogued, {}, 1, "catalogued known-good dump"},
        {"unknown", make_test_image({}), unknown_options, 2, "two reads agree"},
        {"unknown, single read", make_test_image({}), unknown_options + QStringList{"--single-read"}, 1,
         "none"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        insert(c.cartridge);
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        ASSERT_EQ(run(QStringList{"dump", path("out.nes"), "--report", path("out.json")} + c.options), 0)
            << out_.toStdString();
        EXPECT_EQ(out_lines().filter("again...").size(), c.reads == 2 ? 2 : 0);
        EXPECT_EQ(out_lines().contains("The PRG and CHR match a catalogued known-good dump, so the cartridge "
                                       "was read once."),
                  c.reads == 1 && c.options.isEmpty());
        const std::vector<uint8_t> image = read_bytes(file("out.nes"));
        const std::vector<uint8_t> json = read_bytes(file("out.json"));
        QJsonParseError error;
        const QJsonObject record =
            QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(json.data()), int(json.size())),
                                    &error)
                .object();
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        EXPECT_TRUE(record["program"].toString().endsWith(QCoreApplication::applicationVersion()));
        const QDateTime when = QDateTime::fromString(record["date"].toString(), Qt::ISODate);
        EXPECT_TRUE(when >= before && when <= QDateTime::currentDateTimeUtc())
            << record["date"].toString().toStdString();
        EXPECT_EQ(record["reads"].toInt(), c.reads);
        EXPECT_EQ(record["verified_by"].toString(), c.verified_by);
        const QJsonObject header = record["header"].toObject();
        EXPECT_EQ(header["format"].toString(), "NES 2.0");
        EXPECT_EQ(QByteArray::fromHex(header["bytes"].toString().toLatin1()),
                  QByteArray(reinterpret_cast<const char *>(image.data()), 16));
        const uint32_t prg_size = image[4] * 0x4000u;
        const uint32_t chr_size = image[5] * 0x2000u;
        const struct {
            const char *area;
            size_t offset;
            uint32_t size;
        } areas[] = {
            {"prg", 16, prg_size}, {"chr", 16 + prg_size, chr_size}, {"rom", 16, prg_size + chr_size}};
        for (const auto &area : areas) {
            const QJsonObject hashes = record[area.area].toObject();
            EXPECT_EQ(hashes["size"].toInt(), int(area.size)) << area.area;
            EXPECT_EQ(hashes["crc32"].toString().toUInt(nullptr, 16),
                      crc32(image.data() + area.offset, area.size))
                << area.area;
            EXPECT_EQ(hashes["sha1"].toString().toStdString(),
                      hex_sha1(image.data() + area.offset, area.size))
                << area.area;
        }
        const QJsonObject board = record["board"].toObject();
        EXPECT_EQ(board["mapper"].toInt(), 0);
        if (c.options.isEmpty()) {
            EXPECT_EQ(record["release"].toString(),
                      QString::fromUtf8("１０ヤードファイト [V1.1] (アイレム, 1985/8/30)"));
            EXPECT_EQ(board["mirroring"].toString(), "horizontal");
        } else {
            EXPECT_TRUE(record["release"].isNull());
        }
    }
    EXPECT_EQ(dir_entries(), (QStringList{"out.json", "out.nes"})) << "no temporary file is left behind";

    // Where the report cannot go, the cartridge is not read and nothing is written.
    const std::vector<uint8_t> earlier = read_bytes(file("out.nes"));
    for (const QString &report : {path("out.nes"), path("nowhere/out.json"), path("")}) {
        EXPECT_EQ(run(QStringList{"dump", path("out.nes"), "--report", report} + unknown_options), 2)
            << report.toStdString();
        EXPECT_TRUE(out_.isEmpty());
        EXPECT_EQ(err_.count('\n'), 1) << err_.toStdString();
        EXPECT_EQ(read_bytes(file("out.nes")), earlier);
    }
    EXPECT_EQ(dir_entries(), (QStringList{"out.json", "out.nes"}));
}

TEST_F(CliJobTest, SaveRamRoundTripWithTheCataloguesRamSize)
{
    TestImageLayout layout;
    layout.mapper = 1;
    layout.prg_size = 0x20000;
    layout.chr_size = 0x4000;
    layout.battery = true;
    insert(catalogued_image(layout, 0x1E000, kAResshaDeIkou));

    std::vector<uint8_t> save(0x2000);
    for (size_t i = 0; i < save.size(); ++i)
        save[i] = uint8_t(i * 7 + 3);
    ASSERT_TRUE(write_bytes(file("in.sav"), save));
    ASSERT_EQ(run({"backups"}), 0);
    const QStringList backups_before = out_lines();
    ASSERT_EQ(run({"write-ram", path("in.sav")}), 0) << out_.toStdString();
    const QStringList written = out_lines();
    ASSERT_GE(written.size(), 5);
    EXPECT_EQ(written.mid(written.size() - 5),
              (QStringList{"Start write SRAM...", "SRAM write finish.", "Verify SRAM...", "Verify finish.",
                           ">Success!"}));
    // The command line asks nothing, but keeps the old save all the same.
    ASSERT_EQ(run({"backups"}), 0);
    const QStringList backups = out_lines();
    ASSERT_FALSE(backups.isEmpty());
    EXPECT_NE(backups, backups_before);
    EXPECT_TRUE(written.contains("The cartridge's old save was kept in " + backups.last()));

    ASSERT_EQ(run({"read-ram", path("out.sav")}), 0) << out_.toStdString();
    EXPECT_EQ(out_lines().mid(out_lines().size() - 7),
              (QStringList{"Reading save to file:", path("out.sav"), "Start read SRAM...",
                           "SRAM read finish.", "Read SRAM again...", "The two reads agree.", ">Success!"}));
    EXPECT_EQ(read_bytes(file("out.sav")), save);
}

TEST_F(CliJobTest, DumpReadsTwiceUnlessToldOtherwiseAndNoJobRunsOnAnUnstableOrBlankCartridge)
{
    const std::vector<uint8_t> image = make_test_image({});
    insert(image);
    const QStringList dump{"dump", path("out.nes"), "--mapper", "0", "--prg", "32K", "--chr", "8K"};
    ASSERT_EQ(run(dump), 0) << out_.toStdString();
    EXPECT_EQ(out_lines().filter("again...").size(), 2);
    EXPECT_TRUE(out_lines().contains("The two reads agree."));
    ASSERT_EQ(run(dump + QStringList{"--single-read"}), 0) << out_.toStdString();
    EXPECT_TRUE(out_lines().filter("again...").isEmpty());
    EXPECT_EQ(slice(read_bytes(file("out.nes")), 16, image.size() - 16), slice(image, 16, image.size() - 16));

    DeviceOptions unstable;
    unstable.unstable = true;
    insert(image, {}, unstable);
    const std::vector<uint8_t> earlier = read_bytes(file("out.nes"));
    const std::vector<uint8_t> save(0x2000, 0x3C);
    ASSERT_TRUE(write_bytes(file("game.sav"), save));
    const QStringList read_ram{"read-ram", path("game.sav"), "--mapper", "0", "--ram", "8K"};
    const QStringList write_ram{"write-ram", path("game.sav"), "--mapper", "0", "--ram", "8K"};
    const QStringList unstable_line{"The cassette is unstable, try to re-plug."};
    const QStringList blank_lines{"Find black Cartridge.",
                                  "Also maybe it's broken or not insert a cartrigde."};
    const struct {
        const char *what;
        std::vector<uint8_t> cartridge;
        DeviceOptions device;
        QStringList args;
        QStringList lines;
    } refusals[] = {
        {"unstable dump", image, unstable, dump, unstable_line},
        {"unstable single-read dump", image, unstable, dump + QStringList{"--single-read"}, unstable_line},
        {"unstable save read", image, unstable, read_ram, unstable_line},
        {"unstable save write", image, unstable, write_ram, unstable_line},
        {"empty slot dump", {}, {}, dump, blank_lines},
        {"empty slot save read", {}, {}, read_ram, blank_lines},
        {"empty slot save write", {}, {}, write_ram, blank_lines},
    };
    for (const auto &refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        insert(refusal.cartridge, {}, refusal.device);
        EXPECT_EQ(run(refusal.args), 1);
        EXPECT_EQ(out_lines(), refusal.lines);
        EXPECT_EQ(read_bytes(file("out.nes")), earlier);
        EXPECT_EQ(read_bytes(file("game.sav")), save);
        EXPECT_EQ(dir_entries(), (QStringList{"game.sav", "out.nes"}));
    }
}

TEST_F(CliJobTest, RefusalsBeforeAJobStarts)
{
    insert(make_test_image({}));
    ASSERT_TRUE(write_bytes(file("empty.nes"), {}));
    ASSERT_TRUE(write_bytes(file("plain.nes"), std::vector<uint8_t>(16, 0x41)));
    TestImageLayout mmc5;
    mmc5.mapper = 5;
    ASSERT_TRUE(write_bytes(file("mmc5.nes"), make_test_image(mmc5)));
    // NES 2.0 images: mapper 0x105, and a PRG size in exponent form.
    std::vector<uint8_t> nes2 = make_test_image(mmc5);
    nes2[7] |= 0x08;
    nes2[8] = 0x01;
    ASSERT_TRUE(write_bytes(file("mapper261.nes"), nes2));
    nes2 = make_test_image({});
    nes2[7] |= 0x08;
    nes2[9] = 0x0F;
    ASSERT_TRUE(write_bytes(file("exponent.nes"), nes2));
    const QString scripts = path("scripts");
    ASSERT_TRUE(QDir().mkpath(scripts));

    const struct {
        QStringList args;
        QStringList tail;
    } cases[] = {
        {{"flash", path("empty.nes")}, {"ROM file length error."}},
        {{"flash", path("missing.nes")}, {"ROM file length error."}},
        {{"flash", path("plain.nes")}, {"ROM File format not suppor."}},
        {{"flash", path("mapper261.nes")},
         {"The image's NES 2.0 header names a mapper above 255, which no mapper script covers; nothing was "
          "flashed."}},
        {{"flash", path("mmc5.nes"), "--scripts", scripts}, {"Not exists script file :", scripts + "/5.nut"}},
        {{"dump", path("out.nes"), "--scripts", scripts, "--mapper", "0", "--prg", "32K", "--chr", "8K"},
         {"Not exists script file :", scripts + "/0.nut"}},
        {{"read-ram", path("out.sav"), "--mapper", "0", "--ram", "none"}, {"Please set ram size."}},
        {{"dump", path("out.nes"), "--mapper", "0", "--prg", "64K", "--chr", "8K"},
         {"The mapper script " + QCoreApplication::applicationDirPath() +
          "/mapper/0.nut does not list the PRG size 64K; it lists: 16K, 32K. Choose one of these sizes and "
          "try again."}},
        {{"write-ram", path("empty.nes"), "--mapper", "0", "--ram", "32K"},
         {"The mapper script " + QCoreApplication::applicationDirPath() +
          "/mapper/0.nut does not list the RAM size 32K; it lists: 8K. Choose one of these sizes and try "
          "again."}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(run(c.args), 1) << c.args.join(' ').toStdString();
        const QStringList lines = out_lines();
        EXPECT_EQ(lines.mid(lines.size() - c.tail.size()), c.tail) << c.args.join(' ').toStdString();
        // Quiet, the reason is still said, on standard error.
        EXPECT_EQ(run(c.args + QStringList{"-q"}), 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(out_.isEmpty());
        EXPECT_EQ(err_.split('\n', Qt::SkipEmptyParts), c.tail) << c.args.join(' ').toStdString();
    }
    EXPECT_EQ(dir_entries(), (QStringList{"empty.nes", "exponent.nes", "mapper261.nes", "mmc5.nes",
                                          "plain.nes", "scripts"}));
    // A size in exponent form is refused as the image is loaded, before the erase.
    EXPECT_EQ(run({"flash", path("exponent.nes")}), 1);
    EXPECT_TRUE(out_lines().contains(
        "The image's header gives its PRG or CHR size in the NES 2.0 exponent form, which no cartridge this "
        "program flashes has; nothing was flashed. Use an image whose header gives the sizes in banks."))
        << out_.toStdString();
    EXPECT_TRUE(out_lines().filter("erase", Qt::CaseInsensitive).isEmpty()) << out_.toStdString();

    EXPECT_EQ(run({"dump", path("nowhere/out.nes")}), 2);
    EXPECT_TRUE(err_.startsWith("kestra3-cli: cannot write beside " + path("nowhere/out.nes")))
        << err_.toStdString();
    EXPECT_EQ(run({"dump", path("scripts")}), 2);
    EXPECT_EQ(run({"dump", path("x.nes"), "--prg", "3K"}), 2);
    EXPECT_TRUE(out_.isEmpty());
    EXPECT_EQ(err_.count('\n'), 1) << "one line of reason";
}

// Quiet, a script's error is told by its message line, not by the call
// stack and locals that follow it in the log.
TEST_F(CliJobTest, QuietAScriptErrorIsToldByItsMessage)
{
    insert(make_test_image({}));
    ASSERT_TRUE(QDir().mkpath(path("scripts")));
    const std::string script =
        "function cpu_dump(d, size, crc) { local unused = 5; throw \"no PRG here\" }\n";
    ASSERT_TRUE(write_bytes(file("scripts/0.nut"), std::vector<uint8_t>(script.begin(), script.end())));
    EXPECT_EQ(run({"dump", path("out.nes"), "--scripts", path("scripts"), "--mapper", "0", "--prg", "32K",
                   "--chr", "none", "-q"}),
              1);
    EXPECT_TRUE(out_.isEmpty());
    EXPECT_EQ(err_, "The mapper script stopped: no PRG here\n");
}

TEST_F(CliJobTest, AnOutputThatIsALinkIsWrittenThroughAndAReplacedFileKeepsItsModeAndOwner)
{
    insert(make_test_image({}));
    const QStringList options{"--mapper", "0", "--prg", "32K", "--chr", "8K", "--single-read", "-q"};
    ASSERT_EQ(run(QStringList{"dump", path("fresh.nes")} + options), 0) << err_.toStdString();
    const std::vector<uint8_t> dumped = read_bytes(file("fresh.nes"));
    ASSERT_TRUE(QDir().mkpath(path("saves/sub")));
    const struct {
        const char *name;
        mode_t mode;
    } files[] = {{"saves/kept.nes", 0600}, {"saves/real.nes", 0640}, {"saves/end.nes", 0604}};
    for (const auto &f : files) {
        ASSERT_TRUE(write_bytes(file(f.name), std::vector<uint8_t>(100, 0x5A)));
        ASSERT_EQ(::chmod(QFile::encodeName(path(f.name)).constData(), f.mode), 0);
    }
    // Run as root, the replaced file's owner and group stay too.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(path("saves/kept.nes")).constData(), 4321, 4322), 0);
    }
    // "alias/up.nes" leads through a link to a folder, so its ".." is a step
    // up from saves/sub, not from the work folder.
    const struct {
        const char *name;
        QString text;
    } links[] = {{"link.nes", "saves/real.nes"},
                 {"alias", "saves/sub"},
                 {"saves/sub/up.nes", "../end.nes"},
                 {"chain.nes", path("alias/up.nes")},
                 {"dangling.nes", "saves/new.nes"}};
    for (const auto &l : links)
        ASSERT_TRUE(QFile::link(l.text, path(l.name))) << l.name;

    const struct {
        const char *name;
        const char *written;
        mode_t mode; ///< 0: a new file, whose mode the umask sets
    } cases[] = {{"saves/kept.nes", "saves/kept.nes", 0600},
                 {"link.nes", "saves/real.nes", 0640},
                 {"chain.nes", "saves/end.nes", 0604},
                 {"dangling.nes", "saves/new.nes", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(run(QStringList{"dump", path(c.name)} + options), 0) << err_.toStdString();
        EXPECT_TRUE(read_bytes(file(c.written)) == dumped) << "the dump is not in " << c.written;
        struct stat written {};
        ASSERT_EQ(::stat(QFile::encodeName(path(c.written)).constData(), &written), 0);
        if (c.mode) {
            EXPECT_EQ(written.st_mode & 07777, c.mode);
        }
    }
    if (root) {
        struct stat kept {};
        ASSERT_EQ(::stat(QFile::encodeName(path("saves/kept.nes")).constData(), &kept), 0);
        EXPECT_EQ(std::make_pair(kept.st_uid, kept.st_gid), std::make_pair(uid_t(4321), gid_t(4322)));
    }
    for (const auto &l : links)
        EXPECT_TRUE(QFileInfo(path(l.name)).isSymLink()) << l.name;
    EXPECT_EQ(dir_entries(),
              (QStringList{"alias", "chain.nes", "dangling.nes", "fresh.nes", "link.nes", "saves"}));
    EXPECT_EQ(
        QDir(path("saves")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
        (QStringList{"end.nes", "kept.nes", "new.nes", "real.nes", "sub"}))
        << "no private folder is left beside a link's target";
}

TEST_F(CliJobTest, AnOutputThatIsNoFileIsRefusedBeforeTheCartridgeIsRead)
{
    insert(make_test_image({}));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(path("folder")));
    ASSERT_TRUE(QFile::link("pipe", path("to-pipe.nes")));
    ASSERT_TRUE(QFile::link("folder", path("to-folder.nes")));
    ASSERT_TRUE(QFile::link("loop-b.nes", path("loop-a.nes")));
    ASSERT_TRUE(QFile::link("loop-a.nes", path("loop-b.nes")));
    const QStringList before = dir_entries();
    const struct {
        const char *name;
        QString reason;
    } cases[] = {
        {"pipe", " is not a regular file"},
        {"to-pipe.nes", " is not a regular file"},
        {"to-folder.nes", " is a directory"},
        {"loop-a.nes", ": " + QString::fromLocal8Bit(std::strerror(ELOOP))},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(run({"dump", path(c.name), "--mapper", "0", "--prg", "32K", "--chr", "8K"}), 2) << c.name;
        EXPECT_TRUE(out_.isEmpty()) << c.name << ": the cartridge was read";
        EXPECT_EQ(err_, "kestra3-cli: " + path(c.name) + c.reason + "\n");
    }
    EXPECT_EQ(dir_entries(), before);
    EXPECT_FALSE(QFileInfo(path("pipe")).isFile());

    // A link someone else left in a folder all may write and only owners
    // clean up (/tmp) is not followed, as the system itself would not.
    if (::geteuid() != 0)
        return;
    const QByteArray shared = QFile::encodeName(path("shared"));
    ASSERT_EQ(::mkdir(shared.constData(), 01777), 0);
    ASSERT_EQ(::chmod(shared.constData(), 01777), 0);
    ASSERT_TRUE(QFile::link("../aimed.nes", path("shared/out.nes")));
    ASSERT_EQ(::lchown(QFile::encodeName(path("shared/out.nes")).constData(), 4321, 4321), 0);
    EXPECT_EQ(run({"dump", path("shared/out.nes"), "--mapper", "0", "--prg", "32K", "--chr", "8K"}), 2);
    EXPECT_EQ(err_, "kestra3-cli: " + path("shared/out.nes") + ": " +
                        QString::fromLocal8Bit(std::strerror(EACCES)) + "\n");
    EXPECT_FALSE(QFileInfo::exists(path("aimed.nes")));
}

TEST_F(CliJobTest, FlashTakesTheMapperFromTheImageAndDrawsProgressOnATerminal)
{
    CartridgeOptions flash;
    flash.flash = true;
    flash.erase_ms = 10;
    insert(make_test_image({}), flash);
    TestImageLayout layout;
    layout.seed = 99;
    const std::vector<uint8_t> image = make_test_image(layout);
    ASSERT_TRUE(write_bytes(file("new.nes"), image));

    CliContext terminal;
    terminal.progress_bar = true;
    ASSERT_EQ(run({"flash", path("new.nes")}, terminal), 0) << out_.toStdString();
    EXPECT_EQ(out_lines(), (QStringList{"Writing rom to cartridge from file:", path("new.nes"),
                                        "PRG flash chip: Am29F010B ($01 $20), 128 KB.",
                                        "CHR flash chip: Am29F010B ($01 $20), 128 KB.", "Start erase PRG...",
                                        "Erase PRG finish.", "Start erase CHR...", "Erase CHR finish.",
                                        "Start flash PRG...", "Flash PRG finish.", "Start flash CHR...",
                                        "Flash CHR finish.", "Verify PRG...", "Verify CHR...",
                                        "Verify finish.", ">Success!"}));
    EXPECT_EQ(reader_->cartridge().prg().data(), slice(image, 16, 0x8000));
    EXPECT_EQ(reader_->cartridge().chr().data(), slice(image, 16 + 0x8000, 0x2000));
    EXPECT_TRUE(err_.startsWith("\r[")) << err_.toStdString();
    // The bar counts the bytes flashed and the bytes read back.
    EXPECT_TRUE(err_.contains(QString(" of %1 bytes").arg(2 * image.size())));
    EXPECT_TRUE(err_.endsWith("\r\x1b[K")) << "the bar is gone when the result is printed";
}

/// Emits an interrupt once the client's log shows the line, as Ctrl-C would,
/// then runs then_do.
class InterruptAt : public QObject {
public:
    InterruptAt(InterruptSource &source, const QString &log, const QString &line,
                std::function<void()> then_do = {})
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, [&source, &log, line, then_do, this] {
            if (!log.contains(line))
                return;
            timer_.stop();
            emit source.interrupted();
            if (then_do)
                then_do();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

TEST_F(CliJobTest, InterruptDuringAnEraseCancelsTheJob)
{
    CartridgeOptions flash;
    flash.flash = true;
    flash.erase_ms = 600000;
    insert(make_test_image({}), flash);
    ASSERT_TRUE(write_bytes(file("new.nes"), make_test_image({})));

    InterruptSource interrupts;
    InterruptAt ctrl_c(interrupts, out_, "Start erase PRG...");
    CliContext context;
    context.interrupts = &interrupts;
    EXPECT_EQ(run({"flash", path("new.nes")}, context), kExitInterrupted);
    EXPECT_EQ(out_lines().mid(4), (QStringList{"Start erase PRG...",
                                               "Cancelled during the erase: the cartridge may be left blank "
                                               "or partly erased. Flash it again before use.",
                                               ">Operation failure."}));
    EXPECT_TRUE(err_.startsWith("Cancelling")) << err_.toStdString();
}

TEST_F(CliJobTest, InterruptDuringADumpLeavesTheOutputAsItWas)
{
    insert(make_test_image({}));
    // The script holds the dump at a FIFO until the test opens its other end.
    const QString fifo = path("hold");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString scripts = path("scripts");
    ASSERT_TRUE(QDir().mkpath(scripts));
    QFile script(scripts + "/0.nut");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        QString("function cpu_dump(d, size, crc) { file(\"%1\", \"r\").close(); cpu_read(d, 0x8000, size) }\n"
                "function ppu_dump(d, size, crc) { ppu_read(d, 0, size) }\n")
            .arg(fifo)
            .toUtf8());
    script.close();
    const std::vector<uint8_t> earlier(100, 0x5A);
    ASSERT_TRUE(write_bytes(file("out.nes"), earlier));

    /// Takes note of the folder where a real run would end the process.
    class EndingHere : public InterruptSource {
    public:
        explicit EndingHere(std::function<void()> note) : note_(std::move(note)) {}
        void end_program() override { note_(); }

    private:
        std::function<void()> note_;
    };
    QStringList at_end;
    EndingHere interrupts([&] { at_end = dir_entries(); });
    InterruptAt ctrl_c(interrupts, out_, "Start dump PRG...", [&fifo] {
        // Lets the held dump go on, now that the run was ended.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
        if (fd >= 0)
            ::close(fd);
    });
    CliContext context;
    context.interrupts = &interrupts;
    // One read: a second would wait at the FIFO again, where nobody lets it go.
    EXPECT_EQ(run({"dump", path("out.nes"), "--scripts", scripts, "--mapper", "0", "--prg", "32K", "--chr",
                   "8K", "--single-read"},
                  context),
              130);
    EXPECT_EQ(out_lines().last(), "Start dump PRG...")
        << "nothing of the job is reported after the interrupt";
    EXPECT_TRUE(err_.startsWith("Interrupted")) << err_.toStdString();
    EXPECT_EQ(read_bytes(file("out.nes")), earlier);
    EXPECT_EQ(at_end, (QStringList{"hold", "out.nes", "scripts"}))
        << "the staged output is gone before the end";
    EXPECT_EQ(dir_entries(), at_end);
}

} // namespace
