#include "command_set.h"
#include "fake_cartridge.h"
#include "natives.h"
#include "script.h"
#include "script_fixture.h"

#include <string>
#include <vector>

namespace {

/// Every native in a fresh machine, as a job of the given operation sees
/// them, and the script body run inside probe(d): what it printed, what the
/// cartridge was asked, where the cursors went.
class NativeTest : public ScriptFixture {
protected:
    FakeCartridge cart;

    void run_probe(const std::string &body)
    {
        ScriptVm vm = script_open_vm(&job);
        ASSERT_TRUE(vm);
        const std::pair<const char *, SQFUNCTION> natives[] = {
            {"cpu_write", native_cpu_write},
            {"cpu_peek", native_cpu_peek},
            {"ppu_peek", native_ppu_peek},
            {"cpu_read", native_cpu_read},
            {"ppu_read", native_ppu_read},
            {"ppu_write", native_ppu_write},
            {"flash_configure", native_flash_configure},
            {"cpu_write_flash", native_cpu_write_flash},
            {"prg_flash", native_prg_flash},
            {"chr_flash", native_chr_flash},
            {"ram_read_write", job.operation == WriteRam ? native_ram_write : native_cpu_read},
            {"save_file_read", native_save_file_read},
            {"save_file_write", native_save_file_write},
            {"save_file_size", native_save_file_size},
            {"show_log", native_show_log},
        };
        for (const auto &native : natives)
            script_register(vm.get(), native.first, native.second);
        const std::string source = "function probe(d) { try { " + body +
                                   "; print(\"ok\"); } catch (e) { print(\"raised: \" + e); } }";
        const SQInteger length = SQInteger(source.size());
        ASSERT_TRUE(SQ_SUCCEEDED(sq_compilebuffer(vm.get(), source.c_str(), length, "probe", SQTrue)));
        sq_pushroottable(vm.get());
        ASSERT_TRUE(SQ_SUCCEEDED(sq_call(vm.get(), 1, SQFalse, SQTrue)));
        sq_pop(vm.get(), 1);
        ASSERT_EQ(script_call(vm.get(), "probe", &job, {}), 0);
    }
};

struct NativeCase {
    const char *body;
    int operation;
    QStringList printed;
    std::vector<std::string> calls;
    int prg_cursor;
    int chr_cursor;
    std::vector<std::pair<int, int>> progress;
};

// Dump and Flash jobs here have 64 bytes of PRG and 32 of CHR: a 112-byte
// buffer with the PRG area at 16 and the CHR area at 80. Save-RAM jobs have 64 bytes.
const NativeCase kNativeCases[] = {
    // block reads
    {"cpu_read(d, 0x8000, 16)", Dump, {"ok"}, {"read 8000+16"}, 32, 80, {{32, 112}}},
    {"cpu_read(d, 0x18000, 0x10010)", Dump, {"ok"}, {"read 8000+16"}, 32, 80, {{32, 112}}},
    {"cpu_read(d, 0x8000, 0x10000)", Dump, {"ok"}, {"read 8000+0"}, 16, 80, {{16, 112}}},
    {"cpu_read(d, 0x8000, 16, 99, \"extra\")", Dump, {"ok"}, {"read 8000+16"}, 32, 80, {{32, 112}}},
    {"ppu_read(d, 0x5000, 16)", Dump, {"ok"}, {"read 1000+16"}, 16, 96, {{96, 112}}},
    {"cpu_read(d, 0x8000)", Dump, {"raised: argument number error"}, {}, 16, 80, {}},
    {"cpu_read(d, 1.5, 16)", Dump, {"raised: argument type error"}, {}, 16, 80, {}},
    {"cpu_read(d, 0x8000, null)", Dump, {"raised: argument type error"}, {}, 16, 80, {}},
    {"ppu_read(d, 0, true)", Dump, {"raised: argument type error"}, {}, 16, 80, {}},
    {"cpu_read(\"x\", 0, 1)", Dump, {"raised: 1st argument must be d (userpointer)"}, {}, 16, 80, {}},
    {"cpu_read(7, 0x8000, 1)", Dump, {"raised: 1st argument must be d (userpointer)"}, {}, 16, 80, {}},
    {"ram_read_write(d, 0x6000, 64)", ReadRam, {"ok"}, {"read 6000+64"}, 64, 0, {{64, 64}}},
    // the buffer guard: nothing leaves the buffer, no cursor moves back
    {"cpu_read(d, 0x8000, 96)", Dump, {"ok"}, {"read 8000+96"}, 112, 80, {{112, 112}}},
    {"cpu_read(d, 0x8000, 97)", Dump, {"raised: transfer outside the job buffer"}, {}, 16, 80, {}},
    {"ppu_read(d, 0, 33)", Dump, {"raised: transfer outside the job buffer"}, {}, 16, 80, {}},
    {"ram_read_write(d, 0x6000, 65)", ReadRam, {"raised: transfer outside the job buffer"}, {}, 0, 0, {}},
    {"ram_read_write(d, 0x6000, -1)", WriteRam, {"raised: transfer outside the job buffer"}, {}, 0, 0, {}},
    {"ram_read_write(d, 0x6000, 65)", WriteRam, {"raised: transfer outside the job buffer"}, {}, 0, 0, {}},
    {"chr_flash(d, 0, 33)", Flash, {"raised: transfer outside the job buffer"}, {}, 16, 80, {}},
    // peeks: the bytes come back to the script, nothing moves
    {"print(cpu_peek(d, 0x18000, 3).len())", Dump, {"3", "ok"}, {"read 8000+3"}, 16, 80, {}},
    {"print(ppu_peek(d, 0x5000, 0).len())", Dump, {"0", "ok"}, {}, 16, 80, {}},
    {"print(cpu_peek(d, 0x8000, 0x10002).len())", WriteRam, {"2", "ok"}, {"read 8000+2"}, 0, 0, {}},
    {"cpu_peek(d, 0x8000)", Flash, {"raised: argument number error"}, {}, 16, 80, {}},
    {"ppu_peek(d, 0, 1.0)", ReadRam, {"raised: argument type error"}, {}, 0, 0, {}},
    {"cpu_peek(null, 0, 1)", Dump, {"raised: 1st argument must be d (userpointer)"}, {}, 16, 80, {}},
    // the save file seen by the script
    {"print(save_file_read(d, 3)[2])", WriteRam, {"2", "ok"}, {}, 3, 0, {{3, 64}}},
    {"save_file_read(d, 65)", WriteRam, {"raised: transfer outside the job buffer"}, {}, 0, 0, {}},
    {"save_file_read(d, \"3\")", WriteRam, {"raised: argument type error"}, {}, 0, 0, {}},
    {"save_file_write(d, [1, 2, 255])", ReadRam, {"ok"}, {}, 3, 0, {{3, 64}}},
    {"save_file_write(d, [1, 256])", ReadRam, {"raised: argument type error"}, {}, 0, 0, {}},
    {"save_file_write(d, \"ab\")", ReadRam, {"raised: argument type error"}, {}, 0, 0, {}},
    {"save_file_write(d)", ReadRam, {"raised: argument number error"}, {}, 0, 0, {}},
    {"save_file_write(d, array(65, 0))", ReadRam, {"raised: transfer outside the job buffer"}, {}, 0, 0, {}},
    {"save_file_size(d, 8); save_file_write(d, array(8, 1))", ReadRam, {"ok"}, {}, 8, 0, {{8, 8}}},
    {"save_file_size(d, 65)",
     ReadRam,
     {"raised: save_file_size: the save must be 1 byte to the RAM size"},
     {},
     0,
     0,
     {}},
    {"save_file_size(d, 0)",
     WriteRam,
     {"raised: save_file_size: the save must be 1 byte to the RAM size"},
     {},
     0,
     0,
     {}},
    {"save_file_write(d, [1]); save_file_size(d, 8)",
     ReadRam,
     {"raised: save_file_size comes before any save byte moves"},
     {},
     1,
     0,
     {{1, 64}}},
    // block writes
    {"ram_read_write(d, 0x6000, 64)", WriteRam, {"ok"}, {"ram_write 6000+64"}, 64, 0, {{64, 64}}},
    {"prg_flash(d, 0x8000, 64)", Flash, {"ok"}, {"prg_flash 8000+64"}, 80, 80, {{80, 112}}},
    {"chr_flash(d, 0x10000, 32)", Flash, {"ok"}, {"chr_flash 0000+32"}, 16, 112, {{112, 112}}},
    {"prg_flash(d, 0x8000, 1.0)", Flash, {"raised: argument type error"}, {}, 16, 80, {}},
    // register writes
    {"cpu_write(d, 0x8000)", Dump, {"raised: argument number error"}, {}, 16, 80, {}},
    {"cpu_write(d, 0x8000, 1, 0x8001)", Dump, {"ok"}, {"cpu_write 8000=1"}, 16, 80, {}},
    {"cpu_write(d, 0x18000, 0x1FF)", Dump, {"ok"}, {"cpu_write 18000=511"}, 16, 80, {}},
    {"cpu_write(d, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9)",
     Dump,
     {"ok"},
     {"cpu_write 0001=1 0002=2 0003=3 0004=4 0005=5 0006=6 0007=7 0008=8"},
     16,
     80,
     {}},
    {"cpu_write(d, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, \"ninth\")",
     Dump,
     {"ok"},
     {"cpu_write 0001=1 0002=2 0003=3 0004=4 0005=5 0006=6 0007=7 0008=8"},
     16,
     80,
     {}},
    {"cpu_write(d, 0x8000, \"1\")", Dump, {"raised: argument type error"}, {}, 16, 80, {}},
    {"cpu_write(d, 0x8000, 1, 0x8001, 1.0)", Dump, {"raised: argument type error"}, {}, 16, 80, {}},
    {"cpu_write(null, 0x8000, 1)", Dump, {"ok"}, {"cpu_write 8000=1"}, 16, 80, {}},
    {"ppu_write(d, 0x2006, 0x3F)", Flash, {"ok"}, {"ppu_write 2006=63"}, 16, 80, {}},
    {"cpu_write_flash(d, 0x5555, 0xAA, 0x2AAA, 0x55)",
     Flash,
     {"ok"},
     {"cpu_write_flash 5555=170 2AAA=85"},
     16,
     80,
     {}},
    {"flash_configure(d, 1, 2, 3)", Flash, {"raised: argument number error"}, {}, 16, 80, {}},
    {"flash_configure(d, 1, 2, 3, 4.0)", Flash, {"raised: argument type error"}, {}, 16, 80, {}},
    // log text
    {"show_log(d, \"bank 3\")", Dump, {"bank 3", "ok"}, {}, 16, 80, {}},
    {"show_log(d, \"\\xe3\\x82\\xab\")", Dump, {QString::fromUtf8("\xe3\x82\xab"), "ok"}, {}, 16, 80, {}},
    {"show_log(d, 42)", Dump, {"raised: show_log:wrong parameter"}, {}, 16, 80, {}},
    {"show_log(d)", Dump, {"raised: argument number error"}, {}, 16, 80, {}},
    {"show_log(\"x\", \"text\")", Dump, {"raised: 1st argument must be d (userpointer)"}, {}, 16, 80, {}},
};

TEST_F(NativeTest, ArgumentsCursorsAndDeviceCalls)
{
    for (const NativeCase &c : kNativeCases) {
        SCOPED_TRACE(c.body);
        if (c.operation == Dump || c.operation == Flash)
            prepare(c.operation, 64, 32);
        else
            prepare(c.operation, 0, 0, 64);
        lines.clear();
        progress.clear();
        cart.calls.clear();
        run_probe(c.body);
        EXPECT_EQ(lines, c.printed);
        EXPECT_EQ(cart.calls, c.calls);
        EXPECT_EQ(job.prg_cursor, c.prg_cursor);
        EXPECT_EQ(job.chr_cursor, c.chr_cursor);
        EXPECT_EQ(progress, c.progress);
    }
}

TEST_F(NativeTest, ReadsLandAtTheCursorOfTheirArea)
{
    prepare(Dump, 64, 32);
    for (int i = 0; i < 0x4000; ++i)
        cart.window[size_t(i)] = uint8_t(0x40 + i % 7);
    cart.window[0x8000] = 0xA1;
    cart.window[0x8001] = 0xA2;
    run_probe("cpu_read(d, 0x8000, 2); ppu_read(d, 0x4000, 3); cpu_read(d, 0x8001, 1)");
    const std::vector<uint8_t> prg(job.buffer.begin() + 16, job.buffer.begin() + 19);
    const std::vector<uint8_t> chr(job.buffer.begin() + 80, job.buffer.begin() + 84);
    EXPECT_EQ(prg, (std::vector<uint8_t>{0xA1, 0xA2, 0xA2}));
    EXPECT_EQ(chr, (std::vector<uint8_t>{0x40, 0x41, 0x42, 0x00}));
    EXPECT_EQ(job.buffer[15], 0);
}

TEST_F(NativeTest, ReadRamFillsTheBufferFromOffsetZero)
{
    prepare(ReadRam, 0, 0, 0x2000);
    for (int i = 0; i < 0x2000; ++i)
        cart.window[size_t(0x6000 + i)] = uint8_t(i * 3);
    run_probe("ram_read_write(d, 0x6000, 0x2000)");
    EXPECT_EQ(job.buffer, std::vector<uint8_t>(cart.window.begin() + 0x6000, cart.window.begin() + 0x8000));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{8192, 8192}}));
}

