#include "entry_steps.h"

#include "job_record.h"

#include <QCoreApplication>

namespace {

const char *const kErasePrgOpening = QT_TRANSLATE_NOOP("QObject", "Start erase PRG...");
const char *const kErasePrgClosing = QT_TRANSLATE_NOOP("QObject", "Erase PRG finish.");
const char *const kEraseChrOpening = QT_TRANSLATE_NOOP("QObject", "Start erase CHR...");
const char *const kEraseChrClosing = QT_TRANSLATE_NOOP("QObject", "Erase CHR finish.");

} // namespace

std::vector<EntryStep> entry_steps(const JobRecord &job)
{
    const bool has_chr = job.chr_size != 0;
    const int32_t prg = job.prg_size;
    const int32_t chr = job.chr_size;
    const int32_t ram = job.ram_size;
    const int32_t crc = job.cart_crc;
    std::vector<EntryStep> steps;
    switch (job.operation) {
    case Dump:
        steps.push_back({"cpu_dump", prg, crc, QT_TRANSLATE_NOOP("QObject", "Start dump PRG..."),
                         QT_TRANSLATE_NOOP("QObject", "Dump PRG finish."), JobPhase::Reading});
        if (has_chr)
            steps.push_back({"ppu_dump", chr, crc, QT_TRANSLATE_NOOP("QObject", "Start dump CHR..."),
                             QT_TRANSLATE_NOOP("QObject", "Dump CHR finish."), JobPhase::Reading});
        break;
    case Flash:
        steps.push_back(
            {"cpu_erase", prg, crc, kErasePrgOpening, kErasePrgClosing, JobPhase::Erasing, EraseWait::Prg});
        if (has_chr)
            steps.push_back({"ppu_erase", chr, chr, kEraseChrOpening, kEraseChrClosing, JobPhase::Erasing,
                             EraseWait::Chr});
        steps.push_back({"cpu_flash", prg, prg, QT_TRANSLATE_NOOP("QObject", "Start flash PRG..."),
                         QT_TRANSLATE_NOOP("QObject", "Flash PRG finish."), JobPhase::Programming});
        if (has_chr)
            steps.push_back({"ppu_flash", chr, chr, QT_TRANSLATE_NOOP("QObject", "Start flash CHR..."),
                             QT_TRANSLATE_NOOP("QObject", "Flash CHR finish."), JobPhase::Programming});
        break;
    case ReadRam:
        steps.push_back({"ram_dump", ram, ram, QT_TRANSLATE_NOOP("QObject", "Start read SRAM..."),
                         QT_TRANSLATE_NOOP("QObject", "SRAM read finish."), JobPhase::Reading});
        break;
    case WriteRam:
        steps.push_back({"ram_dump", ram, crc, QT_TRANSLATE_NOOP("QObject", "Start write SRAM..."),
                         QT_TRANSLATE_NOOP("QObject", "SRAM write finish."), JobPhase::Programming});
        break;
    default: break;
    }
    return steps;
}

std::vector<ReadBackStep> read_back_steps(const JobRecord &job, ReadBack purpose)
{
    const bool verify = purpose == ReadBack::Verify;
    std::vector<ReadBackStep> steps;
    if (purpose == ReadBack::FirstRead) {
        if (job.operation == ReadRam || job.operation == WriteRam)
            steps.push_back({JobArea::Save, "ram_dump", job.ram_size, job.ram_size,
                             QT_TRANSLATE_NOOP("QObject", "Start read SRAM...")});
        return steps;
    }
    switch (job.operation) {
    case Dump:
    case Flash:
        steps.push_back({JobArea::Prg, "cpu_dump", job.prg_size, job.cart_crc,
                         verify ? QT_TRANSLATE_NOOP("QObject", "Verify PRG...")
                                : QT_TRANSLATE_NOOP("QObject", "Read PRG again...")});
        if (job.chr_size != 0)
            steps.push_back({JobArea::Chr, "ppu_dump", job.chr_size, job.cart_crc,
                             verify ? QT_TRANSLATE_NOOP("QObject", "Verify CHR...")
                                    : QT_TRANSLATE_NOOP("QObject", "Read CHR again...")});
        break;
    case ReadRam:
    case WriteRam:
        steps.push_back({JobArea::Save, "ram_dump", job.ram_size, job.ram_size,
                         verify ? QT_TRANSLATE_NOOP("QObject", "Verify SRAM...")
                                : QT_TRANSLATE_NOOP("QObject", "Read SRAM again...")});
        break;
    default: break;
    }
    return steps;
}

const char *job_area_name(JobArea area)
{
    switch (area) {
    case JobArea::Prg: return "PRG";
    case JobArea::Chr: return "CHR";
    case JobArea::Save: return "SRAM";
    }
    return "";
}
