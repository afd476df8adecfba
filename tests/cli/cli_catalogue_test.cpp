// The client and the catalogue: no dump without parameters, --title and the
// titles command, the check after a dump, and identification learned from
// verified dumps in a per-user file (here under a temporary XDG_DATA_HOME).
#include "cli.h"
#include "cli_console.h"
#include "cli_options.h"
#include "cli_titles.h"
#include "command_set.h"
#include "crc_forge.h"
#include "exit_status.h"
#include "file_bytes.h"
#include "no_drives.h"
#include "option_parameters.h"
#include "qstring_print.h"
#include "reader_on_drive.h"
#include "test_image.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// スパルタンＸ: NROM, 32 KiB PRG, 8 KiB CHR, vertical, no save.
constexpr uint32_t kSpartanXPrg = 0x36D5482B;
constexpr uint32_t kSpartanXChr = 0x92453ECA;

/// An NROM cartridge whose PRG (and CHR, when asked) carry スパルタンＸ's CRC-32s.
std::vector<uint8_t> spartan_x(bool chr_too)
{
    TestImageLayout layout;
    layout.prg_size = 0x8000;
    layout.chr_size = 0x2000;
    std::vector<uint8_t> image = make_test_image(layout);
    forge_crc32(image.data() + 16, 0x8000, 0x8000 - 4, kSpartanXPrg);
    if (chr_too)
        forge_crc32(image.data() + 16 + 0x8000, 0x2000, 0x2000 - 4, kSpartanXChr);
    return image;
}

const QStringList kSpartanXReport = {
    "",
    "--Cartridge information--",
    "Title: Spartan X",
    QString::fromUtf8("Description: スパルタンＸ"),
    QString::fromUtf8("Publisher: 任天堂"),
    "Year: 1985/6/21",
    "PRG Size: 32KB",
    "CHR Size: 8KB",
};

class CliCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid() && home_.isValid());
        saved_data_home_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_.path()));
        access_table = AccessTable{};
        use_ = std::make_unique<ScopedDriveBackend>(no_drives_);
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", saved_data_home_); }

    void insert(const std::vector<uint8_t> &image)
    {
        use_.reset();
        reader_.emplace(image);
        ASSERT_TRUE(reader_->ready());
    }

    int run(const QStringList &args)
    {
        out_.clear();
        err_.clear();
        QTextStream out(&out_);
        QTextStream err(&err_);
        return run_cli(args, out, err);
    }

    QStringList out_lines() const
    {
        QStringList lines = out_.split('\n');
        lines.removeLast();
        return lines;
    }

    QString path(const QString &name) const { return dir_.filePath(name); }
    std::string learned_file() const
    {
        return home_.filePath("kestra3/learned-cartridges.txt").toStdString();
    }

    QTemporaryDir dir_;
    QTemporaryDir home_;
    QByteArray saved_data_home_;
    NoDrives no_drives_;
    std::optional<ReaderOnDrive> reader_;
    std::unique_ptr<ScopedDriveBackend> use_;
    QString out_;
    QString err_;
};

TEST_F(CliCatalogueTest, AnUnidentifiedCartridgeIsNotDumpedBlind)
{
    TestImageLayout mmc1;
    mmc1.mapper = 1;
    mmc1.prg_size = 0x20000;
    mmc1.chr_size = 0;
    insert(make_test_image(mmc1));
    ASSERT_TRUE(write_bytes(path("in.sav").toStdString(), std::vector<uint8_t>(0x2000, 1)));

    const struct {
        QStringList args;
        const char *missing;
    } cases[] = {
        {{"dump", path("out.nes")}, "--mapper --prg --chr"},
        {{"dump", path("out.nes"), "--mapper", "1", "--prg", "128K"}, "--chr"},
        {{"read-ram", path("out.sav"), "--ram", "8K"}, "--mapper"},
        {{"write-ram", path("in.sav")}, "--mapper --ram"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(run(c.args), 2);
        EXPECT_EQ(err_,
                  QString("kestra3-cli: the cartridge was not identified; give --title TEXT (the titles "
                          "command finds it) or %1\n")
                      .arg(c.missing));
        EXPECT_EQ(out_lines().first(), "Cartridge information is not in built-in database.");
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"in.sav"});

    ASSERT_EQ(run({"dump", path("out.nes"), "--mapper", "1", "--prg", "128K", "--chr", "none", "-q"}), 0)
        << err_.toStdString();
}

