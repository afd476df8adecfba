#pragma once

#include "dump_check.h"

#include <QString>
#include <QStringList>

// The lines a dump job logs after its CRC lines, in the worker's
// translation context.

/// "Japanese title (publisher, date)" from the title table, else the
/// verification table's title; empty for no release.
QString release_name(const KnownRelease &release);

/// Whether the PRG or CHR read repeats: the size chosen is larger than the
/// cartridge's, and the image is not the cartridge's. Never after a match.
bool read_larger_than_cartridge(const DumpCheck &check, uint32_t prg_size, uint32_t chr_size);

/// How the dump meets the known good dumps: the match (or its absence) in
/// one line, then for an area read larger than the cartridge the size it
/// really holds and the release that smaller area is.
QStringList dump_check_report(const DumpCheck &check, uint32_t prg_size, uint32_t chr_size);

/// After a dump was saved: learns the identification key from a verified
/// dump (see learned_row_of_dump) and gives the line that says so, or why
/// the file could not take it; an empty text when there was nothing to
/// learn or the file held the row already.
QString learn_from_dump(const DumpCheck &check, uint32_t idCrc, const uint8_t *prg, uint32_t prg_size,
                        int mapper, int mirroring);
