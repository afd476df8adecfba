// The job's read-back through its script's dump entries: the second read of
// a Dump or a Read RAM, and the verification after a Flash or a Write RAM.
#include "area_comparison.h"
#include "contact_advice.h"
#include "famicom_thread.h"
#include "ines_image.h"
#include "read_back.h"

#include <algorithm>

namespace {

/// Where an area lies in the read-back buffer and how many bytes the reads put there.
struct ReadSpan {
    int start;
    int read;
};

ReadSpan read_span(const JobRecord &job, JobArea area)
{
    switch (area) {
    case JobArea::Prg: return {kImageHeaderSize, job.prg_cursor - kImageHeaderSize};
    case JobArea::Chr:
        return {kImageHeaderSize + job.prg_size, job.chr_cursor - kImageHeaderSize - job.prg_size};
    case JobArea::Save: return {0, job.prg_cursor};
    }
    return {0, 0};
}

QString hex_offset(size_t offset)
{
    return QStringLiteral("%1").arg(qulonglong(offset), 6, 16, QLatin1Char('0')).toUpper();
}

QString hex_byte(uint8_t value)
{
    return QStringLiteral("%1").arg(uint(value), 2, 16, QLatin1Char('0')).toUpper();
}

/// Which contact to clean, for two reads whose differences point at one line.
QString contact_advice(const SuspectLine &suspect)
{
    const ConnectorLine &line = suspect.line;
    const QLatin1String bus(line.bus == ConnectorBus::Cpu ? "CPU" : "PPU");
    if (line.address)
        return FamicomThread::tr(
                   "All %1 differing bytes lie at addresses with %2 A%3 set: clean the contacts, "
                   "especially %2 A%3 (Famicom pin %4, NES pin %5).")
            .arg(suspect.differing)
            .arg(bus)
            .arg(line.bit)
            .arg(line.famicom_pin)
            .arg(line.nes_pin);
    return FamicomThread::tr(
               "Bit %1 of the %2 data differs in %3% of the %4 differing bytes: clean the contacts, "
               "especially %2 D%1 (Famicom pin %5, NES pin %6).")
        .arg(line.bit)
        .arg(bus)
        .arg(suspect.flipped * 100 / suspect.differing)
        .arg(suspect.differing)
        .arg(line.famicom_pin)
        .arg(line.nes_pin);
}

bool was_read(const ReadBackOutcome &outcome, JobArea area)
{
    return std::find(outcome.read.begin(), outcome.read.end(), area) != outcome.read.end();
}

} // namespace

std::vector<WrittenArea> FamicomThread::image_areas() const
{
    const auto copy = [this](int start, int size) {
        const size_t from = std::min(size_t(start), job_.buffer.size());
        const size_t to = std::min(from + size_t(size), job_.buffer.size());
        return std::vector<uint8_t>(job_.buffer.begin() + long(from), job_.buffer.begin() + long(to));
    };
    std::vector<WrittenArea> areas{{JobArea::Prg, copy(job_.prg_cursor, job_.prg_size)}};
    if (job_.chr_size != 0)
        areas.push_back({JobArea::Chr, copy(job_.chr_cursor, job_.chr_size)});
    return areas;
}

std::vector<WrittenArea> FamicomThread::save_area() const
{
    const size_t size = std::min(size_t(std::max(job_.expected, 0)), job_.buffer.size());
    return {{JobArea::Save, std::vector<uint8_t>(job_.buffer.begin(), job_.buffer.begin() + long(size))}};
}

void FamicomThread::lay_out_read_back(int save_size)
{
    if (job_.operation == WriteRam || job_.operation == ReadRam) {
        job_.expected = save_size;
        job_.prg_cursor = 0;
    } else {
        job_.expected = kImageHeaderSize + job_.prg_size + job_.chr_size;
        job_.prg_cursor = kImageHeaderSize;
        job_.chr_cursor = kImageHeaderSize + job_.prg_size;
    }
    job_.buffer.assign(size_t(job_.expected), 0);
    pass_ = 1;
}

