#include "cli_options.h"
#include "identification.h"
#include "option_parameters.h"
#include "progress_meter.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace {

CliOptions parsed(const QStringList &args)
{
    CliOptions options;
    QString error;
    EXPECT_TRUE(parse_cli_options(args, options, error))
        << args.join(' ').toStdString() << ": " << error.toStdString();
    return options;
}

TEST(CliOptions, PanelValuesInEitherSpellingAndOptionsAnywhere)
{
    const CliOptions dump = parsed({"dump", "--prg", "128K", "out.nes", "--chr=131072", "--ram", "8 k",
                                    "--mirroring", "Four-Screen", "--mapper=4", "--old-adapter", "-q"});
    EXPECT_EQ(dump.command, CliCommand::Dump);
    EXPECT_EQ(dump.file, "out.nes");
    EXPECT_EQ(dump.prg_size, 131072);
    EXPECT_EQ(dump.chr_size, 131072);
    EXPECT_EQ(dump.ram_size, 8192);
    EXPECT_EQ(dump.mirroring, 4);
    EXPECT_EQ(dump.mapper, 4);
    EXPECT_TRUE(dump.old_adapter);
    EXPECT_TRUE(dump.quiet);

    const struct {
        const char *word;
        int code;
    } mirrorings[] = {{"auto", 3},        {"HORIZONTAL", 1}, {"vertical", 0}, {"4-screen", 4},
                      {"four-screen", 4}, {"h", 1},          {"V", 0},        {"4", 4}};
    for (const auto &m : mirrorings)
        EXPECT_EQ(parsed({"dump", "x.nes", "--mirroring", m.word}).mirroring, m.code) << m.word;
    EXPECT_EQ(parsed({"dump", "x.nes", "--chr", "none"}).chr_size, 0);
    EXPECT_EQ(parsed({"dump", "x.nes", "--chr", "0"}).chr_size, 0);
    EXPECT_EQ(parsed({"dump", "x.nes", "--prg", "2048k"}).prg_size, 2097152);
    EXPECT_EQ(parsed({"dump", "x.nes", "--scripts", "."}).scripts_dir, ".");

    // Left out, a parameter stays open for the catalogue.
    const CliOptions bare = parsed({"read-ram", "--", "-odd name.sav"});
    EXPECT_EQ(bare.file, "-odd name.sav");
    EXPECT_FALSE(bare.mapper || bare.ram_size || bare.prg_size);
    EXPECT_TRUE(parsed({"flash", "--help"}).help);
    EXPECT_TRUE(parsed({"--help"}).help);
}

TEST(CliOptions, ReasonsForCommandLinesThatAskForNothingSensible)
{
    const struct {
        QStringList args;
        const char *reason;
    } cases[] = {
        {{}, "no command given"},
        {{"copy", "x.nes"}, "unknown command 'copy'"},
        {{"dump"}, "dump needs a file: OUT.nes"},
        {{"dump", "a.nes", "b.nes"}, "dump takes one file, but was given 2"},
        {{"dump", ""}, "dump: the file name is empty"},
        {{"write-ram", "--", ""}, "write-ram: the file name is empty"},
        {{"info", "a.nes"}, "info takes no file"},
        {{"dump", "x.nes", "--bogus"}, "unknown option '--bogus'"},
        {{"dump", "x.nes", "--prg"}, "--prg needs a value"},
        {{"dump", "x.nes", "--quiet=yes"}, "--quiet takes no value"},
        {{"dump", "x.nes", "--prg", "100K"}, "--prg: '100K' is not a PRG size (16K, 32K, 64K"},
        {{"dump", "x.nes", "--prg", "0"}, "--prg: '0' is not a PRG size"},
        {{"dump", "x.nes", "--chr", "12345"}, "--chr: '12345' is not a CHR size"},
        {{"dump", "x.nes", "--ram", "64K"}, "--ram: '64K' is not a RAM size (none, 8K, 16K, 32K"},
        {{"dump", "x.nes", "--chr", "4K"}, "--chr: '4K' is not a CHR size (none, 8K, 16K"},
        {{"dump", "x.nes", "--prg", "none"}, "--prg: 'none' is not a PRG size (16K, 32K"},
        {{"dump", "x.nes", "--prg", "128KB"}, "--prg: '128KB' is not a PRG size"},
        {{"dump", "x.nes", "--mapper", "256"}, "--mapper: '256' is not a mapper number 0-255"},
        {{"dump", "x.nes", "--mapper", "-1"}, "--mapper: '-1' is not a mapper number"},
        {{"dump", "x.nes", "--mirroring", "diagonal"}, "--mirroring: 'diagonal' is not one of auto"},
        {{"dump", "x.nes", "--scripts="}, "--scripts: '' is not a directory"},
        {{"dump", "x.nes", "--scripts", "no/such/dir"}, "--scripts: 'no/such/dir' is not a directory"},
        {{"dump", "x.nes", "--mirroring", "x"}, "--mirroring: 'x' is not one of auto, h or horizontal"},
        {{"flash", "x.nes", "--mapper", "4"}, "--mapper does not apply to flash"},
        {{"read-ram", "x.sav", "--prg", "32K"}, "--prg does not apply to read-ram"},
        {{"info", "--scripts", "."}, "--scripts does not apply to info"},
    };
    for (const auto &c : cases) {
        CliOptions options;
        QString error;
        EXPECT_FALSE(parse_cli_options(c.args, options, error)) << c.args.join(' ').toStdString();
        EXPECT_TRUE(error.startsWith(c.reason))
            << c.args.join(' ').toStdString() << ": " << error.toStdString();
        EXPECT_FALSE(error.contains('\n'));
    }
}

