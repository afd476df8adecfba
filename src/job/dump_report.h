#pragma once

#include "ines_image.h"
#include "sha1.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

/// How a dump showed that its bytes are the cartridge's.
enum class DumpProof {
    ReadsAgree, ///< a second read gave the same bytes
    Catalogue,  ///< PRG and CHR are a catalogued known-good dump's, so one read was enough
    None        ///< one read, as asked, and no catalogued dump it matches
};

/// The size and checksums of one area of a dump.
struct AreaHashes {
    uint32_t size = 0;
    uint32_t crc = 0;
    Sha1Digest sha1{};
};

AreaHashes area_hashes(const uint8_t *data, uint32_t size);

/// A digest as forty lower-case hexadecimal digits.
QString sha1_text(const Sha1Digest &digest);

/// What the record of a finished dump holds.
struct DumpFacts {
    QString program; ///< the program's name and version
    QDateTime when;
    QString release; ///< the matched release as the log names it; empty for none
    QString pcb;     ///< the release's board name; empty when not known
    Nes2Board board;
    bool nes2 = true; ///< the header is NES 2.0, not iNES 1.0
    uint8_t header[kImageHeaderSize] = {};
    AreaHashes prg;
    AreaHashes chr;
    AreaHashes rom; ///< PRG and CHR together, without the header
    DumpProof proof = DumpProof::None;
};

/// The dump's record as an indented JSON object (the command line's --report).
QByteArray dump_report_json(const DumpFacts &facts);