TEST_F(NativeTest, PeeksReturnTheBytesAndLeaveTheBufferAlone)
{
    prepare(Dump, 64, 32);
    cart.window[0x8000] = 0xA1;
    cart.window[0x8001] = 0x07;
    cart.window[0x0100] = 0x5C;
    run_probe(
        "local b = cpu_peek(d, 0x8000, 2); print(b[0] + \",\" + b[1]); print(ppu_peek(d, 0x4100, 1)[0])");
    EXPECT_EQ(lines, (QStringList{"161,7", "92", "ok"}));
    EXPECT_EQ(job.buffer, std::vector<uint8_t>(job.buffer.size(), 0));
}

TEST_F(NativeTest, SaveBytesFromTheScriptLandInTheFileInOrder)
{
    prepare(ReadRam, 0, 0, 64);
    run_probe("save_file_write(d, [7, 8]); save_file_write(d, []); save_file_write(d, [9])");
    EXPECT_EQ(std::vector<uint8_t>(job.buffer.begin(), job.buffer.begin() + 4),
              (std::vector<uint8_t>{7, 8, 9, 0}));
}

TEST_F(NativeTest, AShortSaveFileIsNotWrittenUntilTheScriptSaysItsSize)
{
    prepare(WriteRam, 0, 0, 64);
    job.buffer.resize(16);
    run_probe("try { ram_read_write(d, 0x6000, 1) } catch (e) { print(e) } "
              "try { save_file_read(d, 1) } catch (e) { print(e) } "
              "save_file_size(d, 16); ram_read_write(d, 0x6000, 16)");
    EXPECT_EQ(lines, (QStringList{"the save file is shorter than the save",
                                  "the save file is shorter than the save", "ok"}));
    EXPECT_EQ(cart.calls, std::vector<std::string>{"ram_write 6000+16"});
}

