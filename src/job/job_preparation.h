#pragma once

#include "job_parameters.h"
#include "job_record.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class JobRecord;

/// What a front end asks of a job before it starts.
struct JobRequest {
    std::optional<QString> file; ///< the image or save file; none when the user chose none
    JobParameters parameters;
    bool adapter_mode = false;
    bool single_read = false; ///< Dump: no second read to compare with
    bool ines_header = false; ///< Dump: an iNES 1.0 header, not NES 2.0
    /// The title of the release identified or chosen, empty for none; a
    /// Write RAM's backup is named by it.
    QString title;
    /// Dump: the release chosen by title, which the dump must be.
    std::optional<ChosenRelease> chosen_release;
    /// Flash: the longest wait for an erase; shorter only in tests.
    int erase_wait_limit_ms = kEraseWaitLimitMs;
    QString scripts_dir; ///< empty: the mapper directory beside the program
    /// The job it prepares; with it, the sizes it moves must be ones the
    /// script's header lists.
    std::optional<JobOperation> operation;
};

/// How preparing a job ended. Blank: a Dump, Read RAM or Write RAM of a slot
/// that reads blank (no cartridge). Unstable: the last identification read the
/// cartridge twice with two answers. NoRamSize: a save job without a RAM size.
enum class JobPreparation {
    Ready,
    NoScript,
    NoFile,
    SizeNotListed,
    NoDevice,
    InitFailed,
    Blank,
    Unstable,
    NoRamSize
};

/// A size of the request that the script's header does not list.
struct UnlistedSize {
    const char *area; ///< "PRG", "CHR" or "RAM"
    uint32_t asked;   ///< bytes, 0 for none
    std::vector<uint32_t> listed;
};

/// The first size the request's job would move that its script's header
/// does not list; none when all are listed, when the request names no job
/// or a flash (whose sizes come from the image), or when the header or its
/// line for the area is missing.
std::optional<UnlistedSize> unlisted_size(const JobRequest &request);

/// Makes every later search for the reader (a job's preparation and device
/// check, an identification) look only at the reader at location: a mount
/// point on Linux, a drive ("E:") on Windows; an empty location lifts the
/// choice. A reader found before is forgotten. False, changing nothing, when
/// no volume is there.
bool use_reader_at(const QString &location);

/// The mapper script that a job of the request runs.
QString job_script_path(const JobRequest &request);

/// The preparation both front ends run before a job, in this order: the
/// request's mapper script must exist, a file must have been chosen, and
/// the sizes must be listed by the script (unlisted_size); then the record
/// takes the request, and the device is found and
/// initialised with the adapter mode unless that happened earlier in the run
/// (the access table's read slot is filled and the reader found then is still
/// pinned, see device_pinned); last the crc32 of the CPU
/// $E000-$FFFF window becomes cart_crc. The caller's thread, while no job runs.
JobPreparation prepare_job_record(JobRecord &job, const JobRequest &request);
