// The job controller's refusals and phases, as both front ends meet them.
#include "command_set.h"
#include "identification.h"
#include "job_fixture.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace {

TEST_F(JobFixture, EveryRefusalComesFromThePreparationWithItsLines)
{
    const TestImageLayout layout = nrom_layout();
    Identification unstable;
    unstable.outcome = IdentifyOutcome::Unstable;
    Identification blank;
    blank.outcome = IdentifyOutcome::Blank;
    const QString empty_folder = path("no-scripts");
    ASSERT_TRUE(QDir().mkpath(empty_folder));

    const struct {
        const char *name;
        int operation;
        bool cartridge;         ///< false: an empty slot
        std::optional<int> ram; ///< the panel's RAM size instead of 8K
        std::optional<int> prg; ///< the panel's PRG size instead of the cartridge's
        bool no_scripts;        ///< the mapper directory lacks the script
        const Identification *last_info;
        JobPreparation outcome;
        QStringList lines;
    } cases[] = {
        {"ready", Dump, true, {}, {}, false, nullptr, JobPreparation::Ready, {}},
        {"no script",
         Dump,
         true,
         {},
         {},
         true,
         nullptr,
         JobPreparation::NoScript,
         {"Not exists script file :", empty_folder + "/0.nut"}},
        {"a size the script does not list",
         Dump,
         true,
         {},
         0x2000,
         false,
         nullptr,
         JobPreparation::SizeNotListed,
         {"The mapper script " KESTRA3_MAPPER_DIR "/0.nut does not list the PRG size 8K; it lists: 16K, 32K. "
          "Choose one of these sizes and try again."}},
        {"an empty slot, dumped",
         Dump,
         false,
         {},
         {},
         false,
         nullptr,
         JobPreparation::Blank,
         {"Find black Cartridge.", "Also maybe it's broken or not insert a cartrigde."}},
        {"an empty slot, its save read",
         ReadRam,
         false,
         {},
         {},
         false,
         nullptr,
         JobPreparation::Blank,
         {"Find black Cartridge.", "Also maybe it's broken or not insert a cartrigde."}},
        {"an identification that just said blank",
         Dump,
         true,
         {},
         {},
         false,
         &blank,
         JobPreparation::Blank,
         {}},
        {"an unstable cartridge, dumped",
         Dump,
         true,
         {},
         {},
         false,
         &unstable,
         JobPreparation::Unstable,
         {"Info found the cartridge unstable: re-plug it and press Info again before dumping."}},
        {"an unstable cartridge, its save written",
         WriteRam,
         true,
         {},
         {},
         false,
         &unstable,
         JobPreparation::Unstable,
         {"Info found the cartridge unstable: re-plug it and press Info again before reading or writing its "
          "save."}},
        {"a save read without a RAM size",
         ReadRam,
         true,
         0,
         {},
         false,
         nullptr,
         JobPreparation::NoRamSize,
         {"Please set ram size."}},
        {"a save write without a RAM size",
         WriteRam,
         true,
         0,
         {},
         false,
         nullptr,
         JobPreparation::NoRamSize,
         {"Please set ram size."}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        access_table = AccessTable{};
        insert(c.cartridge ? make_test_image(layout) : std::vector<uint8_t>());
        JobRequest request = layout_request(c.operation, layout, path("game.out"));
        if (c.ram)
            request.parameters.ram_size = *c.ram;
        if (c.prg)
            request.parameters.prg_size = *c.prg;
        if (c.no_scripts)
            request.scripts_dir = empty_folder;
        const JobCheck check = controller.prepare(request, c.last_info);
        EXPECT_EQ(check.outcome, c.outcome);
        EXPECT_EQ(check.lines, c.lines);
        EXPECT_FALSE(QFile::exists(path("game.out")));
    }

    // Without a reader at all, and without a file chosen.
    access_table = AccessTable{};
    NoDrives none;
    use_backend(none);
    const JobCheck no_device = controller.prepare(layout_request(Dump, layout, path("game.out")), nullptr);
    EXPECT_EQ(no_device.outcome, JobPreparation::NoDevice);
    EXPECT_EQ(no_device.lines, QStringList{"Can not open ZA Dedava."});
    JobRequest no_file = layout_request(Dump, layout, {});
    no_file.file.reset();
    const JobCheck cancelled = controller.prepare(no_file, nullptr);
    EXPECT_EQ(cancelled.outcome, JobPreparation::NoFile);
    EXPECT_TRUE(cancelled.lines.isEmpty());
}

TEST_F(JobFixture, AJobReportsItsPhasesAndStartsWithItsLine)
{
    const TestImageLayout layout = nrom_layout();
    insert(make_test_image(layout), flash_chips(50));
    prepare(Dump, layout, path("game.nes"));
    ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(reports.start_line, "Reading data from ROM to file:\n" + path("game.nes"));
    EXPECT_EQ(reports.phases,
              (std::vector<JobPhase>{JobPhase::Preparing, JobPhase::Reading, JobPhase::Reading,
                                     JobPhase::ReadingAgain, JobPhase::Saving}));

    prepare(Flash, layout, path("game.nes"));
    ASSERT_EQ(run_job(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(reports.start_line, "Writing rom to cartridge from file:\n" + path("game.nes"));
    EXPECT_EQ(reports.phases,
              (std::vector<JobPhase>{JobPhase::Preparing, JobPhase::Erasing, JobPhase::Erasing,
                                     JobPhase::Programming, JobPhase::Programming, JobPhase::Verifying}));
}

} // namespace
