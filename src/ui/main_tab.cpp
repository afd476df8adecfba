#include "main_tab.h"

#include "confirm_dialog.h"
#include "console.h"
#include "file_dialogs.h"
#include "file_names.h"
#include "image_header.h"
#include "job_controller.h"
#include "job_report.h"
#include "releases.h"
#include "save_backups.h"
#include "settings.h"
#include "title_finder.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *make_button(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

MainTab::MainTab(QWidget *parent) : QWidget(parent)
{
    settings_ = new Settings(this);
    settings_->setObjectName("settings");
    settings_->showScriptBoards(QCoreApplication::applicationDirPath() + "/mapper");
    title_finder_ = new TitleFinder(this);
    title_finder_->setObjectName("titleFinder");
    console_ = new Console(this);
    console_->setObjectName("console");
    set_up_console(console_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("progress");

    cancel_button_ = make_button(tr("Cancel"), "cancel", this);
    info_button_ = make_button(tr("Info"), "info", this);
    dump_button_ = make_button(tr("Dump"), "dump", this);
    read_ram_button_ = make_button(tr("Read RAM"), "read_ram", this);
    flash_button_ = make_button(tr("FLASH"), "flash", this);
    write_ram_button_ = make_button(tr("Write RAM"), "write_ram", this);
    info_button_->setToolTip(tr("Show cartridge information!"));
    dump_button_->setToolTip(tr("Dump ROM from cartridge!"));
    read_ram_button_->setToolTip(tr("Read SRAM from cartridge!"));
    flash_button_->setToolTip(tr("Flash ROM to a writeable cartridge!"));
    write_ram_button_->setToolTip(tr("Write SRAM to cartridge!"));

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {info_button_, dump_button_, read_ram_button_, flash_button_, write_ram_button_})
        buttons->addWidget(b);
    auto *top_row = new QHBoxLayout;
    top_row->addWidget(settings_);
    top_row->addWidget(title_finder_);
    top_row->addLayout(buttons);
    auto *log_column = new QVBoxLayout;
    log_column->addWidget(console_);
    auto *bottom_row = new QHBoxLayout;
    bottom_row->addWidget(progress_);
    bottom_row->addWidget(cancel_button_);
    auto *page = new QVBoxLayout;
    page->addLayout(top_row);
    page->addLayout(log_column);
    page->addLayout(bottom_row);
    setLayout(page);

    connect(info_button_, &QPushButton::clicked, this, &MainTab::push_info);
    connect(dump_button_, &QPushButton::clicked, this, &MainTab::push_read_rom);
    connect(read_ram_button_, &QPushButton::clicked, this, &MainTab::push_read_ram);
    connect(flash_button_, &QPushButton::clicked, this, &MainTab::push_write_flash);
    connect(write_ram_button_, &QPushButton::clicked, this, &MainTab::push_write_ram);
    connect(title_finder_, &TitleFinder::chosen, this, &MainTab::choose_title);

    controller_ = new JobController(this);
    connect(controller_, &JobController::progress, this, &MainTab::setProgress);
    connect(controller_, &JobController::finished, this, &MainTab::print_error);
    connect(controller_, &JobController::log, this, &MainTab::info);
    // A script's programming error shows its call stack; other details are
    // for the log file.
    connect(controller_, &JobController::detail, this, [this](const QString &line, bool shown) {
        if (shown)
            info(line);
    });
    connect(cancel_button_, &QPushButton::clicked, this, &MainTab::cancel_job);

    setProgress(0, 1);
    setEnabledButtons(true);
    info(tr("Orvex Driver Series for FC/NES 3.0 started."));
    append_separator();
}

bool MainTab::refuses_close()
{
    if (!controller_->running())
        return false;
    info(cancel_button_->isEnabled() ? tr("A job is running: press Cancel first, then close the window.")
                                     : tr("The job is stopping; the window can close once it has ended."));
    return true;
}

void MainTab::info(QString text)
{
    append_entry(console_, text);
}

void MainTab::append_separator()
{
    append_entry(console_, kSeparator);
}

