#include "famicom_thread.h"

#include "area_comparison.h"
#include "command_set.h"
#include "dump_check_report.h"
#include "dump_header.h"
#include "flash_id.h"
#include "flash_image.h"
#include "flash_parts.h"
#include "ines_image.h"
#include "job_files.h"
#include "open_bus_save.h"
#include "param_lists.h"
#include "payload_cipher.h"
#include "read_back.h"
#include "save_backups.h"
#include "script.h"
#include "transport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

constexpr uint32_t kKeyBlockSize = 16;

/// A CRC-32 as eight hexadecimal digits, zeros kept.
QString hex(uint32_t value)
{
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
}

/// "done/total", as the short-read line shows it.
QString fraction(int done, int total)
{
    return QString::number(done) + QLatin1Char('/') + QString::number(total);
}

} // namespace

FamicomThread::FamicomThread(QObject *parent) : QThread(parent)
{
    qRegisterMetaType<JobPhase>();
}

void FamicomThread::Record::report_log(const QString &text)
{
    emit thread_.log(text);
}

void FamicomThread::Record::report_progress(int done, int total)
{
    // The read-back is part of the job: each pass fills its share of the bar.
    emit thread_.set_progress(thread_.pass_ * total + done, thread_.passes_ * total);
}

void FamicomThread::Record::report_detail(const QString &text, bool shown)
{
    emit thread_.detail(text, shown);
}

void FamicomThread::Record::report_phase(JobPhase phase)
{
    thread_.phase_ = phase;
    emit thread_.phase(phase);
}

void FamicomThread::canceled()
{
    job_.cancel_flag = 1;
}

void FamicomThread::run()
{
    job_.cancel_flag = 0;
    job_.prg_cursor = 0;
    job_.chr_cursor = 0;
    job_.found_mirroring = -1;
    job_.found_board = FoundBoard();
    job_.dump_report.clear();
    job_.failure = JobFailure::None;
    job_.buffer = std::vector<uint8_t>();
    job_.report_phase(JobPhase::Preparing);
    differs_ = false;
    int result = run_job() ? (differs_ ? JobDiffers : JobSucceeded) : JobFailed;
    if (result == JobFailed && job_.cancel_flag) {
        result = JobCancelled;
        emit log(cancelled_line());
    } else if (result == JobFailed) {
        if (const QString line = failure_line(); !line.isEmpty())
            emit log(line);
    }
    emit set_progress(1, 1);
    emit error(result);
    job_.buffer = std::vector<uint8_t>();
}

QString several_readers_line()
{
    if (readers_found() < 2)
        return {};
    return FamicomThread::tr("Several readers are mounted; this job uses the one at %1")
        .arg(QFile::decodeName(QByteArray::fromStdString(device_location())));
}

bool FamicomThread::run_job()
{
    // The reader the job was prepared with, or none: a job never moves to
    // another reader on its own.
    if (!confirm_device()) {
        emit log(tr("Can not open ZA Dedava."));
        return false;
    }
    if (const QString readers = several_readers_line(); !readers.isEmpty())
        emit log(readers);
    if (init_device(job_.adapter_mode ? 1 : 0) == 0) {
        emit log(tr("Initialize device error."));
        return false;
    }
    if (!prepare_buffer())
        return false;
    pass_ = 0;
    passes_ = job_.operation == Dump && job_.single_read ? 1 : 2;
    // The flash enciphers the buffer as it sends it, so the image is kept first.
    const std::vector<WrittenArea> image =
        job_.operation == Flash ? image_areas() : std::vector<WrittenArea>();
    // A Cancel while the job was getting ready: the cartridge is untouched.
    if (job_.cancel_flag)
        return false;
    if (job_.operation == WriteRam && !back_up_save())
        return false;
    if (!script_run_job(&job_)) {
        if (job_.operation == WriteRam && job_.save_file_is_short())
            emit log(tr("Load file failed."));
        return false;
    }
    switch (job_.operation) {
    case Dump: return read_filled_its_areas() && dump_is_proven() && save_image();
    case ReadRam:
        return read_filled_its_areas() && second_read_agrees() && save_ram_answers(job_.buffer) &&
               save_buffer();
    case Flash: return verify_written(image);
    default: return verify_written(save_area());
    }
}

