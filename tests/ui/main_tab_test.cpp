#include "cartridge.h"
#include "command_set.h"
#include "console.h"
#include "console_lines.h"
#include "crc_forge.h"
#include "file_names.h"
#include "in_process_drive.h"
#include "main_tab.h"
#include "no_drives.h"
#include "reader_on_drive.h"
#include "save_backups.h"
#include "scoped_file_dialogs.h"
#include "settings.h"
#include "test_image.h"
#include "virtual_device.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

QString dialog_answer;
QStringList dialog_titles;
QStringList dialog_suggestions;

QString answer_dialog(QWidget *, const QString &title, const QString &suggestion, const QString &)
{
    dialog_titles << title;
    dialog_suggestions << suggestion;
    return dialog_answer;
}

/// The window with a virtual reader on drive E holding the given image
/// (an empty slot for an empty image).
class MainTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog_answer.clear();
        dialog_titles.clear();
        dialog_suggestions.clear();
        use_ = std::make_unique<ScopedDriveBackend>(no_drives_);
    }

    void insert(const std::vector<uint8_t> &image, DeviceOptions options = {},
                CartridgeOptions cart_options = {})
    {
        use_.reset();
        reader_.emplace(image, cart_options, options);
        ASSERT_TRUE(reader_->ready());
    }

    QStringList log() const { return console_lines(tab_.findChild<Console *>("console")); }
    QPushButton *button(const char *name) const { return tab_.findChild<QPushButton *>(name); }
    Settings *panel() const { return tab_.findChild<Settings *>("settings"); }

    /// The log after the start banner and its rule.
    QStringList new_lines() const { return log().mid(2); }

    ScopedFileDialogs dialogs_{answer_dialog};
    NoDrives no_drives_;
    std::optional<ReaderOnDrive> reader_;
    std::unique_ptr<ScopedDriveBackend> use_;
    MainTab tab_;
};

