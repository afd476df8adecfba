#pragma once

#include "collecting_record.h"
#include "qstring_print.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

/// A job with its log lines and progress reports collected.
class ScriptFixture : public ::testing::Test {
protected:
    ScriptFixture();

    /// Sets the sizes and lays the buffer and cursors out as a job run does;
    /// the buffer of a Flash or WriteRam job holds 0, 1, 2, ... as its file would.
    void prepare(int operation, int prg_size, int chr_size, int ram_size = 0);
    /// Writes the script to a file of the test's own and makes it the job's script.
    void use_script(const std::string &source);

    CollectingRecord job;
    QTemporaryDir dir;
    QStringList &lines = job.lines;
    std::vector<std::pair<int, int>> &progress = job.progress;
};
