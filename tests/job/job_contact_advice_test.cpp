// Two reads spoiled by a dirty contact of the virtual reader: the job names
// the line the fault flips, with its pins, after the general advice.
#include "job_fixture.h"

#include <QRegularExpression>

namespace {

DeviceOptions flaky(bool address, bool ppu, uint8_t bit)
{
    DeviceOptions options;
    (address ? options.flaky_address : options.flaky_data) = BusLine{ppu, bit};
    return options;
}

TEST_F(JobFixture, TwoReadsSpoiledByADirtyContactNameItsLine)
{
    DeviceOptions unstable;
    unstable.unstable = true;
    const struct {
        const char *name;
        DeviceOptions options;
        JobOperation operation;
        const char *area;
        const char *advice; ///< %1 is the count of differing bytes; nullptr for the general advice alone
    } cases[] = {
        {"--flaky-data cpu:5", flaky(false, false, 5), Dump, "PRG",
         "Bit 5 of the CPU data differs in 100% of the %1 differing bytes: clean the contacts, especially "
         "CPU D5 "
         "(Famicom pin 38, NES pin 44)."},
        {"--flaky-data ppu:2", flaky(false, true, 2), Dump, "CHR",
         "Bit 2 of the PPU data differs in 100% of the %1 differing bytes: clean the contacts, especially "
         "PPU D2 "
         "(Famicom pin 28, NES pin 32)."},
        {"--flaky-address cpu:7", flaky(true, false, 7), Dump, "PRG",
         "All %1 differing bytes lie at addresses with CPU A7 set: clean the contacts, especially CPU A7 "
         "(Famicom pin 6, NES pin 6)."},
        {"--flaky-address ppu:4", flaky(true, true, 4), Dump, "CHR",
         "All %1 differing bytes lie at addresses with PPU A4 set: clean the contacts, especially PPU A4 "
         "(Famicom pin 21, NES pin 25)."},
        {"--flaky-data cpu:1, save", flaky(false, false, 1), ReadRam, "SRAM",
         "Bit 1 of the CPU data differs in 100% of the %1 differing bytes: clean the contacts, especially "
         "CPU D1 "
         "(Famicom pin 42, NES pin 48)."},
        {"--flaky-address cpu:11, save", flaky(true, false, 11), ReadRam, "SRAM",
         "All %1 differing bytes lie at addresses with CPU A11 set: clean the contacts, especially CPU A11 "
         "(Famicom pin 2, NES pin 2)."},
        // Offset bit 14 of PRG is a bank bit on most boards, so no line is named.
        {"--flaky-address cpu:14", flaky(true, false, 14), Dump, "PRG", nullptr},
        {"--unstable", unstable, Dump, "PRG", nullptr},
    };
    const TestImageLayout layout = nrom_layout();
    const std::vector<uint8_t> old_file(100, 0x5A);
    // A save of varied bytes, as a game leaves it: a dirty address line
    // shows only where two addresses hold different bytes.
    std::vector<uint8_t> game_save(0x2000);
    for (size_t i = 0; i < game_save.size(); ++i)
        game_save[i] = uint8_t(i * 37 + (i >> 8));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        insert(make_test_image(layout), {}, c.options);
        ASSERT_TRUE(device->cartridge()->load_save_data(game_save));
        const QString file = path("game.out");
        write_file(file, old_file);
        prepare(c.operation, layout, file);

        EXPECT_EQ(run_job(), 0);
        EXPECT_EQ(read_file(file), old_file);
        const QString general = line_starting(QString("The two reads of %1 differ at offset 0x").arg(c.area));
        const QRegularExpressionMatch count = QRegularExpression("differing bytes: (\\d+)\\)").match(general);
        ASSERT_TRUE(count.hasMatch()) << lines.join('\n').toStdString();
        const int at = lines.indexOf(general);
        const QString next = at + 1 < lines.size() ? lines[at + 1] : QString();
        if (c.advice)
            EXPECT_EQ(next, QString(c.advice).arg(count.captured(1)));
        else
            EXPECT_EQ(lines.filter("clean the contacts"), QStringList()) << lines.join('\n').toStdString();
    }
}

} // namespace
