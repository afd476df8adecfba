#include "cli_options.h"

#include "cli_text.h"
#include "param_values.h"
#include "release_search.h"
#include "size_text.h"

#include <QFileInfo>
#include <QTextStream>
#include <set>

namespace {

constexpr unsigned bit(CliCommand command)
{
    return 1u << unsigned(command);
}

constexpr unsigned kRamJobs = bit(CliCommand::ReadRam) | bit(CliCommand::WriteRam);
constexpr unsigned kJobs = bit(CliCommand::Dump) | bit(CliCommand::Flash) | kRamJobs;
constexpr unsigned kEvery = kJobs | bit(CliCommand::Info);
constexpr unsigned kListings =
    bit(CliCommand::Titles) | bit(CliCommand::ExportLearned) | bit(CliCommand::Backups);

struct CommandEntry {
    CliCommand command;
    const char *name;
    const char *file; ///< what the file argument is, or null when there is none
    const char *summary;
};

// In the order of CliCommand.
const CommandEntry kCommands[] = {
    {CliCommand::Info, "info", nullptr,
     QT_TRANSLATE_NOOP("Cli", "Identify the cartridge and show the parameters a dump would use.")},
    {CliCommand::Dump, "dump", "OUT.nes",
     QT_TRANSLATE_NOOP("Cli", "Dump the cartridge's PRG and CHR ROM to an iNES image.")},
    {CliCommand::ReadRam, "read-ram", "OUT.sav",
     QT_TRANSLATE_NOOP("Cli", "Read the cartridge's save RAM to a save file.")},
    {CliCommand::Flash, "flash", "IN.nes",
     QT_TRANSLATE_NOOP("Cli",
                       "Flash an iNES image onto a rewritable cartridge; the mapper comes from the image.")},
    {CliCommand::WriteRam, "write-ram", "IN.sav",
     QT_TRANSLATE_NOOP("Cli", "Write a save file into the cartridge's save RAM.")},
    {CliCommand::Titles, "titles", "TEXT",
     QT_TRANSLATE_NOOP("Cli",
                       "List the catalogued releases of every region whose title contains TEXT, best match "
                       "first.")},
    {CliCommand::ExportLearned, "export-learned", nullptr,
     QT_TRANSLATE_NOOP("Cli", "Print the cartridges learned from verified dumps, as tools/catalog-gen "
                              "--learned reads them.")},
    {CliCommand::Backups, "backups", nullptr,
     QT_TRANSLATE_NOOP("Cli", "List the saves that write-ram kept before it replaced them, oldest first.")},
};

enum class OptionId {
    Title,
    Mapper,
    Mirroring,
    Prg,
    Chr,
    Ram,
    OldAdapter,
    Reader,
    SingleRead,
    Header,
    Report,
    Scripts,
    Quiet,
    Verbose,
    Help,
    Version
};

struct OptionEntry {
    OptionId id;
    const char *name;
    char short_name;   ///< 0 when there is none
    const char *value; ///< the value's placeholder, or null for a flag
    unsigned commands;
    const char *help;
};

const OptionEntry kOptions[] = {
    {OptionId::Title, "title", 0, "TEXT", bit(CliCommand::Dump) | kRamJobs,
     QT_TRANSLATE_NOOP("Cli", "take the parameters of the release with this title (see the titles command)")},
    {OptionId::Mapper, "mapper", 0, "N", bit(CliCommand::Dump) | kRamJobs,
     QT_TRANSLATE_NOOP("Cli", "iNES mapper number 0-255; picks the mapper script")},
    {OptionId::Mirroring, "mirroring", 0, "MODE", bit(CliCommand::Dump),
     QT_TRANSLATE_NOOP("Cli", "auto, h or horizontal, v or vertical, 4 or four-screen")},
    {OptionId::Prg, "prg", 0, "SIZE", bit(CliCommand::Dump),
     QT_TRANSLATE_NOOP("Cli", "PRG ROM size: 16K, 32K, ... 2048K, or bytes")},
    {OptionId::Chr, "chr", 0, "SIZE", bit(CliCommand::Dump),
     QT_TRANSLATE_NOOP("Cli", "CHR ROM size: none, 8K, 16K, ... 1024K, or bytes")},
    {OptionId::Ram, "ram", 0, "SIZE", bit(CliCommand::Dump) | kRamJobs,
     QT_TRANSLATE_NOOP("Cli", "save RAM size: none, 8K, 16K, 32K, or bytes")},
    {OptionId::OldAdapter, "old-adapter", 0, nullptr, kEvery,
     QT_TRANSLATE_NOOP("Cli", "the cartridge sits in the old NES adapter")},
    {OptionId::Reader, "reader", 0, "PATH", kEvery,
     QT_TRANSLATE_NOOP("Cli", "the reader mounted at PATH (on Windows its drive, E:), when several are")},
    {OptionId::SingleRead, "single-read", 0, nullptr, bit(CliCommand::Dump),
     QT_TRANSLATE_NOOP("Cli", "read the cartridge once, without the second read that checks the contact")},
    {OptionId::Header, "header", 0, "FORMAT", bit(CliCommand::Dump),
     QT_TRANSLATE_NOOP("Cli", "the image's header: nes2 (the default) or ines, iNES 1.0 for old tools")},
    {OptionId::Report, "report", 0, "FILE", bit(CliCommand::Dump),
     QT_TRANSLATE_NOOP("Cli", "also write the dump's record (release, board, header, checksums) as JSON")},
    {OptionId::Scripts, "scripts", 0, "DIR", kJobs,
     QT_TRANSLATE_NOOP("Cli", "mapper scripts from DIR, not from the mapper directory beside the program")},
    {OptionId::Quiet, "quiet", 'q', nullptr, kEvery,
     QT_TRANSLATE_NOOP("Cli", "print no log lines and no progress")},
    {OptionId::Verbose, "verbose", 'v', nullptr, kJobs,
     QT_TRANSLATE_NOOP("Cli",
                       "also print the details behind a failure, such as a mapper script's call stack")},
    {OptionId::Help, "help", 'h', nullptr, kEvery | kListings, QT_TRANSLATE_NOOP("Cli", "show this help")},
    {OptionId::Version, "version", 0, nullptr, kEvery,
     QT_TRANSLATE_NOOP("Cli", "print the program's version")},
};

const CommandEntry *command_named(const QString &name)
{
    for (const CommandEntry &c : kCommands) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

const CommandEntry &entry_of(CliCommand command)
{
    return kCommands[int(command)];
}

/// The option an argument names ("--prg", "--prg=128K", "-q"); the text
/// after "=" goes to inline_value.
const OptionEntry *option_named(const QString &arg, std::optional<QString> &inline_value)
{
    inline_value.reset();
    QString name;
    if (arg.startsWith("--")) {
        name = arg.mid(2);
        const int equals = name.indexOf('=');
        if (equals >= 0) {
            inline_value = name.mid(equals + 1);
            name.truncate(equals);
        }
    }
    for (const OptionEntry &o : kOptions) {
        if (name == QLatin1String(o.name) || (o.short_name && arg == QString('-') + o.short_name))
            return &o;
    }
    return nullptr;
}

/// A size of the panel's list, in the size words every program takes.
bool parse_size(ParamList list, const QString &text, std::optional<int> &size)
{
    const std::optional<uint32_t> bytes = parse_size_text(text.toStdString());
    const ParamEntry *entry = bytes && *bytes <= 0x7FFFFFFF ? entry_with_value(list, int(*bytes)) : nullptr;
    if (entry)
        size = entry->value;
    return entry != nullptr;
}

/// The sizes of the list as the size words spell them, for messages.
QString size_names(ParamList list)
{
    QStringList names;
    for (const ParamEntry &entry : list)
        names << QString::fromStdString(size_text(uint32_t(entry.value)));
    return names.join(", ");
}

/// The panel's mirroring names, "four-screen", and the letters h, v and 4.
bool parse_mirroring(const QString &text, std::optional<int> &code)
{
    static const struct {
        const char *word;
        int code;
    } kShortWords[] = {{"h", 1}, {"v", 0}, {"4", 4}, {"four-screen", 4}};
    const ParamEntry *entry = entry_named(kMirList, text);
    for (const auto &word : kShortWords) {
        if (!entry && text.compare(QLatin1String(word.word), Qt::CaseInsensitive) == 0)
            entry = entry_with_value(kMirList, word.code);
    }
    if (entry)
        code = entry->value;
    return entry != nullptr;
}

bool parse_mapper(const QString &text, std::optional<int> &mapper)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 0 || n >= kMmcCount)
        return false;
    mapper = n;
    return true;
}

