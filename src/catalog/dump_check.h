#pragma once

#include "catalog_records.h"
#include "verification_records.h"

#include <cstdint>

/// How a dump's checksums meet the known good dumps.
enum class DumpMatch {
    Both,    ///< PRG and CHR are a catalogued release's
    PrgOnly, ///< the PRG is a release's, the CHR differs
    ChrOnly, ///< the CHR is a release's (which has CHR ROM), the PRG differs
    None,    ///< neither is any release's
};

/// A catalogued release as the check names it: from the title table (with
/// its Japanese title, publisher and date) or else from the verification
/// table (with the software list's title).
struct KnownRelease {
    const TitleRecord *title = nullptr;
    const VerificationRecord *verified = nullptr;
    uint32_t prgCrc = 0;
    uint32_t prgSize = 0;
    uint32_t chrCrc = 0;
    uint32_t chrSize = 0;

    bool found() const { return title != nullptr || verified != nullptr; }
};

/// An area whose second half repeats its first, halved as long as it does:
/// the size the chip really holds and whether that smaller area is a
/// release's PRG (or CHR).
struct AreaRepeat {
    uint32_t realSize = 0; ///< equal to the area's size when it does not repeat
    uint32_t realCrc = 0;
    KnownRelease release; ///< the release whose PRG (or CHR) the smaller area is

    bool repeats(uint32_t size) const { return realSize < size; }
};

struct DumpCheck {
    DumpMatch match = DumpMatch::None;
    KnownRelease release; ///< the release named by Both, PrgOnly and ChrOnly
    AreaRepeat prg;
    AreaRepeat chr;
};

/// Checks a dump's PRG and CHR areas against the title table first, then
/// the verification table. Any thread.
DumpCheck check_dump(const CatalogTables &titles, const VerificationTable &verified, const uint8_t *prg,
                     uint32_t prg_size, const uint8_t *chr, uint32_t chr_size);

/// The same over the shipped tables.
DumpCheck check_dump(const uint8_t *prg, uint32_t prg_size, const uint8_t *chr, uint32_t chr_size);

/// The release of the shipped tables, title table first, whose PRG and CHR
/// have these CRC-32s; none when no release has them.
KnownRelease release_with_checksums(uint32_t prg_crc, uint32_t chr_crc);
