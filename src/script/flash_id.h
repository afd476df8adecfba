#pragma once

class JobRecord;

/// How the flash_id entry of a Flash job's script ran.
enum class FlashIdRun {
    NoEntry, ///< the script has no flash_id: the chips cannot be identified
    Failed,  ///< the script did not load, or flash_id raised (its lines are in the log)
    Ran      ///< flash_id returned; job->flash_ids holds what it reported
};

/// Runs the script's flash_id(d, PRG size, CHR size) in a machine of its
/// own with the natives of a Flash, before anything is erased. Clears the
/// job's flash_ids first. Worker thread.
FlashIdRun script_identify_flash(JobRecord *job);
