#pragma once

#include "job_record.h"

#include <QEventLoop>
#include <QObject>
#include <QString>

class CliConsole;
class JobController;
class InterruptSource;
class StagedOutput;

/// Runs one prepared job through the controller and reports it as the
/// window does: the start line, the job's lines, then ">Success!" or
/// ">Operation failure.".
///
/// Ctrl-C during a flash erase asks the job to cancel, as the Cancel
/// button does; the erase wait then ends the job as failed. Ctrl-C at any
/// other moment, or a second one, ends the program at once: the staged
/// output is discarded first, so the destination keeps what it held.
class JobSession : public QObject {
    Q_OBJECT
public:
    /// staged is the output the job writes, committed on success; null for
    /// jobs that write no file. interrupts may be null. details prints the
    /// lines behind a failure (a script's call stack) among the log's.
    JobSession(JobController &controller, CliConsole &console, InterruptSource *interrupts,
               StagedOutput *staged, bool details);

    /// A dump also writes its JSON record there, committed after the image;
    /// the job fails when the record cannot be written. Before run().
    void set_report(StagedOutput *report) { report_ = report; }

    /// Starts the prepared job, waits for its end and returns the exit
    /// status; shown_file is the file as the user named it. GUI-less main
    /// thread, with its event loop idle.
    int run(const QString &shown_file);

private:
    void on_log(const QString &text);
    void on_progress(int done, int total);
    void on_phase(JobPhase phase);
    void on_detail(const QString &text, bool shown);
    void on_result(int err);
    void on_interrupt();
    void end_now();
    /// The job's record into the report's staged file; false with a reason.
    bool write_report(QString &reason);

    JobController &controller_;
    CliConsole &console_;
    InterruptSource *interrupts_;
    StagedOutput *staged_;
    StagedOutput *report_ = nullptr;
    bool details_;
    QEventLoop loop_;
    int status_ = 0;
    bool in_erase_ = false;
    bool cancel_requested_ = false;
    bool ended_ = false;
};
