#pragma once

/// Exit statuses of kestra3-cli.
enum CliExit : int {
    kExitSuccess = 0,
    kExitFailed = 1,        ///< the job or the identification failed, or was refused
    kExitUsage = 2,         ///< the command line asks for nothing sensible
    kExitDiffers = 3,       ///< a dump was saved that is not the release --title chose
    kExitInterrupted = 130, ///< ended by Ctrl-C outside an erase wait (128 + SIGINT)
};
