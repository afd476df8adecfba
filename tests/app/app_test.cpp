#include "console.h"
#include "console_lines.h"
#include "main_tab.h"
#include "no_drives.h"
#include "reader_on_drive.h"
#include "scoped_file_dialogs.h"
#include "tab_dialog.h"
#include "test_image.h"
#include "translation_choice.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(TranslationChoice, OneCatalogueByLanguage)
{
    struct Case {
        QLocale::Language language;
        const char *file;
    };
    const Case cases[] = {
        {QLocale::Japanese, "/app/kestra3_jpn.qm"},
        {QLocale::Chinese, "/app/kestra3_chs.qm"},
        {QLocale::German, "/app/kestra3_en.qm"},
        {QLocale::English, "/app/kestra3_en.qm"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(translation_catalogue_path("/app", c.language), QString(c.file)) << c.file;
    // Traditional Chinese of Taiwan is still the Chinese language.
    EXPECT_EQ(translation_catalogue_path("/app", QLocale("zh_TW").language()), "/app/kestra3_chs.qm");
}

TEST(TranslationChoice, QtsOwnCatalogueForJapaneseAndChinese)
{
    EXPECT_EQ(qt_catalogue_path("/app", QLocale::Japanese), "/app/qtbase_ja.qm");
    EXPECT_EQ(qt_catalogue_path("/app", QLocale::Chinese), "/app/qtbase_zh_CN.qm");
    EXPECT_EQ(qt_catalogue_path("/app", QLocale("zh_TW").language()), "/app/qtbase_zh_CN.qm")
        << "as ours: Simplified Chinese";
    EXPECT_EQ(qt_catalogue_path("/app", QLocale::German), QString()) << "Qt's English";
}

// The build puts Qt's catalogues beside the program's, as the packages do,
// and the window installs both: Qt's dialogs speak the user's language.
TEST(TranslationChoice, BothCataloguesAreLoadedFromBesideTheProgram)
{
    const char *replace = "%1 already exists.\nDo you want to replace it?";
    const struct {
        QLocale::Language language;
        const char *replace; ///< Qt's file dialog asking to replace a file
        const char *info;    ///< the FC page's Info button
    } cases[] = {
        {QLocale::Japanese, "%1 は既に存在します。\n置き換えますか?", "情報"},
        {QLocale::Chinese, "%1 已存在。\n您想要替换它吗？", "信息"},
        {QLocale::German, replace, "Info"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.language).toStdString());
        const InstalledTranslations translations(QCoreApplication::applicationDirPath(), c.language);
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", replace), QString::fromUtf8(c.replace));
        EXPECT_EQ(QCoreApplication::translate("MainTab", "Info"), QString::fromUtf8(c.info));
    }
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", replace), replace) << "removed with the object";
}

TEST(TabDialog, TitleAndTabs)
{
    TabDialog dialog;
    const QString title = dialog.windowTitle();
    EXPECT_TRUE(QRegularExpression("^Kestra 3\\.0 build - [A-Z][a-z]{2} [1-9][0-9]? [0-9]{4}$")
                    .match(title)
                    .hasMatch())
        << title.toStdString();

    auto *tabs = dialog.findChild<QTabWidget *>("tabs");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "FC");
    EXPECT_EQ(tabs->tabText(1), "Update");
    EXPECT_EQ(tabs->tabText(2), "About");
    EXPECT_EQ(tabs->currentIndex(), 0);
}

QString image_to_flash;

QString answer_with_the_image(QWidget *, const QString &, const QString &, const QString &)
{
    return image_to_flash;
}

// The close button does not end the program in the middle of a flash: it
// is refused with one line, and the window closes once the job has ended.
// Esc does nothing.
TEST(TabDialog, ACloseDuringAFlashIsRefused)
{
    TestImageLayout layout;
    CartridgeOptions flash;
    flash.flash = true;
    flash.erase_ms = 600000; // still erasing when the test closes the window
    ReaderOnDrive reader(make_test_image(layout), flash);
    ASSERT_TRUE(reader.ready());
    QTemporaryDir dir;
    image_to_flash = dir.filePath("new.nes");
    layout.seed = 7;
    const std::vector<uint8_t> image = make_test_image(layout);
    QFile file(image_to_flash);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char *>(image.data()), qint64(image.size()));
    file.close();
    ScopedFileDialogs dialogs(answer_with_the_image);

    TabDialog dialog;
    dialog.show();
    const auto *console = dialog.findChild<MainTab *>()->findChild<Console *>("console");
    QTest::mouseClick(dialog.findChild<QPushButton *>("flash"), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return console_lines(console).contains("Start erase PRG..."); }, 10000));
    const int before = console_lines(console).size();

    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(console_lines(console).mid(before),
              QStringList{"A job is running: press Cancel first, then close the window."});

    QTest::mouseClick(dialog.findChild<QPushButton *>("cancel"), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return dialog.findChild<QPushButton *>("flash")->isEnabled(); }, 10000));
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
}

// Esc, pressed by habit after Info, leaves the main window and its log open,
// wherever the focus is; the close button closes it.
TEST(TabDialog, EscDoesNotCloseTheWindow)
{
    NoDrives no_drives;
    ScopedDriveBackend use(no_drives);
    TabDialog dialog;
    dialog.show();
    auto *info = dialog.findChild<QPushButton *>("info");
    QTest::mouseClick(info, Qt::LeftButton);
    info->setFocus();
    QTest::keyClick(info, Qt::Key_Escape);
    QTest::keyClick(dialog.findChild<QLineEdit *>("titleSearchEdit"), Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
}
