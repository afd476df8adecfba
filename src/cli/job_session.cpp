#include "job_session.h"

#include "cli_console.h"
#include "cli_text.h"
#include "exit_status.h"
#include "interrupts.h"
#include "job_controller.h"
#include "job_report.h"
#include "staged_output.h"

#include <QFile>

JobSession::JobSession(JobController &controller, CliConsole &console, InterruptSource *interrupts,
                       StagedOutput *staged, bool details)
    : controller_(controller), console_(console), interrupts_(interrupts), staged_(staged), details_(details)
{
}

int JobSession::run(const QString &shown_file)
{
    connect(&controller_, &JobController::log, this, &JobSession::on_log);
    connect(&controller_, &JobController::progress, this, &JobSession::on_progress);
    connect(&controller_, &JobController::phase, this, &JobSession::on_phase);
    connect(&controller_, &JobController::detail, this, &JobSession::on_detail);
    connect(&controller_, &JobController::finished, this, &JobSession::on_result);
    if (interrupts_) {
        connect(interrupts_, &InterruptSource::interrupted, this, &JobSession::on_interrupt);
        connect(interrupts_, &InterruptSource::end_requested, this, [this] {
            if (!ended_)
                end_now();
        });
    }

    console_.begin_progress();
    controller_.start(shown_file);
    loop_.exec();
    controller_.wait();
    disconnect(&controller_, nullptr, this, nullptr);
    if (interrupts_)
        disconnect(interrupts_, nullptr, this, nullptr);
    return status_;
}

void JobSession::on_log(const QString &text)
{
    if (!ended_)
        console_.log(text);
}

void JobSession::on_detail(const QString &text, bool shown)
{
    if (!ended_ && (shown || details_))
        console_.log_detail(text);
}

void JobSession::on_phase(JobPhase phase)
{
    // A cancel during an erase ends its wait, and with it the job.
    in_erase_ = phase == JobPhase::Erasing;
}

void JobSession::on_progress(int done, int total)
{
    // Every job ends with (1, 1), which fills the window's bar; it counts no bytes.
    if (!ended_ && !(done == 1 && total == 1))
        console_.progress(done, total);
}

void JobSession::on_result(int err)
{
    console_.end_progress();
    loop_.quit();
    if (ended_)
        return;
    QString reason;
    // A dump that is not the release chosen is still what the cartridge
    // holds: its image and report are kept as a good dump's are.
    const auto saved = [&err] { return err == JobSucceeded || err == JobDiffers; };
    // The report is written first: a job whose record cannot be kept
    // leaves the image's destination as it was.
    if (saved() && report_ && !write_report(reason)) {
        console_.message(Cli::tr("The report could not be written: %1").arg(reason));
        err = JobFailed;
    }
    if (saved() && staged_ && !staged_->commit(reason)) {
        console_.message(Cli::tr("The file could not be put in place: %1").arg(reason));
        err = JobFailed;
    }
    if (saved() && report_ && !report_->commit(reason)) {
        console_.message(Cli::tr("The report could not be put in place: %1").arg(reason));
        err = JobFailed;
    }
    const QString result = job_result_line(err);
    if (!result.isEmpty())
        console_.log_result(result);
    switch (err) {
    case JobSucceeded: status_ = kExitSuccess; break;
    case JobDiffers: status_ = kExitDiffers; break;
    case JobCancelled: status_ = kExitInterrupted; break;
    default: status_ = kExitFailed; break;
    }
}

void JobSession::on_interrupt()
{
    if (ended_)
        return;
    if (in_erase_ && !cancel_requested_) {
        cancel_requested_ = true;
        controller_.cancel();
        console_.message(
            Cli::tr("Cancelling the job at its erase wait; press Ctrl-C again to stop at once."));
        return;
    }
    end_now();
}

void JobSession::end_now()
{
    ended_ = true;
    status_ = kExitInterrupted;
    controller_.cancel();
    console_.end_progress();
    if (report_)
        report_->discard();
    if (staged_) {
        staged_->discard();
        console_.message(Cli::tr("Interrupted: the job did not finish and no file was written."));
    } else {
        console_.message(
            Cli::tr("Interrupted: the job did not finish; the cartridge may be written only in part."));
    }
    if (interrupts_)
        interrupts_->end_program();
    // Still here: the job is waited for and its remaining reports dropped.
}

bool JobSession::write_report(QString &reason)
{
    const QByteArray &record = controller_.record().dump_report;
    QFile file(report_->path());
    if (record.isEmpty()) {
        reason = Cli::tr("the job gave no record");
        return false;
    }
    if (!file.open(QIODevice::WriteOnly) || file.write(record) != record.size() || !file.flush()) {
        reason = file.errorString();
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    return true;
}
