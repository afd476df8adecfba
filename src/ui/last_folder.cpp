#include "last_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kKey = QStringLiteral("FileDialogs/lastFolder");

/// The program's settings: an INI file on every platform, not the Windows
/// registry, so they are one plain file the user can read or remove.
struct ProgramSettings : QSettings {
    ProgramSettings()
        : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kestra3"),
                    QStringLiteral("kestra3"))
    {
    }
};

/// The user's Documents folder, where dumps and saves belong: never the
/// program's own folder, which under Program Files is not writable. The
/// home folder where there is no Documents folder.
QString first_folder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

QString last_folder()
{
    const ProgramSettings settings;
    const QString folder = settings.value(kKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : first_folder();
}

void remember_folder_of(const QString &file)
{
    if (file.isEmpty())
        return;
    ProgramSettings settings;
    settings.setValue(kKey, QFileInfo(file).absolutePath());
}

QString dialog_start(const QString &suggestion)
{
    if (QDir::isAbsolutePath(suggestion))
        return suggestion;
    return QDir::cleanPath(QDir(last_folder()).filePath(suggestion));
}
