#include "job_parameters.h"
#include "releases.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Two Japanese releases of one game in the title table, the second also in
// the verification table; an American release only there.
const TitleRecord kTitles[] = {
    {u"Alpha", u"1986/4/1", u"任天堂", u"アルファ", 1, 0xA1, 32, 0xA2, 8, 0, u"-"},
    {u"Alpha", u"1986/4/1", u"任天堂", u"アルファ [Rev A]", 1, 0xA3, 32, 0xA2, 8, 0, u"-"},
};
const VerificationRecord kVerified[] = {
    {u"Bravo (USA)", RegionUsa, 0xB1, 0x20000, 0, 0, 1, {3, u"SRAM 8KB"}, u"Bravo Box", -1},
    {u"Alpha (Japan, rev. A)", RegionJapan | RegionUsa, 0xA3, 0x8000, 0xA2, 0x2000, 0, {1, u"-"}, nullptr, 1},
};
const CatalogTables kTables{nullptr, 0, kTitles, std::size(kTitles)};
const VerificationTable kVerification{kVerified, std::size(kVerified)};

TEST(Releases, TitleRowsJoinTheirVerificationRowsAndTheOthersFollow)
{
    const std::vector<Release> releases = catalogue_releases(kTables, kVerification);
    ASSERT_EQ(releases.size(), 3u);
    EXPECT_EQ(releases[0].title, &kTitles[0]);
    EXPECT_EQ(releases[0].verification, nullptr);
    EXPECT_EQ(releases[1].title, &kTitles[1]);
    EXPECT_EQ(releases[1].verification, &kVerified[1]);
    EXPECT_EQ(releases[2].title, nullptr);
    EXPECT_EQ(releases[2].verification, &kVerified[0]);

    EXPECT_EQ(release_regions(releases[0]), RegionJapan) << "a title row alone is Japanese";
    EXPECT_EQ(release_regions(releases[1]), RegionJapan | RegionUsa);
    EXPECT_EQ(release_regions(releases[2]), RegionUsa);

    EXPECT_TRUE(same_job_parameters(releases[0], releases[1])) << "revisions of one board";
    EXPECT_FALSE(same_job_parameters(releases[0], releases[2]));
}

TEST(Releases, AReleaseOfAnyRegionGivesTheParametersOfAJob)
{
    const std::vector<Release> releases = catalogue_releases(kTables, kVerification);
    const Identification japanese = identification_of_release(releases[1]);
    EXPECT_EQ(japanese.outcome, IdentifyOutcome::Identified);
    EXPECT_EQ(std::u16string(japanese.info.title), u"Alpha");
    EXPECT_EQ(std::u16string(japanese.info.description), u"アルファ [Rev A]");
    EXPECT_EQ(std::u16string(japanese.info.publisher), u"任天堂");

    const Identification american = identification_of_release(releases[2]);
    EXPECT_EQ(std::u16string(american.info.title), u"Bravo (USA)");
    EXPECT_EQ(american.info.description, nullptr);
    EXPECT_EQ(american.info.publisher, nullptr);
    const JobParameters p = with_identification(JobParameters(), american);
    EXPECT_EQ(p.mapper, 1);
    EXPECT_EQ(p.mirroring, 3);
    EXPECT_EQ(p.prg_size, 0x20000);
    EXPECT_EQ(p.chr_size, 0);
    EXPECT_EQ(p.ram_size, 0x2000) << "the board's battery RAM";
}

TEST(Releases, TheShippedTablesHoldEveryJapaneseReleaseOnce)
{
    const std::vector<Release> &releases = shipped_releases();
    std::size_t joined = 0;
    for (const Release &release : releases)
        joined += release.title && release.verification ? 1 : 0;
    EXPECT_EQ(joined, shipped_catalog().titleCount) << "each title row has its verification row";
    EXPECT_EQ(releases.size(), shipped_verification_table().count);
}

} // namespace
