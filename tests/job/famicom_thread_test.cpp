#include "famicom_thread.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

TEST(FamicomThread, OwnsItsRecordAndTurnsItsReportsIntoSignals)
{
    FamicomThread job;
    QStringList lines;
    std::vector<JobPhase> phases;
    QObject::connect(&job, &FamicomThread::log, [&lines](const QString &line) { lines << line; });
    QObject::connect(&job, &FamicomThread::phase, [&phases](JobPhase phase) { phases.push_back(phase); });

    JobRecord &record = job.record();
    EXPECT_TRUE(record.file_path.isEmpty());
    EXPECT_TRUE(record.script_path.isEmpty());
    EXPECT_EQ(record.cancel_flag, 0);
    std::thread window([&job] { job.canceled(); });
    window.join();
    EXPECT_EQ(record.cancel_flag, 1);

    record.log_utf8("bank \xe3\x82\xab");
    record.log_utf8(nullptr);
    record.report_phase(JobPhase::Erasing);
    EXPECT_EQ(lines, (QStringList{QString::fromUtf8("bank \xe3\x82\xab"), QString()}));
    EXPECT_EQ(phases, std::vector<JobPhase>{JobPhase::Erasing});
}
