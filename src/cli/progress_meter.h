#pragma once

#include <QElapsedTimer>
#include <QString>

class QTextStream;

/// One progress line: bar, percent, bytes so far of total and the average
/// rate over elapsed_ms (left out while no time has passed).
QString progress_line(qint64 done, qint64 total, qint64 elapsed_ms);

/// A progress bar drawn in place on the last line of a terminal.
class ProgressMeter {
public:
    /// Starts the clock for the rate. by_escape: the terminal erases the
    /// rest of a line on "\x1b[K"; else what a longer line left is
    /// overwritten with blanks.
    ProgressMeter(QTextStream &terminal, bool by_escape);

    /// Shows done of total; redraws at most ten times a second.
    void update(qint64 done, qint64 total);
    /// Erases the bar, so that a line can be printed in its place.
    void clear();

private:
    /// Blanks for the columns of the last line drawn past width columns.
    QString blanks_after(int width) const;

    QTextStream &terminal_;
    bool by_escape_;
    int drawn_width_ = 0;
    QElapsedTimer started_;
    QElapsedTimer last_draw_;
    bool shown_ = false;
};
