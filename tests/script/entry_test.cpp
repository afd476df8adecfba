#include "fake_cartridge.h"
#include "read_back.h"
#include "script.h"
#include "script_fixture.h"

#include <chrono>
#include <climits>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kCrc = 0x12345678;

/// Every entry function prints its name and integers; the top level prints
/// which natives the job's machine holds.
const char kRecorder[] = R"(
local present = "natives:";
foreach (name in ["cpu_write", "cpu_read", "ppu_read", "ppu_write", "flash_configure",
                  "cpu_write_flash", "prg_flash", "chr_flash", "ram_read_write", "save_file_read",
                  "save_file_write", "show_log"])
    if (name in getroottable())
        present += " " + name;
print(present);
function cpu_dump(d, a, b) { print("cpu_dump " + a + " " + b) }
function ppu_dump(d, a, b) { print("ppu_dump " + a + " " + b) }
function cpu_erase(d, a, b) { print("cpu_erase " + a + " " + b) }
function ppu_erase(d, a, b) { print("ppu_erase " + a + " " + b) }
function cpu_flash(d, a, b) { print("cpu_flash " + a + " " + b) }
function ppu_flash(d, a, b) { print("ppu_flash " + a + " " + b) }
function ram_dump(d, a, b) { print("ram_dump " + a + " " + b) }
)";

class EntryTest : public ScriptFixture {
protected:
    EntryTest()
    {
        job.cart_crc = kCrc;
        // Erased flash: the first poll of each wait ends it.
        cart.window[0xE000] = 0xFF;
        cart.window[0x0000] = 0xFF;
    }

    bool run_job() { return script_run_job(&job); }

    FakeCartridge cart;
};

struct OperationCase {
    int operation;
    int chr_size;
    QStringList lines;
    std::vector<std::string> calls;
};

const OperationCase kOperationCases[] = {
    {Dump,
     8192,
     {"natives: cpu_write cpu_read ppu_read ppu_write show_log", "Start dump PRG...",
      "cpu_dump 32768 305419896", "Dump PRG finish.", "Start dump CHR...", "ppu_dump 8192 305419896",
      "Dump CHR finish."},
     {}},
    {Dump,
     0,
     {"natives: cpu_write cpu_read ppu_read ppu_write show_log", "Start dump PRG...",
      "cpu_dump 32768 305419896", "Dump PRG finish."},
     {}},
    {Flash,
     8192,
     {"natives: cpu_write ppu_write flash_configure cpu_write_flash prg_flash chr_flash show_log",
      "Start erase PRG...", "cpu_erase 32768 305419896", "Erase PRG finish.", "Start erase CHR...",
      "ppu_erase 8192 8192", "Erase CHR finish.", "Start flash PRG...", "cpu_flash 32768 32768",
      "Flash PRG finish.", "Start flash CHR...", "ppu_flash 8192 8192", "Flash CHR finish."},
     {"read E000+1", "read 0000+1"}},
    {Flash,
     0,
     {"natives: cpu_write ppu_write flash_configure cpu_write_flash prg_flash chr_flash show_log",
      "Start erase PRG...", "cpu_erase 32768 305419896", "Erase PRG finish.", "Start flash PRG...",
      "cpu_flash 32768 32768", "Flash PRG finish."},
     {"read E000+1"}},
    {ReadRam,
     0,
     {"natives: cpu_write ram_read_write save_file_write show_log", "Start read SRAM...",
      "ram_dump 8192 8192", "SRAM read finish."},
     {}},
    {WriteRam,
     0,
     {"natives: cpu_write ram_read_write save_file_read show_log", "Start write SRAM...",
      "ram_dump 8192 305419896", "SRAM write finish."},
     {}},
};

TEST_F(EntryTest, StepsNativesAndLinesOfEachOperation)
{
    use_script(kRecorder);
    for (const OperationCase &c : kOperationCases) {
        SCOPED_TRACE(testing::Message() << "operation " << c.operation << ", CHR " << c.chr_size);
        prepare(c.operation, 32768, c.chr_size, 8192);
        lines.clear();
        cart.calls.clear();
        EXPECT_TRUE(run_job());
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(cart.calls, c.calls);
    }
}

struct ReadBackCase {
    const char *what;
    int operation;
    int chr_size;
    ReadBack purpose;
    QStringList lines;
    std::vector<JobArea> read;
};

