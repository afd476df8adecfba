#include "dump_header.h"

#include "param_lists.h"

#include <QCoreApplication>

namespace {

struct WorkerTexts {
    Q_DECLARE_TR_FUNCTIONS(FamicomThread)
};

constexpr int kAutoMirroring = 3;
constexpr int kChrRamSize = 8192;
/// The work RAM an iNES 1.0 reader gives every board; an NES 2.0 header
/// that said none would take it away from games that use it.
constexpr int kAssumedWorkRamSize = 8192;

/// The save size a catalogue save note names: "SRAM 8KB", "EEP 2Kb"
/// (kilobits), "-" for none; -1 for a note that gives no size ("?KB").
int save_note_size(const QString &note)
{
    if (note == QLatin1String("-"))
        return 0;
    if (note.startsWith(QLatin1String("EEP ")) && note.endsWith(QLatin1String("Kb")))
        return note.mid(4, note.size() - 6).toInt() * 1024 / 8;
    if (note.startsWith(QLatin1String("SRAM ")) && note.endsWith(QLatin1String("KB")))
        return note.mid(5, note.size() - 7).toInt() * 1024;
    return -1;
}

ConsoleTiming timing_of_regions(int regions)
{
    const bool ntsc = (regions & (RegionJapan | RegionUsa)) != 0;
    const bool pal = (regions & RegionEurope) != 0;
    if (ntsc && pal)
        return ConsoleTiming::Multiple;
    return pal ? ConsoleTiming::Pal : ConsoleTiming::Ntsc;
}

QString timing_name(ConsoleTiming timing)
{
    switch (timing) {
    case ConsoleTiming::Pal: return QStringLiteral("PAL");
    case ConsoleTiming::Multiple: return QStringLiteral("NTSC+PAL");
    default: return QStringLiteral("NTSC");
    }
}

QString mirroring_name(int code)
{
    const ParamEntry *entry = entry_with_value(kMirList, code);
    return entry ? QLatin1String(entry->name) : QString::number(code);
}

} // namespace

DumpHeader dump_header(int mapper, int prg_size, int chr_size, int panel_mirroring, int panel_ram_size,
                       int found_mirroring, const KnownRelease &release)
{
    const QString catalogue = WorkerTexts::tr("catalogue");
    const QString cartridge = WorkerTexts::tr("cartridge");
    const QString panel = WorkerTexts::tr("panel");

    DumpHeader header;
    Nes2Board &board = header.board;
    board.mapper = mapper;
    board.prg_size = prg_size;
    board.chr_size = chr_size;
    board.chr_ram = chr_size == 0 ? kChrRamSize : 0;

    int release_mirroring = kAutoMirroring;
    QString note;
    int regions = 0;
    if (release.title) {
        release_mirroring = release.title->mirroring;
        note = QString::fromUtf16(release.title->saveNote);
        regions = RegionJapan;
    } else if (release.verified) {
        release_mirroring = release.verified->board.mirroring;
        note = QString::fromUtf16(release.verified->board.saveNote);
        regions = release.verified->regions;
    }

    QString mirroring_from = panel;
    board.mirroring = panel_mirroring;
    if (release.found() && release_mirroring != kAutoMirroring) {
        board.mirroring = release_mirroring;
        mirroring_from = catalogue;
    } else if (panel_mirroring == kAutoMirroring && found_mirroring >= 0) {
        board.mirroring = found_mirroring;
        mirroring_from = cartridge;
    }

    const int catalogued_save = release.found() ? save_note_size(note) : -1;
    const QString save_from = catalogued_save >= 0 ? catalogue : panel;
    board.prg_nvram = catalogued_save >= 0 ? catalogued_save : panel_ram_size;
    // The catalogue does not say which boards have work RAM without a battery.
    board.prg_ram = board.prg_nvram == 0 ? kAssumedWorkRamSize : 0;

    const QString timing_from = release.found() ? catalogue : WorkerTexts::tr("unknown region");
    board.timing = timing_of_regions(regions);

    header.line =
        WorkerTexts::tr("NES 2.0 header: mapper %1, PRG %2K, CHR %3K, CHR RAM %4K; mirroring %5 (%6), "
                        "battery save %7 bytes (%8), work RAM %11K (assumed), timing %9 (%10)")
            .arg(board.mapper)
            .arg(board.prg_size / 1024)
            .arg(board.chr_size / 1024)
            .arg(board.chr_ram / 1024)
            .arg(mirroring_name(board.mirroring), mirroring_from)
            .arg(board.prg_nvram)
            .arg(save_from, timing_name(board.timing), timing_from)
            .arg(board.prg_ram / 1024);
    return header;
}
