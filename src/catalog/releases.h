#pragma once

#include "catalog_records.h"
#include "identification.h"
#include "verification_records.h"

#include <cstdint>
#include <vector>

/// A released cartridge of the catalogue: a row of the title table (a
/// Japanese release) with the verification row of the same cartridge, or a
/// verification row alone (a release the title table does not hold).
struct Release {
    const TitleRecord *title = nullptr;
    const VerificationRecord *verification = nullptr;
};

/// Every release of the tables: the title rows in their order, then the
/// verification rows that have no title row, in theirs.
std::vector<Release> catalogue_releases(const CatalogTables &tables, const VerificationTable &verification);

/// The releases of the shipped tables, made once. Any thread.
const std::vector<Release> &shipped_releases();

/// The regions the release was sold in, as VerificationRegion bits; a title
/// row without a verification row is a Japanese release.
int32_t release_regions(const Release &release);

/// What choosing a release stands for: an identified cartridge whose data
/// is the release's, to load into the panel and report as an
/// identification is. A title row gives its romanised title, Japanese title
/// (as description), publisher, date and save note; a release of the
/// verification table alone gives the list's title and its board's
/// mirroring and save note. Sizes and mapper come from the release.
Identification identification_of_release(const Release &release);

/// True when a job takes the same parameters for both releases: mapper,
/// mirroring, PRG and CHR sizes, and save.
bool same_job_parameters(const Release &a, const Release &b);
