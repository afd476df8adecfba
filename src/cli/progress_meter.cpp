#include "progress_meter.h"

#include "cli_text.h"

#include <QTextStream>

namespace {

constexpr int kBarWidth = 24;
constexpr qint64 kRedrawMs = 100;

QString rate_text(double bytes_per_second)
{
    if (bytes_per_second >= 1024.0 * 1024.0)
        return Cli::tr("%1 MiB/s").arg(bytes_per_second / (1024.0 * 1024.0), 0, 'f', 1);
    if (bytes_per_second >= 1024.0)
        return Cli::tr("%1 KiB/s").arg(bytes_per_second / 1024.0, 0, 'f', 1);
    return Cli::tr("%1 B/s").arg(qint64(bytes_per_second));
}

/// The columns a terminal gives the text: the Japanese and Chinese words
/// of the translations take two each.
int columns_of(const QString &text)
{
    int columns = 0;
    for (const QChar c : text)
        columns += c.unicode() >= 0x1100 ? 2 : 1;
    return columns;
}

} // namespace

QString progress_line(qint64 done, qint64 total, qint64 elapsed_ms)
{
    const qint64 part = total > 0 ? qBound<qint64>(0, done, total) : 0;
    const int filled = total > 0 ? int(part * kBarWidth / total) : 0;
    const int percent = total > 0 ? int(part * 100 / total) : 0;
    QString line =
        QString("[%1%2] %3%").arg(QString(filled, '#'), QString(kBarWidth - filled, '-')).arg(percent, 3);
    line += "  " + Cli::tr("%1 of %2 bytes").arg(done).arg(total);
    if (elapsed_ms > 0)
        line += "  " + rate_text(double(done) * 1000.0 / double(elapsed_ms));
    return line;
}

ProgressMeter::ProgressMeter(QTextStream &terminal, bool by_escape)
    : terminal_(terminal), by_escape_(by_escape)
{
    started_.start();
}

QString ProgressMeter::blanks_after(int width) const
{
    return QString(qMax(0, drawn_width_ - width), ' ');
}

void ProgressMeter::update(qint64 done, qint64 total)
{
    if (shown_ && last_draw_.elapsed() < kRedrawMs && done < total)
        return;
    // Carriage return, the line, then erase whatever a longer line left.
    const QString line = progress_line(done, total, started_.elapsed());
    const int width = columns_of(line);
    terminal_ << '\r' << line << (by_escape_ ? QStringLiteral("\x1b[K") : blanks_after(width));
    terminal_.flush();
    drawn_width_ = width;
    last_draw_.start();
    shown_ = true;
}

void ProgressMeter::clear()
{
    if (!shown_)
        return;
    terminal_ << '\r' << (by_escape_ ? QStringLiteral("\x1b[K") : blanks_after(0) + '\r');
    terminal_.flush();
    drawn_width_ = 0;
    shown_ = false;
}
