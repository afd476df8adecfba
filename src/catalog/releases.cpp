#include "releases.h"

#include <string_view>

std::vector<Release> catalogue_releases(const CatalogTables &tables, const VerificationTable &verification)
{
    std::vector<Release> releases(tables.titleCount);
    for (std::size_t i = 0; i < tables.titleCount; ++i)
        releases[i].title = &tables.titles[i];
    for (std::size_t i = 0; i < verification.count; ++i) {
        const VerificationRecord &row = verification.records[i];
        if (row.titleRow >= 0 && std::size_t(row.titleRow) < tables.titleCount)
            releases[std::size_t(row.titleRow)].verification = &row;
        else
            releases.push_back(Release{nullptr, &row});
    }
    return releases;
}

const std::vector<Release> &shipped_releases()
{
    static const std::vector<Release> releases =
        catalogue_releases(shipped_catalog(), shipped_verification_table());
    return releases;
}

int32_t release_regions(const Release &release)
{
    return release.verification ? release.verification->regions : RegionJapan;
}

Identification identification_of_release(const Release &release)
{
    Identification id;
    id.outcome = IdentifyOutcome::Identified;
    CartridgeInfo &info = id.info;
    if (const TitleRecord *title = release.title) {
        info.title = title->titleEn;
        info.description = title->titleJp;
        info.publisher = title->publisher;
        info.date = title->date;
        info.mirroring = title->mirroring;
        info.prgCrc = title->prgCrc;
        info.prgSize = uint32_t(title->prgKb) * 1024;
        info.chrCrc = title->chrCrc;
        info.chrSize = uint32_t(title->chrKb) * 1024;
        info.mapper = title->mapper;
        info.saveNote = title->saveNote;
    } else if (const VerificationRecord *row = release.verification) {
        info.title = row->title;
        info.mirroring = row->board.mirroring;
        info.prgCrc = row->prgCrc;
        info.prgSize = row->prgSize;
        info.chrCrc = row->chrCrc;
        info.chrSize = row->chrSize;
        info.mapper = row->mapper;
        info.saveNote = row->board.saveNote;
    }
    return id;
}

bool same_job_parameters(const Release &a, const Release &b)
{
    const CartridgeInfo x = identification_of_release(a).info;
    const CartridgeInfo y = identification_of_release(b).info;
    const auto note = [](const char16_t *text) { return std::u16string_view(text ? text : u"-"); };
    return x.mapper == y.mapper && x.mirroring == y.mirroring && x.prgSize == y.prgSize &&
           x.chrSize == y.chrSize && note(x.saveNote) == note(y.saveNote);
}
