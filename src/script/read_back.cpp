#include "read_back.h"

#include "job_record.h"
#include "script.h"

#include <QCoreApplication>

ReadBackOutcome script_read_back(JobRecord *job, ReadBack purpose)
{
    ReadBackOutcome outcome;
    switch (purpose) {
    case ReadBack::FirstRead: job->report_phase(JobPhase::Reading); break;
    case ReadBack::SecondRead: job->report_phase(JobPhase::ReadingAgain); break;
    case ReadBack::Verify: job->report_phase(JobPhase::Verifying); break;
    }
    ScriptVm vm = script_open_vm(job);
    if (!vm)
        return outcome;
    script_register_natives(vm.get(),
                            job->operation == WriteRam || job->operation == ReadRam ? ReadRam : Dump);
    if (!script_load(vm.get(), job))
        return outcome;
    for (const ReadBackStep &step : read_back_steps(*job, purpose)) {
        // A Dump or a Read RAM read the areas once already, so its script has the entries.
        if (!script_has_function(vm.get(), step.function)) {
            if (purpose != ReadBack::Verify)
                return outcome;
            job->report_log(
                QCoreApplication::translate("QObject", "%1 could not be verified: the script has no %2.")
                    .arg(QLatin1String(job_area_name(step.area)), QLatin1String(step.function)));
            continue;
        }
        job->report_log(QCoreApplication::translate("QObject", step.opening));
        if (SQ_FAILED(script_call(vm.get(), step.function, job, {step.first, step.second})))
            return outcome;
        outcome.read.push_back(step.area);
    }
    outcome.completed = true;
    return outcome;
}