/// Stores the option's value; false with a reason for a bad one.
bool apply_option(const OptionEntry &o, const QString &value, CliOptions &options, QString &error)
{
    QString expected;
    switch (o.id) {
    case OptionId::Title:
        options.title = value.trimmed();
        if (search_key(value).isEmpty())
            expected = Cli::tr("a title");
        break;
    case OptionId::Mapper:
        if (!parse_mapper(value, options.mapper))
            expected = Cli::tr("a mapper number 0-255");
        break;
    case OptionId::Mirroring:
        if (!parse_mirroring(value, options.mirroring))
            expected = Cli::tr("one of auto, h or horizontal, v or vertical, 4 or four-screen");
        break;
    case OptionId::Prg:
        if (!parse_size(kPrgList, value, options.prg_size))
            expected = Cli::tr("a PRG size (%1, or the size in bytes)").arg(size_names(kPrgList));
        break;
    case OptionId::Chr:
        if (!parse_size(kChrList, value, options.chr_size))
            expected = Cli::tr("a CHR size (%1, or the size in bytes)").arg(size_names(kChrList));
        break;
    case OptionId::Ram:
        if (!parse_size(kRamList, value, options.ram_size))
            expected = Cli::tr("a RAM size (%1, or the size in bytes)").arg(size_names(kRamList));
        break;
    case OptionId::Scripts:
        options.scripts_dir = value;
        if (!QFileInfo(value).isDir())
            expected = Cli::tr("a directory");
        break;
    case OptionId::OldAdapter: options.old_adapter = true; break;
    case OptionId::Reader:
        options.reader = value;
        if (value.isEmpty())
            expected = Cli::tr("a path");
        break;
    case OptionId::SingleRead: options.single_read = true; break;
    case OptionId::Header:
        if (value == QLatin1String("ines") || value == QLatin1String("nes2"))
            options.ines_header = value == QLatin1String("ines");
        else
            expected = Cli::tr("nes2 or ines");
        break;
    case OptionId::Report:
        options.report = value;
        if (value.isEmpty())
            expected = Cli::tr("a file name");
        break;
    case OptionId::Quiet: options.quiet = true; break;
    case OptionId::Verbose: options.verbose = true; break;
    case OptionId::Help: options.help = true; break;
    case OptionId::Version: options.version = true; break;
    }
    if (!expected.isEmpty())
        error = Cli::tr("--%1: '%2' is not %3").arg(QLatin1String(o.name), value, expected);
    return expected.isEmpty();
}

