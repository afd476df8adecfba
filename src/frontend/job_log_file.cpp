#include "job_log_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString last_job_log_path()
{
#ifdef Q_OS_WIN
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    QString folder = qEnvironmentVariable("XDG_STATE_HOME");
    // The XDG base directory rules say a relative path is to be ignored.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.local/state");
#endif
    return folder + QStringLiteral("/kestra3/last-job.log");
}

void JobLogFile::begin()
{
    end();
    const QString path = last_job_log_path();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return;
    file_.setFileName(path);
    file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

void JobLogFile::add(const QString &line)
{
    // The script machine's own lines end with their line break already.
    if (file_.isOpen())
        file_.write((line.endsWith(QLatin1Char('\n')) ? line : line + QLatin1Char('\n')).toUtf8());
}

void JobLogFile::end()
{
    if (file_.isOpen())
        file_.close();
}
