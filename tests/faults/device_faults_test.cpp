// A reader that goes away, damages sectors or never finishes an erase.
#include "fault_fixture.h"

#include <cstdint>

namespace {

constexpr uint8_t kCpuWriteCommand = 0x05;
constexpr uint8_t kPrgFlashCommand = 0x09;
constexpr uint32_t kFlashChunk = 480;

QString hex_text(uint32_t value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, '0');
}

TEST_F(JobFixture, AReaderLostMidDumpFailsTheJobAndKeepsTheOldFile)
{
    const struct {
        const char *name;
        bool unplugged;
    } cases[] = {{"reads start failing", false}, {"reader unplugged", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TestImageLayout layout = nrom_layout();
        insert(make_test_image(layout));
        const std::vector<uint8_t> old_file(1000, 'o');
        write_bytes(file("game.nes"), old_file);
        prepare(Dump, layout, path("game.nes"));
        if (c.unplugged)
            drive->vanish_after(3);
        else
            drive->fail_reads_after(3);

        EXPECT_EQ(run_job(), 0) << lines.join('\n').toStdString();
        EXPECT_EQ(drive->data_reads(), 3);
        EXPECT_TRUE(lines.filter("PRG CRC").isEmpty());
        EXPECT_EQ(read_bytes(file("game.nes")), old_file);
        EXPECT_EQ(files(), QStringList{"game.nes"});
    }
    // The unplugged reader stays away for the next job.
    EXPECT_EQ(run_job(), -1);
    EXPECT_EQ(refusal, JobPreparation::NoDevice);
    EXPECT_EQ(lines, QStringList{"Can not open ZA Dedava."});
}

TEST_F(WindowFaultTest, AReaderUnpluggedMidDumpEndsInOperationFailure)
{
    const TestImageLayout layout = nrom_layout();
    insert(make_test_image(layout));
    set_panel(layout);
    const std::vector<uint8_t> old_file(1000, 'o');
    write_bytes(file("game.nes"), old_file);
    drive->vanish_after(4); // the window's checksum read, then three of the dump's

    click("dump", path("game.nes"));
    ASSERT_TRUE(wait_until_idle());
    EXPECT_EQ(log().mid(log().size() - 2), (QStringList{">Operation failure.", "<hr>"}));
    EXPECT_EQ(read_bytes(file("game.nes")), old_file);
    EXPECT_EQ(files(), QStringList{"game.nes"});

    click("info");
    EXPECT_EQ(log().last(), "Can not open ZA Dedava.");
}

TEST_F(WindowFaultTest, DamagedSectorsNeverReachTheCartridge)
{
    // Save RAM: the write of one byte arrives damaged; that byte keeps its old value.
    const TestImageLayout layout = nrom_layout();
    insert(make_test_image(layout));
    set_panel(layout);
    std::vector<uint8_t> &ram = device->cartridge()->prg_ram().data();
    std::fill(ram.begin(), ram.end(), uint8_t(0x11));
    std::vector<uint8_t> save(0x2000);
    for (size_t i = 0; i < save.size(); ++i)
        save[i] = uint8_t(i * 7 + 1);
    write_bytes(file("game.sav"), save);
    drive->damage_sector_for(kCpuWriteCommand, 0x6123);

    click("write_ram", path("game.sav"));
    ASSERT_TRUE(wait_until_idle());
    EXPECT_EQ(device->refused_sectors(), 1u);
    for (size_t i = 0; i < save.size(); ++i)
        ASSERT_EQ(ram[i], i == 0x123 ? 0x11 : save[i]) << "save RAM byte " << i;
    // The read-back finds it.
    EXPECT_TRUE(
        log().contains("Verify failed: SRAM differs from what was written at offset 0x000123: wrote 0x" +
                       hex_text(save[0x123], 2) + ", read 0x11 (differing bytes: 1)."))
        << log().join('\n').toStdString();
    EXPECT_EQ(log().mid(log().size() - 2), (QStringList{">Operation failure.", "<hr>"}));

    // Flash: the second chunk of PRG arrives damaged; it is never programmed
    // and stays erased.
    insert(make_test_image(layout), flash_chips(100));
    const std::vector<uint8_t> image = make_test_image(nrom_layout(9));
    write_bytes(file("new.nes"), image);
    drive->damage_sector_for(kPrgFlashCommand, 0x8000 + kFlashChunk);

    click("flash", path("new.nes"));
    ASSERT_TRUE(wait_until_idle());
    EXPECT_EQ(device->refused_sectors(), 1u);
    const std::vector<uint8_t> &prg = device->cartridge()->prg().data();
    uint32_t first_wrong = 0;
    int wrong = 0;
    for (uint32_t i = 0; i < prg.size(); ++i) {
        const bool damaged = i >= kFlashChunk && i < 2 * kFlashChunk;
        ASSERT_EQ(prg[i], damaged ? 0xFF : image[kInesHeaderSize + i]) << "PRG byte " << i;
        if (prg[i] != image[kInesHeaderSize + i] && wrong++ == 0)
            first_wrong = i;
    }
    ASSERT_GT(wrong, 0);
    EXPECT_FALSE(log()
                     .filter("Verify failed: PRG differs from what was written at offset 0x" +
                             hex_text(first_wrong, 6) + ": ")
                     .filter(QString("(differing bytes: %1).").arg(wrong))
                     .isEmpty())
        << log().join('\n').toStdString();
    EXPECT_EQ(log().mid(log().size() - 2), (QStringList{">Operation failure.", "<hr>"}));
}

TEST_F(WindowFaultTest, CancelEndsAnEraseThatNeverCompletes)
{
    const TestImageLayout layout = nrom_layout();
    insert(make_test_image(layout), flash_chips(3600 * 1000));
    const std::vector<uint8_t> image = make_test_image(nrom_layout(9));
    write_bytes(file("new.nes"), image);

    click("flash", path("new.nes"));
    ASSERT_TRUE(wait_for_line("Start erase PRG..."));
    ASSERT_TRUE(button("cancel")->isEnabled());
    click("cancel");
    ASSERT_TRUE(wait_until_idle());
    EXPECT_FALSE(log().contains("Erase PRG finish."));
    EXPECT_EQ(log().mid(log().size() - 2), (QStringList{">Operation failure.", "<hr>"}));
    EXPECT_EQ(read_bytes(file("new.nes")), image);
}

} // namespace