bool FamicomThread::dump_is_proven()
{
    const uint8_t *prg = job_.buffer.data() + kImageHeaderSize;
    check_ = check_dump(prg, uint32_t(job_.prg_size), prg + job_.prg_size, uint32_t(job_.chr_size));
    if (job_.single_read) {
        proof_ = check_.match == DumpMatch::Both ? DumpProof::Catalogue : DumpProof::None;
        return true;
    }
    // A misread area keeps its release's CRC-32 by a chance of one in 2^32,
    // far less often than a second read through a bad contact agrees with it.
    if (check_.match == DumpMatch::Both) {
        proof_ = DumpProof::Catalogue;
        passes_ = 1;
        emit set_progress(job_.expected, job_.expected);
        emit log(tr("The PRG and CHR match a catalogued known-good dump, so the cartridge was read once."));
        return true;
    }
    if (!second_read_agrees())
        return false;
    proof_ = DumpProof::ReadsAgree;
    return true;
}

bool FamicomThread::second_read_agrees()
{
    const std::vector<uint8_t> first = std::move(job_.buffer);
    lay_out_read_back(int(first.size()));
    if (!script_read_back(&job_, ReadBack::SecondRead).completed || !read_filled_its_areas())
        return false;
    if (job_.operation == ReadRam && job_.buffer.size() != first.size()) {
        emit log(
            tr("The two reads of SRAM differ in length (%1, then %2 bytes): the script or the cartridge is "
               "not stable. Nothing was saved.")
                .arg(first.size())
                .arg(job_.buffer.size()));
        return false;
    }
    const std::vector<JobArea> areas = job_.operation == ReadRam
                                           ? std::vector<JobArea>{JobArea::Save}
                                           : std::vector<JobArea>{JobArea::Prg, JobArea::Chr};
    for (const JobArea area : areas) {
        const ReadSpan span = read_span(job_, area);
        const uint8_t *first_read = first.data() + span.start;
        const uint8_t *second_read = job_.buffer.data() + span.start;
        const AreaDifference difference = compare_area(first_read, second_read, size_t(span.read));
        if (difference.count == 0)
            continue;
        const QString again =
            job_.operation == ReadRam
                ? tr("The two reads of %1 differ at offset 0x%2 (0x%3, then 0x%4; differing bytes: %5): the "
                     "cartridge does not make good contact, or the mapper is not its board's. Re-plug it, "
                     "check the mapper and read the save again; nothing was saved.")
                : tr("The two reads of %1 differ at offset 0x%2 (0x%3, then 0x%4; differing bytes: %5): the "
                     "cartridge does not make good contact, or the mapper is not its board's. Re-plug it, "
                     "check the mapper and dump again; nothing was saved.");
        emit log(again
                     .arg(QLatin1String(job_area_name(area)), hex_offset(difference.first),
                          hex_byte(difference.expected), hex_byte(difference.found))
                     .arg(difference.count));
        if (const std::optional<SuspectLine> suspect =
                suspect_line(area, first_read, second_read, size_t(span.read)))
            emit log(contact_advice(*suspect));
        return false;
    }
    emit log(tr("The two reads agree."));
    return true;
}

bool FamicomThread::verify_written(const std::vector<WrittenArea> &written)
{
    const int save_size =
        job_.operation == WriteRam && !written.empty() ? int(written.front().bytes.size()) : 0;
    lay_out_read_back(save_size);
    const ReadBackOutcome outcome = script_read_back(&job_, ReadBack::Verify);
    if (!outcome.completed)
        return false;
    bool agree = true;
    bool compared = false;
    for (const WrittenArea &area : written) {
        if (!was_read(outcome, area.area))
            continue;
        const QLatin1String name(job_area_name(area.area));
        const ReadSpan span = read_span(job_, area.area);
        const int size = int(area.bytes.size());
        if (span.read != size) {
            emit log(tr("Verify failed: %1 came back short, %2 of %3 bytes read.")
                         .arg(name)
                         .arg(span.read)
                         .arg(size));
            agree = false;
            continue;
        }
        const AreaDifference difference =
            compare_area(area.bytes.data(), job_.buffer.data() + span.start, area.bytes.size());
        if (difference.count != 0) {
            emit log(tr("Verify failed: %1 differs from what was written at offset 0x%2: wrote 0x%3, read "
                        "0x%4 (differing bytes: %5).")
                         .arg(name, hex_offset(difference.first), hex_byte(difference.expected),
                              hex_byte(difference.found))
                         .arg(difference.count));
            agree = false;
            continue;
        }
        compared = true;
    }
    if (agree && compared)
        emit log(tr("Verify finish."));
    return agree;
}
