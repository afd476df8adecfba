#pragma once

#include "job_record.h"
#include "release_search.h"

#include <QString>

/// A release as a line names it: its Japanese title, when it has one, and
/// the software list's title with its region ("パックマン [Rev A] / Pac-Man
/// (Japan, rev. A)"); a Japanese release the list's table lacks gives its
/// romanised title.
QString release_name(const Release &release);

/// The line shown before the release a text chose among several that take
/// the same parameters: how many there are and which one is taken. Empty
/// when the text named one release. In the main tab's translation context.
QString release_pick_line(const QString &typed, const ReleasePick &pick);

/// What a Dump is compared with when these releases were chosen by title
/// (one, or several that take the same parameters): the first one's name
/// and every one's PRG and CHR CRC-32s.
ChosenRelease chosen_release(const std::vector<const Release *> &releases);
