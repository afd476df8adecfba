#include "script_fixture.h"

#include <QFile>

ScriptFixture::ScriptFixture() = default;

void ScriptFixture::prepare(int operation, int prg_size, int chr_size, int ram_size)
{
    job.operation = operation;
    job.prg_size = prg_size;
    job.chr_size = chr_size;
    job.ram_size = ram_size;
    const bool image = operation == Dump || operation == Flash;
    job.expected = image ? 16 + prg_size + chr_size : ram_size;
    job.prg_cursor = image ? 16 : 0;
    job.chr_cursor = image ? 16 + prg_size : 0;
    job.buffer.assign(size_t(job.expected), 0);
    if (operation == Flash || operation == WriteRam) {
        for (size_t i = 0; i < job.buffer.size(); ++i)
            job.buffer[i] = uint8_t(i);
    }
}

void ScriptFixture::use_script(const std::string &source)
{
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("4.nut");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(source.data(), qint64(source.size()));
    job.script_path = path;
}
