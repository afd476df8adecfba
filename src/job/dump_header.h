#pragma once

#include "dump_check.h"
#include "ines_image.h"
#include "job_record.h"

#include <QString>

/// The board a dump's NES 2.0 header describes, the board's name where the
/// catalogue gives one, and the log line that names it and where each value
/// came from.
struct DumpHeader {
    Nes2Board board;
    QString pcb;
    QString line;
};

/// What a dump's header is made from: the job's fields (the panel), what
/// the script found on the cartridge, and the release the dump matched.
struct DumpHeaderSources {
    int mapper = 0;
    int prg_size = 0;
    int chr_size = 0;
    int panel_mirroring = 0;
    int panel_ram_size = 0;
    int found_mirroring = -1; ///< -1 for nothing found
    FoundBoard found;
    KnownRelease release;
};

/// Each value comes from the release's record first, then from the
/// cartridge, then from the panel. Without a record, CHR RAM is 8 KiB when
/// the dump has no CHR ROM, and a board without battery RAM is given 8 KiB
/// of work RAM.
DumpHeader dump_header(const DumpHeaderSources &sources);