TEST_F(NativeTest, AShortPeekRaisesInsteadOfGivingPartBytes)
{
    prepare(Dump, 64, 32);
    access_table.dev_cpu_read = [](uint32_t, void *, uint32_t len) { return len - 1; };
    run_probe("cpu_peek(d, 0x8000, 16)");
    EXPECT_EQ(lines, QStringList{"raised: the reader did not deliver the bytes asked for"});
}

TEST_F(NativeTest, WritesSendTheBytesAtTheCursor)
{
    prepare(Flash, 64, 32);
    run_probe("prg_flash(d, 0x8000, 4); prg_flash(d, 0x8004, 2); chr_flash(d, 0, 3)");
    EXPECT_EQ(cart.sent, (std::vector<uint8_t>{16, 17, 18, 19, 20, 21, 80, 81, 82}));
}

TEST_F(NativeTest, AFailedReadLeavesTheCursorAndStillReportsProgress)
{
    prepare(Dump, 64, 32);
    access_table.dev_cpu_read = [](uint32_t, void *, uint32_t) { return 0u; };
    run_probe("cpu_read(d, 0x8000, 16)");
    EXPECT_EQ(lines, QStringList{"ok"});
    EXPECT_EQ(job.prg_cursor, 16);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{16, 112}}));
}