QString command_list()
{
    QStringList names;
    for (const CommandEntry &c : kCommands)
        names << QLatin1String(c.name);
    return names.join(", ");
}

} // namespace

bool parse_cli_options(const QStringList &args, CliOptions &options, QString &error)
{
    options = CliOptions();
    error.clear();
    QStringList files;
    std::set<const OptionEntry *> given;
    bool options_end = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (options_end || !arg.startsWith('-') || arg == "-") {
            if (options.command) {
                files << arg;
                continue;
            }
            const CommandEntry *command = command_named(arg);
            if (!command) {
                error = Cli::tr("unknown command '%1' (use %2)").arg(arg, command_list());
                return false;
            }
            options.command = command->command;
            continue;
        }
        if (arg == "--") {
            options_end = true;
            continue;
        }
        std::optional<QString> value;
        const OptionEntry *option = option_named(arg, value);
        if (!option) {
            error = Cli::tr("unknown option '%1'").arg(arg);
            return false;
        }
        if (option->value && !value) {
            if (i + 1 == args.size()) {
                error = Cli::tr("--%1 needs a value").arg(QLatin1String(option->name));
                return false;
            }
            value = args[++i];
        } else if (!option->value && value) {
            error = Cli::tr("--%1 takes no value").arg(QLatin1String(option->name));
            return false;
        }
        if (!apply_option(*option, value.value_or(QString()), options, error))
            return false;
        given.insert(option);
    }

    if (options.help || options.version)
        return true;
    if (!options.command) {
        error = Cli::tr("no command given (use %1)").arg(command_list());
        return false;
    }
    const CommandEntry &command = entry_of(*options.command);
    for (const OptionEntry *option : given) {
        if (!(option->commands & bit(command.command))) {
            error = Cli::tr("--%1 does not apply to %2")
                        .arg(QLatin1String(option->name), QLatin1String(command.name));
            return false;
        }
    }
    if (!command.file && !files.isEmpty()) {
        error =
            Cli::tr("%1 takes no file, but was given '%2'").arg(QLatin1String(command.name), files.first());
        return false;
    }
    // A title may be typed as several words; blanks around it do not count.
    if (command.command == CliCommand::Titles) {
        const QString text = files.join(' ').trimmed();
        if (search_key(text).isEmpty()) {
            error = Cli::tr("titles needs a text to look for, as in: kestra3-cli titles \"mega man\"");
            return false;
        }
        files = QStringList{text};
    }
    if (command.file && files.size() != 1) {
        error = files.isEmpty()
                    ? Cli::tr("%1 needs a file: %2").arg(QLatin1String(command.name), command.file)
                    : Cli::tr("%1 takes one file, but was given %2")
                          .arg(QLatin1String(command.name))
                          .arg(files.size());
        return false;
    }
    options.file = files.value(0);
    // No file has an empty name; a dump would otherwise read the whole
    // cartridge before its save fails.
    if ((bit(command.command) & kJobs) && options.file.isEmpty()) {
        error = Cli::tr("%1: the file name is empty").arg(QLatin1String(command.name));
        return false;
    }
    return true;
}

