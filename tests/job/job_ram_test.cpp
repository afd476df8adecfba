// Save RAM jobs end to end on a cartridge with battery-backed RAM.
#include "job_fixture.h"

#include <algorithm>

namespace {

std::vector<uint8_t> pattern(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i * 37 + i / 251);
    return bytes;
}

TEST_F(JobFixture, SaveFileGoesIntoTheCartridgeAndComesBack)
{
    TestImageLayout layout;
    layout.battery = true;
    const struct {
        const char *name;
        size_t file_size;
        int result;
    } cases[] = {
        {"as large as the RAM", 0x2000, 1},
        {"longer than the RAM: its start is written", 40000, 1},
        {"shorter than the RAM", 0x2000 - 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        insert(make_test_image(layout));
        prepare(ReadRam, layout, path("before.sav"));
        ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.mid(2), (QStringList{"Read SRAM again...", "The two reads agree."}));
        const std::vector<uint8_t> before = read_file(path("before.sav"));
        ASSERT_EQ(before.size(), 0x2000u);

        const std::vector<uint8_t> save = pattern(c.file_size);
        write_file(path("game.sav"), save);
        prepare(WriteRam, layout, path("game.sav"));
        EXPECT_EQ(run_job(), c.result);
        EXPECT_EQ(lines.contains("Load file failed."), c.result == 0);
        if (c.result == 1)
            EXPECT_EQ(lines.mid(2), (QStringList{"Verify SRAM...", "Verify finish."}));
        else
            EXPECT_FALSE(lines.contains("Verify SRAM..."));

        prepare(ReadRam, layout, path("after.sav"));
        ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
        const std::vector<uint8_t> written(save.begin(),
                                           save.begin() + std::min<size_t>(save.size(), 0x2000));
        EXPECT_EQ(read_file(path("after.sav")), c.result == 1 ? written : before);
        EXPECT_EQ(read_file(path("game.sav")), save) << "the save file itself is only read";
    }
}

} // namespace
