#pragma once

#include <QStringList>

class InterruptSource;
class QTextStream;

/// What the process around the client offers it.
struct CliContext {
    bool progress_bar = false;             ///< err is a terminal: draw a progress bar there
    bool erases_by_escape = true;          ///< that terminal erases to a line's end on "\x1b[K"
    InterruptSource *interrupts = nullptr; ///< Ctrl-C requests, or none
};

/// kestra3-cli: runs the subcommand that args (without the program name)
/// ask for, with the log on out and the client's own messages on err.
/// Returns the exit status. Needs a QCoreApplication; main thread.
int run_cli(const QStringList &args, QTextStream &out, QTextStream &err, const CliContext &context = {});