TEST_F(CliCatalogueTest, TitlesListsTheReleasesOfEveryRegionBestMatchFirst)
{
    ASSERT_EQ(run({"titles", "  pac-man  "}), 0);
    const QStringList lines = out_lines();
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(
        lines.mid(0, 2),
        QString::fromUtf8("パックマン\tPac-Man (Japan)\tナムコ\t1984/11/2\t0\t16K\t8K\t-\n"
                          "パックマン [Rev A]\tPac-Man (Japan, rev. A)\tナムコ\t1984/11/2\t0\t16K\t8K\t-")
            .split('\n'));
    EXPECT_EQ(lines.value(3), "\tPac-Man (USA, Namco)\t\t\t0\t16K\t8K\t-") << "a release of another region";
    EXPECT_EQ(lines.value(7), "\tPac-Mania (USA)\t\t\t206\t64K\t32K\t-")
        << "a longer title after the whole ones";

    EXPECT_EQ(run({"titles", "Mega", "Man"}), 0) << "several words are one text";
    EXPECT_EQ(out_lines().value(0), "\tMega Man (USA)\t\t\t2\t128K\tNONE\t-");
    EXPECT_EQ(run({"titles", "Zzyzx"}), 1);
    EXPECT_EQ(err_, "kestra3-cli: no catalogued title contains 'Zzyzx'\n");
    for (const QStringList &blank :
         {QStringList{"titles"}, QStringList{"titles", "  "}, QStringList{"titles", "!?"}}) {
        EXPECT_EQ(run(blank), 2);
        EXPECT_EQ(err_,
                  "kestra3-cli: titles needs a text to look for, as in: kestra3-cli titles \"mega man\"\n");
    }
}

// The four titles of a new user's first tries: each gives the parameters of
// its release, as the client would dump it.
TEST_F(CliCatalogueTest, TitleGivesTheParametersOfTheReleaseItNames)
{
    const struct {
        const char *title;
        const char *parameters;
    } cases[] = {
        {"mega man", "--mapper 2 --mirroring VERTICAL --prg 128K --chr NONE --ram NONE"},
        {"legend of zelda", "--mapper 1 --mirroring AUTO --prg 128K --chr NONE --ram 8K"},
        {"ファイナルファンタジーII", "--mapper 1 --mirroring AUTO --prg 256K --chr NONE --ram 8K"},
        {"Pac-Man", "--mapper 0 --mirroring HORIZONTAL --prg 16K --chr 8K --ram NONE"},
    };
    QTextStream out(&out_);
    QTextStream err(&err_);
    CliConsole console(out, err, false, false, true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        const std::optional<TitleChoice> choice = choose_title(QString::fromUtf8(c.title), console);
        ASSERT_TRUE(choice);
        EXPECT_EQ(parameters_as_options(resolve_job_parameters(CliOptions(), &choice->id)), c.parameters);
    }
    EXPECT_TRUE(err_.isEmpty()) << err_.toStdString();
}