TEST_F(NativeTest, ARefusedRegisterWriteRaisesThatTheReaderStopped)
{
    prepare(Dump, 64, 32);
    cart.write_result = 0;
    run_probe("try { cpu_write(d, 0x8000, 1) } catch (e) { print(e == null ? \"no message\" : e) }");
    EXPECT_EQ(lines, (QStringList{"the reader did not take the write", "ok"}));
    EXPECT_EQ(job.failure, JobFailure::ReaderStopped) << "the job can say it in plain words";
    EXPECT_EQ(cart.calls, std::vector<std::string>{"cpu_write 8000=1"});
}

TEST_F(NativeTest, ABlockWriteTheReaderRefusesRaisesAndKeepsTheCursor)
{
    const struct {
        const char *body;
        int operation;
        int prg_cursor;
        int chr_cursor;
    } cases[] = {
        {"prg_flash(d, 0x8000, 16)", Flash, 16, 80},
        {"chr_flash(d, 0, 16)", Flash, 16, 80},
        {"ram_read_write(d, 0x6000, 16)", WriteRam, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        if (c.operation == Flash)
            prepare(c.operation, 64, 32);
        else
            prepare(c.operation, 0, 0, 64);
        lines.clear();
        progress.clear();
        cart.write_result = 0;
        run_probe(c.body);
        EXPECT_EQ(lines, QStringList{"raised: the reader did not take the write"});
        EXPECT_EQ(job.prg_cursor, c.prg_cursor);
        EXPECT_EQ(job.chr_cursor, c.chr_cursor);
        EXPECT_TRUE(progress.empty());
    }
}

TEST_F(NativeTest, ACoroutineOfTheScriptReachesTheJobAndTheLog)
{
    prepare(Dump, 64, 32);
    cart.window[0x8000] = 0xA1;
    run_probe("local reader = newthread(function(d) {"
              "    print(\"in the coroutine\"); error(\"its error stream\");"
              "    cpu_read(d, 0x8000, 1); suspend(cpu_peek(d, 0x8000, 1)[0]);"
              "    show_log(d, \"woken\"); });"
              "print(reader.call(d)); reader.wakeup()");
    EXPECT_EQ(lines, (QStringList{"in the coroutine", "its error stream", "161", "woken", "ok"}));
    EXPECT_EQ(job.prg_cursor, 17);
    EXPECT_EQ(job.buffer[16], 0xA1);
}

TEST_F(NativeTest, PrintIsCutTo1022Bytes)
{
    prepare(Dump, 64, 32);
    // 2000 two-byte characters: the cut falls after 511 of them.
    run_probe("local s = \"\"; for (local i = 0; i < 2000; i++) s += \"\\xc3\\xa9\"; print(s)");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].toUtf8().size(), 1022);
    EXPECT_EQ(lines[0], QString(511, QChar(0xE9)));
}

} // namespace
