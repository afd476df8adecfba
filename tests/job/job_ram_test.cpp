// Save RAM jobs end to end: what each leaves on disk and on the cartridge,
// for a cartridge with battery-backed RAM, one without, and save files of
// the wrong size.
#include "job_fixture.h"
#include "save_backups.h"

#include <algorithm>
#include <optional>

namespace {

std::vector<uint8_t> pattern(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i * 37 + i / 251);
    return bytes;
}

constexpr size_t kRam = 0x2000;
const QString kNoRamRead = "No save RAM answered at $6000-$7FFF: this cartridge keeps no save there, or the "
                           "slot is empty. Check the RAM size and the mapper; nothing was saved.";
const QString kNoRamWrite = "No save RAM answered at $6000-$7FFF: this cartridge keeps no save there, or the "
                            "slot is empty. Check the RAM size and the mapper; nothing was written.";

const QString kEmptySlot = "Also maybe it's broken or not insert a cartrigde.";

QString size_line(size_t file)
{
    return QString("The save file holds %1 bytes; this cartridge keeps 8192 bytes. Choose the save file of "
                   "this game; nothing was written.")
        .arg(file);
}

class SaveJobTest : public JobFixture {
protected:
    /// The cartridge's save as Read RAM finds it.
    std::vector<uint8_t> save_on_cartridge(const TestImageLayout &layout)
    {
        prepare(ReadRam, layout, path("check.sav"));
        EXPECT_EQ(run_job(), 1) << lines.join('\n').toStdString();
        return read_file(path("check.sav"));
    }

    void write_save(const TestImageLayout &layout, const std::vector<uint8_t> &save)
    {
        write_file(path("setup.sav"), save);
        prepare(WriteRam, layout, path("setup.sav"));
        ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
    }
};

TEST_F(SaveJobTest, FaultsAndSavesUnderReadAndWriteRam)
{
    enum class Slot { NoRam, Battery, Empty };
    const struct {
        const char *name;
        Slot slot;
        std::optional<uint8_t> cleared; ///< the save written before the job, every byte this value
        int operation;
        size_t file_size;  ///< Write RAM's file; Read RAM's old file, 0 for a 3-byte one
        int result;        ///< -1: refused before it started
        QString last_line; ///< empty: the line naming the backup comes first, then the write's lines
    } rows[] = {
        {"no save RAM, Read RAM", Slot::NoRam, {}, ReadRam, 0, 0, kNoRamRead},
        {"no save RAM, Write RAM", Slot::NoRam, {}, WriteRam, kRam, 0, kNoRamWrite},
        // An empty slot reads blank where every game has its reset vector.
        {"an empty slot, Read RAM", Slot::Empty, {}, ReadRam, 0, -1, kEmptySlot},
        {"an empty slot, Write RAM", Slot::Empty, {}, WriteRam, kRam, -1, kEmptySlot},
        {"a save cleared to $00, Read RAM", Slot::Battery, 0x00, ReadRam, 0, 1, "The two reads agree."},
        {"a save cleared to $FF, Read RAM", Slot::Battery, 0xFF, ReadRam, 0, 1, "The two reads agree."},
        // The old file is replaced whole: none of a longer one is left after the save.
        {"a long old file, Read RAM", Slot::Battery, {}, ReadRam, 40000, 1, "The two reads agree."},
        {"a save cleared to $00, Write RAM", Slot::Battery, 0x00, WriteRam, kRam, 1, {}},
        {"a save cleared to $FF, Write RAM", Slot::Battery, 0xFF, WriteRam, kRam, 1, {}},
        {"a short save file, Write RAM", Slot::Battery, {}, WriteRam, kRam - 1, 0, size_line(kRam - 1)},
        {"a long save file, Write RAM", Slot::Battery, {}, WriteRam, 40000, 0, size_line(40000)},
    };
    const std::vector<uint8_t> old_file{'o', 'l', 'd'};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TestImageLayout layout;
        layout.battery = row.slot == Slot::Battery;
        insert(row.slot == Slot::Empty ? std::vector<uint8_t>() : make_test_image(layout));
        std::vector<uint8_t> before = pattern(kRam);
        std::reverse(before.begin(), before.end());
        if (row.slot == Slot::Battery) {
            if (row.cleared)
                before.assign(kRam, *row.cleared);
            write_save(layout, before);
        }
        const QStringList backups_before = save_backups();

        const QString file = path("game.sav");
        const std::vector<uint8_t> save =
            row.operation == ReadRam && row.file_size == 0 ? old_file : pattern(row.file_size);
        write_file(file, save);
        prepare(row.operation, layout, file);
        // The panel's RAM size, which a cartridge without RAM does not stop.
        request.parameters.ram_size = int(kRam);
        EXPECT_EQ(run_job(), row.result) << lines.join('\n').toStdString();
        const QStringList new_backups = save_backups().mid(backups_before.size());

        const bool wrote = row.operation == WriteRam && row.result == 1;
        if (wrote) {
            ASSERT_EQ(new_backups.size(), 1);
            // The old save is read as Read RAM reads it, twice, and compared.
            EXPECT_EQ(lines.mid(lines.size() - 8),
                      (QStringList{"Start read SRAM...", "Read SRAM again...", "The two reads agree.",
                                   "The cartridge's old save was kept in " + new_backups.front(),
                                   "Start write SRAM...", "SRAM write finish.", "Verify SRAM...",
                                   "Verify finish."}));
            EXPECT_EQ(read_file(new_backups.front()), before) << "the backup holds the old save";
        } else {
            EXPECT_TRUE(new_backups.isEmpty()) << "a job that writes nothing keeps no backup";
            EXPECT_EQ(lines.value(lines.size() - 1), row.last_line);
        }
        const bool saved = row.operation == ReadRam && row.result == 1;
        EXPECT_EQ(read_file(file), saved ? before : save) << "a job that saves nothing leaves the file";
        if (row.slot == Slot::Battery) {
            EXPECT_EQ(save_on_cartridge(layout), wrote ? save : before);
        }
    }
}

