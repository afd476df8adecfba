#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

/// The one translation catalogue considered for a locale language:
/// Japanese, Chinese (any script or country), or English for all others.
QString translation_catalogue_path(const QString &appDir, QLocale::Language language);

/// Qt's own catalogue for the same languages (the texts of its file and
/// message dialogs and standard buttons), shipped beside the program's:
/// qtbase_ja.qm for Japanese, qtbase_zh_CN.qm for Chinese; empty for the
/// others, which keep Qt's built-in English.
QString qt_catalogue_path(const QString &appDir, QLocale::Language language);

/// The program's catalogue and Qt's for a language, each loaded and
/// installed in the application, where it exists, for as long as this
/// lives. A catalogue that cannot be loaded translates nothing, silently.
/// Made after the application object and before any widget.
class InstalledTranslations {
public:
    InstalledTranslations(const QString &appDir, QLocale::Language language);
    InstalledTranslations(const InstalledTranslations &) = delete;
    InstalledTranslations &operator=(const InstalledTranslations &) = delete;

private:
    QTranslator program_;
    QTranslator qt_;
};
