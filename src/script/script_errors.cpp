#include "script_errors.h"

#include "job_record.h"

#include <QCoreApplication>
#include <sqstdaux.h>

namespace {

JobRecord *job_of(HSQUIRRELVM v)
{
    return static_cast<JobRecord *>(sq_getsharedforeignptr(v));
}

/// The call stack and locals as the machine prints them, into the log or
/// into the detail only.
void print_report(HSQUIRRELVM v, JobRecord &job, bool into_log)
{
    job.report_shown = into_log;
    sqstd_printcallstack(v);
    job.report_shown.reset();
}

SQInteger runtime_error(HSQUIRRELVM v)
{
    JobRecord *job = job_of(v);
    // A cancel stops the script by an error; the job says what it left.
    if (!job || job->cancel_flag)
        return 0;
    const SQChar *text = nullptr;
    const bool is_text = sq_gettop(v) >= 2 && SQ_SUCCEEDED(sq_getstring(v, 2, &text));
    const QString message = is_text ? QString::fromUtf8(text) : QStringLiteral("?");
    if (job->failure != JobFailure::None) {
        job->report_detail(
            QCoreApplication::translate("QObject", "The mapper script stopped: %1").arg(message), false);
        print_report(v, *job, false);
    } else if (is_text && sq_lasterrorthrown(v)) {
        // The script's own words for its user, such as a size its board cannot have.
        job->report_log(QCoreApplication::translate("QObject", "The mapper script stopped: %1").arg(message));
        print_report(v, *job, false);
    } else {
        job->report_log(QCoreApplication::translate("QObject", "The mapper script has an error (%1); what "
                                                               "follows is for its author.")
                            .arg(message));
        print_report(v, *job, true);
    }
    return 0;
}

void compile_error(HSQUIRRELVM v, const SQChar *description, const SQChar *source, SQInteger line,
                   SQInteger column)
{
    JobRecord *job = job_of(v);
    if (!job)
        return;
    job->report_log(QCoreApplication::translate("QObject",
                                                "The mapper script %1 cannot be compiled: %2 (line "
                                                "%3, column %4).")
                        .arg(QString::fromUtf8(source), QString::fromUtf8(description))
                        .arg(line)
                        .arg(column));
}

} // namespace

void script_set_error_handlers(HSQUIRRELVM v)
{
    sq_newclosure(v, runtime_error, 0);
    sq_seterrorhandler(v);
    sq_setcompilererrorhandler(v, compile_error);
}