TEST_F(MainTabTest, StartState)
{
    EXPECT_EQ(log(), (QStringList{"Orvex Driver Series for FC/NES 3.0 started.", "<hr>"}));
    auto *progress = tab_.findChild<QProgressBar *>("progress");
    EXPECT_EQ(progress->maximum(), 1);
    EXPECT_EQ(progress->value(), 0);
    for (const char *name : {"info", "dump", "read_ram", "flash", "write_ram"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    EXPECT_FALSE(button("cancel")->isEnabled());
    EXPECT_EQ(button("flash")->toolTip(), "Flash ROM to a writeable cartridge!");
}

TEST_F(MainTabTest, InfoIdentifiesATellingCartridgeAndLoadsThePanel)
{
    // 10-Yard Fight (Japan) (Rev 1): NROM, 16 KiB PRG, 8 KiB CHR; its last
    // 8 KiB of PRG are made to carry the catalogue's identification checksum.
    TestImageLayout layout;
    layout.prg_size = 0x4000;
    layout.chr_size = 0x2000;
    std::vector<uint8_t> image = make_test_image(layout);
    forge_crc32(image.data() + 16 + 0x2000, 0x2000, 0x100, 0x0E4C4B38u);
    insert(image);

    QTest::mouseClick(button("info"), Qt::LeftButton);
    EXPECT_EQ(new_lines(), (QStringList{"--Cartridge information--", "Title: 10-Yard Fight (Japan) (Rev 1)",
                                        QString::fromUtf8("Description: １０ヤードファイト [V1.1]"),
                                        QString::fromUtf8("Publisher: アイレム"), "Year: 1985/8/30",
                                        "PRG Size: 16KB", "CHR Size: 8KB", "<hr>"}));
    EXPECT_EQ(panel()->getMmcType(), 0);
    EXPECT_EQ(panel()->getPrgSize(), 16384);
    EXPECT_EQ(panel()->getChrSize(), 8192);
    EXPECT_EQ(panel()->getMirType(), 1);
    EXPECT_EQ(panel()->getRamSize(), 0);
    EXPECT_EQ(uint32_t(panel()->getPrgCRC()), 0xB7E8DECAu);
}

TEST_F(MainTabTest, InfoEndings)
{
    struct Case {
        const char *what;
        bool empty_slot;
        bool unstable;
        QStringList lines;
    };
    TestImageLayout layout;
    const std::vector<uint8_t> unknown = make_test_image(layout);
    const Case cases[] = {
        {"empty slot",
         true,
         false,
         {"Find black Cartridge.", "Also maybe it's broken or not insert a cartrigde.", "<hr>"}},
        {"unstable", false, true, {"The cassette is unstable, try to re-plug."}},
    };
    for (const Case &c : cases) {
        DeviceOptions options;
        options.unstable = c.unstable;
        insert(c.empty_slot ? std::vector<uint8_t>{} : unknown, options);
        const int before = log().size();
        QTest::mouseClick(button("info"), Qt::LeftButton);
        EXPECT_EQ(log().mid(before), c.lines) << c.what;
    }

    insert(unknown);
    const int before = log().size();
    const int mmc = panel()->getMmcType();
    QTest::mouseClick(button("info"), Qt::LeftButton);
    const QStringList lines = log().mid(before);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Cartridge information is not in built-in database.");
    EXPECT_EQ(lines[1], "Try manual-setting and dump.");
    EXPECT_TRUE(QRegularExpression("^Debug information: [0-9a-f]{8}$").match(lines[2]).hasMatch())
        << lines[2].toStdString();
    EXPECT_EQ(lines[3], "<hr>");
    EXPECT_EQ(panel()->getMmcType(), mmc);
}

TEST_F(MainTabTest, InfoWithoutDevice)
{
    QTest::mouseClick(button("info"), Qt::LeftButton);
    EXPECT_EQ(new_lines(), QStringList{"Can not open ZA Dedava."});
}

TEST_F(MainTabTest, Refusals)
{
    // No script for mapper 255 beside the test executable.
    panel()->selectMmcType(255);
    dialog_answer = "/nonexistent/out.nes";
    QTest::mouseClick(button("dump"), Qt::LeftButton);
    const QString script = QCoreApplication::applicationDirPath() + "/mapper/255.nut";
    EXPECT_EQ(new_lines(), (QStringList{"Not exists script file :", script, "<hr>"}));
    EXPECT_EQ(dialog_titles, QStringList{"Read ROM to..."});

    // Save RAM size NONE: no dialog at all.
    dialog_titles.clear();
    QTest::mouseClick(button("read_ram"), Qt::LeftButton);
    QTest::mouseClick(button("write_ram"), Qt::LeftButton);
    EXPECT_TRUE(dialog_titles.isEmpty());
    EXPECT_EQ(new_lines().mid(3),
              (QStringList{"Please set ram size.", "<hr>", "Please set ram size.", "<hr>"}));

    // FLASH: images too short or without the iNES mark.
    QTemporaryDir dir;
    struct Image {
        const char *name;
        QByteArray bytes;
        const char *line;
    };
    const Image images[] = {
        {"empty.nes", QByteArray(), "ROM file length error."},
        {"short.nes", QByteArray("NES\x1a\x01\x01\x00\x00\x00\x00", 10), "ROM file length error."},
        {"other.nes", QByteArray(16, 'x'), "ROM File format not suppor."},
    };
    for (const Image &image : images) {
        QFile file(dir.filePath(image.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(image.bytes);
        file.close();
        dialog_answer = file.fileName();
        const int before = log().size();
        QTest::mouseClick(button("flash"), Qt::LeftButton);
        EXPECT_EQ(log().mid(before), QStringList{image.line}) << image.name;
    }
    EXPECT_EQ(panel()->getMmcType(), 255);

    // FLASH with a good header selects its mapper, then finds no script for it.
    panel()->selectMmcType(0);
    QFile mapper255(dir.filePath("m255.nes"));
    ASSERT_TRUE(mapper255.open(QIODevice::WriteOnly));
    mapper255.write(QByteArray("NES\x1a\x02\x01\xf0\xf0\x00\x00\x00\x00\x00\x00\x00\x00", 16));
    mapper255.close();
    dialog_answer = mapper255.fileName();
    const int flash_before = log().size();
    QTest::mouseClick(button("flash"), Qt::LeftButton);
    EXPECT_EQ(panel()->getMmcType(), 255);
    EXPECT_EQ(panel()->findChild<QComboBox *>("mmcTypeCombo")->currentText(), "255");
    EXPECT_EQ(panel()->findChild<QComboBox *>("mmcTypeCombo")->model()->index(255, 1).data(), "(no script)");
    EXPECT_EQ(log().mid(flash_before), (QStringList{"Not exists script file :", script, "<hr>"}));

    // Cancelled dialogs with a script present log nothing.
    panel()->selectMmcType(0);
    dialog_answer.clear();
    const int before = log().size();
    QTest::mouseClick(button("dump"), Qt::LeftButton);
    QTest::mouseClick(button("flash"), Qt::LeftButton);
    EXPECT_EQ(log().size(), before);
}

QByteArray read_all(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(MainTabTest, DumpThroughTheWindow)
{
    TestImageLayout layout;
    layout.prg_size = 0x4000;
    layout.chr_size = 0x2000;
    layout.mirroring = HeaderMirroring::Horizontal;
    const std::vector<uint8_t> image = make_test_image(layout);
    insert(image);
    panel()->selectChrSize(8192);
    panel()->selectMirType(1);

    QTemporaryDir dir;
    // Typed without the extension: the window adds it.
    dialog_answer = dir.filePath("dump");
    const QString dump = dir.filePath("dump.nes");
    QTest::mouseClick(button("dump"), Qt::LeftButton);
    EXPECT_EQ(dialog_suggestions, QStringList{"mapper0-16K-8K.nes"});
    EXPECT_FALSE(button("dump")->isEnabled());
    EXPECT_TRUE(button("cancel")->isEnabled());
    EXPECT_FALSE(panel()->isEnabled()) << "the running job has taken its parameters";
    ASSERT_TRUE(QTest::qWaitFor([&] { return button("dump")->isEnabled(); }, 20000));
    EXPECT_TRUE(panel()->isEnabled());

    const QStringList lines = new_lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"Reading data from ROM to file:", dump}));
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{">Success!", "<hr>"}));
    QByteArray nes2(reinterpret_cast<const char *>(image.data()), int(image.size()));
    nes2[7] = char(0x08);  // the dump's header is NES 2.0
    nes2[10] = char(0x07); // with 8 KiB of work RAM, as an iNES 1.0 reader would give
    EXPECT_EQ(read_all(dump), nes2);
    auto *progress = tab_.findChild<QProgressBar *>("progress");
    EXPECT_EQ(progress->value(), 1) << "a finished job shows a full bar";
    EXPECT_EQ(progress->maximum(), 1);

    // Until the next job starts, from an empty bar.
    QTest::mouseClick(button("dump"), Qt::LeftButton);
    EXPECT_EQ(progress->value(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return button("dump")->isEnabled(); }, 20000));
}

