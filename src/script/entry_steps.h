#pragma once

#include "job_record.h"

#include <cstdint>
#include <vector>

/// Which erased chip a step waits for once its entry function returned.
enum class EraseWait { None, Prg, Chr };

/// One entry function call of an operation, with the lines logged before
/// and after it (untranslated, in the "QObject" context).
struct EntryStep {
    const char *function;
    int32_t first;
    int32_t second;
    const char *opening;
    const char *closing;
    JobPhase phase;
    EraseWait wait = EraseWait::None;
};

/// The entry calls of the job's operation, in order, with their arguments.
std::vector<EntryStep> entry_steps(const JobRecord &job);

/// Why a job reads the cartridge once more after its own entry calls.
enum class ReadBack {
    FirstRead,  ///< Write RAM reads the save it replaces, as Read RAM's own pass does
    SecondRead, ///< a Dump or a Read RAM compares what it read with a second read
    Verify      ///< Flash and Write RAM compare what they wrote with what the cartridge holds
};

/// The areas of a job's buffer that a read-back fills.
enum class JobArea { Prg, Chr, Save };

/// One dump entry call of a read-back, with the line logged before it
/// (untranslated, in the "QObject" context).
struct ReadBackStep {
    JobArea area;
    const char *function;
    int32_t first;
    int32_t second;
    const char *opening;
};

/// The dump entries that read the job's areas back, with the arguments a
/// Dump or Read RAM job of the same cartridge would pass: cpu_dump and
/// ppu_dump for Dump and Flash, ram_dump for Read RAM and Write RAM.
std::vector<ReadBackStep> read_back_steps(const JobRecord &job, ReadBack purpose);

/// The name of an area in log lines: PRG, CHR or SRAM.
const char *job_area_name(JobArea area);
