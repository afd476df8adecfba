#pragma once

#include <QString>

class QWidget;

/// The file dialogs of the job buttons, as replaceable functions so tests can
/// answer them without a user: (parent, title, suggested file name or
/// starting directory, filter) → path. Qt's dialogs start in the folder of the
/// last file chosen (last_folder.h) and remember the folder of the new one.
using FileDialogFunction = QString (*)(QWidget *, const QString &, const QString &, const QString &);

extern FileDialogFunction ask_save_file_name;
extern FileDialogFunction ask_open_file_name;
