#pragma once

#include "job_fixture.h"

#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

/// Runs one job of a mapper script (a file named after its mapper) through
/// the job controller as the window does, with the panel's sizes and
/// mirroring (3 unless given), on the reader the test installed. Returns whether the job
/// reported success, with its log lines (a refusal's lines when it was refused).
inline bool run_script_job_logged(const QString &script, int mapper, int operation, const QString &file,
                                  int prg_size, int chr_size, int ram_size, QStringList &log,
                                  int mirroring = 3)
{
    JobRequest request;
    request.operation = JobOperation(operation);
    request.file = file;
    request.scripts_dir = QFileInfo(script).absolutePath();
    request.parameters.mapper = mapper;
    request.parameters.prg_size = prg_size;
    request.parameters.chr_size = chr_size;
    request.parameters.ram_size = ram_size;
    request.parameters.mirroring = mirroring;
    EXPECT_EQ(QFileInfo(script).fileName(), QStringLiteral("%1.nut").arg(mapper));

    JobController controller;
    const JobCheck check = controller.prepare(request, nullptr);
    if (!check.ready()) {
        log << check.lines;
        return false;
    }
    JobReports reports(controller);
    const int result = reports.run(file);
    log << reports.lines;
    return result == 1;
}

/// The same job, expected to succeed: otherwise the test fails with the job's log.
inline bool run_script_job(const QString &script, int mapper, int operation, const QString &file,
                           int prg_size, int chr_size, int ram_size)
{
    QStringList log;
    const bool done =
        run_script_job_logged(script, mapper, operation, file, prg_size, chr_size, ram_size, log);
    if (!done)
        ADD_FAILURE() << "the job failed; its log:\n" << log.join('\n').toStdString();
    return done;
}
