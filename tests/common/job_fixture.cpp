#include "job_fixture.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr int kJobTimeoutMs = 120000;

} // namespace

JobRequest layout_request(int operation, const TestImageLayout &layout, const QString &file)
{
    JobRequest request;
    request.operation = JobOperation(operation);
    request.file = file;
    request.scripts_dir = QStringLiteral(KESTRA3_MAPPER_DIR);
    request.parameters.mapper = layout.mapper;
    request.parameters.prg_size = int(layout.prg_size);
    request.parameters.chr_size = int(layout.chr_size);
    request.parameters.ram_size = layout.battery ? 0x2000 : 0;
    request.parameters.mirroring = 0; // vertical, as make_test_image's default header
    return request;
}

JobReports::JobReports(JobController &controller) : controller_(controller)
{
    QObject::connect(&controller, &JobController::log, [this](const QString &line) {
        lines << line;
        reports_after_result += int(!results.empty());
    });
    QObject::connect(&controller, &JobController::progress, [this](int done, int total) {
        progress.emplace_back(done, total);
        reports_after_result += int(!results.empty());
    });
    QObject::connect(&controller, &JobController::phase, [this](JobPhase phase) { phases.push_back(phase); });
    QObject::connect(&controller, &JobController::detail, [this](const QString &line, bool shown) {
        details << line;
        if (shown)
            lines << line;
    });
    QObject::connect(&controller, &JobController::finished,
                     [this](int result) { results.push_back(result); });
}

int JobReports::run(const QString &shown_file)
{
    progress.clear();
    phases.clear();
    details.clear();
    results.clear();
    reports_after_result = 0;
    QEventLoop loop;
    const QMetaObject::Connection ended = QObject::connect(&controller_, &JobController::finished, &loop,
                                                           &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(kJobTimeoutMs, &loop, &QEventLoop::quit);
    const int before = lines.size();
    controller_.start(shown_file);
    start_line = lines.size() > before ? lines.takeAt(before) : QString();
    loop.exec();
    QObject::disconnect(ended);
    if (results.empty()) {
        ADD_FAILURE() << "the job did not end";
        controller_.cancel();
        controller_.wait();
        return -1;
    }
    controller_.wait();
    EXPECT_EQ(results.size(), 1u) << "finished is reported exactly once";
    EXPECT_EQ(reports_after_result, 0) << "finished is the last report";
    EXPECT_EQ(progress.empty() ? std::make_pair(0, 0) : progress.back(), std::make_pair(1, 1));
    EXPECT_TRUE(controller_.record().buffer.empty()) << "the buffer is released";
    return results.size() == 1 ? results.front() : -1;
}

void JobFixture::prepare(int operation, const TestImageLayout &layout, const QString &file)
{
    request = layout_request(operation, layout, file);
}

int JobFixture::run_job(const Identification *last_info)
{
    lines.clear();
    const JobCheck check = controller.prepare(request, last_info);
    refusal = check.outcome;
    if (!check.ready()) {
        lines << check.lines;
        return -1;
    }
    return reports.run(request.file.value_or(QString()));
}

void JobFixture::use_script(const std::string &source)
{
    const QString scripts = path(QStringLiteral("scripts"));
    ASSERT_TRUE(QDir().mkpath(scripts));
    write_file(QDir(scripts).filePath(QStringLiteral("%1.nut").arg(request.parameters.mapper)),
               std::vector<uint8_t>(source.begin(), source.end()));
    request.scripts_dir = scripts;
}

QString JobFixture::line_starting(const QString &prefix) const
{
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            return line;
    }
    return {};
}
