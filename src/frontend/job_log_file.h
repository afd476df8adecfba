#pragma once

#include <QFile>
#include <QString>

/// Where the whole log of the last job is kept: $XDG_STATE_HOME/kestra3 (by
/// default ~/.local/state/kestra3) on Linux, %LOCALAPPDATA%\kestra3 on Windows.
QString last_job_log_path();

/// The last job's log file: every line the job logged, and the detail lines
/// (call stacks) the window does not show. A file that cannot be written is
/// left out silently: the log on the screen is the record that counts.
class JobLogFile {
public:
    /// Starts the file anew for a job.
    void begin();
    void add(const QString &line);
    void end();

private:
    QFile file_;
};