QString cli_help(std::optional<CliCommand> command)
{
    QString text;
    QTextStream help(&text);
    if (!command) {
        help << Cli::tr("Usage: kestra3-cli COMMAND [OPTIONS] [FILE]") << "\n\n"
             << Cli::tr("Commands:") << "\n";
        for (const CommandEntry &c : kCommands) {
            const QString usage =
                QString("%1 %2").arg(QLatin1String(c.name), QLatin1String(c.file ? c.file : ""));
            help << "  " << usage.leftJustified(20) << Cli::tr(c.summary) << "\n";
        }
        help << "\n"
             << Cli::tr("Run 'kestra3-cli COMMAND --help' for the options of a command.") << "\n"
             << Cli::tr("Run 'kestra3-cli --version' for the program's version.") << "\n"
             << Cli::tr("Exit status: 0 success, 1 the job failed, 2 a usage error.") << "\n";
        return text;
    }

    const CommandEntry &c = entry_of(*command);
    help << Cli::tr("Usage: kestra3-cli %1 [OPTIONS]").arg(QLatin1String(c.name));
    if (c.file)
        help << ' ' << c.file;
    help << "\n" << Cli::tr(c.summary) << "\n\n" << Cli::tr("Options:") << "\n";
    for (const OptionEntry &o : kOptions) {
        if (!(o.commands & bit(c.command)))
            continue;
        QString name = o.short_name ? QString("-%1, --%2").arg(QChar(o.short_name)).arg(QLatin1String(o.name))
                                    : QString("    --%1").arg(QLatin1String(o.name));
        if (o.value)
            name += QString(' ') + o.value;
        help << "  " << name.leftJustified(22) << Cli::tr(o.help) << "\n";
    }
    if (c.command == CliCommand::Dump || c.command == CliCommand::ReadRam ||
        c.command == CliCommand::WriteRam)
        help << "\n"
             << Cli::tr("Parameters not given come from --title, else from the catalogue when the cartridge\n"
                        "is identified. An unidentified cartridge needs --title or the options: --mapper,\n"
                        "--prg and --chr to dump, --mapper and --ram for the save RAM.")
             << "\n";
    return text;
}
