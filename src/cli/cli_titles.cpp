#include "cli_titles.h"

#include "cli_console.h"
#include "cli_text.h"
#include "exit_status.h"
#include "identification_report.h"
#include "release_lines.h"
#include "release_search.h"

namespace {

QString text(const char16_t *utf16)
{
    return utf16 ? QString::fromUtf16(utf16) : QString();
}

QString size_word(uint32_t bytes)
{
    return bytes == 0 ? QStringLiteral("NONE") : QString::number(bytes / 1024) + 'K';
}

/// A release as the titles command lists it, separated by tabs: Japanese
/// title (empty for none), the list's title with its region (else the
/// romanised title), publisher, date, mapper, PRG, CHR and save.
QString title_line(const Release &release)
{
    const CartridgeInfo info = identification_of_release(release).info;
    const QString listed = release.verification ? text(release.verification->title) : text(info.title);
    return QStringList{text(info.description),       listed,
                       text(info.publisher),         text(info.date),
                       QString::number(info.mapper), size_word(info.prgSize),
                       size_word(info.chrSize),      text(info.saveNote)}
        .join('\t');
}

} // namespace

int run_titles(const QString &text, CliConsole &console)
{
    const std::vector<const Release *> found = shipped_release_search().find(text);
    for (const Release *release : found)
        console.log(title_line(*release));
    if (found.empty())
        console.message("kestra3-cli: " + Cli::tr("no catalogued title contains '%1'").arg(text));
    return found.empty() ? kExitFailed : kExitSuccess;
}

std::optional<TitleChoice> choose_title(const QString &title, CliConsole &console)
{
    const ReleasePick pick = shipped_release_search().pick(title);
    if (pick.chosen) {
        TitleChoice choice{identification_of_release(*pick.chosen), {}, chosen_release(pick.matches)};
        const QString line = release_pick_line(title, pick);
        if (!line.isEmpty())
            choice.lines << line;
        choice.lines << identification_report(choice.id);
        return choice;
    }
    if (pick.matches.empty()) {
        console.message(
            "kestra3-cli: " +
            Cli::tr("--title: no catalogued title contains '%1' (kestra3-cli titles TEXT lists them)")
                .arg(title));
        return std::nullopt;
    }
    console.message(
        "kestra3-cli: " +
        Cli::tr("--title: '%1' names %2 releases whose parameters differ; give one of these titles:")
            .arg(title)
            .arg(pick.matches.size()));
    for (const Release *release : pick.matches)
        console.message("  " + title_line(*release));
    return std::nullopt;
}
