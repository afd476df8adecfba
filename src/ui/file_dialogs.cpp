#include "file_dialogs.h"

#include "last_folder.h"

#include <QFileDialog>

namespace {

// Both open in the folder of the last file chosen, and remember the
// folder of the file chosen now.

QString save_dialog(QWidget *parent, const QString &title, const QString &dir, const QString &filter)
{
    const QString file = QFileDialog::getSaveFileName(parent, title, dialog_start(dir), filter);
    remember_folder_of(file);
    return file;
}

QString open_dialog(QWidget *parent, const QString &title, const QString &dir, const QString &filter)
{
    const QString file = QFileDialog::getOpenFileName(parent, title, dialog_start(dir), filter);
    remember_folder_of(file);
    return file;
}

} // namespace

FileDialogFunction ask_save_file_name = save_dialog;
FileDialogFunction ask_open_file_name = open_dialog;
