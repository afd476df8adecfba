#include "release_lines.h"

#include <QCoreApplication>

namespace {

/// The lines are the main tab's texts.
struct MainTabTexts {
    Q_DECLARE_TR_FUNCTIONS(MainTab)
};

} // namespace

QString release_name(const Release &release)
{
    QStringList parts;
    if (release.title)
        parts << QString::fromUtf16(release.title->titleJp);
    if (release.verification)
        parts << QString::fromUtf16(release.verification->title);
    else if (release.title)
        parts << QString::fromUtf16(release.title->titleEn);
    return parts.join(QStringLiteral(" / "));
}

QString release_pick_line(const QString &typed, const ReleasePick &pick)
{
    if (!pick.chosen || pick.matches.size() < 2)
        return {};
    return MainTabTexts::tr("'%1' names %2 releases that take the same parameters; %3 is taken.")
        .arg(typed.trimmed())
        .arg(pick.matches.size())
        .arg(release_name(*pick.chosen));
}

ChosenRelease chosen_release(const std::vector<const Release *> &releases)
{
    ChosenRelease chosen;
    if (!releases.empty())
        chosen.name = release_name(*releases.front());
    for (const Release *release : releases) {
        const CartridgeInfo info = identification_of_release(*release).info;
        chosen.checksums.emplace_back(info.prgCrc, info.chrCrc);
    }
    return chosen;
}
