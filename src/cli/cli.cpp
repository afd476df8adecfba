#include "cli.h"

#include "cli_console.h"
#include "cli_options.h"
#include "cli_text.h"
#include "cli_titles.h"
#include "exit_status.h"
#include "identification.h"
#include "identification_report.h"
#include "image_header.h"
#include "job_controller.h"
#include "job_report.h"
#include "job_session.h"
#include "learned_store.h"
#include "option_parameters.h"
#include "save_backups.h"
#include "staged_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <memory>

namespace {

/// The job as the options ask for it.
JobRequest job_request(const CliOptions &options, const JobParameters &parameters, const QString &file,
                       JobOperation operation)
{
    JobRequest request;
    request.operation = operation;
    request.file = file;
    request.parameters = parameters;
    request.adapter_mode = options.old_adapter;
    request.single_read = options.single_read;
    request.ines_header = options.ines_header;
    request.scripts_dir = options.scripts_dir;
    return request;
}

/// The controller's preparation, its refusal's lines logged. False when the
/// job cannot start.
bool prepare_job(JobController &controller, const JobRequest &request, const Identification *last_info,
                 CliConsole &console)
{
    const JobCheck check = controller.prepare(request, last_info);
    console.log(check.lines);
    return check.ready();
}

JobOperation job_operation(CliCommand command)
{
    switch (command) {
    case CliCommand::Dump: return Dump;
    case CliCommand::ReadRam: return ReadRam;
    case CliCommand::Flash: return Flash;
    default: return WriteRam;
    }
}

int run_export_learned(CliConsole &console)
{
    const LearnedFile learned = read_learned_rows();
    if (!learned.problem.isEmpty()) {
        console.message("kestra3-cli: " + learned_file_problem_line(learned.problem));
        return kExitFailed;
    }
    console.log(QString::fromStdString(render_learned_rows(learned.rows)).chopped(1));
    return kExitSuccess;
}

int run_backups(CliConsole &console)
{
    const QStringList backups = save_backups();
    if (backups.isEmpty()) {
        console.log(Cli::tr("No save has been kept yet; write-ram keeps the old save in %1")
                        .arg(QDir::toNativeSeparators(save_backup_folder())));
        return kExitSuccess;
    }
    for (const QString &path : backups)
        console.log(QDir::toNativeSeparators(path));
    return kExitSuccess;
}

/// The options a cartridge that was not identified needs and did not get:
/// the mapper, and the sizes of what the job reads or writes.
QStringList missing_parameters(const CliOptions &options)
{
    QStringList missing;
    if (!options.mapper)
        missing << "--mapper";
    if (options.command == CliCommand::Dump) {
        if (!options.prg_size)
            missing << "--prg";
        if (!options.chr_size)
            missing << "--chr";
    } else if (!options.ram_size) {
        missing << "--ram";
    }
    return missing;
}

int run_info(const CliOptions &options, CliConsole &console)
{
    const InfoIdentification run = identify_for_info(options.old_adapter ? 1 : 0);
    const Identification &id = run.id;
    console.log(run.lines);
    if (id.outcome != IdentifyOutcome::Identified)
        return kExitFailed;
    console.log(Cli::tr("Parameters: ") + parameters_as_options(resolve_job_parameters(options, &id)));
    return kExitSuccess;
}

/// Why the job's file may not take the place of the named file, or nothing;
/// target gets the file it would replace.
QString output_refusal(const QString &file, QString &target)
{
    QString why;
    if (!find_write_target(file, target, why))
        return file + ": " + why;
    const QFileInfo info(target);
    if (info.isDir())
        return Cli::tr("%1 is a directory").arg(file);
    // A device, FIFO or socket is written into, never replaced by a file.
    if (info.exists() && !info.isFile())
        return Cli::tr("%1 is not a regular file").arg(file);
    return {};
}

/// Dump, ReadRam and WriteRam: parameters from the identification and
/// the options, as Info followed by the job does in the window.
int run_cartridge_job(const CliOptions &options, CliConsole &console, const CliContext &context)
{
    const bool writes_file = options.command == CliCommand::Dump || options.command == CliCommand::ReadRam;
    QString target;
    if (writes_file) {
        const QString refusal = output_refusal(options.file, target);
        if (!refusal.isEmpty()) {
            console.message("kestra3-cli: " + refusal);
            return kExitUsage;
        }
    }
    QString report_target;
    if (!options.report.isEmpty()) {
        QString refusal = output_refusal(options.report, report_target);
        if (refusal.isEmpty() && report_target == target)
            refusal = Cli::tr("--report names the image file %1; give the report a file of its own")
                          .arg(options.report);
        if (!refusal.isEmpty()) {
            console.message("kestra3-cli: " + refusal);
            return kExitUsage;
        }
    }
    std::optional<TitleChoice> title;
    if (!options.title.isEmpty() && !(title = choose_title(options.title, console)))
        return kExitUsage;
    std::unique_ptr<StagedOutput> staged;
    std::unique_ptr<StagedOutput> report;
    for (const auto &[output, destination] :
         {std::pair{&staged, writes_file ? target : QString()}, std::pair{&report, report_target}}) {
        if (destination.isEmpty())
            continue;
        *output = std::make_unique<StagedOutput>(destination);
        if (!(*output)->isValid()) {
            console.message("kestra3-cli: " +
                            Cli::tr("cannot write beside %1: %2").arg(destination, (*output)->error()));
            return kExitUsage;
        }
    }

    const QStringList missing = missing_parameters(options);
    // The advice to set the parameters by hand is for a user who has not.
    const InfoIdentification run = identify_for_info(options.old_adapter ? 1 : 0, missing.isEmpty() || title);
    const Identification &id = run.id;
    console.log(run.lines);
    if (id.outcome == IdentifyOutcome::NoDevice || id.outcome == IdentifyOutcome::InitFailed)
        return kExitFailed;
    const JobOperation operation = job_operation(*options.command);
    JobController controller;
    // An unstable or blank cartridge is refused before any usage advice; the
    // identification's lines just shown say why, and what to do.
    const JobPreparation early =
        controller.check(job_request(options, JobParameters{}, {}, operation), &id).outcome;
    if (early == JobPreparation::Unstable || early == JobPreparation::Blank)
        return kExitFailed;
    if (title)
        console.log(title->lines);
    if (!title && id.outcome != IdentifyOutcome::Identified && !missing.isEmpty()) {
        console.message("kestra3-cli: " + Cli::tr("the cartridge was not identified; give --title TEXT (the "
                                                  "titles command finds it) or %1")
                                              .arg(missing.join(' ')));
        return kExitUsage;
    }
    const JobParameters parameters = resolve_job_parameters(options, title ? &title->id : &id);
    const QString job_file = staged ? staged->path() : options.file;
    JobRequest request = job_request(options, parameters, job_file, operation);
    if (title)
        request.chosen_release = title->release;
    const Identification &release = title ? title->id : id;
    if (release.outcome == IdentifyOutcome::Identified && release.info.title)
        request.title = QString::fromUtf16(release.info.title);
    if (!prepare_job(controller, request, &id, console))
        return kExitFailed;
    JobSession session(controller, console, context.interrupts, staged.get(), options.verbose);
    session.set_report(report.get());
    return session.run(options.file);
}

/// Flash: the image is checked and its header's mapper picks the script,
/// as the window's FLASH button does.
int run_flash(const CliOptions &options, CliConsole &console, const CliContext &context)
{
    const ImageHeader header = read_image_header(options.file);
    if (header.check != ImageHeaderCheck::Ines) {
        console.log(image_header_report(header.check));
        return kExitFailed;
    }
    JobParameters parameters;
    parameters.mapper = header.mapper;

    JobController controller;
    if (!prepare_job(controller, job_request(options, parameters, options.file, Flash), nullptr, console))
        return kExitFailed;
    JobSession session(controller, console, context.interrupts, nullptr, options.verbose);
    return session.run(options.file);
}

int run_command(const CliOptions &options, CliConsole &console, const CliContext &context)
{
    switch (*options.command) {
    case CliCommand::Info: return run_info(options, console);
    case CliCommand::Flash: return run_flash(options, console, context);
    case CliCommand::Titles: return run_titles(options.file, console);
    case CliCommand::ExportLearned: return run_export_learned(console);
    case CliCommand::Backups: return run_backups(console);
    default: return run_cartridge_job(options, console, context);
    }
}

} // namespace

int run_cli(const QStringList &args, QTextStream &out, QTextStream &err, const CliContext &context)
{
    CliOptions options;
    QString error;
    if (!parse_cli_options(args, options, error)) {
        err << "kestra3-cli: " << error << '\n';
        err.flush();
        return kExitUsage;
    }
    if (options.help) {
        out << cli_help(options.command);
        out.flush();
        return kExitSuccess;
    }
    if (options.version) {
        out << "kestra3-cli " << QCoreApplication::applicationVersion() << '\n';
        out.flush();
        return kExitSuccess;
    }
    if (!options.reader.isEmpty() && !use_reader_at(options.reader)) {
        err << "kestra3-cli: " << Cli::tr("--reader: no volume is mounted at %1").arg(options.reader) << '\n';
        err.flush();
        return kExitFailed;
    }

    CliConsole console(out, err, options.quiet, context.progress_bar, context.erases_by_escape);
    const int status = run_command(options, console, context);
    if (status == kExitFailed || status == kExitDiffers)
        console.tell_failure();
    return status;
}
