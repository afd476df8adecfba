#include "dump_check_report.h"

#include "learned_store.h"

#include <QCoreApplication>

namespace {

struct WorkerTexts {
    Q_DECLARE_TR_FUNCTIONS(FamicomThread)
};

QString text(const char16_t *utf16)
{
    return utf16 ? QString::fromUtf16(utf16) : QString();
}

/// A CRC-32 as eight hexadecimal digits, zeros kept.
QString hex(uint32_t value)
{
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
}

QString kib(uint32_t bytes)
{
    return QString::number(bytes / 1024);
}

QString match_line(const DumpCheck &check)
{
    const QString name = release_name(check.release);
    const KnownRelease &r = check.release;
    switch (check.match) {
    case DumpMatch::Both: return WorkerTexts::tr("The dump matches a known good dump: %1.").arg(name);
    case DumpMatch::PrgOnly:
        if (r.chrSize == 0)
            return WorkerTexts::tr(
                       "Warning: the PRG matches %1, whose board has no CHR ROM (CHR RAM): set CHR "
                       "size NONE.")
                .arg(name);
        return WorkerTexts::tr("Warning: the PRG matches %1, but the CHR does not: that release has %2 KB of "
                               "CHR, CRC 0x%3. Check the CHR size and clean the cartridge's contacts.")
            .arg(name, kib(r.chrSize), hex(r.chrCrc));
    case DumpMatch::ChrOnly:
        return WorkerTexts::tr("Warning: the CHR matches %1, but the PRG does not: that release has %2 KB of "
                               "PRG, CRC 0x%3. Check the PRG size, the mapper and the cartridge's contacts.")
            .arg(name, kib(r.prgSize), hex(r.prgCrc));
    case DumpMatch::None: break;
    }
    return WorkerTexts::tr("The image matches no catalogued release: an unlisted revision, a homebrew, or a "
                           "wrong mapper or size.");
}

void add_repeat_lines(QStringList &lines, bool is_prg, const AreaRepeat &repeat, uint32_t size)
{
    if (!repeat.repeats(size))
        return;
    lines << (is_prg ? WorkerTexts::tr(
                           "The PRG area was read larger than the cartridge: its %1 KB repeat %2 KB, "
                           "CRC 0x%3. Choose PRG %2K and dump again. Nothing was saved.")
                     : WorkerTexts::tr(
                           "The CHR area was read larger than the cartridge: its %1 KB repeat %2 KB, "
                           "CRC 0x%3. Choose CHR %2K and dump again. Nothing was saved."))
                 .arg(kib(size), kib(repeat.realSize), hex(repeat.realCrc));
    if (repeat.release.found())
        lines << (is_prg ? WorkerTexts::tr("Those %1 KB are the PRG of %2.")
                         : WorkerTexts::tr("Those %1 KB are the CHR of %2."))
                     .arg(kib(repeat.realSize), release_name(repeat.release));
}

} // namespace

QString release_name(const KnownRelease &release)
{
    if (release.title)
        return QStringLiteral("%1 (%2, %3)")
            .arg(text(release.title->titleJp), text(release.title->publisher), text(release.title->date));
    return release.verified ? text(release.verified->title) : QString();
}

bool read_larger_than_cartridge(const DumpCheck &check, uint32_t prg_size, uint32_t chr_size)
{
    // A matched dump has the release's sizes; a repeat there is the chip's own content.
    if (check.match == DumpMatch::Both)
        return false;
    return check.prg.repeats(prg_size) || (chr_size != 0 && check.chr.repeats(chr_size));
}

QStringList dump_check_report(const DumpCheck &check, uint32_t prg_size, uint32_t chr_size)
{
    QStringList lines{match_line(check)};
    if (!read_larger_than_cartridge(check, prg_size, chr_size))
        return lines;
    add_repeat_lines(lines, true, check.prg, prg_size);
    if (chr_size != 0)
        add_repeat_lines(lines, false, check.chr, chr_size);
    return lines;
}

QString learn_from_dump(const DumpCheck &check, uint32_t idCrc, const uint8_t *prg, uint32_t prg_size,
                        int mapper, int mirroring)
{
    const std::optional<LearnedRow> row =
        learned_row_of_dump(shipped_catalog(), check, idCrc, prg, prg_size, mapper, mirroring);
    if (!row)
        return {};
    QString problem;
    switch (learn_row(*row, problem)) {
    case LearnOutcome::Learned:
        return WorkerTexts::tr(
            "Learned: Info identifies this cartridge from now on, from this verified dump.");
    case LearnOutcome::FileUnusable: return learned_file_problem_line(problem);
    case LearnOutcome::WriteFailed:
        return WorkerTexts::tr("Nothing was learned: the file of learned cartridges cannot be written: %1")
            .arg(problem);
    case LearnOutcome::AlreadyKnown: break;
    }
    return {};
}
