#pragma once

#include <QCoreApplication>

/// The translation context of the command-line client's own texts.
class Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};
