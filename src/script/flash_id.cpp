#include "flash_id.h"

#include "job_record.h"
#include "script.h"

FlashIdRun script_identify_flash(JobRecord *job)
{
    job->flash_ids[0] = FlashChipId();
    job->flash_ids[1] = FlashChipId();
    ScriptVm vm = script_open_vm(job);
    if (!vm)
        return FlashIdRun::Failed;
    script_register_natives(vm.get(), Flash);
    if (!script_load(vm.get(), job))
        return FlashIdRun::Failed;
    if (!script_has_function(vm.get(), "flash_id"))
        return FlashIdRun::NoEntry;
    if (SQ_FAILED(script_call(vm.get(), "flash_id", job, {job->prg_size, job->chr_size})))
        return FlashIdRun::Failed;
    return FlashIdRun::Ran;
}
