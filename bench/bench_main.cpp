// kestra3-bench --mount DIR [--runs N]
//
// Prints, for each cost of the client, its figure beside the figure of what
// bounds it, measured side by side in the same run, and their ratio.
// scripts/bench.sh mounts the virtual reader and runs it.
#include "crc_bench.h"
#include "device_benches.h"
#include "operation_count.h"
#include "samples.h"
#include "startup_bench.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int child = run_startup_child(argc, argv);
    if (child >= 0)
        return child;

    std::string mount_point;
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--mount") == 0)
            mount_point = argv[i + 1];
        else if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    }
    if (mount_point.empty()) {
        std::fprintf(stderr, "usage: kestra3-bench --mount DIR [--runs N]  (scripts/bench.sh runs it)\n");
        return 2;
    }

    QApplication app(argc, argv);
    QTemporaryDir work;
    // The dumps' learned rows and last job log stay out of the user's own.
    qputenv("XDG_STATE_HOME", work.filePath("state").toLocal8Bit());
    std::vector<Comparison> report = device_benches(mount_point, work.path().toStdString(), runs);
    for (const Comparison &count : dump_operation_counts(work.path().toStdString()))
        report.push_back(count);
    report.push_back(startup(QApplication::applicationFilePath().toStdString(), runs));
    report.push_back(crc32_throughput(runs * 4));
    report.push_back(sha1_throughput(runs * 4));
    print_report(report);
    return 0;
}
