#pragma once

#include <squirrel.h>

/// Makes the machine's errors the job's lines: a script's own throw is one
/// plain line, a programming error a plain line and then the call stack,
/// and an error behind a failure a native already named only detail.
void script_set_error_handlers(HSQUIRRELVM v);