TEST_F(MainTabTest, ACartridgeInfoFoundUnstableIsNotDumpedUntilInfoFindsItStable)
{
    const std::vector<uint8_t> image = make_test_image({});
    DeviceOptions unstable;
    unstable.unstable = true;
    insert(image, unstable);
    panel()->selectPrgSize(0x8000);
    panel()->selectChrSize(0x2000);
    QTemporaryDir dir;
    dialog_answer = dir.filePath("dump.nes");

    QTest::mouseClick(button("info"), Qt::LeftButton);
    const struct {
        const char *button;
        const char *line;
    } refusals[] = {
        {"dump", "Info found the cartridge unstable: re-plug it and press Info again before dumping."},
        {"read_ram", "Info found the cartridge unstable: re-plug it and press Info again before reading or "
                     "writing its save."},
        {"write_ram", "Info found the cartridge unstable: re-plug it and press Info again before reading or "
                      "writing its save."},
    };
    for (const auto &refusal : refusals) {
        const int before = log().size();
        QTest::mouseClick(button(refusal.button), Qt::LeftButton);
        EXPECT_EQ(log().mid(before), (QStringList{refusal.line, "<hr>"})) << refusal.button;
    }
    EXPECT_TRUE(dialog_titles.isEmpty());

    // Re-plugged and found stable: the dump reads twice, or once when the
    // environment asks for one read.
    insert(image);
    QTest::mouseClick(button("info"), Qt::LeftButton);
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single ? "KESTRA3_SINGLE_READ=1" : "two reads");
        if (single)
            qputenv("KESTRA3_SINGLE_READ", "1");
        const int start = log().size();
        QTest::mouseClick(button("dump"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return button("dump")->isEnabled(); }, 20000));
        const QStringList lines = log().mid(start);
        EXPECT_EQ(lines.contains("The two reads agree."), !single);
        EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{">Success!", "<hr>"}));
        EXPECT_EQ(read_all(dialog_answer).mid(16),
                  QByteArray(reinterpret_cast<const char *>(image.data()) + 16, int(image.size()) - 16));
    }
    qunsetenv("KESTRA3_SINGLE_READ");
}

