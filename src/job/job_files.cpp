#include "job_files.h"

#include "transport.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QByteArray transport_path(const QString &path)
{
#ifdef Q_OS_WIN
    return path.toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

qint64 job_file_length(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

bool load_job_file(const QString &path, uint32_t offset, uint8_t *dst, uint32_t len)
{
    return file_read_at(transport_path(path).constData(), dst, len, offset) == len;
}

bool save_job_file(const QString &path, const uint8_t *src, qint64 len)
{
    QSaveFile file(path);
    // Unbuffered: QSaveFile's commit() does not notice a buffered write
    // that fails when it is flushed (a full disk), and would put a cut file
    // in the old one's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(reinterpret_cast<const char *>(src), len) != len)
        return false; // the temporary file is removed with `file`
    return file.commit();
}
