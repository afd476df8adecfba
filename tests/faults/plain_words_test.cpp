// Failures in plain words: each ends with a line that says what happened and
// what to do, and a script's call stack shows only for its own programming
// error (otherwise it goes to the log file and -v alone).
#include "fault_fixture.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

TEST_F(JobFixture, EachFailureEndsWithItsOwnPlainLine)
{
    const struct {
        const char *name;
        int operation;
        int mapper;
        std::function<void()> fault; ///< after the cartridge is in and the job prepared
        QString last_line;
        bool call_stack_shown;
    } cases[] = {
        {"reader unplugged in a dump", Dump, 0, [this] { drive->vanish_after(4); },
         "The reader stopped answering. Check its cable and that it is still mounted; nothing was saved.",
         false},
        {"reader refusing commands in a flash", Flash, 0,
         [this] {
             DeviceOptions failing;
             failing.fail_commands_after = 20;
             insert(make_test_image(nrom_layout()), flash_chips(100), failing);
         },
         "The reader stopped answering. Check its cable and that it is still mounted; the cartridge may be "
         "written only in part.",
         false},
        {"a short save file", WriteRam, 0,
         [this] { write_file(request.file.value(), std::vector<uint8_t>(100, 0x5A)); },
         "The save file holds 100 bytes; this cartridge keeps 8192 bytes. Choose the save file of this game; "
         "nothing was written.",
         false},
        {"a script's own words", Dump, 0,
         [this] { use_script("function cpu_dump(d, size, crc) { throw \"no such board\" }"); },
         "The mapper script stopped: no such board", false},
        {"a script's programming error", Dump, 0,
         [this] { use_script("function cpu_dump(d, size, crc) { local t = {}; t.x.y = 1 }"); }, "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TestImageLayout layout = nrom_layout();
        insert(make_test_image(layout), flash_chips(100));
        const QString file = path(c.operation == Dump    ? "game.nes"
                                  : c.operation == Flash ? "new.nes"
                                                         : "game.sav");
        if (c.operation == Flash)
            write_file(file, make_test_image(nrom_layout(3)));
        prepare(c.operation, layout, file);
        c.fault();

        EXPECT_EQ(run_job(), JobFailed) << lines.join('\n').toStdString();
        EXPECT_EQ(!lines.filter("CALLSTACK").isEmpty(), c.call_stack_shown) << lines.join('\n').toStdString();
        if (c.call_stack_shown) {
            EXPECT_FALSE(
                lines.filter("The mapper script has an error (the index 'x' does not exist)").isEmpty());
        } else {
            EXPECT_EQ(lines.last(), c.last_line) << lines.join('\n').toStdString();
        }
        EXPECT_TRUE(lines.filter("unknown").isEmpty());
        if (c.operation != Flash)
            QFile::remove(file);
    }
}

TEST_F(JobFixture, TheLastJobsWholeLogIsKeptInItsFile)
{
    const QByteArray state_home = qgetenv("XDG_STATE_HOME");
    ASSERT_TRUE(QDir().mkpath(path("state")));
    qputenv("XDG_STATE_HOME", path("state").toUtf8());
    const TestImageLayout layout = nrom_layout();
    insert(make_test_image(layout));
    prepare(Dump, layout, path("game.nes"));
    use_script("function cpu_dump(d, size, crc) { throw \"no such board\" }");

    EXPECT_EQ(run_job(), JobFailed);
    const QString log = QString::fromUtf8(
        QByteArray::fromStdString(read_text(path("state/kestra3/last-job.log").toStdString())));
    qputenv("XDG_STATE_HOME", state_home);
    EXPECT_TRUE(log.startsWith("Reading data from ROM to file:\n" + path("game.nes") + "\n"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("The mapper script stopped: no such board\n"));
    EXPECT_TRUE(log.contains("CALLSTACK")) << "the call stack the window does not show";
    EXPECT_TRUE(log.endsWith(">Operation failure.\n"));
}

} // namespace