// An empty slot reads blank: a dump or a save read would only replace the
// user's file with blank bytes.
TEST_F(MainTabTest, AnEmptySlotIsNotDumpedNorItsSaveRead)
{
    insert({});
    panel()->selectRamSize(0x2000);
    QTemporaryDir dir;
    const QByteArray kept(100, 0x5A);
    const struct {
        const char *button;
        const char *file;
    } jobs[] = {{"dump", "game.nes"}, {"read_ram", "game.sav"}};
    // Without an Info first, the job's own look at the cartridge refuses it.
    for (const auto &job : jobs) {
        dialog_answer = dir.filePath(job.file);
        QFile file(dialog_answer);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kept) == kept.size());
        file.close();
        const int before = log().size();
        QTest::mouseClick(button(job.button), Qt::LeftButton);
        EXPECT_EQ(log().mid(before),
                  (QStringList{"Find black Cartridge.", "Also maybe it's broken or not insert a cartrigde.",
                               "<hr>"}))
            << job.button;
        EXPECT_EQ(read_all(dialog_answer), kept) << job.button;
    }

    // The look is the job's own, not a remembered Info: a cartridge inserted
    // after an Info of the empty slot is dumped.
    QTest::mouseClick(button("info"), Qt::LeftButton);
    const std::vector<uint8_t> image = make_test_image({});
    insert(image);
    panel()->selectPrgSize(0x8000);
    panel()->selectChrSize(0x2000);
    dialog_answer = dir.filePath("game.nes");
    QTest::mouseClick(button("dump"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return button("dump")->isEnabled(); }, 20000));
    EXPECT_EQ(log().mid(log().size() - 2), (QStringList{">Success!", "<hr>"}));
    EXPECT_EQ(read_all(dialog_answer).mid(16),
              QByteArray(reinterpret_cast<const char *>(image.data()) + 16, int(image.size()) - 16));
}

TEST_F(MainTabTest, CancelEndsAFlashEraseWait)
{
    TestImageLayout layout;
    layout.prg_size = 0x8000;
    layout.chr_size = 0x2000;
    CartridgeOptions flash;
    flash.flash = true;
    flash.erase_ms = 600000; // never completes on its own within the test
    insert(make_test_image(layout), {}, flash);

    QTemporaryDir dir;
    const QString path = dir.filePath("new.nes");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::vector<uint8_t> other = make_test_image(layout);
    file.write(reinterpret_cast<const char *>(other.data()), qint64(other.size()));
    file.close();

    dialog_answer = path;
    QTest::mouseClick(button("flash"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return new_lines().contains("Start erase PRG..."); }, 10000));
    QTest::mouseClick(button("cancel"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return button("flash")->isEnabled(); }, 10000));
    const QStringList lines = new_lines();
    EXPECT_FALSE(lines.contains("Erase PRG finish."));
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{">Operation failure.", "<hr>"}));
}

