#pragma once

#include "progress_meter.h"

#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

/// Where the client's output goes: the log, as the window shows it, on
/// standard output; the progress bar and the client's own messages on
/// standard error.
class CliConsole {
public:
    /// quiet drops the log and the progress; progress_bar draws the bar
    /// (standard error is a terminal), which erases_by_escape erases with
    /// "\x1b[K" rather than blanks.
    CliConsole(QTextStream &out, QTextStream &err, bool quiet, bool progress_bar, bool erases_by_escape);

    /// One log entry; each of its line breaks starts a new output line.
    /// Quiet, the last entries logged together are kept as the reason of a failure.
    void log(const QString &entry);
    void log(const QStringList &entries);
    /// A line of a script error's call stack: printed unless quiet, and
    /// never the reason of a failure.
    void log_detail(const QString &entry);
    /// The job's result line (">Success!"); quiet, it is dropped and the
    /// reason kept.
    void log_result(const QString &line);
    /// The command failed: quiet, the kept reason goes to standard error,
    /// since nothing else would say why.
    void tell_failure();
    /// A message of the client itself, one line on standard error, also when quiet.
    void message(const QString &text);

    /// A job starts: progress reports from now on are drawn.
    void begin_progress();
    void progress(qint64 done, qint64 total);
    /// The job has ended: the bar is erased.
    void end_progress();

private:
    void print(const QString &entry);

    QTextStream &out_;
    QTextStream &err_;
    bool quiet_;
    bool progress_bar_;
    bool erases_by_escape_;
    QStringList reason_;
    std::optional<ProgressMeter> meter_;
};
