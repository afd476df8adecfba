#pragma once

#include <QString>

class QWidget;

/// The window's yes-or-no question before a job that replaces something on
/// the cartridge, as a replaceable function so tests can answer it without
/// a user: (parent, title, text) → true for Yes.
using ConfirmFunction = bool (*)(QWidget *, const QString &, const QString &);

extern ConfirmFunction ask_to_confirm;
