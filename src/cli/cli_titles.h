#pragma once

#include "identification.h"
#include "job_record.h"

#include <QString>
#include <QStringList>
#include <optional>

class CliConsole;

/// The titles command: every release that matches the text, best match
/// first, one a line. Fails when none does.
int run_titles(const QString &text, CliConsole &console);

/// The release --title chose: its identification, and the lines that report
/// it (one saying so when it stands for several releases with the same
/// parameters, then the release's block).
struct TitleChoice {
    Identification id;
    QStringList lines;
    /// What a dump must be: the release, or any of those it stands for.
    ChosenRelease release;
};

/// The release --title names. None, with the usage error said, when no
/// release matches or the best matches take different parameters.
std::optional<TitleChoice> choose_title(const QString &title, CliConsole &console);
