#pragma once

#include "famicom_thread.h"
#include "job_log_file.h"
#include "job_preparation.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <memory>

struct Identification;

/// A refusal, or Ready, with the lines both front ends show for it.
struct JobCheck {
    JobPreparation outcome = JobPreparation::Ready;
    QStringList lines;
    bool ready() const { return outcome == JobPreparation::Ready; }
};

/// The one way a front end runs a cartridge job: prepare() decides whether
/// the job may start and fills the worker's record, start() runs it, and the
/// signals report it; the whole log of the last job is kept in its file
/// (last_job_log_path). Every refusal and the job's start line are decided
/// here, once for both front ends. Lives on the thread that calls it (the
/// window's, or the command line's main thread), which runs an event loop
/// while a job runs.
class JobController : public QObject {
    Q_OBJECT
public:
    explicit JobController(QObject *parent = nullptr);
    /// Asks a running job to stop and waits for it.
    ~JobController() override;

    /// The refusals that need neither a file nor the reader, so a front end
    /// can give them before it asks for a file: an unstable or blank last
    /// identification, a save job without a RAM size. last_info is the
    /// identification the user last saw, or null.
    JobCheck check(const JobRequest &request, const Identification *last_info) const;

    /// check(), then the preparation both front ends share (script, file,
    /// listed sizes, the reader found and initialised, a blank slot); on
    /// Ready the worker's record holds the job. Not while a job runs.
    JobCheck prepare(const JobRequest &request, const Identification *last_info);

    /// Runs the prepared job on the worker thread. Logs the job's start line
    /// first, naming shown_file (the file as the user gave it).
    void start(const QString &shown_file);

    /// Asks the running job to stop before its next device operation. A job
    /// that has not ended kAbandonAfterMs later (a reader hung in the kernel)
    /// is abandoned: its thread is left to end on its own, saving nothing and
    /// reporting nothing, and the job ends here as cancelled.
    void cancel();
    bool running() const;
    /// Waits for the worker's thread to end.
    void wait();

    /// The record of the prepared or last job.
    const JobRecord &record() const { return worker_->record(); }

    static constexpr int kAbandonAfterMs = 5000;

signals:
    void log(const QString &text);
    void progress(int done, int total);
    void phase(JobPhase phase);
    /// A line of a script error's call stack: shown with the log when
    /// shown (a script's programming error), else only in the log file and
    /// with the command line's -v.
    void detail(const QString &text, bool shown);
    /// The job ended with its JobResult. The last report of a job.
    void finished(int result);

private:
    void connect_worker();
    void abandon();

    std::unique_ptr<FamicomThread> worker_;
    JobOperation operation_ = Dump;
    QTimer abandon_timer_;
    /// Every line of the running or last job, details included.
    JobLogFile log_file_;
};