TEST_F(CliCatalogueTest, TitleTakesOneOfReleasesWithTheSameParametersAndNeverGuessesBetweenBoards)
{
    TestImageLayout nrom;
    nrom.prg_size = 0x4000;
    nrom.mirroring = HeaderMirroring::Horizontal;
    const std::vector<uint8_t> image = make_test_image(nrom);
    insert(image);
    // The synthetic image is none of the seven: it is saved as read, with a status of its own.
    ASSERT_EQ(run({"dump", path("out.nes"), "--title", "Pac-Man"}), kExitDiffers) << err_.toStdString();
    const QStringList lines = out_lines();
    EXPECT_EQ(lines.last(), ">The dump was saved, but it differs from the release chosen.");
    const int note = int(lines.indexOf(QString::fromUtf8(
        "'Pac-Man' names 7 releases that take the same parameters; パックマン / Pac-Man (Japan) is taken.")));
    ASSERT_GE(note, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(note + 1, 4), (QStringList{"", "--Cartridge information--", "Title: Pac-Man",
                                                   QString::fromUtf8("Description: パックマン")}));
    std::vector<uint8_t> nes2 = image;
    nes2[7] = 0x08; // and no work RAM, as the chosen release's board has none
    EXPECT_EQ(read_bytes(path("out.nes").toStdString()), nes2) << "NES 2.0, mapper 0, horizontal, 16K and 8K";

    EXPECT_EQ(run({"dump", path("tetris.nes"), "--title", "tetris"}), 2);
    EXPECT_TRUE(err_.startsWith(QString::fromUtf8(
        "kestra3-cli: --title: 'tetris' names 7 releases whose parameters differ; give one of these titles:\n"
        "  テトリス [Rev A]\tTetris (Japan, rev. A)\t")))
        << err_.toStdString();
    EXPECT_TRUE(err_.contains("\tTetris (USA, Tengen)\t"));
    EXPECT_TRUE(out_.isEmpty()) << "refused before the cartridge is read";
    EXPECT_EQ(run({"read-ram", path("out.sav"), "--title", "Zzyzx"}), 2);
    EXPECT_TRUE(out_.isEmpty());
    EXPECT_EQ(run({"dump", path("blank.nes"), "--title", " "}), 2);
    EXPECT_EQ(err_, "kestra3-cli: --title: ' ' is not a title\n");
    EXPECT_FALSE(QFile::exists(path("tetris.nes")));
}

TEST_F(CliCatalogueTest, DumpByTitleIsCheckedAndTeachesInfoTheCartridge)
{
    const std::vector<uint8_t> image = spartan_x(true);
    insert(image);
    ASSERT_EQ(run({"dump", path("out.nes"), "--title", "spartan x"}), 0) << err_.toStdString();
    QStringList lines = out_lines();
    // The cartridge's two lines (not in the database, its checksum): no advice
    // to set the parameters by hand, as the title gives them.
    EXPECT_EQ(lines.mid(2, kSpartanXReport.size()), kSpartanXReport)
        << "the release's block after the cartridge's";
    EXPECT_FALSE(lines.contains("Try manual-setting and dump."));
    EXPECT_EQ(
        lines.mid(lines.size() - 3),
        (QStringList{
            QString::fromUtf8("The dump matches a known good dump: スパルタンＸ (任天堂, 1985/6/21)."),
            "Learned: Info identifies this cartridge from now on, from this verified dump.", ">Success!"}));
    const std::vector<uint8_t> dumped = read_bytes(path("out.nes").toStdString());
    std::vector<uint8_t> nes2 = image;
    nes2[7] = 0x08;
    EXPECT_EQ(dumped, nes2) << "NES 2.0, mapper 0, vertical, the release's sizes, no work RAM on its board";
    EXPECT_TRUE(
        lines.contains("NES 2.0 header: board HVC-NROM-256, mapper 0, submapper 0 (catalogue), PRG 32K, "
                       "CHR 8K, CHR RAM 0K (CHR ROM); mirroring VERTICAL (catalogue), battery save 0 "
                       "bytes (catalogue), work RAM 0 bytes (catalogue), timing NTSC (catalogue)"))
        << lines.join('\n').toStdString();

    const uint32_t key = crc32(image.data() + 16 + 0x6000, 0x2000);
    const std::string row =
        QString("%1 36D5482B 32768 92453ECA 8192 0 0\n").arg(key, 8, 16, QChar('0')).toUpper().toStdString();
    EXPECT_EQ(read_text(learned_file()), "# idCrc prgCrc prgSize chrCrc chrSize mapper mirroring\n" + row);

    ASSERT_EQ(run({"info"}), 0);
    EXPECT_EQ(out_lines(),
              (QStringList{"", "--Cartridge information--", "Title: Spartan X (Japan)",
                           QString::fromUtf8("Description: スパルタンＸ"),
                           QString::fromUtf8("Publisher: 任天堂"), "Year: 1985/6/21", "PRG Size: 32KB",
                           "CHR Size: 8KB", "Identified from a verified dump made on this machine.",
                           "Parameters: --mapper 0 --mirroring VERTICAL --prg 32K --chr 8K --ram NONE"}));
    ASSERT_EQ(run({"dump", path("again.nes"), "-q"}), 0) << "the learned row gives the parameters";
    EXPECT_EQ(read_bytes(path("again.nes").toStdString()), nes2);

    ASSERT_EQ(run({"export-learned"}), 0);
    EXPECT_EQ(out_.toStdString(), read_text(learned_file()));
}

