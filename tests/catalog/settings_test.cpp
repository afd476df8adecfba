#include "param_lists.h"
#include "settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SettingsPanel : public ::testing::Test {
protected:
    QComboBox *combo(const char *name) const
    {
        auto *box = panel.findChild<QComboBox *>(name);
        EXPECT_NE(box, nullptr) << name;
        return box;
    }

    QCheckBox *check() const
    {
        auto *box = panel.findChild<QCheckBox *>("oldAdapterCheck");
        EXPECT_NE(box, nullptr);
        return box;
    }

    /// Picks a row the way a user does from the keyboard, which emits activated(int).
    static void choose(QComboBox *box, int row)
    {
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), row);
    }

    QStringList shown() const
    {
        QStringList texts;
        for (const char *name :
             {"mmcTypeCombo", "mirTypeCombo", "prgSizeCombo", "chrSizeCombo", "ramSizeCombo"})
            texts << combo(name)->currentText();
        return texts;
    }

    Settings panel;
};

template <std::size_t N>
QStringList names(const ParamEntry (&list)[N])
{
    QStringList texts;
    for (const ParamEntry &entry : list)
        texts << entry.name;
    return texts;
}

template <std::size_t N>
bool rows_in_order(const ParamEntry (&list)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (list[i].index != int(i))
            return false;
    }
    return true;
}

QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

TEST_F(SettingsPanel, StartsWithTheDefaults)
{
    EXPECT_EQ(panel.title(), "Settings");
    EXPECT_EQ(shown(), QStringList({"0", "AUTO", "16 K", "NONE", "NONE"}));
    EXPECT_FALSE(check()->isChecked());
    EXPECT_EQ(check()->text(), "Enable old NES adapter support");
    EXPECT_EQ(panel.getMmcType(), 0);
    EXPECT_EQ(panel.getMirType(), 3);
    EXPECT_EQ(panel.getPrgSize(), 16384);
    EXPECT_EQ(panel.getChrSize(), 0);
    EXPECT_EQ(panel.getRamSize(), 0);
    EXPECT_FALSE(panel.getCheckType());
    EXPECT_EQ(panel.getPrgCRC(), 0);

    QStringList labels;
    for (const QLabel *label : panel.findChildren<QLabel *>())
        labels << label->text();
    EXPECT_EQ(labels, QStringList({"MMC TYPE:", "MIR TYPE:", "PRG SIZE:", "CHR SIZE:", "RAM SIZE:"}));
}

