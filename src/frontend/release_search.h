#pragma once

#include "releases.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

/// A text as the title search compares it: Unicode NFKC (full-width letters
/// and digits as ASCII, half-width katakana as full-width, "Ⅱ" as "II"),
/// case folded, without accents on Latin letters, punctuation and symbols
/// as spaces, and one space between words, none at either end.
QString search_key(const QString &text);

/// What a title picks among releases.
struct ReleasePick {
    /// The best-ranked matches, in table order; empty when nothing matches.
    std::vector<const Release *> matches;
    /// The first match when every match takes the same job parameters (a
    /// release in several revisions or regions); none when their
    /// parameters differ, or nothing matches.
    const Release *chosen = nullptr;
};

/// The title search over a set of releases. Each release is found by its
/// own titles (Japanese title with and without its version tag, romanised
/// title, the list's title with and without its bracketed region and tags)
/// and, ranked after those, the other titles the list gives it. A name
/// matches when it contains the text as search_key makes both; a text
/// without spaces also matches a name whose words run together without
/// theirs ("pacman" finds "Pac-Man"), ranked after the same match with them.
/// Ranks: the whole name, then its start, then the start of one of its
/// words, then anywhere in it.
class ReleaseSearch {
public:
    /// The search over the releases, which must outlive it.
    explicit ReleaseSearch(const std::vector<Release> &releases);

    /// The releases that match, best rank first and in table order within a
    /// rank; a text that is empty as a key gives every release.
    std::vector<const Release *> find(const QString &text) const;

    /// The releases the text names: those of the best rank.
    ReleasePick pick(const QString &text) const;

private:
    struct Names {
        QStringList own;   ///< search keys
        QStringList other; ///< search keys
    };
    struct Match {
        int rank;
        std::size_t index;
    };
    std::vector<Match> matches(const QString &text) const;

    const std::vector<Release> &releases_;
    std::vector<Names> names_;
};

/// The search over shipped_releases(), made at its first use (the titles'
/// keys take a few tens of milliseconds). GUI thread or the command line's
/// one thread.
const ReleaseSearch &shipped_release_search();
