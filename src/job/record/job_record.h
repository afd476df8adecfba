#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

/// How long a flash job waits for a chip erase before it takes the
/// cartridge for one without flash. The 5 V parallel NOR flash of rewritable
/// cartridges erases a whole chip in 70 ms typical, 100 ms at most
/// (SST39SF010A/020A/040 datasheet), or in 8 s typical, 64 s at most
/// (Am29F040B datasheet, 4 Mbit); a 16 Mbit part of that kind, erasing its
/// 32 sectors at the same worst-case rate, still ends within 256 s.
constexpr int kEraseWaitLimitMs = 300 * 1000;

/// What a job does; the codes travel as an int in JobRecord::operation.
enum JobOperation : int { Dump = 0, Flash = 1, ReadRam = 2, WriteRam = 3 };

/// How a job ended: the worker's error() and the controller's finished().
/// JobDiffers: a Dump saved its image, which is not the release chosen.
enum JobResult : int { JobFailed = 0, JobSucceeded = 1, JobCancelled = 2, JobDiffers = 3 };

/// Why a job's script stopped, where a native knows better than its error text.
enum class JobFailure {
    None,
    ReaderStopped, ///< the reader failed a read or did not take a write
    ShortSaveFile  ///< Write RAM: the save file holds fewer bytes than the save
};

/// The release a user chose for a Dump by its title: its name, and the PRG
/// and CHR CRC-32s of every release the choice stands for (revisions that
/// take the same parameters).
struct ChosenRelease {
    QString name;
    std::vector<std::pair<uint32_t, uint32_t>> checksums;
};

/// What a running job is doing, as the front ends show it.
enum class JobPhase {
    Preparing,    ///< opening the reader and loading the file
    Reading,      ///< the dump or save entries read the cartridge
    ReadingAgain, ///< the second read that checks the first
    Erasing,      ///< a flash erase and its wait; a cancel ends the wait
    Programming,  ///< the flash or save entries write the cartridge
    Verifying,    ///< what was written is read back
    Saving        ///< the file is written
};

/// What a script's flash_id entry found of one flash chip (flash_id_found).
struct FlashChipId {
    bool reported = false;
    /// False for a chip that read the same in ID mode as before it.
    bool answered = false;
    uint8_t manufacturer = 0;
    uint8_t device = 0;
};

/// What a Dump's script told apart on the cartridge that its parameters do
/// not say (board_found); -1 for what it did not tell. RAM sizes are bytes;
/// battery RAM and EEPROM are NVRAM, as NES 2.0 counts them.
struct FoundBoard {
    int submapper = -1;
    int prg_ram = -1;
    int prg_nvram = -1;
};

/// One cartridge job: what the front end asked for, the buffer and cursors
/// the script host moves, and the two reports it sends while it runs. The
/// host reaches the job through the one pointer its machine holds, so the
/// reports travel with the record; the worker that owns it turns them into
/// its signals.
class JobRecord {
public:
    /// 1 once a cancel was asked for; cleared when a job starts. Read by the
    /// running job while another thread may set it.
    std::atomic<int> cancel_flag{0};
    QString file_path;
    QString script_path;
    int operation = Dump;
    int mapper = 0;
    int prg_size = 0;
    int chr_size = 0;
    int ram_size = 0;
    int mirroring = 0;
    bool adapter_mode = false;
    /// Dump: read each area once, without the second read that checks the contact.
    bool single_read = false;
    /// Dump: an iNES 1.0 header for old tools, not NES 2.0.
    bool ines_header = false;
    /// Flash: the longest wait for an erase, kEraseWaitLimitMs but in tests.
    int erase_wait_limit_ms = kEraseWaitLimitMs;
    int expected = 0;
    int prg_cursor = 0;
    int chr_cursor = 0;
    int cart_crc = 0;
    /// Write RAM: the title of the release identified or chosen, which names the backup.
    QString title;
    /// Dump: the release chosen by title; a dump that is none of it ends JobDiffers.
    std::optional<ChosenRelease> chosen_release;
    std::vector<uint8_t> buffer;

    /// Set by a native before it raises for a cause the user can act on;
    /// cleared when a job starts.
    JobFailure failure = JobFailure::None;
    /// While the script machine prints an error's call stack: whether the
    /// log shows it with the job's lines (a script's programming error) or
    /// only the log file and -v do. Empty while it prints anything else.
    std::optional<bool> report_shown;

    /// Dump: the mirroring code the script found wired on the cartridge
    /// (mirroring_found), -1 until it reports one; cleared when a job starts.
    int found_mirroring = -1;
    /// Dump: what the script told apart on the cartridge; cleared when a job starts.
    FoundBoard found_board;
    /// Dump: the JSON record of the dump once its image is saved, which
    /// the command line's --report writes; cleared when a job starts.
    QByteArray dump_report;
    /// Flash: what flash_id found of the PRG [0] and CHR [1] chips.
    FlashChipId flash_ids[2];
    /// Write RAM: true while the loaded file holds fewer bytes than the save
    /// (expected); the save must then not be written.
    bool save_file_is_short() const;

    /// One log line of the running job.
    virtual void report_log(const QString &text) = 0;
    /// Bytes moved so far of the job's expected total.
    virtual void report_progress(int done, int total) = 0;
    /// The job enters another phase.
    virtual void report_phase(JobPhase phase) = 0;
    /// A line of a script error's call stack: shown with the log (a script's
    /// programming error), or only in the job's log file and with -v.
    virtual void report_detail(const QString &text, bool shown) = 0;

    /// report_log with a narrow text decoded as UTF-8; null gives an empty line.
    void log_utf8(const char *text);

protected:
    JobRecord() = default;
    ~JobRecord() = default;
    JobRecord(const JobRecord &) = delete;
    JobRecord &operator=(const JobRecord &) = delete;
};