QString FamicomThread::cancelled_line() const
{
    if (job_.operation == Flash) {
        switch (phase_) {
        case JobPhase::Preparing: return tr("Cancelled before the cartridge was written: it is as it was.");
        case JobPhase::Erasing:
            return tr(
                "Cancelled during the erase: the cartridge may be left blank or partly erased. Flash it "
                "again before use.");
        case JobPhase::Verifying:
            return tr(
                "Cancelled during the verification: the cartridge was flashed but not checked. Flash it "
                "again, or dump it and compare.");
        default:
            return tr("Cancelled while flashing: the cartridge is only partly programmed. Flash it again "
                      "before use.");
        }
    }
    if (job_.operation == WriteRam) {
        switch (phase_) {
        // Reading: the backup of the old save, before anything is written.
        case JobPhase::Preparing:
        case JobPhase::Reading:
        case JobPhase::ReadingAgain:
            return tr("Cancelled before the save was written: the cartridge's save is as it was.");
        case JobPhase::Verifying:
            return tr("Cancelled during the verification: the save was written but not checked. Read it back "
                      "to compare.");
        default:
            return tr("Cancelled while writing the save: the cartridge's save may be only partly written. "
                      "Write it again before playing.");
        }
    }
    return tr("Cancelled: nothing was saved, and the file you chose was left as it was.");
}

QString FamicomThread::save_file_size_line(size_t file, size_t kept)
{
    return tr("The save file holds %1 bytes; this cartridge keeps %2 bytes. Choose the save file of this "
              "game; nothing was written.")
        .arg(file)
        .arg(kept);
}

bool FamicomThread::save_ram_answers(const std::vector<uint8_t> &save)
{
    if (!save_reads_open_bus(save))
        return true;
    emit log(
        job_.operation == ReadRam
            ? tr("No save RAM answered at $6000-$7FFF: this cartridge keeps no save there, or the slot is "
                 "empty. Check the RAM size and the mapper; nothing was saved.")
            : tr("No save RAM answered at $6000-$7FFF: this cartridge keeps no save there, or the slot is "
                 "empty. Check the RAM size and the mapper; nothing was written."));
    return false;
}

QString FamicomThread::failure_line() const
{
    switch (job_.failure) {
    case JobFailure::None: break;
    case JobFailure::ReaderStopped:
        if (job_.operation == Flash || job_.operation == WriteRam)
            return tr(
                "The reader stopped answering. Check its cable and that it is still mounted; the cartridge "
                "may be written only in part.");
        return tr("The reader stopped answering. Check its cable and that it is still mounted; nothing was "
                  "saved.");
    case JobFailure::ShortSaveFile: return save_file_size_line(job_.buffer.size(), size_t(job_.expected));
    }
    return {};
}

bool FamicomThread::prepare_buffer()
{
    switch (job_.operation) {
    case Dump:
        job_.prg_cursor = kImageHeaderSize;
        job_.chr_cursor = kImageHeaderSize + job_.prg_size;
        job_.expected = kImageHeaderSize + job_.prg_size + job_.chr_size;
        job_.buffer.assign(size_t(job_.expected), 0);
        return true;
    case Flash: return prepare_flash();
    case ReadRam:
        job_.expected = job_.ram_size;
        job_.buffer.assign(size_t(job_.expected), 0);
        return true;
    case WriteRam: return load_save_file();
    default: emit log(tr("Unknow operate.")); return false;
    }
}

bool FamicomThread::prepare_flash()
{
    if (!take_flash_image())
        return false;

    // Without the reader's key every programmed byte would come out wrong,
    // so the job ends here, before the erase.
    uint8_t key_block[kKeyBlockSize] = {};
    if (request_payload_key(key_block, kKeyBlockSize) == 0) {
        emit log(tr("The reader did not give its key, nothing was erased or flashed."));
        return false;
    }
    payload_cipher_set_key(key_block);

    job_.prg_size = ines_prg_size(job_.buffer.data());
    job_.chr_size = ines_chr_size(job_.buffer.data());
    job_.prg_cursor = kImageHeaderSize;
    job_.chr_cursor = kImageHeaderSize + job_.prg_size;
    return flash_chips_fit();
}

