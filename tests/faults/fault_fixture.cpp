#include "fault_fixture.h"

#include "console.h"
#include "console_lines.h"
#include "settings.h"

#include <QTest>

namespace {

constexpr int kJobTimeoutMs = 60000;

QString dialog_answer;

QString answer_dialog(QWidget *, const QString &, const QString &, const QString &)
{
    return dialog_answer;
}

} // namespace

WindowFaultTest::WindowFaultTest() : dialogs_(answer_dialog) {}

void WindowFaultTest::set_panel(const TestImageLayout &layout)
{
    auto *panel = tab.findChild<Settings *>("settings");
    panel->selectMmcType(layout.mapper);
    panel->selectPrgSize(int(layout.prg_size));
    panel->selectChrSize(int(layout.chr_size));
    panel->selectRamSize(layout.battery ? 0x2000 : 0);
}

void WindowFaultTest::click(const char *name, const QString &answer)
{
    dialog_answer = answer;
    QTest::mouseClick(button(name), Qt::LeftButton);
}

bool WindowFaultTest::wait_until_idle()
{
    return QTest::qWaitFor([this] { return button("dump")->isEnabled(); }, kJobTimeoutMs);
}

bool WindowFaultTest::wait_for_line(const QString &line)
{
    return QTest::qWaitFor([&] { return log().contains(line); }, kJobTimeoutMs);
}

QPushButton *WindowFaultTest::button(const char *name) const
{
    return tab.findChild<QPushButton *>(name);
}

QStringList WindowFaultTest::log() const
{
    return console_lines(tab.findChild<Console *>("console")).mid(2);
}
