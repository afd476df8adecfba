// AUTO mirroring in a dump's header is what the script found wired on the
// cartridge: the scripts of boards with soldered mirroring write the four
// nametables and read them back; mapper-switched boards keep the old rule.
#include "file_bytes.h"
#include "reader_on_drive.h"
#include "script_header.h"
#include "script_job.h"
#include "test_image.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

// Boards whose nametable mirroring is soldered (H or V pads), per their
// documentation; their scripts call report_soldered_mirroring.
const int kSolderedMappers[] = {0,  2,  3,  11, 13, 34,  66,  70,  72,  73,  76,  79, 86,
                                87, 88, 92, 93, 94, 140, 148, 180, 184, 185, 206, 232};

struct Dumped {
    bool done = false;
    uint8_t flags6 = 0;
    QStringList log;
};

Dumped dump_with_auto(int mapper, HeaderMirroring wiring, const QTemporaryDir &dir)
{
    const std::string script = KESTRA3_MAPPER_SOURCE_DIR "/" + std::to_string(mapper) + ".nut";
    ScriptHeader header;
    std::string error;
    EXPECT_TRUE(read_script_header({mapper, script}, header, error)) << error;
    TestImageLayout layout;
    layout.mapper = mapper;
    layout.prg_size = uint32_t(header.prg_sizes.front());
    layout.chr_size = uint32_t(header.chr_sizes.front());
    layout.mirroring = wiring;
    Dumped dumped;
    ReaderOnDrive reader(make_test_image(layout), {});
    if (!reader.ready())
        return dumped;
    const QString path = dir.filePath("dump.nes");
    dumped.done = run_script_job_logged(QString::fromStdString(script), mapper, Dump, path,
                                        int(layout.prg_size), int(layout.chr_size), 0, dumped.log);
    const std::vector<uint8_t> image = read_bytes(path.toStdString());
    dumped.flags6 = image.size() > 6 ? image[6] : 0xFF;
    return dumped;
}

TEST(Mirroring, SolderedBoardsWriteTheMirroringFoundIntoTheHeader)
{
    QTemporaryDir dir;
    const struct {
        HeaderMirroring wiring;
        uint8_t bits; // flags 6: bit 0 vertical, bit 3 four-screen
        const char *line;
    } wirings[] = {
        {HeaderMirroring::Horizontal, 0x00, "Mirroring found on the cartridge: HORIZONTAL"},
        {HeaderMirroring::Vertical, 0x01, "Mirroring found on the cartridge: VERTICAL"},
    };
    for (const int mapper : kSolderedMappers) {
        for (const auto &w : wirings) {
            SCOPED_TRACE("mapper " + std::to_string(mapper) + ", " + w.line);
            const Dumped dumped = dump_with_auto(mapper, w.wiring, dir);
            ASSERT_TRUE(dumped.done) << dumped.log.join('\n').toStdString();
            EXPECT_EQ(dumped.flags6 & 0x09, w.bits);
            EXPECT_TRUE(dumped.log.contains(w.line)) << dumped.log.join('\n').toStdString();
        }
    }

    const Dumped four = dump_with_auto(0, HeaderMirroring::FourScreen, dir);
    ASSERT_TRUE(four.done);
    EXPECT_EQ(four.flags6 & 0x09, 0x08);
    EXPECT_TRUE(four.log.contains("Mirroring found on the cartridge: 4-SCREEN"));
}

TEST(Mirroring, AMapperThatSwitchesMirroringKeepsItsRule)
{
    QTemporaryDir dir;
    // MMC1 powers on with its own mirroring; the header says the mapper decides.
    const Dumped mmc1 = dump_with_auto(1, HeaderMirroring::Vertical, dir);
    ASSERT_TRUE(mmc1.done) << mmc1.log.join('\n').toStdString();
    EXPECT_EQ(mmc1.flags6 & 0x09, 0x00);
    EXPECT_TRUE(mmc1.log.filter("Mirroring found").isEmpty());
}

/// A dump job of the NROM script with the panel's mirroring, as the main tab runs it.
Dumped dump_with(const QString &script, int mirroring, const QTemporaryDir &dir)
{
    Dumped dumped;
    const QString file = dir.filePath("dump.nes");
    dumped.done = run_script_job_logged(script, 0, Dump, file, 0x8000, 0x2000, 0, dumped.log, mirroring);
    const std::vector<uint8_t> image = read_bytes(file.toStdString());
    dumped.flags6 = image.size() > 6 ? image[6] : 0xFF;
    return dumped;
}

TEST(Mirroring, WhatAScriptReportsAndWhatThePanelSays)
{
    QTemporaryDir dir;
    ReaderOnDrive reader(make_test_image({}), {}); // NROM, vertical
    const auto script = [&dir](const std::string &source) {
        const QString path = dir.filePath("0.nut"); // the script of the cartridge's mapper
        write_bytes(path.toStdString(), std::vector<uint8_t>(source.begin(), source.end()));
        return path;
    };
    const char *const dump_body = "cpu_read(d, 0x8000, prg_size) }\n"
                                  "function ppu_dump(d, chr_size, crc) { ppu_read(d, 0, chr_size) }\n";
    const struct {
        const char *what;
        std::string source;
        int mirroring;
        bool done;
        uint8_t bits;
    } cases[] = {
        {"the soldered rule on a vertical board, panel AUTO",
         std::string("function cpu_dump(d, prg_size, crc) { report_soldered_mirroring(d); ") + dump_body, 3,
         true, 0x01},
        {"the panel's HORIZONTAL stands",
         std::string("function cpu_dump(d, prg_size, crc) { report_soldered_mirroring(d); ") + dump_body, 1,
         true, 0x00},
        {"a four-screen report",
         std::string("function cpu_dump(d, prg_size, crc) { mirroring_found(d, 4); ") + dump_body, 3, true,
         0x08},
        {"no such code",
         std::string("function cpu_dump(d, prg_size, crc) { mirroring_found(d, 3); ") + dump_body, 3, false,
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Dumped dumped = dump_with(script(c.source), c.mirroring, dir);
        ASSERT_EQ(dumped.done, c.done) << dumped.log.join('\n').toStdString();
        if (c.done)
            EXPECT_EQ(dumped.flags6 & 0x09, c.bits);
        else
            EXPECT_FALSE(
                dumped.log.filter("mirroring_found: 0 vertical, 1 horizontal or 4 four-screen").isEmpty())
                << dumped.log.join('\n').toStdString();
    }
}

} // namespace
