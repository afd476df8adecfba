#include "dump_check.h"

#include "crc32.h"

#include <cstring>

namespace {

constexpr uint32_t kKiB = 1024;
// Smaller halves than this say nothing about a chip.
constexpr uint32_t kSmallestChip = 8 * kKiB;

KnownRelease from_title(const TitleRecord &t)
{
    return {&t, nullptr, t.prgCrc, uint32_t(t.prgKb) * kKiB, t.chrCrc, uint32_t(t.chrKb) * kKiB};
}

KnownRelease from_verified(const VerificationRecord &v)
{
    return {nullptr, &v, v.prgCrc, v.prgSize, v.chrCrc, v.chrSize};
}

/// The first release, title table first, that the predicate accepts.
template <typename Accept>
KnownRelease find_release(const CatalogTables &titles, const VerificationTable &verified, Accept accept)
{
    for (std::size_t i = 0; i < titles.titleCount; ++i) {
        const KnownRelease release = from_title(titles.titles[i]);
        if (accept(release))
            return release;
    }
    for (std::size_t i = 0; i < verified.count; ++i) {
        const KnownRelease release = from_verified(verified.records[i]);
        if (accept(release))
            return release;
    }
    return {};
}

AreaRepeat find_repeat(const uint8_t *data, uint32_t size)
{
    AreaRepeat repeat;
    repeat.realSize = size;
    while (repeat.realSize >= 2 * kSmallestChip && repeat.realSize % 2 == 0 &&
           std::memcmp(data, data + repeat.realSize / 2, repeat.realSize / 2) == 0)
        repeat.realSize /= 2;
    repeat.realCrc = crc32(data, repeat.realSize);
    return repeat;
}

} // namespace

DumpCheck check_dump(const CatalogTables &titles, const VerificationTable &verified, const uint8_t *prg,
                     uint32_t prg_size, const uint8_t *chr, uint32_t chr_size)
{
    const uint32_t prg_crc = crc32(prg, prg_size);
    const uint32_t chr_crc = chr_size == 0 ? 0 : crc32(chr, chr_size);
    auto prg_is = [&](const KnownRelease &r) { return r.prgCrc == prg_crc && r.prgSize == prg_size; };
    auto chr_is = [&](const KnownRelease &r) { return r.chrCrc == chr_crc && r.chrSize == chr_size; };

    DumpCheck check;
    if ((check.release = find_release(titles, verified, [&](auto &r) {
             return prg_is(r) && chr_is(r);
         })).found())
        check.match = DumpMatch::Both;
    else if ((check.release = find_release(titles, verified, prg_is)).found())
        check.match = DumpMatch::PrgOnly;
    else if (chr_size != 0 &&
             (check.release = find_release(titles, verified, [&](auto &r) { return chr_is(r); })).found())
        check.match = DumpMatch::ChrOnly;

    check.prg = find_repeat(prg, prg_size);
    if (check.prg.repeats(prg_size))
        check.prg.release = find_release(titles, verified, [&](const KnownRelease &r) {
            return r.prgCrc == check.prg.realCrc && r.prgSize == check.prg.realSize;
        });
    if (chr_size != 0) {
        check.chr = find_repeat(chr, chr_size);
        if (check.chr.repeats(chr_size))
            check.chr.release = find_release(titles, verified, [&](const KnownRelease &r) {
                return r.chrCrc == check.chr.realCrc && r.chrSize == check.chr.realSize;
            });
    }
    return check;
}

DumpCheck check_dump(const uint8_t *prg, uint32_t prg_size, const uint8_t *chr, uint32_t chr_size)
{
    return check_dump(shipped_catalog(), shipped_verification_table(), prg, prg_size, chr, chr_size);
}

KnownRelease release_with_checksums(uint32_t prg_crc, uint32_t chr_crc)
{
    return find_release(shipped_catalog(), shipped_verification_table(),
                        [&](const KnownRelease &r) { return r.prgCrc == prg_crc && r.chrCrc == chr_crc; });
}
