#include "cli.h"
#include "interrupts.h"
#include "standard_streams.h"
#include "translation_choice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>
#include <csignal>

int main(int argc, char *argv[])
{
#ifndef _WIN32
    // A log piped to a reader that stops early (| head) must not end a job
    // halfway: writing there fails, and the job finishes as it would.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(KESTRA3_VERSION);

    // The window's catalogue, so that the log reads as it does there.
    QTranslator translator;
    const QString catalogue =
        translation_catalogue_path(QCoreApplication::applicationDirPath(), QLocale().language());
    if (QFileInfo::exists(catalogue)) {
        (void)translator.load(catalogue);
        QCoreApplication::installTranslator(&translator);
    }

    StandardStreams streams;
    SigintSource interrupts;
    CliContext context;
    context.progress_bar = streams.err_is_terminal();
    context.erases_by_escape = streams.erases_by_escape();
    context.interrupts = &interrupts;
    return run_cli(QCoreApplication::arguments().mid(1), streams.out(), streams.err(), context);
}
