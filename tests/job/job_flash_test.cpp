// Flash jobs end to end on a virtual flash cartridge.
#include "command_set.h"
#include "job_fixture.h"

#include <array>
#include <tuple>

namespace {

TEST_F(JobFixture, FlashedImageDumpsBackByteForByte)
{
    const struct {
        const char *name;
        int mapper;
        uint32_t prg_size;
        uint32_t chr_size;
    } boards[] = {
        {"NROM 32 KiB + 8 KiB", 0, 0x8000, 0x2000},
        {"NROM 16 KiB, CHR RAM", 0, 0x4000, 0},
        {"UNROM 128 KiB", 2, 0x20000, 0},
    };
    for (const auto &board : boards) {
        SCOPED_TRACE(board.name);
        TestImageLayout old_contents;
        old_contents.mapper = board.mapper;
        old_contents.prg_size = board.prg_size;
        old_contents.chr_size = board.chr_size;
        TestImageLayout new_contents = old_contents;
        new_contents.seed = 99;
        insert(make_test_image(old_contents), flash_chips(200));
        const std::vector<uint8_t> image = make_test_image(new_contents);
        write_file(path("new.nes"), image);

        prepare(Flash, new_contents, path("new.nes"));
        ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
        EXPECT_EQ(controller.record().prg_size, int(board.prg_size));
        EXPECT_EQ(controller.record().chr_size, int(board.chr_size));
        EXPECT_TRUE(lines.contains("Erase PRG finish."));
        EXPECT_EQ(lines.contains("Erase CHR finish."), board.chr_size != 0);
        const QStringList verify = board.chr_size != 0
                                       ? QStringList{"Verify PRG...", "Verify CHR...", "Verify finish."}
                                       : QStringList{"Verify PRG...", "Verify finish."};
        EXPECT_EQ(lines.mid(lines.size() - verify.size()), verify);

        prepare(Dump, new_contents, path("back.nes"));
        request.ines_header = true; // the image flashed has an iNES 1.0 header
        ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
        EXPECT_EQ(read_file(path("back.nes")), image);
    }
}

QString hex_text(uint32_t value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

TEST_F(JobFixture, TheVerifyCatchesBytesTheCartridgeDidNotKeep)
{
    TestImageLayout layout;
    TestImageLayout new_contents = layout;
    new_contents.seed = 99;
    const std::vector<uint8_t> image = make_test_image(new_contents);
    write_file(path("new.nes"), image);
    const uint32_t chr_start = kInesHeaderSize + layout.prg_size;

    // A stuck bit at the first byte from `from` that has a 0 bit to lose.
    const auto stuck_bit = [&](uint32_t area_start, uint32_t from) {
        uint32_t offset = from;
        while (image[area_start + offset] == 0xFF)
            ++offset;
        const uint8_t wrote = image[area_start + offset];
        const uint8_t mask = uint8_t(~wrote & (wrote + 1)); // its lowest 0 bit
        return std::make_tuple(offset, mask, wrote);
    };
    const struct {
        const char *name;
        bool chr;
        uint32_t from;
    } stuck_cases[] = {{"a PRG bit that will not program", false, 0x1234},
                       {"a CHR bit that will not program", true, 0x0777}};
    for (const auto &c : stuck_cases) {
        SCOPED_TRACE(c.name);
        insert(make_test_image(layout), flash_chips(100));
        const auto [offset, mask, wrote] = stuck_bit(c.chr ? chr_start : kInesHeaderSize, c.from);
        (c.chr ? device->cartridge()->chr() : device->cartridge()->prg()).stick_bits(offset, mask);

        prepare(Flash, new_contents, path("new.nes"));
        EXPECT_EQ(run_job(), 0);
        const QString line = QString("Verify failed: %1 differs from what was written at offset 0x%2: wrote "
                                     "0x%3, read 0x%4 (differing bytes: 1).")
                                 .arg(c.chr ? "CHR" : "PRG", hex_text(offset, 6), hex_text(wrote, 2),
                                      hex_text(uint8_t(wrote | mask), 2));
        EXPECT_TRUE(lines.contains(line)) << lines.join('\n').toStdString();
        EXPECT_FALSE(lines.contains("Verify finish."));
    }

    SCOPED_TRACE("a reader whose key block shows another key");
    DeviceOptions wrong_key;
    wrong_key.reported_key = std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8};
    insert(make_test_image(layout), flash_chips(100), wrong_key);
    prepare(Flash, new_contents, path("new.nes"));
    EXPECT_EQ(run_job(), 0);
    const QString prefix = "Verify failed: PRG differs from what was written at offset 0x000000: wrote 0x" +
                           hex_text(image[kInesHeaderSize], 2);
    EXPECT_FALSE(line_starting(prefix).isEmpty()) << lines.join('\n').toStdString();
}

TEST_F(JobFixture, AWriteTheReaderRefusesMidFlashFailsTheJob)
{
    TestImageLayout layout;
    TestImageLayout new_contents = layout;
    new_contents.seed = 99;
    write_file(path("new.nes"), make_test_image(new_contents));
    DeviceOptions failing;
    // The initialisation, the key request, the chips' identification and
    // the two erases go through; the PRG programming does not.
    failing.fail_commands_after = 24;
    insert(make_test_image(layout), flash_chips(100), failing);

    prepare(Flash, new_contents, path("new.nes"));
    EXPECT_EQ(run_job(), 0);
    EXPECT_TRUE(lines.contains("Start flash PRG..."));
    EXPECT_EQ(lines.last(), "The reader stopped answering. Check its cable and that it is still mounted; the "
                            "cartridge may be written only in part.")
        << lines.join('\n').toStdString();
    EXPECT_FALSE(lines.contains("Verify PRG..."));
}

TEST_F(JobFixture, AFailedKeyRequestStopsTheFlashBeforeTheErase)
{
    TestImageLayout layout;
    const std::vector<uint8_t> cartridge = make_test_image(layout);
    DeviceOptions no_key;
    no_key.fail_key_request = true;
    insert(cartridge, flash_chips(100), no_key);
    TestImageLayout new_contents = layout;
    new_contents.seed = 99;
    write_file(path("new.nes"), make_test_image(new_contents));

    prepare(Flash, new_contents, path("new.nes"));
    EXPECT_EQ(run_job(), 0);
    EXPECT_EQ(lines, QStringList{"The reader did not give its key, nothing was erased or flashed."});
    EXPECT_EQ(device->executed_commands(), 2u) << "only the preparation's and the job's initialisation ran";
    EXPECT_EQ(std::vector<uint8_t>(device->cartridge()->prg().data()),
              std::vector<uint8_t>(cartridge.begin() + 16, cartridge.begin() + 16 + 0x8000));
}

TEST_F(JobFixture, AnImageShorterThanItsHeaderIsRefusedBeforeAnyFlashCommand)
{
    TestImageLayout layout;
    const std::vector<uint8_t> cartridge = make_test_image(layout);
    insert(cartridge, flash_chips(200));
    const struct {
        const char *name;
        size_t length;
        const char *line;
    } cases[] = {
        {"one byte short", cartridge.size() - 1,
         "Image file is shorter than its header says, nothing was flashed. Bytes in file/needed: "
         "40975/40976"},
        {"header only", 16,
         "Image file is shorter than its header says, nothing was flashed. Bytes in file/needed: 16/40976"},
        {"empty", 0,
         "Image file is shorter than its header says, nothing was flashed. Bytes in file/needed: 0/16"},
    };
    TestImageLayout other = layout;
    other.seed = 5;
    const std::vector<uint8_t> image = make_test_image(other);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        write_file(path("cut.nes"), {image.begin(), image.begin() + long(c.length)});
        prepare(Flash, layout, path("cut.nes"));
        access_table = AccessTable{}; // each try initialises the reader as a fresh program does
        const uint64_t commands = device->executed_commands();
        EXPECT_EQ(run_job(), 0);
        EXPECT_EQ(lines, QStringList{c.line});
        EXPECT_EQ(device->executed_commands(), commands + 2)
            << "only the preparation's and the job's initialisation reached the device";
    }
    EXPECT_EQ(std::vector<uint8_t>(device->cartridge()->prg().data()),
              std::vector<uint8_t>(cartridge.begin() + 16, cartridge.begin() + 16 + 0x8000));
}