JobRequest MainTab::request(JobOperation operation, const QString &file) const
{
    JobRequest request;
    if (!file.isEmpty())
        request.file = file;
    request.parameters = settings_->parameters();
    request.adapter_mode = settings_->getCheckType();
    request.single_read = qEnvironmentVariableIntValue("KESTRA3_SINGLE_READ") == 1;
    request.operation = operation;
    request.chosen_release = chosen_;
    request.title = title_;
    return request;
}

bool MainTab::refused(JobOperation operation)
{
    const JobCheck check = controller_->check(request(operation, {}), last_info_ ? &*last_info_ : nullptr);
    if (check.ready())
        return false;
    for (const QString &line : check.lines)
        info(line);
    append_separator();
    return true;
}

void MainTab::run_job(JobOperation operation, const QString &file)
{
    const JobCheck check =
        controller_->prepare(request(operation, file), last_info_ ? &*last_info_ : nullptr);
    for (const QString &line : check.lines)
        info(line);
    if (!check.ready()) {
        if (!check.lines.isEmpty())
            append_separator();
        return;
    }
    setEnabledButtons(false);
    // The bar keeps the last job's result until a new job starts.
    setProgress(0, 1);
    controller_->start(file);
}

void MainTab::push_read_rom()
{
    if (refused(Dump))
        return;
    const QString file =
        with_extension(ask_save_file_name(this, tr("Read ROM to..."),
                                          suggested_file_name(title_, settings_->parameters(), false),
                                          tr("FC/NES Rom (*.nes)")),
                       ".nes");
    run_job(Dump, file);
}

void MainTab::push_read_ram()
{
    if (refused(ReadRam))
        return;
    const QString file =
        with_extension(ask_save_file_name(this, tr("Read SRAM to..."),
                                          suggested_file_name(title_, settings_->parameters(), true),
                                          tr("FC/NES Save (*.sav)")),
                       ".sav");
    run_job(ReadRam, file);
}

void MainTab::push_write_ram()
{
    if (refused(WriteRam))
        return;
    const QString file =
        ask_open_file_name(this, tr("Get Save File."), QStringLiteral("."), tr("FC/NES Save Files (*.sav)"));
    if (!file.isEmpty() &&
        !ask_to_confirm(this, tr("Write RAM"),
                        tr("Write this save into the cartridge? Its old save will be read first and kept in "
                           "%1.")
                            .arg(QDir::toNativeSeparators(save_backup_folder())))) {
        info(tr("Nothing was written: the cartridge's save is as it was."));
        append_separator();
        return;
    }
    run_job(WriteRam, file);
}

void MainTab::setProgress(int ile, int max)
{
    progress_->setMinimum(0);
    progress_->setMaximum(max);
    progress_->setValue(ile);
}

void MainTab::setEnabledButtons(bool stan)
{
    for (QPushButton *b : {info_button_, dump_button_, read_ram_button_, flash_button_, write_ram_button_})
        b->setEnabled(stan);
    // A running job has taken its parameters; a title picked now would
    // change the panel under it and report into its log.
    settings_->setEnabled(stan);
    title_finder_->setEnabled(stan);
    cancel_button_->setEnabled(!stan);
}

void MainTab::cancel_job()
{
    if (!controller_->running())
        return;
    cancel_button_->setEnabled(false);
    info(tr("Cancelling…"));
    controller_->cancel();
}

void MainTab::print_error(int err)
{
    const QString result = job_result_line(err);
    if (!result.isEmpty())
        info(result);
    append_separator();
    // A job that succeeded leaves a full bar, a failed one an empty bar.
    setProgress(err == 1 ? 1 : 0, 1);
    setEnabledButtons(true);
}

void MainTab::push_write_flash()
{
    const QString file =
        ask_open_file_name(this, tr("Get ROM File."), QStringLiteral("."), tr("FC/NES ROM Files (*.nes)"));
    if (file.isEmpty())
        return;

    const ImageHeader header = read_image_header(file);
    if (header.check != ImageHeaderCheck::Ines) {
        info(image_header_report(header.check));
        return;
    }
    settings_->selectMmcType(header.mapper);
    run_job(Flash, file);
}
