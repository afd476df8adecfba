#pragma once

#include <QString>
#include <QTextEdit>

/// The read-only log view of a page.
class Console : public QTextEdit {
    Q_OBJECT
public:
    explicit Console(QWidget *parent = nullptr);
    ~Console() override;
};

/// Gives a log view its look: minimum width, read-only, blue-grey base, the system's fixed font at 9 points.
void set_up_console(Console *view);

/// Appends one entry as a new paragraph and scrolls to it.
void append_entry(Console *view, const QString &text);

/// The rule that closes each finished or refused request.
inline const QString kSeparator = QStringLiteral("<hr><br>");