const ReadBackCase kReadBackCases[] = {
    {"second read of a dump",
     Dump,
     8192,
     ReadBack::SecondRead,
     {"natives: cpu_write cpu_read ppu_read ppu_write show_log", "Read PRG again...",
      "cpu_dump 32768 305419896", "Read CHR again...", "ppu_dump 8192 305419896"},
     {JobArea::Prg, JobArea::Chr}},
    {"verify of a flash",
     Flash,
     8192,
     ReadBack::Verify,
     {"natives: cpu_write cpu_read ppu_read ppu_write show_log", "Verify PRG...", "cpu_dump 32768 305419896",
      "Verify CHR...", "ppu_dump 8192 305419896"},
     {JobArea::Prg, JobArea::Chr}},
    {"verify of a flash without CHR",
     Flash,
     0,
     ReadBack::Verify,
     {"natives: cpu_write cpu_read ppu_read ppu_write show_log", "Verify PRG...", "cpu_dump 32768 305419896"},
     {JobArea::Prg}},
    {"verify of a save write",
     WriteRam,
     0,
     ReadBack::Verify,
     {"natives: cpu_write ram_read_write save_file_write show_log", "Verify SRAM...", "ram_dump 8192 8192"},
     {JobArea::Save}},
};

TEST_F(EntryTest, AReadBackCallsTheDumpEntriesWithTheNativesOfReading)
{
    use_script(kRecorder);
    for (const ReadBackCase &c : kReadBackCases) {
        SCOPED_TRACE(c.what);
        prepare(c.operation, 32768, c.chr_size, 8192);
        lines.clear();
        const ReadBackOutcome outcome = script_read_back(&job, c.purpose);
        EXPECT_TRUE(outcome.completed);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(outcome.read, c.read);
    }
}

TEST_F(EntryTest, AReadBackWithoutADumpEntryOrWithAFailingOne)
{
    const struct {
        const char *what;
        ReadBack purpose;
        const char *script;
        bool completed;
        QStringList lines;
        std::vector<JobArea> read;
    } cases[] = {
        {"verify without ppu_dump",
         ReadBack::Verify,
         "function cpu_dump(d, a, b) {}",
         true,
         QStringList{"Verify PRG...", "CHR could not be verified: the script has no ppu_dump."},
         {JobArea::Prg}},
        {"verify without any dump entry",
         ReadBack::Verify,
         "",
         true,
         QStringList{"PRG could not be verified: the script has no cpu_dump.",
                     "CHR could not be verified: the script has no ppu_dump."},
         {}},
        {"second read without ppu_dump",
         ReadBack::SecondRead,
         "function cpu_dump(d, a, b) {}",
         false,
         QStringList{"Read PRG again..."},
         {JobArea::Prg}},
        {"a dump entry that raises",
         ReadBack::Verify,
         "function cpu_dump(d, a, b) {} function ppu_dump(d, a, b) { throw \"no CHR\" }",
         false,
         QStringList{"Verify PRG...", "Verify CHR...", "The mapper script stopped: no CHR"},
         {JobArea::Prg}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        use_script(c.script);
        prepare(c.purpose == ReadBack::Verify ? Flash : Dump, 32768, 8192);
        lines.clear();
        const ReadBackOutcome outcome = script_read_back(&job, c.purpose);
        EXPECT_EQ(outcome.completed, c.completed);
        EXPECT_EQ(lines.mid(0, c.lines.size()), c.lines);
        EXPECT_EQ(outcome.read, c.read);
    }
}

TEST_F(EntryTest, UnknownOperationCallsNothingAndFails)
{
    use_script(kRecorder);
    prepare(Dump, 32768, 0);
    job.operation = 7;
    EXPECT_FALSE(run_job());
    EXPECT_EQ(lines, QStringList{"natives: cpu_write show_log"});
}

TEST_F(EntryTest, CrcIsPassedAsASigned32BitValue)
{
    use_script("function cpu_dump(d, size, crc) { print(crc) }");
    const std::pair<int, const char *> cases[] = {
        {INT_MIN, "-2147483648"}, {-1, "-1"}, {int(0xCBF43926u), "-873187034"}, {0x7FFFFFFF, "2147483647"}};
    for (const auto &c : cases) {
        prepare(Dump, 32768, 0);
        job.cart_crc = c.first;
        lines.clear();
        EXPECT_TRUE(run_job());
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[1], c.second);
    }
}

/// Which step fails decides: the last entry function called gives the result.
struct ResultCase {
    const char *what;
    int operation;
    int chr_size;
    const char *script;
    bool result;
};

