#pragma once

#include <QString>

/// The folder the file dialogs open in: the one the user last chose a file
/// in, the program's one stored setting (key "FileDialogs/lastFolder" of
/// kestra3/kestra3.ini in the user's configuration folder: $XDG_CONFIG_HOME,
/// else ~/.config, on Linux; %APPDATA% on Windows). The user's Documents
/// folder (the home folder where there is none) before any choice, or when
/// that folder is gone. GUI thread.
QString last_folder();

/// Keeps the folder of a chosen file for the next dialog; an empty path (a
/// dialog cancelled) keeps the last one. A setting that cannot be written
/// is left as it was.
void remember_folder_of(const QString &file);

/// Where a dialog starts: a file name or a relative path, such as the name
/// a save dialog suggests, in the last folder; an absolute path as it is.
QString dialog_start(const QString &suggestion);
