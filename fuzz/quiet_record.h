#pragma once

#include "job_record.h"

/// A job record whose reports go nowhere: a fuzz run only looks for faults.
class QuietRecord final : public JobRecord {
public:
    void report_log(const QString &) override {}
    void report_progress(int, int) override {}
    void report_phase(JobPhase) override {}
    void report_detail(const QString &, bool) override {}
};
