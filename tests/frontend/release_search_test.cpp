// The title search over the releases of every region: keys, ranks, and what
// a title picks, on the shipped catalogue.
#include "job_parameters.h"
#include "option_parameters.h"
#include "qstring_print.h"
#include "release_lines.h"
#include "release_search.h"

#include <gtest/gtest.h>

namespace {

QStringList names(const std::vector<const Release *> &releases)
{
    QStringList found;
    for (const Release *release : releases)
        found << release_name(*release);
    return found;
}

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(ReleaseSearch, KeysFoldWidthKanaNumeralsCaseAccentsAndPunctuation)
{
    const struct {
        const char *typed;
        const char *key;
    } cases[] = {
        {"ファイナルファンタジーⅡ", "ファイナルファンタジーii"},
        {"ＦＣ１　ｂａｓｅｂａｌｌ", "fc1 baseball"},
        {"ﾊﾞﾙｰﾝﾌｧｲﾄ", "バルーンファイト"},
        {"ｳﾞｨﾅｽ", "ヴィナス"},
        {"  Pac-Man!! ", "pac man"},
        {"Dr.Mario", "dr mario"},
        {"ファイナルファンタジーⅠ・Ⅱ", "ファイナルファンタジーi ii"},
        {"Pokémon, Jingūkan", "pokemon jingukan"},
        {"ぱっくまん", "ぱっくまん"},
        {"~!?", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(search_key(u8(c.typed)), u8(c.key)) << c.typed;
}

// Each text and the releases it names (the best-ranked matches), the one
// taken when their parameters agree, and that one's parameters.
TEST(ReleaseSearch, ATitleNamesTheRightReleasesWithTheirParameters)
{
    const struct {
        const char *what;
        const char *typed;
        int matches;
        const char *chosen; ///< null when the parameters differ
        const char *parameters;
    } cases[] = {
        {"regions: every release, its own title first", "mega man", 2, "Mega Man (USA)",
         "--mapper 2 --mirroring VERTICAL --prg 128K --chr NONE --ram NONE"},
        {"words inside a title", "legend of zelda", 4, "The Legend of Zelda (USA)",
         "--mapper 1 --mirroring AUTO --prg 128K --chr NONE --ram 8K"},
        {"ASCII numerals for Roman ones, not III", "ファイナルファンタジーII", 1,
         "ファイナルファンタジーⅡ / Final Fantasy II (Japan)",
         "--mapper 1 --mirroring AUTO --prg 256K --chr NONE --ram 8K"},
        {"revisions and regions of one board", "Pac-Man", 7, "パックマン / Pac-Man (Japan)",
         "--mapper 0 --mirroring HORIZONTAL --prg 16K --chr 8K --ram NONE"},
        {"punctuation and spaces left out", " pacman ", 7, "パックマン / Pac-Man (Japan)", nullptr},
        {"revisions of a Japanese title", "パックマン", 3, "パックマン / Pac-Man (Japan)", nullptr},
        {"a tag makes it one", "パックマン [rev b]", 1, "パックマン [Rev B] / Pac-Man (Japan, rev. B)",
         nullptr},
        {"the list's title with its region", "Pac-Man (USA, Namco)", 1, "Pac-Man (USA, Namco)", nullptr},
        {"half-width katakana", "ﾊﾞﾙｰﾝﾌｧｲﾄ", 1, "バルーンファイト / Balloon Fight (Japan)", nullptr},
        {"half-width ASCII for full-width", "F1レース", 1, "Ｆ１レース / F-1 Race (Japan)", nullptr},
        {"an alternative title of the list", "勇者斗恶龙Ⅷ", 1, "Dragon Quest VIII (China)", nullptr},
        {"boards that differ name no release", "tetris", 7, nullptr, nullptr},
        {"hiragana is not katakana", "ぱっくまん", 0, nullptr, nullptr},
        {"nothing", "Zzyzx", 0, nullptr, nullptr},
        {"no letters", " !? ", 0, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ReleasePick pick = shipped_release_search().pick(u8(c.typed));
        EXPECT_EQ(int(pick.matches.size()), c.matches) << names(pick.matches).join(" | ").toStdString();
        ASSERT_EQ(pick.chosen != nullptr, c.chosen != nullptr);
        if (!pick.chosen)
            continue;
        EXPECT_EQ(pick.chosen, pick.matches.front());
        EXPECT_EQ(release_name(*pick.chosen), u8(c.chosen));
        if (c.parameters) {
            EXPECT_EQ(parameters_as_options(
                          with_identification(JobParameters(), identification_of_release(*pick.chosen))),
                      c.parameters);
        }
    }
}

TEST(ReleaseSearch, OwnTitlesRankBeforeOtherNamesAndTheWholeNameBeforeItsStartAndWords)
{
    const QStringList mega_man = names(shipped_release_search().find("mega man"));
    ASSERT_GE(mega_man.size(), 6);
    EXPECT_EQ(mega_man.mid(0, 4), (QStringList{"Mega Man (USA)", "Mega Man (Europe)",
                                               u8("ロックマン / Rockman (Japan)"), "Rockman (Russia)"}))
        << "Rockman is the list's Japanese version of Mega Man";
    EXPECT_EQ(mega_man.value(4), "Mega Man 2 (USA)");

    const QStringList pac_man = names(shipped_release_search().find("pac-man"));
    EXPECT_EQ(pac_man.indexOf("Pac-Mania (USA)"), 7) << "a prefix after the seven exact ones";
    EXPECT_GT(pac_man.indexOf("Ms. Pac-Man (USA, Namco)"), pac_man.indexOf("Pac-Mania (USA)"))
        << "a word after a prefix";

    EXPECT_EQ(shipped_release_search().find("").size(), shipped_releases().size()) << "no text lists all";
}

TEST(ReleaseSearch, APickOfSeveralSaysWhichOneIsTaken)
{
    EXPECT_EQ(release_pick_line("Pac-Man", shipped_release_search().pick("Pac-Man")),
              u8("'Pac-Man' names 7 releases that take the same parameters; パックマン / Pac-Man (Japan) is "
                 "taken."));
    const QString balloon_fight = u8("バルーンファイト");
    EXPECT_EQ(release_pick_line(balloon_fight, shipped_release_search().pick(balloon_fight)), QString())
        << "one release";
    EXPECT_EQ(release_pick_line("tetris", shipped_release_search().pick("tetris")), QString())
        << "none taken";
}

} // namespace