// A mask ROM, an empty slot or a chip too small for the image is refused
// here, before the erase leaves a cartridge blank for nothing. A blank chip
// answers its ID like any other.
bool FamicomThread::flash_chips_fit()
{
    switch (script_identify_flash(&job_)) {
    case FlashIdRun::NoEntry:
        emit log(tr("The mapper script cannot identify the flash chip, so the cartridge is erased without "
                    "checking its chip."));
        return true;
    case FlashIdRun::Failed:
        emit log(tr("The mapper script stopped before the erase, nothing was erased."));
        return false;
    case FlashIdRun::Ran: break;
    }
    const char *const names[] = {"PRG", "CHR"};
    const int sizes[] = {job_.prg_size, job_.chr_size};
    for (int area = 0; area < 2; ++area) {
        if (sizes[area] == 0)
            continue;
        const QString name = QLatin1String(names[area]);
        const FlashChipId &chip = job_.flash_ids[area];
        if (!chip.reported) {
            emit log(
                tr("The mapper script did not identify the %1 flash chip, nothing was erased.").arg(name));
            return false;
        }
        if (!chip.answered) {
            emit log(
                tr("The %1 chip does not answer as a flash chip: this cartridge is not rewritable (a mask "
                   "ROM), no cartridge is in the slot, or its flash takes commands only at $5555 and $2AAA "
                   "(SST39SF parts), which this board's mapper script does not send. Nothing was erased.")
                    .arg(name));
            return false;
        }
        const QString codes = QStringLiteral("$%1 $%2")
                                  .arg(chip.manufacturer, 2, 16, QLatin1Char('0'))
                                  .arg(chip.device, 2, 16, QLatin1Char('0'))
                                  .toUpper();
        const FlashPart *part = find_flash_part(chip.manufacturer, chip.device);
        if (!part) {
            emit log(tr("%1 flash chip with the codes %2 is not one this program knows, so its size is not "
                        "checked.")
                         .arg(name, codes));
            continue;
        }
        emit log(tr("%1 flash chip: %2 (%3), %4 KB.")
                     .arg(name, QLatin1String(part->name), codes)
                     .arg(part->bytes / 1024));
        if (uint32_t(sizes[area]) > part->bytes) {
            emit log(tr("The image's %1 is %2 KB, larger than the %3 KB of the cartridge's %4, nothing was "
                        "erased. Use a cartridge with a larger chip.")
                         .arg(name)
                         .arg(sizes[area] / 1024)
                         .arg(part->bytes / 1024)
                         .arg(QLatin1String(part->name)));
            return false;
        }
    }
    return true;
}

// Every refusal comes before any flash command: a cut image would leave the
// cartridge erased and only partly programmed.
bool FamicomThread::take_flash_image()
{
    FlashImage image = load_flash_image(job_.file_path);
    switch (image.outcome) {
    case FlashImageLoad::Loaded: break;
    case FlashImageLoad::Unreadable: emit log(tr("Load file failed.")); return false;
    case FlashImageLoad::FileTooLarge:
        emit log(tr("Image file is larger than the largest image the panel allows, nothing was flashed. "
                    "Bytes in file/largest: ") +
                 QString::number(image.file_length) + QLatin1Char('/') +
                 QString::number(largest_flash_image()));
        return false;
    case FlashImageLoad::ExponentSize:
        emit log(
            tr("The image's header gives its PRG or CHR size in the NES 2.0 exponent form, which no "
               "cartridge this program flashes has; nothing was flashed. Use an image whose header gives "
               "the sizes in banks."));
        return false;
    case FlashImageLoad::HeaderTooLarge:
        emit log(
            tr("Image header names more than the panel allows (PRG %1 KB, CHR %2 KB), nothing was flashed.")
                .arg(largest_value(kPrgList) / 1024)
                .arg(largest_value(kChrList) / 1024));
        return false;
    case FlashImageLoad::Short:
        emit log(
            tr("Image file is shorter than its header says, nothing was flashed. Bytes in file/needed: ") +
            fraction(int(image.file_length), int(image.needed)));
        return false;
    }
    job_.buffer = std::move(image.bytes);
    job_.expected = int(job_.buffer.size());
    return true;
}

