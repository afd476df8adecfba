#include "cli_console.h"

#include <QRegularExpression>
#include <QTextStream>

CliConsole::CliConsole(QTextStream &out, QTextStream &err, bool quiet, bool progress_bar,
                       bool erases_by_escape)
    : out_(out), err_(err), quiet_(quiet), progress_bar_(progress_bar && !quiet),
      erases_by_escape_(erases_by_escape)
{
}

namespace {

QStringList lines_of(const QString &entry)
{
    QStringList lines = entry.split(QRegularExpression("\r?\n"));
    // A line break at the end of an entry ends its last line; it adds none.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

void CliConsole::log(const QString &entry)
{
    if (quiet_) {
        reason_ = lines_of(entry.trimmed());
        return;
    }
    print(entry);
}

void CliConsole::log_detail(const QString &entry)
{
    // The reason a quiet run gives stays the job's own line, not its call stack.
    if (!quiet_)
        print(entry);
}

void CliConsole::print(const QString &entry)
{
    if (meter_)
        meter_->clear();
    for (const QString &line : lines_of(entry))
        out_ << line << '\n';
    // Flushed per entry, so the log keeps its order with standard error and
    // reaches a pipe while a long job runs.
    out_.flush();
}

void CliConsole::log(const QStringList &entries)
{
    QStringList reason;
    for (const QString &entry : entries) {
        log(entry);
        reason << reason_;
    }
    reason_ = reason;
}

void CliConsole::log_result(const QString &line)
{
    if (!quiet_)
        log(line);
}

void CliConsole::tell_failure()
{
    if (!quiet_)
        return;
    for (const QString &line : reason_)
        message(line);
}

void CliConsole::message(const QString &text)
{
    if (meter_)
        meter_->clear();
    out_.flush();
    err_ << text << '\n';
    err_.flush();
}

void CliConsole::begin_progress()
{
    if (progress_bar_)
        meter_.emplace(err_, erases_by_escape_);
}

void CliConsole::progress(qint64 done, qint64 total)
{
    if (meter_)
        meter_->update(done, total);
}

void CliConsole::end_progress()
{
    if (meter_)
        meter_->clear();
    meter_.reset();
}