const ResultCase kResultCases[] = {
    {"PRG dump fails, CHR dump succeeds", Dump, 8192,
     "function cpu_dump(d, a, b) { throw \"no PRG\" } function ppu_dump(d, a, b) {}", false},
    {"PRG dump succeeds, CHR dump fails", Dump, 8192,
     "function cpu_dump(d, a, b) {} function ppu_dump(d, a, b) { throw \"no CHR\" }", false},
    {"PRG dump fails, no CHR", Dump, 0, "function cpu_dump(d, a, b) { throw \"no PRG\" }", false},
    {"ppu_dump missing", Dump, 8192, "function cpu_dump(d, a, b) {}", false},
    {"an entry name that is not a function", Dump, 0, "cpu_dump <- 5", false},
    {"erase fails, flash succeeds", Flash, 0,
     "function cpu_erase(d, a, b) { throw \"busy\" } function cpu_flash(d, a, b) {}", false},
    {"every entry succeeds", Dump, 8192, "function cpu_dump(d, a, b) {} function ppu_dump(d, a, b) {}", true},
    {"Flash-only native in a dump", Dump, 0, "function cpu_dump(d, a, b) { prg_flash(d, 0x8000, 16) }",
     false},
};

TEST_F(EntryTest, EveryEntryFunctionMustSucceed)
{
    for (const ResultCase &c : kResultCases) {
        SCOPED_TRACE(c.what);
        use_script(c.script);
        prepare(c.operation, 32768, c.chr_size);
        EXPECT_EQ(run_job(), c.result);
    }
}

TEST_F(EntryTest, ThePreludeWritesWhereTheRomKeepsTheValue)
{
    use_script(
        "function cpu_dump(d, a, b) { print(hex_text(conflict_free_write(d, 0xC000, 0x800, 0x105), 4)) }");
    prepare(Dump, 32768, 0);
    cart.window[0xC400] = 0x50; // clears bit 0 of 5
    cart.window[0xC401] = 0x0D;
    EXPECT_TRUE(run_job());
    EXPECT_EQ(lines[1], "C401");
    EXPECT_EQ(cart.calls, (std::vector<std::string>{"read C000+1024", "read C400+1024", "cpu_write C401=5"}));
}

TEST_F(EntryTest, ThePreludeRaisesWhenNoRomByteKeepsTheValue)
{
    use_script("function cpu_dump(d, a, b) { conflict_free_write(d, 0x8000, 0x300, 3) }");
    prepare(Dump, 32768, 0);
    EXPECT_FALSE(run_job());
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains("no ROM byte in $8000-$82FF keeps the value $03"))
        << lines[1].toStdString();
    EXPECT_EQ(cart.calls, std::vector<std::string>{"read 8000+768"});
}

// A step that fails ends the job there: later entries do not run, and the
// step's closing line does not claim it finished.
TEST_F(EntryTest, AFailedStepEndsTheJobWithItsReason)
{
    use_script("function cpu_dump(d, a, b) {} function ppu_erase(d, a, b) {}");
    prepare(Dump, 32768, 8192);
    lines.clear();
    EXPECT_FALSE(run_job());
    EXPECT_EQ(lines, (QStringList{"Start dump PRG...", "Dump PRG finish.", "Start dump CHR...",
                                  "The mapper script has no ppu_dump, which this job needs."}));

    use_script("function cpu_dump(d, a, b) { prg_flash(d, 0x8000, 16) } function ppu_dump(d, a, b) {}");
    prepare(Dump, 32768, 8192);
    lines.clear();
    EXPECT_FALSE(run_job());
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.first(), "Start dump PRG...");
    EXPECT_EQ(lines[1],
              "The mapper script has an error (the index 'prg_flash' does not exist); what follows is "
              "for its author.");
    EXPECT_FALSE(lines.contains("Dump PRG finish."));
    EXPECT_FALSE(lines.contains("Start dump CHR..."));

    // An erase that raised started nothing to wait for.
    use_script("function cpu_erase(d, a, b) { throw \"mask ROM\" } function cpu_flash(d, a, b) {}");
    prepare(Flash, 32768, 0);
    cart.calls.clear();
    lines.clear();
    EXPECT_FALSE(run_job());
    EXPECT_EQ(lines.first(), "Start erase PRG...");
    EXPECT_FALSE(lines.contains("Erase PRG finish."));
    EXPECT_EQ(cart.calls, std::vector<std::string>{}) << "no erase poll";
}

