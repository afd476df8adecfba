#include "console.h"

#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QTextCursor>

Console::Console(QWidget *parent) : QTextEdit(parent) {}

Console::~Console() = default;

void set_up_console(Console *view)
{
    view->setMinimumWidth(400);
    view->setReadOnly(true);
    QPalette palette;
    palette.setBrush(QPalette::Base, QBrush(QColor(112, 146, 190)));
    view->setPalette(palette);
    // The system's own fixed-pitch font: a named one ("Courier") is missing
    // on many Windows systems, which then show a proportional serif.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    view->setFont(font);
}

void append_entry(Console *view, const QString &text)
{
    view->append(text);
    QTextCursor cursor = view->textCursor();
    cursor.movePosition(QTextCursor::End);
    view->setTextCursor(cursor);
}
