#pragma once

// Jobs run against a virtual reader that can be made to fail: through the
// job controller, and on the main window's FC page driven like a user.

#include "file_bytes.h"
#include "job_fixture.h"
#include "main_tab.h"
#include "scoped_file_dialogs.h"

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

/// The main window's FC page with its reader.
class WindowFaultTest : public ReaderFixture {
protected:
    WindowFaultTest();

    /// Sets the parameter panel for a cartridge of this layout.
    void set_panel(const TestImageLayout &layout);
    /// Clicks a button; a file dialog it opens answers `answer`.
    void click(const char *name, const QString &answer = QString());
    /// Processes events until the job ended and the buttons are enabled again.
    bool wait_until_idle();
    /// Processes events until a log line equals `line`.
    bool wait_for_line(const QString &line);

    QPushButton *button(const char *name) const;
    /// The log after the start banner and its rule.
    QStringList log() const;

    MainTab tab;

private:
    ScopedFileDialogs dialogs_;
};
