#pragma once

#include "dump_check.h"
#include "ines_image.h"

#include <QString>

/// The board a dump's NES 2.0 header describes, and the log line that
/// names it and where each value came from.
struct DumpHeader {
    Nes2Board board;
    QString line;
};

/// What the dump's job fields say (the panel), what the script found wired
/// on the cartridge (found_mirroring, -1 for nothing) and the release the
/// dump matched, in the reverse order of trust: the release's record
/// first, then the cartridge, then the panel. CHR RAM is 8 KiB when the
/// dump has no CHR ROM.
DumpHeader dump_header(int mapper, int prg_size, int chr_size, int panel_mirroring, int panel_ram_size,
                       int found_mirroring, const KnownRelease &release);
