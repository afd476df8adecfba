#include "tab_dialog.h"
#include "translation_choice.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // Answered before the application exists, which needs a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("kestra3 %s\n", KESTRA3_VERSION);
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setStyle("fusion");
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // Installed before any widget exists, so every text built is translated,
    // Qt's own dialogs included.
    const InstalledTranslations translations(QApplication::applicationDirPath(), QLocale().language());

    TabDialog dialog;
    dialog.show();
    return QApplication::exec();
}
