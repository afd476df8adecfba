#include "standard_streams.h"

#include <QFile>
#include <QIODevice>
#include <QString>
#include <cstdio>
#include <windows.h>

namespace {

/// A console window as a device: it takes UTF-8 from its stream and writes
/// it as UTF-16 with WriteConsoleW, so that Japanese and Chinese titles and
/// paths show whatever the console's code page is.
class ConsoleDevice final : public QIODevice {
public:
    explicit ConsoleDevice(HANDLE console) : console_(console)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    // The stream hands over whole encoded characters, so no character is
    // split between two calls.
    qint64 writeData(const char *data, qint64 len) override
    {
        const QString text = QString::fromUtf8(data, int(len));
        const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
        DWORD left = DWORD(text.size());
        while (left > 0) {
            DWORD written = 0;
            if (!WriteConsoleW(console_, wide, left, &written, nullptr) || written == 0)
                return -1;
            wide += written;
            left -= written;
        }
        return len;
    }

private:
    HANDLE console_;
};

/// The console behind a standard handle; nullptr when it goes to a file, a
/// pipe or nowhere.
HANDLE console_of(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle
                                                                                                : nullptr;
}

/// A stream on the console when there is one, else on the file as UTF-8,
/// which is what a redirected log is read as.
void attach(QTextStream &stream, std::unique_ptr<QIODevice> &device, DWORD which, FILE *file)
{
    if (const HANDLE console = console_of(which)) {
        device = std::make_unique<ConsoleDevice>(console);
    } else {
        auto opened = std::make_unique<QFile>();
        opened->open(file, QIODevice::WriteOnly);
        device = std::move(opened);
    }
    stream.setDevice(device.get());
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    stream.setCodec("UTF-8"); // Qt 6's streams write UTF-8 already
#endif
}

} // namespace

StandardStreams::StandardStreams()
{
    attach(out_, out_device_, STD_OUTPUT_HANDLE, stdout);
    attach(err_, err_device_, STD_ERROR_HANDLE, stderr);
    const HANDLE console = console_of(STD_ERROR_HANDLE);
    err_is_terminal_ = console != nullptr;
    if (!console)
        return;
    // The progress bar erases with "\x1b[K", which a console takes as an
    // escape only in its virtual-terminal mode (Windows 10 and later); an
    // older console gets the bar erased with blanks instead.
    DWORD mode = 0;
    GetConsoleMode(console, &mode);
    erases_by_escape_ = (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
    if (!erases_by_escape_ &&
        SetConsoleMode(console, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
        erases_by_escape_ = true;
        restored_mode_ = mode;
    }
}

StandardStreams::~StandardStreams()
{
    out_.flush();
    err_.flush();
    // The console outlives the client; the shell gets it back as it was.
    if (restored_mode_)
        SetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), DWORD(*restored_mode_));
}
