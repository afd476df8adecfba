#include "job_controller.h"

#include "identification.h"
#include "job_report.h"

#include <QCoreApplication>

namespace {

struct ControllerTexts {
    Q_DECLARE_TR_FUNCTIONS(JobController)
};

} // namespace

JobController::JobController(QObject *parent) : QObject(parent), worker_(std::make_unique<FamicomThread>())
{
    connect_worker();
    abandon_timer_.setSingleShot(true);
    abandon_timer_.setInterval(kAbandonAfterMs);
    connect(&abandon_timer_, &QTimer::timeout, this, &JobController::abandon);
    connect(this, &JobController::finished, &abandon_timer_, &QTimer::stop);
    connect(this, &JobController::log, this, [this](const QString &line) { log_file_.add(line); });
    connect(this, &JobController::detail, this, [this](const QString &line, bool) { log_file_.add(line); });
    connect(this, &JobController::finished, this, [this](int result) {
        log_file_.add(job_result_line(result));
        log_file_.end();
    });
}

// Destroying a running QThread aborts the program, so a job still running is
// asked to stop (which ends an erase wait) and waited for.
JobController::~JobController()
{
    worker_->canceled();
    worker_->wait();
}

void JobController::connect_worker()
{
    connect(worker_.get(), &FamicomThread::log, this, &JobController::log);
    connect(worker_.get(), &FamicomThread::set_progress, this, &JobController::progress);
    connect(worker_.get(), &FamicomThread::phase, this, &JobController::phase);
    connect(worker_.get(), &FamicomThread::detail, this, &JobController::detail);
    connect(worker_.get(), &FamicomThread::error, this, &JobController::finished);
}

// The worker is stuck in a device call that does not return. It keeps its
// record and cancel flag, so when the call returns it stops at its next
// device operation and saves nothing; its reports go nowhere, and it deletes
// itself once its thread ends. A new worker takes the next job.
void JobController::abandon()
{
    if (!worker_->isRunning())
        return;
    FamicomThread *stuck = worker_.release();
    disconnect(stuck, nullptr, this, nullptr);
    connect(stuck, &QThread::finished, stuck, &QObject::deleteLater);
    worker_ = std::make_unique<FamicomThread>();
    connect_worker();
    emit log(ControllerTexts::tr("The reader has not answered for %1 s since Cancel: the job was abandoned "
                                 "and no file was written. Unplug the reader and plug it in again.")
                 .arg(kAbandonAfterMs / 1000));
    emit progress(1, 1);
    emit finished(JobCancelled);
}

JobCheck JobController::check(const JobRequest &request, const Identification *last_info) const
{
    const JobOperation operation = request.operation.value_or(Dump);
    // A flash cartridge may be blank; every other job needs a cartridge.
    const bool needs_cartridge = operation != Flash;
    JobCheck result;
    if (last_info && operation != Flash && last_info->outcome == IdentifyOutcome::Unstable)
        result.outcome = JobPreparation::Unstable;
    // The identification already said the slot reads blank.
    else if (last_info && needs_cartridge && last_info->outcome == IdentifyOutcome::Blank)
        result.outcome = JobPreparation::Blank;
    else if ((operation == ReadRam || operation == WriteRam) && request.parameters.ram_size == 0)
        result.outcome = JobPreparation::NoRamSize;
    else
        return result;
    if (result.outcome != JobPreparation::Blank)
        result.lines = preparation_report(result.outcome, request);
    return result;
}

JobCheck JobController::prepare(const JobRequest &request, const Identification *last_info)
{
    JobCheck result = check(request, last_info);
    if (!result.ready())
        return result;
    result.outcome = prepare_job_record(worker_->record(), request);
    result.lines = preparation_report(result.outcome, request);
    if (result.ready())
        operation_ = request.operation.value_or(Dump);
    return result;
}

void JobController::start(const QString &shown_file)
{
    worker_->record().operation = operation_;
    // The last job sends its result just before its thread ends; a start in
    // that gap would be ignored by QThread, so let it end first.
    worker_->wait();
    log_file_.begin();
    emit log(job_start_line(operation_) + "\n" + shown_file);
    worker_->start(QThread::NormalPriority);
}

void JobController::cancel()
{
    worker_->canceled();
    if (worker_->isRunning() && !abandon_timer_.isActive())
        abandon_timer_.start();
}

bool JobController::running() const
{
    return worker_->isRunning();
}

void JobController::wait()
{
    worker_->wait();
}
