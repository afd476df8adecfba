// Mapper scripts that fail or flood the log.
#include "console.h"
#include "console_lines.h"
#include "fault_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

TEST_F(JobFixture, AScriptThatRaisesAtTopLevelSavesNothing)
{
    const TestImageLayout layout = nrom_layout();
    insert(make_test_image(layout));
    const std::vector<uint8_t> old_file(1000, 'o');
    write_bytes(file("game.nes"), old_file);
    prepare(Dump, layout, path("game.nes"));
    use_script("function cpu_dump(d, size, crc) { cpu_read(d, 0x8000, size); }\n"
               "throw \"this board is not supported\";\n");

    EXPECT_EQ(run_job(), 0);
    EXPECT_FALSE(lines.filter("this board is not supported").isEmpty()) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.last(), "Correct the mapper script, or choose the mapper of the cartridge's board.");
    EXPECT_FALSE(lines.contains("Start dump PRG..."));
    EXPECT_EQ(read_bytes(file("game.nes")), old_file);
    EXPECT_EQ(files(), (QStringList{"game.nes", "scripts"}));
}

TEST_F(JobFixture, ScriptsThatOnceCrashedTheCompilerFailToLoad)
{
    const struct {
        const char *name;
        std::string source;
        const char *error;
    } cases[] = {
        {"assignment to a sum", "s+0=0", "invalid expression"},
        {"assignment to a decrement", "x-- = 1", "invalid expression"},
        {"decrement of base", "--base", "invalid expression"},
        {"assignment to a negation", "local x; @() !x = 1", "invalid expression"},
        {"compound assignment in a comparison", "local t; function f() { 3 == t += 2; }",
         "invalid expression"},
        {"UTF-16 file starting above U+00FF", std::string("\xff\xfe\x42\x30\x0a\x00", 6),
         "expression expected"},
    };
    const TestImageLayout layout = nrom_layout();
    insert(make_test_image(layout));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        prepare(Dump, layout, path("game.nes"));
        use_script(c.source);
        EXPECT_EQ(run_job(), 0);
        EXPECT_FALSE(lines.filter(c.error).isEmpty()) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.last(), "Correct the mapper script, or choose the mapper of the cartridge's board.");
        EXPECT_FALSE(QFile::exists(path("game.nes")));
    }
}

TEST_F(JobFixture, AScriptThatPrintsMegabytesStillDumps)
{
    // The window takes the flood the way it takes its own worker's lines.
    MainTab window;
    QObject::connect(&controller, &JobController::log, &window, &MainTab::info);
    const TestImageLayout layout = nrom_layout();
    const std::vector<uint8_t> image = make_test_image(layout);
    insert(image);
    prepare(Dump, layout, path("game.nes"));
    use_script("local text = \"0123456789abcdef\";\n"
               "for (local i = 0; i < 18; ++i) text += text; // 4 MiB\n"
               "print(text);\n"
               "error(text);\n"
               "function cpu_dump(d, size, crc) {\n"
               "    show_log(d, text);\n"
               "    for (local i = 0; i < 20000; ++i) print(text.len() + \" bytes printed, line \" + i);\n"
               "    for (local done = 0; done < size; done += 0x1000) cpu_read(d, 0x8000 + done, 0x1000);\n"
               "}\n"
               "function ppu_dump(d, size, crc) { ppu_read(d, 0, size); }\n");

    EXPECT_EQ(run_job(), 1) << lines.mid(0, 5).join('\n').toStdString();
    // The dump reads the cartridge twice, and the script prints its lines each time.
    EXPECT_EQ(lines.filter(" bytes printed, line ").size(), 2 * 20000);
    // The machine's own output is cut to a line of 1022 bytes; show_log passes its text on.
    EXPECT_EQ(lines[0].size(), 1022);
    EXPECT_EQ(lines[1].size(), 1022);
    EXPECT_EQ(lines[3].size(), 4 << 20);
    const std::vector<uint8_t> dumped = read_bytes(file("game.nes"));
    ASSERT_EQ(dumped.size(), image.size());
    EXPECT_TRUE(std::equal(dumped.begin() + 16, dumped.end(), image.begin() + 16)) << "the header is NES 2.0";

    QCoreApplication::processEvents();
    const QStringList shown = console_lines(window.findChild<Console *>("console"));
    EXPECT_EQ(shown.mid(shown.size() - 2), (QStringList{lines[lines.size() - 2], lines.last()}));
}

} // namespace