TEST_F(EntryTest, AScriptThatDoesNotLoadCallsNoEntryFunction)
{
    struct Case {
        const char *what;
        const char *script;
        QString first_line;
    };
    const Case cases[] = {
        {"syntax error", "function cpu_dump(d, a, b) { print( }", QString()},
        {"error at the top level", "throw \"bad board\"", "The mapper script stopped: bad board"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        use_script(c.script);
        prepare(Dump, 32768, 8192);
        lines.clear();
        EXPECT_FALSE(run_job());
        ASSERT_GE(lines.size(), 2);
        if (c.first_line.isNull())
            EXPECT_TRUE(lines[0].startsWith("The mapper script " + job.script_path + " cannot be compiled: "))
                << lines[0].toStdString();
        else
            EXPECT_EQ(lines[0], c.first_line);
        EXPECT_EQ(lines.mid(lines.size() - 2),
                  (QStringList{"dump core script error\n",
                               "Correct the mapper script, or choose the mapper of the cartridge's board."}));
        EXPECT_TRUE(lines.filter("CALLSTACK").isEmpty()) << "no call stack for a script's own words";
        EXPECT_FALSE(lines.contains("Start dump PRG..."));
    }
}

// Editors on Windows save a script with a byte order mark, or as UTF-16
// (what Notepad calls Unicode); each loads as the same text.
TEST_F(EntryTest, ScriptsInTheEncodingsOfWindowsEditorsLoad)
{
    const QString source = QString::fromUtf8("function cpu_dump(d, a, b) { print(\"読み込み\") }\n"
                                             "function ppu_dump(d, a, b) {}\n");
    const QByteArray utf8 = source.toUtf8();
    QByteArray little("\xFF\xFE", 2);
    QByteArray big("\xFE\xFF", 2);
    for (const QChar c : source) {
        little.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        big.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", utf8},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-16, little-endian", little},
        {"UTF-16, big-endian", big},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        use_script(c.bytes.toStdString());
        prepare(Dump, 32768, 8192);
        lines.clear();
        EXPECT_TRUE(run_job()) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains(QString::fromUtf8("読み込み"))) << lines.join('\n').toStdString();
    }
}

TEST_F(EntryTest, AMissingScriptFileFails)
{
    prepare(Dump, 32768, 8192);
    job.script_path = dir.filePath("999.nut");
    EXPECT_FALSE(run_job());
    EXPECT_EQ(lines,
              (QStringList{"dump core script error\n",
                           "Correct the mapper script, or choose the mapper of the cartridge's board."}));
}

TEST_F(EntryTest, ARefusedWriteAfterACaughtErrorShowsNoStaleMessage)
{
    use_script(R"(
function cpu_dump(d, a, b) {
    try { throw "first error" } catch (e) {}
    try { cpu_write(d, 0x8000, 1) } catch (e) { print(e == null ? "no message" : "message: " + e) }
})");
    prepare(Dump, 32768, 0);
    cart.write_result = 0;
    EXPECT_TRUE(run_job());
    EXPECT_TRUE(lines.contains("message: the reader did not take the write"))
        << lines.join('|').toStdString();
}

TEST_F(EntryTest, EraseWaitEndsWhenTheFlashReadsErased)
{
    use_script("function cpu_erase(d, a, b) {} function cpu_flash(d, a, b) { print(\"programming\") }");
    prepare(Flash, 32768, 0);
    cart.window[0xE000] = 0x00;
    int polls = 0;
    cart.before_read = [&] {
        if (++polls == 2)
            cart.window[0xE000] = 0xFF;
    };
    EXPECT_TRUE(run_job());
    EXPECT_EQ(cart.calls, (std::vector<std::string>{"read E000+1", "read E000+1"}));
    EXPECT_EQ(lines, (QStringList{"Start erase PRG...", "Erase PRG finish.", "Start flash PRG...",
                                  "programming", "Flash PRG finish."}));
}

TEST_F(EntryTest, AReaderGoneDuringAnEraseWaitEndsIt)
{
    use_script("function cpu_erase(d, a, b) {} function cpu_flash(d, a, b) { print(\"programming\") }");
    prepare(Flash, 32768, 0);
    cart.reads_fail = true;
    EXPECT_FALSE(run_job());
    EXPECT_EQ(lines, (QStringList{"Start erase PRG...", "The reader stopped answering during the erase: the "
                                                        "cartridge may be left erased."}));
    EXPECT_EQ(cart.calls, std::vector<std::string>{"read E000+1"});
}

TEST_F(EntryTest, CancelEndsAnEraseWait)
{
    use_script("function cpu_erase(d, a, b) {} function cpu_flash(d, a, b) { print(\"programming\") }");
    prepare(Flash, 32768, 8192);
    cart.window[0xE000] = 0x00;
    std::thread window_thread([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        job.canceled();
    });
    const bool result = run_job();
    window_thread.join();
    EXPECT_FALSE(result);
    // The job, not the wait, says what the cancel left.
    EXPECT_EQ(lines, QStringList{"Start erase PRG..."});
    EXPECT_EQ(cart.calls, std::vector<std::string>{"read E000+1"});
}

double thread_cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

TEST(BusyWait, WaitsTheTimeWithoutHoldingTheProcessor)
{
    const auto wall_start = std::chrono::steady_clock::now();
    const double cpu_start = thread_cpu_ms();
    busy_wait_ms(300);
    const double cpu_used = thread_cpu_ms() - cpu_start;
    const auto waited = std::chrono::steady_clock::now() - wall_start;
    EXPECT_GE(waited, std::chrono::milliseconds(295));
    EXPECT_LT(cpu_used, 150.0);
}

} // namespace