// A file larger than the RAM is refused: its start would pass for the save.
// A shorter one is loaded whole: a board whose save is smaller than the
// panel's size (a serial EEPROM, a chip's own RAM) says so with
// save_file_size, and until then nothing of the file is written.
bool FamicomThread::load_save_file()
{
    job_.expected = job_.ram_size;
    const qint64 length = job_file_length(job_.file_path);
    if (length > job_.ram_size) {
        emit log(save_file_size_line(size_t(length), size_t(job_.ram_size)));
        return false;
    }
    if (length <= 0) {
        emit log(tr("Load file failed."));
        return false;
    }
    job_.buffer.assign(size_t(length), 0);
    if (!load_job_file(job_.file_path, 0, job_.buffer.data(), uint32_t(length))) {
        emit log(tr("Load file failed."));
        return false;
    }
    return true;
}

// The save is read as Read RAM reads it, twice, so a bad contact does not
// pass for the old save; the file's bytes wait meanwhile.
bool FamicomThread::back_up_save()
{
    std::vector<uint8_t> file = std::move(job_.buffer);
    job_.operation = ReadRam;
    const ReadBack passes[] = {ReadBack::FirstRead, ReadBack::SecondRead};
    std::vector<uint8_t> reads[2];
    bool read = true;
    for (int pass = 0; pass < 2; ++pass) {
        job_.expected = job_.ram_size;
        job_.prg_cursor = 0;
        job_.buffer.assign(size_t(job_.expected), 0);
        read = read && script_read_back(&job_, passes[pass]).completed && job_.prg_cursor == job_.expected;
        reads[pass] = std::move(job_.buffer);
    }
    job_.operation = WriteRam;
    job_.buffer = std::move(file);
    job_.expected = job_.ram_size;
    job_.prg_cursor = 0;
    if (!read || reads[0] != reads[1]) {
        emit log(
            tr("The cartridge's save could not be read the same twice, so no backup was made and nothing "
               "was written. Re-plug the cartridge and try again."));
        return false;
    }
    if (!save_ram_answers(reads[0]))
        return false;
    emit log(tr("The two reads agree."));
    // The read's length is the board's save: the RAM size, or the size its script declares.
    if (job_.buffer.size() != reads[0].size()) {
        emit log(save_file_size_line(job_.buffer.size(), reads[0].size()));
        return false;
    }
    const QString path = keep_save_backup(save_backup_name(job_.title, uint32_t(job_.cart_crc)), reads[0]);
    if (path.isEmpty()) {
        emit log(tr("The cartridge's save could not be kept in %1, so nothing was written. Free some space "
                    "there or make it writable, and try again.")
                     .arg(QDir::toNativeSeparators(save_backup_folder())));
        return false;
    }
    emit log(tr("The cartridge's old save was kept in %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

// A device read that fails leaves its cursor where it was and the script
// goes on, so a cartridge that lost contact shows up only here.
bool FamicomThread::read_filled_its_areas()
{
    if (job_.operation == ReadRam) {
        if (job_.prg_cursor == job_.expected)
            return true;
        emit log(tr("Cartridge read came up short, nothing was saved. Save RAM bytes read: ") +
                 fraction(job_.prg_cursor, job_.expected));
        return false;
    }
    const int prg_read = job_.prg_cursor - kImageHeaderSize;
    const int chr_read = job_.chr_cursor - kImageHeaderSize - job_.prg_size;
    if (prg_read == job_.prg_size && chr_read == job_.chr_size)
        return true;
    emit log(tr("Cartridge read came up short, nothing was saved. PRG bytes read: ") +
             fraction(prg_read, job_.prg_size) + tr(", CHR bytes read: ") +
             fraction(chr_read, job_.chr_size));
    return false;
}

bool FamicomThread::save_image()
{
    // AUTO is the mirroring the script found wired on the board, where it found one.
    const bool found = job_.mirroring == kMirList[0].value && job_.found_mirroring >= 0;
    const int header_mirroring = found ? job_.found_mirroring : job_.mirroring;
    if (found)
        emit log(tr("Mirroring found on the cartridge: %1")
                     .arg(QLatin1String(entry_with_value(kMirList, job_.found_mirroring)->name)));
    const uint8_t *prg = job_.buffer.data() + kImageHeaderSize;
    const uint8_t *chr = prg + job_.prg_size;
    const KnownRelease release = check_.match == DumpMatch::Both ? check_.release : KnownRelease();
    DumpHeaderSources sources;
    sources.release = release;
    // A dump that matches no release still has the board of the release chosen by title.
    if (!release.found() && job_.chosen_release && !job_.chosen_release->checksums.empty()) {
        const auto [prg_crc, chr_crc] = job_.chosen_release->checksums.front();
        sources.release = release_with_checksums(prg_crc, chr_crc);
    }
    sources.mapper = job_.mapper;
    sources.prg_size = job_.prg_size;
    sources.chr_size = job_.chr_size;
    sources.panel_mirroring = job_.mirroring;
    sources.panel_ram_size = job_.ram_size;
    sources.found_mirroring = job_.found_mirroring;
    sources.found = job_.found_board;
    const DumpHeader header = dump_header(sources);
    if (job_.ines_header) {
        write_ines_header(job_.buffer.data(), job_.prg_size, job_.chr_size, job_.mapper, header_mirroring,
                          job_.ram_size);
    } else {
        write_nes2_header(job_.buffer.data(), header.board);
        emit log(header.line);
    }
    DumpFacts facts;
    facts.prg = area_hashes(prg, uint32_t(job_.prg_size));
    facts.chr = area_hashes(chr, uint32_t(job_.chr_size));
    facts.rom = area_hashes(prg, uint32_t(job_.prg_size + job_.chr_size));
    emit log(tr("PRG CRC: 0x") + hex(facts.prg.crc));
    emit log(tr("CHR CRC: 0x") + hex(facts.chr.crc));
    emit log(tr("PRG SHA-1: ") + sha1_text(facts.prg.sha1));
    emit log(tr("CHR SHA-1: ") + sha1_text(facts.chr.sha1));
    emit log(tr("ROM SHA-1 (PRG and CHR, without the header): ") + sha1_text(facts.rom.sha1));
    for (const QString &line : dump_check_report(check_, uint32_t(job_.prg_size), uint32_t(job_.chr_size)))
        emit log(line);
    if (read_larger_than_cartridge(check_, uint32_t(job_.prg_size), uint32_t(job_.chr_size)))
        return false;
    if (!save_buffer())
        return false;
    facts.program =
        QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
    facts.when = QDateTime::currentDateTimeUtc();
    facts.release = release_name(release);
    facts.board = header.board;
    facts.pcb = header.pcb;
    facts.nes2 = !job_.ines_header;
    std::copy(job_.buffer.begin(), job_.buffer.begin() + kImageHeaderSize, facts.header);
    facts.proof = proof_;
    job_.dump_report = dump_report_json(facts);
    // The image is what the cartridge holds; it teaches Info nothing.
    differs_ = differs_from_chosen(facts.prg.crc, facts.chr.crc);
    if (differs_)
        return true;
    const QString learned = learn_from_dump(check_, uint32_t(job_.cart_crc), prg, uint32_t(job_.prg_size),
                                            job_.mapper, header_mirroring);
    if (!learned.isEmpty())
        emit log(learned);
    return true;
}

bool FamicomThread::differs_from_chosen(uint32_t prg_crc, uint32_t chr_crc)
{
    if (!job_.chosen_release)
        return false;
    const ChosenRelease &chosen = *job_.chosen_release;
    const std::pair<uint32_t, uint32_t> dumped{prg_crc, chr_crc};
    if (chosen.checksums.empty() ||
        std::find(chosen.checksums.begin(), chosen.checksums.end(), dumped) != chosen.checksums.end())
        return false;
    emit log(
        tr("The dump differs from the release chosen, %1, whose PRG CRC is 0x%2 and CHR CRC 0x%3. The "
           "image was saved as the cartridge reads; check the title, the sizes and the cartridge's "
           "contacts. Nothing was learned from it.")
            .arg(chosen.name, hex(chosen.checksums.front().first), hex(chosen.checksums.front().second)));
    return true;
}

bool FamicomThread::save_buffer()
{
    job_.report_phase(JobPhase::Saving);
    // A Cancel that came before the file was written keeps the old file.
    if (job_.cancel_flag)
        return false;
    if (save_job_file(job_.file_path, job_.buffer.data(), job_.expected))
        return true;
    emit log(tr("Save file error."));
    return false;
}
