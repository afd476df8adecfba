#include "translation_choice.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

void install(QTranslator &translator, const QString &catalogue)
{
    if (catalogue.isEmpty() || !QFileInfo::exists(catalogue))
        return;
    (void)translator.load(catalogue);
    QCoreApplication::installTranslator(&translator);
}

} // namespace

QString translation_catalogue_path(const QString &appDir, QLocale::Language language)
{
    switch (language) {
    case QLocale::Japanese: return appDir + "/kestra3_jpn.qm";
    case QLocale::Chinese: return appDir + "/kestra3_chs.qm";
    default: return appDir + "/kestra3_en.qm";
    }
}

QString qt_catalogue_path(const QString &appDir, QLocale::Language language)
{
    switch (language) {
    case QLocale::Japanese: return appDir + "/qtbase_ja.qm";
    case QLocale::Chinese: return appDir + "/qtbase_zh_CN.qm";
    default: return {};
    }
}

InstalledTranslations::InstalledTranslations(const QString &appDir, QLocale::Language language)
{
    install(qt_, qt_catalogue_path(appDir, language));
    install(program_, translation_catalogue_path(appDir, language));
}
