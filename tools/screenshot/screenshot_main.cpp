// Renders each page of the main window to PNG files, optionally after
// pressing Info and running a dump, then a title search and Qt's own save
// dialog with its question before replacing a file, so the look of the
// program (and its language, Qt's texts included) can be
// checked without a person at the screen. Run it under Xvfb (see
// scripts/screenshot.sh) with a device attached, or alone for the bare pages.
#include "file_dialogs.h"
#include "tab_dialog.h"
#include "translation_choice.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

QString dump_target;

QString answer_dump_dialog(QWidget *, const QString &, const QString &, const QString &)
{
    return dump_target;
}

bool save(QWidget *window, const QString &path)
{
    QTest::qWait(200);
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

/// Qt's own save dialog, as Dump opens it, and its question before it
/// replaces a file: their texts come from Qt's catalogue.
bool save_qt_dialogs(QWidget *window, const QString &folder, const QString &existing, const QDir &out)
{
    QFileDialog files(window, QCoreApplication::translate("MainTab", "Read ROM to..."), folder,
                      QCoreApplication::translate("MainTab", "FC/NES Rom (*.nes)"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.resize(640, 420);
    files.show();
    bool ok = save(&files, out.filePath("kestra3-save-dialog.png"));
    if (existing.isEmpty())
        return ok;
    files.selectFile(existing);
    QTimer::singleShot(300, [&] {
        if (QWidget *question = QApplication::activeModalWidget()) {
            ok = save(question, out.filePath("kestra3-replace-question.png")) && ok;
            question->close();
        }
    });
    // Accepting asks first; the question closed is a No.
    QMetaObject::invokeMethod(&files, "accept");
    return ok;
}

/// The FC page with a title typed into Find title.
bool save_search(QWidget *window, const QDir &out)
{
    auto *field = window->findChild<QLineEdit *>("titleSearchEdit");
    field->setText(QStringLiteral("mega man"));
    const bool ok = save(window, out.filePath("kestra3-fc-find.png"));
    field->clear();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle("fusion");
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: kestra3-screenshot OUT_DIR [--info] [--dump FILE.nes]\n");
        return 2;
    }
    const QDir out(args[1]);
    QDir().mkpath(out.path());

    const InstalledTranslations translations(QApplication::applicationDirPath(), QLocale().language());

    TabDialog dialog;
    dialog.resize(720, 560);
    dialog.show();
    auto *tabs = dialog.findChild<QTabWidget *>("tabs");

    bool ok = true;
    if (args.contains("--info")) {
        QTest::mouseClick(dialog.findChild<QPushButton *>("info"), Qt::LeftButton);
        ok = save(&dialog, out.filePath("kestra3-fc-info.png")) && ok;
    }
    const int dump_at = args.indexOf("--dump");
    if (dump_at > 0 && dump_at + 1 < args.size()) {
        dump_target = args[dump_at + 1];
        ask_save_file_name = answer_dump_dialog;
        auto *dump = dialog.findChild<QPushButton *>("dump");
        QTest::mouseClick(dump, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return dump->isEnabled(); }, 60000))
            std::fprintf(stderr, "the dump did not finish within a minute\n");
        ok = save(&dialog, out.filePath("kestra3-fc-dump.png")) && ok;
    }

    ok = save_search(&dialog, out) && ok;
    const char *names[] = {"fc", "update", "about"};
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        ok = save(&dialog, out.filePath(QString("kestra3-%1.png").arg(names[i]))) && ok;
    }
    const QString folder = dump_target.isEmpty() ? out.absolutePath() : QFileInfo(dump_target).absolutePath();
    ok =
        save_qt_dialogs(&dialog, folder, QFileInfo::exists(dump_target) ? dump_target : QString(), out) && ok;
    return ok ? 0 : 1;
}
