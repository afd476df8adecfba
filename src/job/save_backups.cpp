#include "save_backups.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString save_backup_folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/kestra3/backups");
}

QString keep_save_backup(const QString &name, const std::vector<uint8_t> &bytes)
{
    const QString folder = save_backup_folder();
    if (!QDir().mkpath(folder))
        return {};
    const QString stem = folder + QLatin1Char('/') + name + QLatin1Char('-') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // Two backups within one second get a number instead of replacing each other.
    for (int copy = 0; copy < 100; ++copy) {
        const QString path = stem + (copy == 0 ? QString() : QLatin1Char('-') + QString::number(copy)) +
                             QStringLiteral(".sav");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (file.exists())
                continue;
            return {};
        }
        const qint64 size = qint64(bytes.size());
        if (file.write(reinterpret_cast<const char *>(bytes.data()), size) == size) {
            file.close();
            if (file.error() == QFileDevice::NoError)
                return path;
        }
        file.remove();
        return {};
    }
    return {};
}

QStringList save_backups()
{
    QDir folder(save_backup_folder());
    QStringList paths;
    for (const QFileInfo &info :
         folder.entryInfoList({QStringLiteral("*.sav")}, QDir::Files, QDir::Time | QDir::Reversed))
        paths << info.filePath();
    return paths;
}