TEST_F(SaveJobTest, EveryWriteKeepsItsOwnBackup)
{
    TestImageLayout layout;
    layout.battery = true;
    insert(make_test_image(layout));
    const QStringList before = save_backups();
    const std::vector<uint8_t> first = pattern(kRam);
    write_save(layout, first);
    write_save(layout, std::vector<uint8_t>(kRam, 0x55));
    const QStringList backups = save_backups().mid(before.size());
    ASSERT_EQ(backups.size(), 2) << "two writes within a second keep two files";
    EXPECT_EQ(read_file(backups[0]), std::vector<uint8_t>(kRam, 0x00));
    EXPECT_EQ(read_file(backups[1]), first);
    EXPECT_TRUE(backups[0].startsWith(save_backup_folder() + "/e000-"));

    // A cartridge identified or chosen by title names its backup by the title.
    write_file(path("setup.sav"), first);
    prepare(WriteRam, layout, path("setup.sav"));
    request.title = "Zelda no Densetsu 1 - The Hyrule Fantasy";
    ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
    const QStringList titled = save_backups().mid(before.size() + 2);
    ASSERT_EQ(titled.size(), 1);
    EXPECT_TRUE(titled[0].startsWith(save_backup_folder() + "/Zelda no Densetsu 1 - The Hyrule Fantasy-20"))
        << titled[0].toStdString();
    EXPECT_EQ(read_file(titled[0]), std::vector<uint8_t>(kRam, 0x55));
}

TEST(SaveBackupName, TitleMadeSafeForAFileNameElseTheChecksum)
{
    const struct {
        QString title;
        QString name;
    } cases[] = {
        {QString::fromUtf8("ドラゴンクエストIII そして伝説へ…"),
         QString::fromUtf8("ドラゴンクエストIII そして伝説へ…")},
        {"Tetris / Tengen: \"Rev A\"?", "Tetris _ Tengen_ _Rev A__"},
        {"  Super Mario Bros. ", "Super Mario Bros"},
        {QString(90, 'x'), QString(60, 'x')},
        {"", "e000-00c0ffee"},
        {" ... ", "e000-00c0ffee"},
        {"Vol. 2 . .", "Vol. 2"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(save_backup_name(c.title, 0xC0FFEE), c.name) << c.title.toStdString();
}

} // namespace
