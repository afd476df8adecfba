#pragma once

#include "job_record.h"

#include <QStringList>
#include <utility>
#include <vector>

/// A job record for tests of the script host: its reports are kept here.
class CollectingRecord final : public JobRecord {
public:
    /// Asks the job to stop, as the window's Cancel does.
    void canceled() { cancel_flag = 1; }

    void report_log(const QString &text) override { lines << text; }
    void report_progress(int done, int total) override { progress.emplace_back(done, total); }
    void report_phase(JobPhase phase) override { phases.push_back(phase); }
    void report_detail(const QString &text, bool shown) override { (shown ? lines : details) << text; }

    QStringList lines;
    QStringList details;
    std::vector<std::pair<int, int>> progress;
    std::vector<JobPhase> phases;
};
