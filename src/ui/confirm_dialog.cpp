#include "confirm_dialog.h"

#include <QMessageBox>

namespace {

bool question_box(QWidget *parent, const QString &title, const QString &text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

} // namespace

ConfirmFunction ask_to_confirm = question_box;
