#include "standard_streams.h"

#include <QIODevice>
#include <cstdio>
#include <unistd.h>

// The streams encode as the locale says, which is what a terminal or a file
// reader there expects; every terminal here knows the escape.
StandardStreams::StandardStreams()
    : out_(stdout), err_(stderr), err_is_terminal_(::isatty(STDERR_FILENO) == 1)
{
}

StandardStreams::~StandardStreams() = default;
