#include "save_backups.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

QString save_backup_folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/kestra3/backups");
}

QString save_backup_name(const QString &title, uint32_t e000_crc)
{
    // Characters no file system of ours takes in a name, and the end that
    // Windows trims; a long title is cut so the name stays far below 255 bytes.
    constexpr int kLongestTitle = 60;
    QString name = title;
    name.replace(QRegularExpression(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])")), QStringLiteral("_"));
    name = name.left(kLongestTitle).trimmed();
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    if (!name.isEmpty())
        return name;
    return QStringLiteral("e000-%1").arg(e000_crc, 8, 16, QLatin1Char('0'));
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