TEST(CliHelp, EachCommandListsOnlyItsOwnOptions)
{
    const QString flash = cli_help(CliCommand::Flash);
    EXPECT_TRUE(flash.startsWith("Usage: kestra3-cli flash [OPTIONS] IN.nes\n"));
    EXPECT_TRUE(flash.contains("--scripts DIR"));
    EXPECT_FALSE(flash.contains("--mapper"));
    EXPECT_TRUE(cli_help(CliCommand::Dump).contains("--mirroring MODE"));
    EXPECT_FALSE(cli_help(CliCommand::Info).contains("--ram"));
    const QString overview = cli_help(std::nullopt);
    for (const char *command :
         {"info", "dump OUT.nes", "read-ram OUT.sav", "flash IN.nes", "write-ram IN.sav"})
        EXPECT_TRUE(overview.contains(command)) << command;
}

TEST(JobParameters, CatalogueFillsThePanelAndOptionsWin)
{
    CliOptions none;
    const JobParameters defaults = resolve_job_parameters(none, nullptr);
    EXPECT_EQ(parameters_as_options(defaults), "--mapper 0 --mirroring AUTO --prg 16K --chr NONE --ram NONE");

    Identification id;
    id.outcome = IdentifyOutcome::Identified;
    id.info.mapper = 4;
    id.info.prgSize = 131072;
    id.info.chrSize = 147456; // not on the CHR list: the default stays
    id.info.mirroring = 0;
    id.info.saveNote = u"EEP 1Kb";
    EXPECT_EQ(parameters_as_options(resolve_job_parameters(none, &id)),
              "--mapper 4 --mirroring VERTICAL --prg 128K --chr NONE --ram 8K");

    id.info.saveNote = u"-";
    CliOptions given;
    given.mapper = 1;
    given.mirroring = 4;
    given.chr_size = 8192;
    EXPECT_EQ(parameters_as_options(resolve_job_parameters(given, &id)),
              "--mapper 1 --mirroring 4-SCREEN --prg 128K --chr 8K --ram NONE");

    // Only an identification loads the panel.
    id.outcome = IdentifyOutcome::Unknown;
    EXPECT_EQ(resolve_job_parameters(none, &id).mapper, 0);
}

TEST(ProgressLine, BarPercentBytesAndRate)
{
    EXPECT_EQ(progress_line(20480, 40960, 2000),
              "[############------------]  50%  20480 of 40960 bytes  10.0 KiB/s");
    EXPECT_EQ(progress_line(40960, 40960, 0), "[########################] 100%  40960 of 40960 bytes");
    EXPECT_EQ(progress_line(3 << 20, 4 << 20, 1000),
              "[##################------]  75%  3145728 of 4194304 bytes  3.0 MiB/s");
    EXPECT_EQ(progress_line(0, 0, 5), "[------------------------]   0%  0 of 0 bytes  0 B/s");
}

// A console that takes no escapes (Windows before 10) gets the bar blanked out.
TEST(ProgressMeter, WithoutEscapesBlanksOutTheBar)
{
    QString text;
    QTextStream terminal(&text);
    ProgressMeter meter(terminal, false);
    meter.update(10, 10);
    const int drawn = text.size();
    meter.clear();
    EXPECT_FALSE(text.contains('\x1b'));
    ASSERT_TRUE(text.startsWith('\r'));
    EXPECT_EQ(text.mid(drawn), '\r' + QString(drawn - 1, ' ') + '\r');
}

} // namespace
