#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

/// A file name as the device link's file functions take it: UTF-8 on
/// Windows, since its 8-bit code page cannot name every file; the system's
/// encoding elsewhere.
QByteArray transport_path(const QString &path);

/// Byte length of the regular file at path; -1 when there is none.
qint64 job_file_length(const QString &path);

/// Reads len bytes at offset of the file at path into dst. False when the
/// file is unreadable or ends before them.
bool load_job_file(const QString &path, uint32_t offset, uint8_t *dst, uint32_t len);

/// Replaces the file at path with len bytes. They go to a temporary file in
/// the same folder that takes the file's place only once it is complete, so
/// on failure a file that was there before is left as it was.
bool save_job_file(const QString &path, const uint8_t *src, qint64 len);
