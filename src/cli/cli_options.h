#pragma once

#include <QString>
#include <QStringList>
#include <optional>

/// The subcommands of kestra3-cli.
enum class CliCommand { Info, Dump, ReadRam, Flash, WriteRam, Titles, ExportLearned, Backups };

/// What the command line asks for. Parameters left out stay empty and are
/// taken from the catalogue or the panel's defaults later.
struct CliOptions {
    std::optional<CliCommand> command; ///< none only with help
    QString file;                      ///< the image or save file of a job; the text of titles
    QString title;                     ///< --title: the release whose parameters to take; empty for none
    std::optional<int> mapper;
    std::optional<int> mirroring; ///< mirroring code
    std::optional<int> prg_size;
    std::optional<int> chr_size;
    std::optional<int> ram_size;
    bool old_adapter = false;
    /// --reader: where the reader to use is mounted; empty for the first found
    QString reader;
    bool single_read = false; ///< dump: one read, without the second that checks the contact
    bool ines_header = false; ///< dump: --header ines, an iNES 1.0 header in place of NES 2.0
    QString report;           ///< dump: where to write the dump's JSON record; empty for none
    QString scripts_dir;      ///< empty: the mapper directory beside the executable
    bool quiet = false;
    bool verbose = false; ///< also the details behind a failure (a script's call stack)
    bool help = false;
    bool version = false; ///< print the version and nothing else
};

/// Parses the arguments after the program name. False with a one-line
/// reason for a command line that asks for nothing sensible.
bool parse_cli_options(const QStringList &args, CliOptions &options, QString &error);

/// The help text of a subcommand, or of the program when there is none.
QString cli_help(std::optional<CliCommand> command);
