// Cancel in every phase of every job, on a slow reader, a hung one and an
// endless script: the job ends within a device operation (or is given up
// when the reader hangs), says what it left, and keeps the user's files.
#include "fault_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <chrono>
#include <cstring>

namespace {

const QString kNothingSaved = "Cancelled: nothing was saved, and the file you chose was left as it was.";

/// Cancels the controller's job as soon as it reports the phase, while context lives.
void cancel_in(JobController &controller, JobPhase when, QObject &context)
{
    QObject::connect(&controller, &JobController::phase, &context, [&controller, when](JobPhase phase) {
        if (phase == when)
            controller.cancel();
    });
}

TEST_F(JobFixture, ACancelInAnyPhaseEndsTheJobSayingWhatItLeft)
{
    const struct {
        const char *name;
        int operation;
        JobPhase when;
        QString line;
    } cases[] = {
        {"dump, first read", Dump, JobPhase::Reading, kNothingSaved},
        {"dump, second read", Dump, JobPhase::ReadingAgain, kNothingSaved},
        {"save read", ReadRam, JobPhase::Reading, kNothingSaved},
        {"save read, second read", ReadRam, JobPhase::ReadingAgain, kNothingSaved},
        {"flash, getting ready", Flash, JobPhase::Preparing,
         "Cancelled before the cartridge was written: it is as it was."},
        {"flash, erase", Flash, JobPhase::Erasing,
         "Cancelled during the erase: the cartridge may be left blank or partly erased. Flash it again "
         "before "
         "use."},
        {"flash, programming", Flash, JobPhase::Programming,
         "Cancelled while flashing: the cartridge is only partly programmed. Flash it again before use."},
        {"flash, verification", Flash, JobPhase::Verifying,
         "Cancelled during the verification: the cartridge was flashed but not checked. Flash it again, or "
         "dump it and compare."},
        {"save write, getting ready", WriteRam, JobPhase::Preparing,
         "Cancelled before the save was written: the cartridge's save is as it was."},
        {"save write, reading the old save", WriteRam, JobPhase::Reading,
         "Cancelled before the save was written: the cartridge's save is as it was."},
        {"save write, reading the old save again", WriteRam, JobPhase::ReadingAgain,
         "Cancelled before the save was written: the cartridge's save is as it was."},
        {"save write, writing", WriteRam, JobPhase::Programming,
         "Cancelled while writing the save: the cartridge's save may be only partly written. Write it again "
         "before playing."},
        {"save write, verification", WriteRam, JobPhase::Verifying,
         "Cancelled during the verification: the save was written but not checked. Read it back to compare."},
    };
    const TestImageLayout layout = nrom_layout();
    const std::vector<uint8_t> old_file(100, 0x5A);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> cartridge = make_test_image(layout);
        insert(cartridge, flash_chips(200));
        drive->slow_down(20);
        const std::vector<uint8_t> save_before = device->cartridge()->save_data();
        const bool reads_into_file = c.operation == Dump || c.operation == ReadRam;
        const QString file = path(reads_into_file ? "game.out" : "game.in");
        write_file(file, c.operation == Flash      ? make_test_image(nrom_layout(7))
                         : c.operation == WriteRam ? std::vector<uint8_t>(0x2000, 0x5A)
                                                   : old_file);
        prepare(c.operation, layout, file);
        QObject context;
        cancel_in(controller, c.when, context);

        EXPECT_EQ(run_job(), JobCancelled) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.last(), c.line) << lines.join('\n').toStdString();
        if (reads_into_file) {
            EXPECT_EQ(read_file(file), old_file);
        }
        EXPECT_EQ(files(), QStringList{QFileInfo(file).fileName()}) << "no temporary file is left";
        if (c.when == JobPhase::Preparing && c.operation == Flash) {
            EXPECT_EQ(device->cartridge()->prg().data(),
                      std::vector<uint8_t>(cartridge.begin() + 16, cartridge.begin() + 16 + layout.prg_size));
        }
        const bool before_the_write =
            c.when == JobPhase::Preparing || c.when == JobPhase::Reading || c.when == JobPhase::ReadingAgain;
        if (before_the_write && c.operation == WriteRam) {
            EXPECT_EQ(device->cartridge()->save_data(), save_before);
        }
        QFile::remove(file);
    }
}

TEST_F(JobFixture, AScriptThatNeverTouchesTheReaderIsStoppedToo)
{
    const struct {
        const char *name;
        const char *source;
    } cases[] = {
        {"an empty loop", "function cpu_dump(d, size, crc) { while (true) {} }"},
        {"a loop that catches every error", "function cpu_dump(d, size, crc) {\n"
                                            "    while (true) { try { while (true) {} } catch (e) {} }\n"
                                            "}"},
        {"endless recursion in small steps", "function f(n) { return n < 0 ? n : f(n - 1) + f(n - 2); }\n"
                                             "function cpu_dump(d, size, crc) { f(100); }"},
    };
    const TestImageLayout layout = nrom_layout();
    insert(make_test_image(layout));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        prepare(Dump, layout, path("game.nes"));
        use_script(c.source);
        QObject context;
        cancel_in(controller, JobPhase::Reading, context);

        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(run_job(), JobCancelled);
        EXPECT_LT(std::chrono::steady_clock::now() - start,
                  std::chrono::seconds(JobController::kAbandonAfterMs / 1000))
            << "the script was stopped, not abandoned";
        EXPECT_EQ(lines.last(), kNothingSaved) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.filter("CALLSTACK").isEmpty()) << "a cancel is not a script error";
        EXPECT_FALSE(QFile::exists(path("game.nes")));
    }
}

TEST_F(JobFixture, AJobOnAReaderThatHangsIsAbandonedAndWritesNothing)
{
    const TestImageLayout layout = nrom_layout();
    insert(make_test_image(layout));
    drive->hang_after(12);
    prepare(Dump, layout, path("game.nes"));
    QObject::connect(&controller, &JobController::phase, &controller, [this](JobPhase phase) {
        if (phase != JobPhase::Reading)
            return;
        EXPECT_TRUE(QTest::qWaitFor([this] { return drive->blocked() > 0; }, 10000));
        controller.cancel();
    });

    EXPECT_EQ(run_job(), JobCancelled);
    EXPECT_EQ(lines.last(), "The reader has not answered for 5 s since Cancel: the job was abandoned and no "
                            "file was written. Unplug the reader and plug it in again.");
    EXPECT_FALSE(controller.running()) << "the next job can start";
    drive->release();
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(path("game.nes")));
    EXPECT_EQ(files(), QStringList{});
}

TEST_F(WindowFaultTest, TheWindowClosesAfterCancelWithAHungReader)
{
    const TestImageLayout layout = nrom_layout();
    insert(make_test_image(layout));
    set_panel(layout);
    drive->hang_after(12);

    click("dump", path("game.nes"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return drive->blocked() > 0; }, 10000));
    EXPECT_TRUE(tab.refuses_close());
    click("cancel");
    EXPECT_TRUE(log().contains("Cancelling…")) << "the window says at once that it saw the Cancel";
    EXPECT_FALSE(button("cancel")->isEnabled());
    EXPECT_TRUE(tab.refuses_close());
    ASSERT_TRUE(wait_until_idle());
    EXPECT_FALSE(tab.refuses_close());
    EXPECT_EQ(
        log().mid(log().size() - 3),
        (QStringList{"The reader has not answered for 5 s since Cancel: the job was abandoned and no file "
                     "was written. Unplug the reader and plug it in again.",
                     ">Operation failure.", "<hr>"}));
    drive->release();
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(path("game.nes")));
}

} // namespace
