#include "job_preparation.h"

#include "command_set.h"
#include "crc32.h"
#include "identification.h"
#include "job_files.h"
#include "job_record.h"
#include "script_header_lines.h"
#include "transport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>

bool use_reader_at(const QString &location)
{
    return choose_reader(transport_path(location).toStdString());
}

QString job_script_path(const JobRequest &request)
{
    const QString name = QString::number(request.parameters.mapper);
    if (!request.scripts_dir.isEmpty())
        return QDir(request.scripts_dir).filePath(name + ".nut");
    return QCoreApplication::applicationDirPath() + QStringLiteral("/mapper/") + name +
           QStringLiteral(".nut");
}

std::optional<UnlistedSize> unlisted_size(const JobRequest &request)
{
    if (!request.operation || *request.operation == Flash)
        return std::nullopt;
    QFile script(job_script_path(request));
    if (!script.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<ScriptHeaderLines> header =
        parse_script_header_lines(script.read(kScriptHeaderBytes).toStdString());
    if (!header)
        return std::nullopt;
    const JobParameters &p = request.parameters;
    const struct {
        const char *area;
        int asked;
        const std::optional<std::vector<uint32_t>> &listed;
    } checks[] = {{"PRG", p.prg_size, header->prg_sizes},
                  {"CHR", p.chr_size, header->chr_sizes},
                  {"RAM", p.ram_size, header->save_sizes}};
    const bool dump = *request.operation == Dump;
    for (const auto &check : checks) {
        const bool moved = dump ? check.area[0] != 'R' : check.area[0] == 'R';
        if (!moved || !check.listed)
            continue;
        const std::vector<uint32_t> &listed = *check.listed;
        if (std::find(listed.begin(), listed.end(), uint32_t(check.asked)) == listed.end())
            return UnlistedSize{check.area, uint32_t(check.asked), listed};
    }
    return std::nullopt;
}

JobPreparation prepare_job_record(JobRecord &job, const JobRequest &request)
{
    const QString script_path = job_script_path(request);
    if (!QFile::exists(script_path))
        return JobPreparation::NoScript;
    if (!request.file)
        return JobPreparation::NoFile;
    if (unlisted_size(request))
        return JobPreparation::SizeNotListed;

    job.script_path = script_path;
    job.file_path = *request.file;
    job.mapper = request.parameters.mapper;
    job.prg_size = request.parameters.prg_size;
    job.chr_size = request.parameters.chr_size;
    job.mirroring = request.parameters.mirroring;
    job.adapter_mode = request.adapter_mode;
    job.single_read = request.single_read;
    job.ines_header = request.ines_header;
    job.chosen_release = request.operation == Dump ? request.chosen_release : std::nullopt;
    job.title = request.title;
    job.erase_wait_limit_ms = request.erase_wait_limit_ms;
    job.ram_size = request.parameters.ram_size;

    // A filled read slot and a pinned reader mean the device was found and
    // initialised earlier in this run; a reader found gone since is searched anew.
    if (access_table.dev_cpu_read == nullptr || !device_pinned()) {
        if (!find_device())
            return JobPreparation::NoDevice;
        if (init_device(job.adapter_mode ? 1 : 0) == 0)
            return JobPreparation::InitFailed;
    }

    // The count read is not examined: a short read leaves zeros in the window.
    std::array<uint8_t, 0x2000> window{};
    access_table.dev_cpu_read(0xE000, window.data(), uint32_t(window.size()));
    job.cart_crc = int(crc32(window.data(), uint32_t(window.size())));
    // Blank bytes where every game keeps its reset vector: an empty slot. A
    // dump or a save read would replace the user's file with blank bytes, and
    // a save written there would go nowhere.
    const bool needs_cartridge = request.operation && *request.operation != Flash;
    if (needs_cartridge && uint32_t(job.cart_crc) == kBlankWindowCrc)
        return JobPreparation::Blank;
    return JobPreparation::Ready;
}
