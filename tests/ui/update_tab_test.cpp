#include "console.h"
#include "console_lines.h"
#include "firmware_update_tab.h"
#include "tab_about.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(FirmwareUpdateTab, StartStateAndTwoClicks)
{
    FirmwareUpdateTab tab;
    auto *console = tab.findChild<Console *>("console");
    auto *button = tab.findChild<QPushButton *>("update");
    auto *progress = tab.findChild<QProgressBar *>("progress");
    ASSERT_TRUE(console && button && progress);

    EXPECT_EQ(console_lines(console), QStringList{"Press \"Update Firmware\" to update firmware."});
    EXPECT_EQ(progress->maximum(), 1);
    EXPECT_EQ(progress->value(), 0);

    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_TRUE(QTest::qWaitFor([&] { return button->isEnabled(); }, 5000));
    }
    // Nothing is updated, so the click ends with the rule and no result line.
    const QStringList once = {"Starting update firmware , pelase wait...",
                              "This program does not update the reader's firmware.", "<hr>"};
    QStringList expected = {"Press \"Update Firmware\" to update firmware."};
    expected << once << once;
    EXPECT_EQ(console_lines(console), expected);
    EXPECT_EQ(progress->maximum(), 1);
    EXPECT_EQ(progress->value(), 0);
}

TEST(FirmwareUpdateTab, ResultOtherThanZeroOrOneShowsOnlyTheRule)
{
    FirmwareUpdateTab tab;
    auto *console = tab.findChild<Console *>("console");
    tab.print_error(0);
    tab.print_error(2);
    EXPECT_EQ(console_lines(console), (QStringList{"Press \"Update Firmware\" to update firmware.",
                                                   ">Operation failure.", "<hr>", "<hr>"}));
}

TEST(TabAbout, LabelsAndLinks)
{
    TabAbout about;
    auto *credits = about.findChild<QLabel *>("credits");
    auto *web = about.findChild<QLabel *>("web");
    auto *email = about.findChild<QLabel *>("email");
    ASSERT_TRUE(credits && web && email);
    EXPECT_TRUE(credits->text().contains(QString("\n* Qt %1 ").arg(qVersion()))) << "the Qt that runs";
    EXPECT_TRUE(credits->text().startsWith("* Squirrel 3.1 stable"));
    EXPECT_TRUE(web->openExternalLinks());
    EXPECT_TRUE(email->openExternalLinks());
    EXPECT_TRUE(email->text().contains("href=\"mailto:"));
    EXPECT_FALSE(about.findChild<QLabel *>("description")->openExternalLinks());
}
