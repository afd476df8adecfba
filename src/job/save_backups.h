#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

/// The folder where Write RAM keeps the save it replaces: kestra3/backups in
/// the user's data folder ($XDG_DATA_HOME, or its match on Windows).
QString save_backup_folder();

/// The name a backup takes before its time: the title of the release the
/// cartridge was identified or chosen as, made safe for a file name, else
/// the checksum of its $E000 window ("e000-0123abcd").
QString save_backup_name(const QString &title, uint32_t e000_crc);

/// Keeps bytes as a new file of the backup folder, named by name and the
/// current time; an existing file is never replaced. The file's path, or an
/// empty text when it could not be written in full.
QString keep_save_backup(const QString &name, const std::vector<uint8_t> &bytes);

/// The backups kept, oldest first, as paths.
QStringList save_backups();
