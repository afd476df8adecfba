#pragma once

#include "identification.h"
#include "job_preparation.h"
#include "releases.h"

#include <QWidget>
#include <optional>
#include <vector>

class Console;
class JobController;
class QProgressBar;
class QPushButton;
class Settings;
class TitleFinder;

/// The "FC" page: parameter panel, operation buttons, log view, progress
/// and Cancel. Info runs here on the GUI thread; the four jobs run on the
/// one worker this page keeps for the whole run.
class MainTab : public QWidget {
    Q_OBJECT
public:
    explicit MainTab(QWidget *parent = nullptr);

    /// While a job runs, logs that Cancel must end it first and returns
    /// true: the window stays open. False when no job runs.
    bool refuses_close();

public slots:
    void push_info();
    void push_read_rom();
    void push_read_ram();
    void push_write_flash();
    void push_write_ram();
    void info(QString text);
    void setProgress(int ile, int max);
    void setEnabledButtons(bool stan);
    void print_error(int err);
    /// Asks the running job to stop, and says so at once.
    void cancel_job();
    /// Reports the first release chosen, after the note when there is one,
    /// and loads it into the panel as Info does; a dump is then compared
    /// with the releases chosen.
    void choose_title(const std::vector<const Release *> &releases, const QString &note);

private:
    /// Loads an identified cartridge into the panel; anything else changes nothing.
    void load_identification(const Identification &id);
    void append_separator();
    /// The job the panel describes, with its file (none when none was chosen).
    JobRequest request(JobOperation operation, const QString &file) const;
    /// Logs the refusals the controller gives before a file is chosen, and
    /// returns true when there was one.
    bool refused(JobOperation operation);
    /// Prepares the job through the controller and starts it, or logs its refusal.
    void run_job(JobOperation operation, const QString &file);

    Settings *settings_;
    TitleFinder *title_finder_;
    Console *console_;
    QProgressBar *progress_;
    QPushButton *cancel_button_;
    QPushButton *info_button_;
    QPushButton *dump_button_;
    QPushButton *read_ram_button_;
    QPushButton *flash_button_;
    QPushButton *write_ram_button_;
    JobController *controller_;
    /// What the last Info found, for the controller's refusals. A slot Info
    /// found blank is not kept: a cartridge may be inserted since, and the
    /// job's preparation looks at the slot itself.
    std::optional<Identification> last_info_;
    QString title_; ///< the identified or picked release, for the file names suggested
    /// The releases picked by title since the last Info, which a dump must be.
    std::optional<ChosenRelease> chosen_;
};
