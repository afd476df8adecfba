#include "release_search.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

enum MatchKind { Exact, Prefix, WordStart, Anywhere, NoMatch };

QString text(const char16_t *utf16)
{
    return utf16 ? QString::fromUtf16(utf16) : QString();
}

/// How the key occurs in the name, at its best.
MatchKind match_kind(const QString &name, const QString &key)
{
    MatchKind best = NoMatch;
    for (int at = name.indexOf(key); at >= 0 && best > Prefix; at = name.indexOf(key, at + 1)) {
        if (at == 0)
            best = name.size() == key.size() ? Exact : Prefix;
        else if (name.at(at - 1) == ' ')
            best = std::min(best, WordStart);
        else
            best = std::min(best, Anywhere);
    }
    return best;
}

QString without_spaces(QString key)
{
    return key.remove(' ');
}

/// The rank of the name for the key, lower is better; -1 when it does not
/// match. The kind of match counts first, then whether the words matched
/// with their spaces, then whether the name is the release's own.
int name_rank(const QString &name, const QString &key, bool other)
{
    MatchKind kind = match_kind(name, key);
    bool run_together = false;
    if (kind == NoMatch) {
        kind = match_kind(without_spaces(name), without_spaces(key));
        run_together = true;
    }
    if (kind == NoMatch)
        return -1;
    return int(kind) * 4 + (run_together ? 2 : 0) + (other ? 1 : 0);
}

void add_key(QStringList &keys, const QString &name)
{
    const QString key = search_key(name);
    if (!key.isEmpty() && !keys.contains(key))
        keys << key;
}

} // namespace

QString search_key(const QString &text)
{
    // Accents go with the marks that follow a Latin letter once decomposed;
    // marks on kana (the voicing of ガ) stay.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    QChar base;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing && base.isLetter() && base.unicode() < 0x0250)
            continue;
        plain += c;
        base = c;
    }
    const QString folded = plain.normalized(QString::NormalizationForm_KC).toCaseFolded();
    QString key;
    key.reserve(folded.size());
    bool gap = false;
    for (const QChar c : folded) {
        if (c.isSpace() || c.isPunct() || c.isSymbol()) {
            gap = !key.isEmpty();
            continue;
        }
        if (gap)
            key += ' ';
        gap = false;
        key += c;
    }
    return key;
}

ReleaseSearch::ReleaseSearch(const std::vector<Release> &releases) : releases_(releases)
{
    static const QRegularExpression version_tag(QStringLiteral(" \\[[^\\]]*\\]$"));
    static const QRegularExpression bracketed(QStringLiteral("\\([^)]*\\)"));
    names_.resize(releases_.size());
    for (std::size_t i = 0; i < releases_.size(); ++i) {
        const Release &release = releases_[i];
        Names &names = names_[i];
        if (release.title) {
            const QString japanese = text(release.title->titleJp);
            add_key(names.own, japanese);
            add_key(names.own, QString(japanese).remove(version_tag));
            add_key(names.own, text(release.title->titleEn));
        }
        if (release.verification) {
            const QString listed = text(release.verification->title);
            add_key(names.own, listed);
            add_key(names.own, QString(listed).remove(bracketed));
            for (const QString &other : text(release.verification->otherTitles).split('\n'))
                add_key(names.other, other);
        }
    }
}

std::vector<ReleaseSearch::Match> ReleaseSearch::matches(const QString &typed) const
{
    const QString key = search_key(typed);
    std::vector<Match> found;
    for (std::size_t i = 0; i < releases_.size(); ++i) {
        int best = -1;
        for (int other = 0; other < 2; ++other)
            for (const QString &name : other ? names_[i].other : names_[i].own) {
                const int rank = key.isEmpty() ? 0 : name_rank(name, key, other);
                if (rank >= 0 && (best < 0 || rank < best))
                    best = rank;
            }
        if (best >= 0)
            found.push_back({best, i});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Match &a, const Match &b) { return a.rank < b.rank; });
    return found;
}

std::vector<const Release *> ReleaseSearch::find(const QString &text) const
{
    std::vector<const Release *> found;
    for (const Match &match : matches(text))
        found.push_back(&releases_[match.index]);
    return found;
}

ReleasePick ReleaseSearch::pick(const QString &text) const
{
    ReleasePick pick;
    if (search_key(text).isEmpty())
        return pick;
    const std::vector<Match> found = matches(text);
    for (const Match &match : found) {
        if (match.rank != found.front().rank)
            break;
        pick.matches.push_back(&releases_[match.index]);
    }
    if (!pick.matches.empty() && std::all_of(pick.matches.begin(), pick.matches.end(), [&](const Release *r) {
            return same_job_parameters(*pick.matches.front(), *r);
        }))
        pick.chosen = pick.matches.front();
    return pick;
}

const ReleaseSearch &shipped_release_search()
{
    static const ReleaseSearch search(shipped_releases());
    return search;
}
