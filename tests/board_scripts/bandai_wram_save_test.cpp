// The Bandai FCG script (mapper 16) on Famicom Jump II's LZ93D50 board
// (mapper 153). Its 8 KiB of battery WRAM sit at $6000-$7FFF, where the
// FCG-1/2 decodes its registers, and may be enabled from power-on: whatever
// job the mapper 16 script runs there, the save must come out as it went in.
#include "file_bytes.h"
#include "reader_on_drive.h"
#include "script_job.h"
#include "test_image.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

/// The first offset where the two differ, or -1.
long first_difference(const std::vector<uint8_t> &want, const std::vector<uint8_t> &got)
{
    if (want.size() != got.size())
        return 0;
    for (size_t i = 0; i < want.size(); ++i) {
        if (want[i] != got[i])
            return long(i);
    }
    return -1;
}

TEST(BandaiWramSave, TheMapper16ScriptLeavesFamicomJumpIIsSaveAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TestImageLayout layout;
    layout.mapper = 153;
    layout.prg_size = 0x80000;
    layout.chr_size = 0; // CHR RAM
    layout.battery = true;
    const std::vector<uint8_t> image = make_test_image(layout);
    std::vector<uint8_t> save(0x2000);
    for (size_t i = 0; i < save.size(); ++i)
        save[i] = uint8_t(i * 13 + (i >> 8) + 0x21);

    const struct {
        const char *job;
        int operation;
        int prg_size; ///< the largest the mapper 16 script takes
        int chr_size; ///< the board's CHR RAM, read through the CHR banks
        int ram_size;
        bool must_succeed; ///< a save job of the wrong script may rightly fail
    } jobs[] = {
        {"Dump", Dump, 0x40000, 0x2000, 0, true},
        {"Read RAM", ReadRam, 0, 0, 0x2000, false},
        {"Write RAM", WriteRam, 0, 0, 0x2000, false},
    };
    for (const auto &job : jobs) {
        SCOPED_TRACE(job.job);
        ReaderOnDrive reader(image);
        ASSERT_TRUE(reader.ready());
        ASSERT_TRUE(reader.cartridge().load_save_data(save));
        const std::string path = dir.filePath("job.file").toStdString();
        if (job.operation == WriteRam)
            write_bytes(path, std::vector<uint8_t>(0x2000, 0x96));
        QStringList log;
        const bool done = run_script_job_logged(KESTRA3_MAPPER_SOURCE_DIR "/16.nut", 16, job.operation,
                                                QString::fromStdString(path), job.prg_size, job.chr_size,
                                                job.ram_size, log);
        if (job.must_succeed) {
            EXPECT_TRUE(done) << log.join('\n').toStdString();
        }
        EXPECT_EQ(first_difference(save, reader.cartridge().save_data()), -1)
            << "the save changed; the job's log:\n"
            << log.join('\n').toStdString();
    }
}

} // namespace