TEST_F(MainTabTest, AReleaseChosenByTitleLoadsThePanelAsInfoDoes)
{
    auto *field = tab_.findChild<QLineEdit *>("titleSearchEdit");
    auto *list = tab_.findChild<QListView *>("titleList");
    ASSERT_TRUE(field && list);
    field->setText(QString::fromUtf8("ﾏﾘｵﾌﾞﾗｻﾞｰｽﾞ"));
    const auto row = [&](int at, int role = Qt::DisplayRole) {
        return list->model()->index(at, 0).data(role).toString();
    };
    ASSERT_GE(list->model()->rowCount(), 2) << "every title containing the text";
    EXPECT_TRUE(row(0).contains(QString::fromUtf8("マリオブラザーズ")));
    EXPECT_EQ(new_lines(), QStringList{}) << "typing chooses nothing";

    field->setText(QString::fromUtf8("ゼルダの伝説１"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(
        new_lines(),
        (QStringList{"--Cartridge information--", "Title: Zelda no Densetsu 1 - The Hyrule Fantasy",
                     QString::fromUtf8("Description: ゼルダの伝説１"), QString::fromUtf8("Publisher: 任天堂"),
                     "Year: 1994/2/19", "PRG Size: 128KB", "CHR Size: 0KB", "<hr>"}));
    EXPECT_EQ(panel()->getMmcType(), 1);
    EXPECT_EQ(panel()->getPrgSize(), 131072);
    EXPECT_EQ(panel()->getChrSize(), 0);
    EXPECT_EQ(panel()->getMirType(), 3);
    EXPECT_EQ(panel()->getRamSize(), 8192);
    EXPECT_EQ(uint32_t(panel()->getPrgCRC()), 0x7AE0BF3Cu);

    field->clear();
    QTest::keyClicks(field, "tetris");
    ASSERT_GE(list->model()->rowCount(), 7);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(panel()->getPrgSize(), 131072) << "Enter on a title whose releases differ chooses none";
    emit list->activated(list->model()->index(3, 0));
    EXPECT_EQ(new_lines().mid(8, 3),
              (QStringList{"--Cartridge information--", "Title: Tetris (USA, Nintendo)", "PRG Size: 32KB"}))
        << "a release of another region";
    EXPECT_EQ(panel()->getMmcType(), 1);
    EXPECT_EQ(row(3), "Tetris (USA, Nintendo)");
    EXPECT_EQ(row(0, Qt::ToolTipRole),
              QString::fromUtf8("テトリス [Rev A] / Tetris (Japan, rev. A) (ビーピーエス, 1988/12/22)"))
        << "the whole line, however narrow the list, with publisher and date";
}

// The four titles of a new user's first tries, typed as a user would: each
// loads its release's parameters; a title of several releases with the
// same parameters says which one it took.
TEST_F(MainTabTest, EnterOnATitleLoadsTheReleaseItNames)
{
    auto *field = tab_.findChild<QLineEdit *>("titleSearchEdit");
    ASSERT_TRUE(field);
    const struct {
        const char *typed;
        const char *note; ///< the line before the block, if any
        int mapper;
        int prg;
        int chr;
        int mirroring;
        int ram;
    } cases[] = {
        {"mega man", "'mega man' names 2 releases that take the same parameters; Mega Man (USA) is taken.", 2,
         0x20000, 0, 0, 0},
        {"legend of zelda",
         "'legend of zelda' names 4 releases that take the same parameters; The Legend of Zelda (USA) is "
         "taken.",
         1, 0x20000, 0, 3, 0x2000},
        {"ファイナルファンタジーII", nullptr, 1, 0x40000, 0, 3, 0x2000},
        {"Pac-Man",
         "'Pac-Man' names 7 releases that take the same parameters; パックマン / Pac-Man (Japan) is taken.",
         0, 0x4000, 0x2000, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const int before = log().size();
        field->setText(QString::fromUtf8(c.typed));
        QTest::keyClick(field, Qt::Key_Return);
        const QStringList lines = log().mid(before);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), c.note ? QString::fromUtf8(c.note) : QString("--Cartridge information--"));
        EXPECT_EQ(panel()->getMmcType(), c.mapper);
        EXPECT_EQ(panel()->getPrgSize(), c.prg);
        EXPECT_EQ(panel()->getChrSize(), c.chr);
        EXPECT_EQ(panel()->getMirType(), c.mirroring);
        EXPECT_EQ(panel()->getRamSize(), c.ram);
    }
}

TEST(SuggestedFileName, TitleElseMapperAndSizes)
{
    JobParameters p;
    p.mapper = 4;
    p.prg_size = 0x20000;
    p.chr_size = 0;
    p.ram_size = 0x2000;
    const struct {
        QString title;
        bool save_ram;
        QString name;
    } cases[] = {
        {"Super Mario Bros. 3", false, "Super Mario Bros. 3.nes"},
        {"AC/DC: Live?", true, "AC_DC_ Live_.sav"},
        {"  ", false, "mapper4-128K-none.nes"},
        {"", true, "mapper4-8K.sav"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(suggested_file_name(c.title, p, c.save_ram), c.name) << c.title.toStdString();
    EXPECT_EQ(with_extension("/a/b", ".nes"), "/a/b.nes");
    EXPECT_EQ(with_extension("/a/b.NES", ".nes"), "/a/b.NES");
    EXPECT_EQ(with_extension("/a/b.sav", ".nes"), "/a/b.sav.nes");
    EXPECT_EQ(with_extension("", ".nes"), "") << "a cancelled dialog";
}

QStringList questions;

bool answer_no(QWidget *, const QString &title, const QString &text)
{
    questions << title << text;
    return false;
}

// Write RAM asks first; No leaves the cartridge's save, the file and the
// backups as they were.
TEST_F(MainTabTest, WriteRamAnsweredNoWritesNothing)
{
    TestImageLayout layout;
    layout.battery = true;
    insert(make_test_image(layout));
    std::vector<uint8_t> &save = reader_->cartridge().prg_ram().data();
    for (size_t i = 0; i < save.size(); ++i)
        save[i] = uint8_t(i * 7);
    const std::vector<uint8_t> on_cartridge = save;
    panel()->selectRamSize(8192);

    QTemporaryDir dir;
    const QString file = dir.filePath("game.sav");
    const QByteArray new_save(0x2000, char(0x5A));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(new_save) == new_save.size());
    out.close();
    dialog_answer = file;
    questions.clear();
    const ConfirmFunction saved = ask_to_confirm;
    ask_to_confirm = answer_no;
    const QStringList backups_before = QDir(save_backup_folder()).entryList(QDir::Files);

    QTest::mouseClick(button("write_ram"), Qt::LeftButton);
    ask_to_confirm = saved;
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[1],
              "Write this save into the cartridge? Its old save will be read first and kept in " +
                  QDir::toNativeSeparators(save_backup_folder()) + ".");
    EXPECT_EQ(new_lines(), (QStringList{"Nothing was written: the cartridge's save is as it was.", "<hr>"}));
    EXPECT_TRUE(button("write_ram")->isEnabled()) << "no job started";
    EXPECT_EQ(reader_->cartridge().prg_ram().data(), on_cartridge);
    EXPECT_EQ(read_all(file), new_save);
    EXPECT_EQ(QDir(save_backup_folder()).entryList(QDir::Files), backups_before);
}

// A dump after Find title is compared with the release chosen: one that
// differs is kept, and its last line says so.
TEST_F(MainTabTest, ADumpThatIsNotTheTitleChosenIsKeptAndSaysSo)
{
    TestImageLayout layout;
    layout.mapper = 1;
    layout.prg_size = 0x20000;
    layout.chr_size = 0;
    insert(make_test_image(layout));
    auto *field = tab_.findChild<QLineEdit *>("titleSearchEdit");
    ASSERT_TRUE(field);
    field->setText(QString::fromUtf8("ゼルダの伝説１"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(panel()->getPrgSize(), 0x20000);

    QTemporaryDir dir;
    dialog_answer = dir.filePath("zelda.nes");
    QTest::mouseClick(button("dump"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return button("dump")->isEnabled(); }, 20000));
    const QStringList lines = new_lines();
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[lines.size() - 3].startsWith(
        QString::fromUtf8("The dump differs from the release chosen, ゼルダの伝説１")))
        << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(lines.size() - 2),
              (QStringList{">The dump was saved, but it differs from the release chosen.", "<hr>"}));
    EXPECT_EQ(read_all(dialog_answer).size(), 16 + 0x20000);
}

TEST_F(MainTabTest, ResultValues)
{
    tab_.setEnabledButtons(false);
    EXPECT_TRUE(button("cancel")->isEnabled());
    auto *progress = tab_.findChild<QProgressBar *>("progress");
    QStringList lines;
    const struct {
        int err;
        QStringList lines;
        int bar; ///< a finished job fills the bar, any other result empties it
    } results[] = {{4, {"<hr>"}, 0},
                   {3, {">The dump was saved, but it differs from the release chosen.", "<hr>"}, 0},
                   {1, {">Success!", "<hr>"}, 1},
                   {0, {">Operation failure.", "<hr>"}, 0},
                   {2, {">Operation failure.", "<hr>"}, 0}}; // cancelled
    for (const auto &r : results) {
        tab_.print_error(r.err);
        lines << r.lines;
        EXPECT_EQ(progress->value(), r.bar) << r.err;
    }
    EXPECT_EQ(new_lines(), lines);
    EXPECT_TRUE(button("dump")->isEnabled());
    EXPECT_FALSE(button("cancel")->isEnabled());
}

} // namespace
