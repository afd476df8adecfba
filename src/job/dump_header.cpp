#include "dump_header.h"

#include "param_lists.h"
#include "releases.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

struct WorkerTexts {
    Q_DECLARE_TR_FUNCTIONS(FamicomThread)
};

constexpr int kAutoMirroring = 3;
constexpr int kMmc5 = 5;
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

/// The verification row of a matched release: its own, or the one of the
/// same cartridge as its title row; null for a title row without one.
const VerificationRecord *verification_of(const KnownRelease &release)
{
    if (release.verified || !release.title)
        return release.verified;
    const CatalogTables &titles = shipped_catalog();
    const std::ptrdiff_t row = release.title - titles.titles;
    if (row < 0 || std::size_t(row) >= titles.titleCount)
        return nullptr;
    return shipped_releases()[std::size_t(row)].verification;
}

/// The release's battery save: the EEPROM of its save note, else its
/// battery work RAM, else the mapper chip's battery RAM.
int catalogued_save(const ReleaseBoard &board)
{
    const QString note = QString::fromUtf16(board.saveNote);
    if (note.startsWith(QLatin1String("EEP ")))
        return save_note_size(note);
    return board.bwram != 0 ? board.bwram : board.mapperBram;
}

/// The release's work RAM: its own chip, else the mapper chip's RAM on a
/// board with no other (the MMC5's is its own expansion RAM, never counted).
int catalogued_work_ram(const ReleaseBoard &board, int mapper)
{
    if (board.wram != 0)
        return board.wram;
    return board.bwram == 0 && board.mapperBram == 0 && mapper != kMmc5 ? board.mapperRam : 0;
}

} // namespace

DumpHeader dump_header(const DumpHeaderSources &sources)
{
    const QString catalogue = WorkerTexts::tr("catalogue");
    const QString cartridge = WorkerTexts::tr("cartridge");
    const QString panel = WorkerTexts::tr("panel");
    const QString assumed = WorkerTexts::tr("assumed");
    const KnownRelease &release = sources.release;
    const FoundBoard &found = sources.found;
    const VerificationRecord *verified = verification_of(release);
    const ReleaseBoard *record = verified ? &verified->board : nullptr;

    DumpHeader header;
    Nes2Board &board = header.board;
    board.mapper = sources.mapper;
    board.prg_size = sources.prg_size;
    board.chr_size = sources.chr_size;
    if (record)
        header.pcb = QString::fromUtf16(record->pcb);

    // The catalogue's 0 is no submapper it knows of; a script may know one
    // (the chip select of a protected CNROM).
    QString submapper_from = WorkerTexts::tr("none told");
    if (record && record->submapper != 0) {
        board.submapper = record->submapper;
        submapper_from = catalogue;
    } else if (found.submapper >= 0) {
        board.submapper = found.submapper;
        submapper_from = cartridge;
    } else if (record) {
        submapper_from = catalogue;
    }

    // A board with CHR ROM has no CHR RAM; the RAM some keep for four
    // nametables is not CHR RAM.
    QString chr_ram_from = WorkerTexts::tr("CHR ROM");
    if (sources.chr_size == 0 && record && record->vram != 0) {
        board.chr_ram = record->vram;
        chr_ram_from = catalogue;
    } else if (sources.chr_size == 0) {
        board.chr_ram = kChrRamSize;
        chr_ram_from = assumed;
    }

    int release_mirroring = kAutoMirroring;
    int save = -1;
    if (record) {
        release_mirroring = record->mirroring;
        save = catalogued_save(*record);
    } else if (release.title) {
        release_mirroring = release.title->mirroring;
        save = save_note_size(QString::fromUtf16(release.title->saveNote));
    }

    QString mirroring_from = panel;
    board.mirroring = sources.panel_mirroring;
    if (release.found() && release_mirroring != kAutoMirroring) {
        board.mirroring = release_mirroring;
        mirroring_from = catalogue;
    } else if (sources.panel_mirroring == kAutoMirroring && sources.found_mirroring >= 0) {
        board.mirroring = sources.found_mirroring;
        mirroring_from = cartridge;
    }

    // The cartridge tells how much RAM would keep a save; whether the board
    // keeps one is the panel's: without a RAM size that RAM forgets.
    const bool panel_save = sources.panel_ram_size != 0;
    QString save_from = catalogue;
    if (save >= 0) {
        board.prg_nvram = save;
    } else if (found.prg_nvram >= 0 && panel_save) {
        board.prg_nvram = found.prg_nvram;
        save_from = cartridge;
    } else {
        board.prg_nvram = sources.panel_ram_size;
        save_from = panel;
    }

    QString work_ram_from = catalogue;
    if (record) {
        board.prg_ram = catalogued_work_ram(*record, sources.mapper);
    } else if (found.prg_ram >= 0) {
        board.prg_ram = found.prg_ram + (panel_save ? 0 : std::max(found.prg_nvram, 0));
        work_ram_from = cartridge;
    } else {
        // Nothing says whether a board without battery RAM has work RAM.
        board.prg_ram = board.prg_nvram == 0 ? kAssumedWorkRamSize : 0;
        work_ram_from = assumed;
    }

    const int regions = verified ? verified->regions : release.title ? int(RegionJapan) : 0;
    const QString timing_from = release.found() ? catalogue : WorkerTexts::tr("unknown region");
    board.timing = timing_of_regions(regions);

    const QString name = header.pcb.isEmpty() ? QString() : WorkerTexts::tr("board %1, ").arg(header.pcb);
    header.line = WorkerTexts::tr("NES 2.0 header: %1mapper %2, submapper %3 (%4), PRG %5K, CHR %6K, CHR RAM "
                                  "%7K (%8); mirroring %9 (%10), battery save %11 bytes (%12), work RAM %13 "
                                  "bytes (%14), timing %15 (%16)")
                      .arg(name)
                      .arg(board.mapper)
                      .arg(board.submapper)
                      .arg(submapper_from)
                      .arg(board.prg_size / 1024)
                      .arg(board.chr_size / 1024)
                      .arg(board.chr_ram / 1024)
                      .arg(chr_ram_from, mirroring_name(board.mirroring), mirroring_from)
                      .arg(board.prg_nvram)
                      .arg(save_from)
                      .arg(board.prg_ram)
                      .arg(work_ram_from, timing_name(board.timing), timing_from);
    return header;
}