TEST_F(SettingsPanel, TheMapperListNamesTheBoardsOfTheScriptsAndMarksTheRest)
{
    QTemporaryDir scripts;
    ASSERT_TRUE(scripts.isValid());
    const struct {
        const char *name;
        const char *text;
    } files[] = {{"4.nut", "// mapper: 4\n// board: Nintendo MMC3 (TxROM)\n// prg: 32K\n"},
                 {"5.nut", "function cpu_dump(d, size, crc) {}\n"}};
    for (const auto &f : files) {
        QFile file(QDir(scripts.path()).filePath(f.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.text);
    }
    QComboBox *mmc = combo("mmcTypeCombo");
    panel.showScriptBoards(scripts.path());
    const auto board = [&](int row) { return mmc->model()->index(row, 1).data().toString(); };
    EXPECT_EQ(board(4), "Nintendo MMC3 (TxROM)");
    EXPECT_EQ(board(5), "") << "a script without header lines";
    EXPECT_EQ(board(0), "(no script)");
    EXPECT_EQ(board(255), "(no script)");
    for (int row : {0, 4, 255})
        EXPECT_EQ(mmc->itemText(row), QString::number(row)) << "the closed list shows the number";
    choose(mmc, 4);
    EXPECT_EQ(panel.getMmcType(), 4);
    EXPECT_EQ(mmc->currentText(), "4");
}

TEST_F(SettingsPanel, ListsHoldTheirEntries)
{
    const QComboBox *mmc = combo("mmcTypeCombo");
    ASSERT_EQ(mmc->count(), 256);
    for (int i = 0; i < mmc->count(); ++i)
        EXPECT_EQ(mmc->itemText(i), QString::number(i));
    EXPECT_EQ(items(combo("mirTypeCombo")), names(kMirList));
    EXPECT_EQ(items(combo("prgSizeCombo")), names(kPrgList));
    EXPECT_EQ(items(combo("chrSizeCombo")), names(kChrList));
    EXPECT_EQ(items(combo("ramSizeCombo")), QStringList({"NONE", "8K", "16K", "32K"}));
    EXPECT_TRUE(rows_in_order(kMirList));
    EXPECT_TRUE(rows_in_order(kPrgList));
    EXPECT_TRUE(rows_in_order(kChrList));
    EXPECT_TRUE(rows_in_order(kRamList));
}

TEST_F(SettingsPanel, UserChoicesStoreTheRowValue)
{
    struct Case {
        const char *combo;
        int row;
        int (Settings::*getter)() const;
        int expected;
    };
    const Case cases[] = {
        {"mirTypeCombo", 2, &Settings::getMirType, 0}, // VERTICAL
        {"mirTypeCombo", 1, &Settings::getMirType, 1}, // HORIZONTAL
        {"mirTypeCombo", 3, &Settings::getMirType, 4}, // 4-SCREEN
        {"prgSizeCombo", 8, &Settings::getPrgSize, 2097152},
        {"prgSizeCombo", 7, &Settings::getPrgSize, 1572864},
        {"prgSizeCombo", 3, &Settings::getPrgSize, 131072},
        {"chrSizeCombo", 8, &Settings::getChrSize, 1048576},
        {"chrSizeCombo", 1, &Settings::getChrSize, 8192},
        {"ramSizeCombo", 3, &Settings::getRamSize, 32768},
        {"ramSizeCombo", 1, &Settings::getRamSize, 8192},
        {"mmcTypeCombo", 4, &Settings::getMmcType, 4},
        {"mmcTypeCombo", 66, &Settings::getMmcType, 66},
    };
    for (const Case &c : cases) {
        choose(combo(c.combo), c.row);
        EXPECT_EQ((panel.*c.getter)(), c.expected) << c.combo << " row " << c.row;
    }
}

TEST_F(SettingsPanel, SelectByValueShowsAndStoresListedValuesOnly)
{
    panel.selectMirType(0);
    panel.selectPrgSize(65536);
    panel.selectChrSize(16384);
    panel.selectRamSize(8192);
    panel.selectMmcType(255);
    EXPECT_EQ(shown(), QStringList({"255", "VERTICAL", "64 K", "16 K", "8K"}));
    EXPECT_EQ(panel.getMmcType(), 255);
    EXPECT_EQ(panel.getMirType(), 0);
    EXPECT_EQ(panel.getPrgSize(), 65536);
    EXPECT_EQ(panel.getChrSize(), 16384);
    EXPECT_EQ(panel.getRamSize(), 8192);

    // Values not in the lists change neither the row nor the stored value.
    panel.selectPrgSize(147456);
    panel.selectChrSize(4096);
    panel.selectRamSize(2048);
    panel.selectMirType(2);
    panel.selectMmcType(256);
    panel.selectMmcType(-1);
    EXPECT_EQ(shown(), QStringList({"255", "VERTICAL", "64 K", "16 K", "8K"}));
    EXPECT_EQ(panel.getMmcType(), 255);
    EXPECT_EQ(panel.getMirType(), 0);
    EXPECT_EQ(panel.getPrgSize(), 65536);
    EXPECT_EQ(panel.getChrSize(), 16384);
    EXPECT_EQ(panel.getRamSize(), 8192);

    panel.selectMirType(3);
    panel.selectChrSize(0);
    panel.selectRamSize(0);
    EXPECT_EQ(shown(), QStringList({"255", "AUTO", "64 K", "NONE", "NONE"}));
    EXPECT_EQ(panel.getMirType(), 3);
    EXPECT_EQ(panel.getChrSize(), 0);
    EXPECT_EQ(panel.getRamSize(), 0);
}

TEST_F(SettingsPanel, SettersIgnoreRowsOutsideTheirList)
{
    panel.setMirType(4);
    panel.setPrgSize(-1);
    panel.setChrSize(9);
    panel.setRamSize(100);
    EXPECT_EQ(panel.getMirType(), 3);
    EXPECT_EQ(panel.getPrgSize(), 16384);
    EXPECT_EQ(panel.getChrSize(), 0);
    EXPECT_EQ(panel.getRamSize(), 0);
}

TEST_F(SettingsPanel, CheckBoxSetsTheAdapterFlag)
{
    panel.show();
    QCheckBox *box = check();
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(panel.getCheckType());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(panel.getCheckType());
}

TEST_F(SettingsPanel, PrgCrcIsStoredAsGiven)
{
    panel.setPrgCRC(int(0xB7E8DECAu));
    EXPECT_EQ(uint32_t(panel.getPrgCRC()), 0xB7E8DECAu);
}