TEST_F(CliCatalogueTest, OnlyAVerifiedDumpTeachesAndACorruptFileIsLeftAlone)
{
    // A CHR that differs from the title's: the image is what the cartridge
    // holds and is kept, but the job says it is not that release.
    const std::vector<uint8_t> other_chr = spartan_x(false);
    insert(other_chr);
    ASSERT_EQ(run({"dump", path("out.nes"), "--title", "スパルタンＸ"}), kExitDiffers) << err_.toStdString();
    const QStringList lines = out_lines();
    EXPECT_TRUE(lines.value(lines.size() - 3).startsWith(QString::fromUtf8("Warning: the PRG matches")));
    EXPECT_EQ(
        lines.mid(lines.size() - 2),
        (QStringList{QString::fromUtf8("The dump differs from the release chosen, スパルタンＸ / Spartan X "
                                       "(Japan), whose PRG CRC is 0x36d5482b and CHR CRC 0x92453eca. The "
                                       "image was saved as the cartridge reads; check the title, the "
                                       "sizes and the cartridge's contacts. Nothing was learned from it."),
                     ">The dump was saved, but it differs from the release chosen."}));
    const std::vector<uint8_t> kept = read_bytes(path("out.nes").toStdString());
    ASSERT_EQ(kept.size(), other_chr.size());
    EXPECT_TRUE(std::equal(other_chr.begin() + 16, other_chr.end(), kept.begin() + 16));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(learned_file())))
        << "a CHR that differs teaches nothing";
    // Quiet, the reason is still told.
    EXPECT_EQ(run({"dump", path("out.nes"), "--title", "スパルタンＸ", "-q"}), kExitDiffers);
    EXPECT_TRUE(err_.startsWith("The dump differs from the release chosen, ")) << err_.toStdString();

    const std::string corrupt = "# idCrc prgCrc prgSize chrCrc chrSize mapper mirroring\nnot a row\n";
    ASSERT_TRUE(QDir().mkpath(home_.filePath("kestra3")));
    ASSERT_TRUE(write_bytes(learned_file(), std::vector<uint8_t>(corrupt.begin(), corrupt.end())));
    const QString problem = "The file of learned cartridges cannot be used and was left as it is: " +
                            QString::fromStdString(learned_file()) + " (line 2: expected 7 fields)";

    insert(spartan_x(true));
    EXPECT_EQ(run({"info"}), 1);
    EXPECT_EQ(out_lines().mid(0, 2),
              (QStringList{problem, "Cartridge information is not in built-in database."}));
    ASSERT_EQ(run({"dump", path("out.nes"), "--title", "スパルタンＸ"}), 0);
    EXPECT_EQ(out_lines().mid(out_lines().size() - 2), (QStringList{problem, ">Success!"}));
    EXPECT_EQ(read_text(learned_file()), corrupt);
    EXPECT_EQ(run({"export-learned"}), 1);
    EXPECT_EQ(err_, "kestra3-cli: " + problem + "\n");
}

} // namespace
