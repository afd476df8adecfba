#pragma once

#include "image_header.h"
#include "job_preparation.h"

#include <QString>
#include <QStringList>

// The lines both front ends show around a job, as the main tab words them
// and translated in its context.

/// The lines of a preparation that refused the job: the missing script
/// and its path, the device's failure, the reason; none for Ready and NoFile.
QStringList preparation_report(JobPreparation outcome, const JobRequest &request);

/// The line that starts a job, before the file's name.
QString job_start_line(JobOperation operation);

/// The line for an image whose header cannot be flashed; empty for an iNES header.
QString image_header_report(ImageHeaderCheck check);

/// ">Success!" for a job that succeeded, ">Operation failure." for one that
/// failed or was cancelled, a line of its own for a dump that differs from
/// the release chosen (JobResult); empty for any other value.
QString job_result_line(int result);