TEST_F(JobFixture, AMissingImageFailsToLoad)
{
    TestImageLayout layout;
    insert(make_test_image(layout), flash_chips(200));
    prepare(Flash, layout, path("missing.nes"));
    EXPECT_EQ(run_job(), 0);
    EXPECT_EQ(lines, QStringList{"Load file failed."});
}

TEST_F(JobFixture, CancelEndsTheEraseWaitAndTheJob)
{
    TestImageLayout layout;
    insert(make_test_image(layout), flash_chips(3600 * 1000));
    write_file(path("new.nes"), make_test_image(layout));
    prepare(Flash, layout, path("new.nes"));

    QObject::connect(&controller, &JobController::phase, [this](JobPhase phase) {
        if (phase == JobPhase::Erasing)
            controller.cancel();
    });

    EXPECT_EQ(run_job(), JobCancelled);
    EXPECT_TRUE(lines.contains("Start erase PRG..."));
    EXPECT_EQ(lines.last(),
              "Cancelled during the erase: the cartridge may be left blank or partly erased. Flash "
              "it again before use.");
    EXPECT_FALSE(lines.contains("Erase PRG finish."));
    EXPECT_FALSE(lines.contains("Start flash PRG..."));
}

TEST_F(JobFixture, AnImageLargerThanThePanelAllowsIsRefusedBeforeAnyFlashCommand)
{
    TestImageLayout layout;
    const std::vector<uint8_t> cartridge = make_test_image(layout);
    insert(cartridge, flash_chips(200));
    TestImageLayout other = layout;
    other.seed = 5;
    std::vector<uint8_t> oversized = make_test_image(other);
    oversized.resize(16 + 512 + 0x200000 + 0x100000 + 1, 0x55);
    std::vector<uint8_t> large_header = make_test_image(other);
    large_header[4] = 0xFF; // 4080 KiB of PRG
    const struct {
        const char *name;
        const std::vector<uint8_t> &file;
        const char *line;
    } cases[] = {
        {"a file beyond the largest image", oversized,
         "Image file is larger than the largest image the panel allows, nothing was flashed. Bytes in "
         "file/largest: 3146257/3146256"},
        {"a header naming more PRG than the panel offers", large_header,
         "Image header names more than the panel allows (PRG 2048 KB, CHR 1024 KB), nothing was flashed."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        write_file(path("large.nes"), c.file);
        prepare(Flash, layout, path("large.nes"));
        access_table = AccessTable{}; // each try initialises the reader as a fresh program does
        const uint64_t commands = device->executed_commands();
        EXPECT_EQ(run_job(), 0);
        EXPECT_EQ(lines, QStringList{c.line});
        EXPECT_EQ(device->executed_commands(), commands + 2)
            << "only the preparation's and the job's initialisation reached the device";
    }
    EXPECT_EQ(std::vector<uint8_t>(device->cartridge()->prg().data()),
              std::vector<uint8_t>(cartridge.begin() + 16, cartridge.begin() + 16 + 0x8000));
}

TEST_F(JobFixture, ATrainerIsNeverFlashed)
{
    TestImageLayout layout;
    insert(make_test_image(layout), flash_chips(200));
    TestImageLayout new_contents = layout;
    new_contents.seed = 99;
    const std::vector<uint8_t> image = make_test_image(new_contents);
    std::vector<uint8_t> with_trainer(image.begin(), image.begin() + 16);
    with_trainer[6] |= 0x04;
    with_trainer.resize(16 + 512, 0xA5);
    with_trainer.insert(with_trainer.end(), image.begin() + 16, image.end());
    write_file(path("trainer.nes"), with_trainer);

    prepare(Flash, new_contents, path("trainer.nes"));
    ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(std::vector<uint8_t>(device->cartridge()->prg().data()),
              std::vector<uint8_t>(image.begin() + 16, image.begin() + 16 + 0x8000));
    EXPECT_EQ(std::vector<uint8_t>(device->cartridge()->chr().data()),
              std::vector<uint8_t>(image.begin() + 16 + 0x8000, image.end()));

    // The trainer's bytes count: one byte short of them is refused.
    with_trainer.pop_back();
    write_file(path("trainer.nes"), with_trainer);
    prepare(Flash, new_contents, path("trainer.nes"));
    EXPECT_EQ(run_job(), 0);
    EXPECT_EQ(lines, QStringList{"Image file is shorter than its header says, nothing was flashed. Bytes in "
                                 "file/needed: 41487/41488"});
}

TEST_F(JobFixture, AnEraseThatNeverEndsFailsAtTheBound)
{
    TestImageLayout layout;
    insert(make_test_image(layout), flash_chips(3600 * 1000));
    write_file(path("new.nes"), make_test_image(layout));
    prepare(Flash, layout, path("new.nes"));
    request.erase_wait_limit_ms = 1500;

    EXPECT_EQ(run_job(), 0);
    EXPECT_EQ(lines, (QStringList{
                         "PRG flash chip: Am29F010B ($01 $20), 128 KB.",
                         "CHR flash chip: Am29F010B ($01 $20), 128 KB.", "Start erase PRG...",
                         "The erase has not ended after 2 s: the cartridge may not be a flash cartridge."}));
}

std::vector<uint8_t> prg_of(const std::vector<uint8_t> &image, uint32_t prg_size)
{
    return std::vector<uint8_t>(image.begin() + 16, image.begin() + 16 + prg_size);
}

// The chips' JEDEC ID comes before the erase: a cartridge that cannot take
// the image is refused as it is.
TEST_F(JobFixture, ACartridgeThatCannotTakeTheImageIsRefusedBeforeTheErase)
{
    TestImageLayout unrom_128k;
    unrom_128k.mapper = 2;
    unrom_128k.prg_size = 0x20000;
    unrom_128k.chr_size = 0;
    TestImageLayout unrom_256k = unrom_128k;
    unrom_256k.prg_size = 0x40000;
    const QString no_flash =
        "The PRG chip does not answer as a flash chip: this cartridge is not rewritable (a "
        "mask ROM), no cartridge is in the slot, or its flash takes commands only at $5555 and "
        "$2AAA (SST39SF parts), which this board's mapper script does not send. Nothing was erased.";
    const struct {
        const char *name;
        std::optional<TestImageLayout> cartridge; ///< none: an empty slot
        bool flash;
        TestImageLayout image;
        QString last_line;
    } cases[] = {
        {"a mask ROM", nrom_layout(), false, nrom_layout(99), no_flash},
        {"an empty slot", std::nullopt, false, nrom_layout(99), no_flash},
        {"a flash chip too small", unrom_128k, true, unrom_256k,
         "The image's PRG is 256 KB, larger than the 128 KB of the cartridge's Am29F010B, nothing was "
         "erased. Use a cartridge with a larger chip."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> cartridge =
            c.cartridge ? make_test_image(*c.cartridge) : std::vector<uint8_t>();
        insert(cartridge, c.flash ? flash_chips(100) : CartridgeOptions());
        write_file(path("new.nes"), make_test_image(c.image));

        prepare(Flash, c.image, path("new.nes"));
        EXPECT_EQ(run_job(), 0);
        EXPECT_EQ(lines.last(), c.last_line) << lines.join('\n').toStdString();
        EXPECT_FALSE(lines.contains("Start erase PRG..."));
        if (c.cartridge) {
            EXPECT_EQ(std::vector<uint8_t>(device->cartridge()->prg().data()),
                      prg_of(cartridge, c.cartridge->prg_size));
        }
    }
}

TEST_F(JobFixture, ABlankFlashCartridgeIsIdentifiedAndFlashed)
{
    std::vector<uint8_t> blank = make_test_image(nrom_layout());
    std::fill(blank.begin() + 16, blank.end(), uint8_t(0xFF));
    insert(blank, flash_chips(100));
    const std::vector<uint8_t> image = make_test_image(nrom_layout(99));
    write_file(path("new.nes"), image);

    prepare(Flash, nrom_layout(99), path("new.nes"));
    ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(0, 3),
              (QStringList{"PRG flash chip: Am29F010B ($01 $20), 128 KB.",
                           "CHR flash chip: Am29F010B ($01 $20), 128 KB.", "Start erase PRG..."}));
    EXPECT_EQ(lines.last(), "Verify finish.");
    EXPECT_EQ(std::vector<uint8_t>(device->cartridge()->prg().data()), prg_of(image, 0x8000));
}

} // namespace
