#pragma once

// Jobs run end to end as the front ends run them: through the job
// controller, with the shipped mapper scripts, the real transport and
// command set, and the in-process virtual reader.

#include "job_controller.h"
#include "reader_fixture.h"

#include <QStringList>
#include <utility>
#include <vector>

/// The request the window makes for a cartridge of this layout: the
/// shipped script of its mapper, vertical mirroring, 8 KiB of RAM when the
/// layout has a battery.
JobRequest layout_request(int operation, const TestImageLayout &layout, const QString &file);

/// Runs one prepared job of the controller to its end while collecting its
/// reports. The result (1 or 0), or -1 when it did not end in time.
class JobReports {
public:
    explicit JobReports(JobController &controller);
    int run(const QString &shown_file);

    /// The line the controller starts the job with, and the file's name.
    QString start_line;
    /// The job's own lines after it, as the window shows them.
    QStringList lines;
    /// Every call-stack line, shown or only for the log file.
    QStringList details;
    std::vector<std::pair<int, int>> progress;
    std::vector<JobPhase> phases;
    std::vector<int> results;
    int reports_after_result = 0;

private:
    JobController &controller_;
};

class JobFixture : public ReaderFixture {
protected:
    JobFixture() : reports(controller), lines(reports.lines), progress(reports.progress) {}

    /// request becomes the window's request for the layout (layout_request).
    void prepare(int operation, const TestImageLayout &layout, const QString &file);
    /// Prepares request through the controller and runs it: the job's one
    /// result, or -1 when the controller refused it (its lines in lines).
    int run_job(const Identification *last_info = nullptr);

    /// The job runs source as the script of its mapper, from a folder of the test's own.
    void use_script(const std::string &source);

    /// The log line that starts with prefix, or an empty text.
    QString line_starting(const QString &prefix) const;

    JobController controller;
    JobRequest request;
    /// How the last run_job's preparation ended.
    JobPreparation refusal = JobPreparation::Ready;
    JobReports reports;
    QStringList &lines;
    std::vector<std::pair<int, int>> &progress;
};
