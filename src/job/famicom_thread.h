#pragma once

#include "dump_check.h"
#include "dump_report.h"
#include "job_record.h"

#include <QMetaType>
#include <QThread>
#include <vector>

struct WrittenArea;

Q_DECLARE_METATYPE(JobPhase)

/// The line that names the reader a job or an Info uses when several are
/// mounted; empty when the last search met one.
QString several_readers_line();

/// The cartridge job worker. It owns the job record, which the preparation
/// fills while the thread is idle; run() and the script host use it while
/// the thread runs, and the record's reports leave as the signals below.
class FamicomThread : public QThread {
    Q_OBJECT
public:
    explicit FamicomThread(QObject *parent = nullptr);

    /// The record of the next job; only while the thread is idle.
    JobRecord &record() { return job_; }
    const JobRecord &record() const { return job_; }

signals:
    void log(QString text);
    void set_progress(int done, int max);
    void phase(JobPhase phase);
    /// A line of a script error's call stack (JobRecord::report_detail).
    void detail(QString text, bool shown);
    void error(int err);

public slots:
    /// Asks a running job to stop at its next cancellation point; any thread.
    void canceled();

protected:
    /// The thread body: one whole job, ending with set_progress(1, 1) and
    /// exactly one error() with its JobResult. Worker thread.
    void run() override;

private:
    /// The record whose reports become this thread's signals.
    class Record final : public JobRecord {
    public:
        explicit Record(FamicomThread &thread) : thread_(thread) {}
        void report_log(const QString &text) override;
        void report_progress(int done, int total) override;
        void report_phase(JobPhase phase) override;
        void report_detail(const QString &text, bool shown) override;

    private:
        FamicomThread &thread_;
    };

    // Steps of run(); each logs its own failure and returns false.
    bool run_job();
    /// What a cancel in the current phase left on the cartridge and on disk.
    QString cancelled_line() const;
    /// The plain line for a failure a native named; empty for none.
    QString failure_line() const;
    bool prepare_buffer();
    bool prepare_flash();
    /// Flash: the script's flash_id found a chip that holds the image, in
    /// every area the image fills, or the script cannot identify chips.
    bool flash_chips_fit();
    /// Flash: the image file into the buffer, its header first and no trainer.
    bool take_flash_image();
    bool load_save_file();
    /// Write RAM: reads the cartridge's save twice and keeps it as a backup
    /// file; false, with its line, when no backup was made.
    bool back_up_save();
    /// False, with its line, when the save read is only the reader's open bus.
    bool save_ram_answers(const std::vector<uint8_t> &save);
    /// The line for a save file whose size is not the save the cartridge keeps.
    static QString save_file_size_line(size_t file, size_t kept);
    /// True when the script's reads filled the PRG and CHR (or save RAM) areas exactly.
    bool read_filled_its_areas();
    bool save_image();
    /// Dump: true, with its line, when the job has a chosen release and the
    /// dump's checksums are none of it.
    bool differs_from_chosen(uint32_t prg_crc, uint32_t chr_crc);
    bool save_buffer();

    // The read-back after the job's own pass (famicom_thread_read_back.cpp).
    /// Flash: copies of the PRG and CHR the image holds, taken before the
    /// flash enciphers the buffer.
    std::vector<WrittenArea> image_areas() const;
    /// Write RAM: the save bytes the script wrote.
    std::vector<WrittenArea> save_area() const;
    /// Dump: checks the first read against the catalogue, then reads again
    /// unless a single read was asked for or the catalogue proves the read.
    bool dump_is_proven();
    /// Dump and Read RAM: reads every area a second time and compares the two reads.
    bool second_read_agrees();
    /// Flash and Write RAM: reads the written areas back and compares them.
    bool verify_written(const std::vector<WrittenArea> &written);
    /// Lays the buffer out for a read-back of the areas (bytes of the save).
    void lay_out_read_back(int save_size);

    Record job_{*this};
    JobPhase phase_ = JobPhase::Preparing;
    /// Dump: the first read against the known good dumps, and what proved it.
    DumpCheck check_;
    DumpProof proof_ = DumpProof::None;
    /// The last Dump saved an image that is not the release chosen.
    bool differs_ = false;
    // The read-back counts in the progress bar: this pass of passes_.
    int pass_ = 0;
    int passes_ = 1;
};
