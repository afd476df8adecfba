#pragma once

#include <QTextStream>
#include <memory>
#include <optional>

class QIODevice;

/// The client's standard output and standard error as text streams, set up
/// for what they are attached to, and what the terminal behind standard
/// error can show.
class StandardStreams {
public:
    StandardStreams();
    ~StandardStreams();
    StandardStreams(const StandardStreams &) = delete;
    StandardStreams &operator=(const StandardStreams &) = delete;

    QTextStream &out() { return out_; }
    QTextStream &err() { return err_; }
    /// Standard error is a terminal, where a progress bar can be drawn.
    bool err_is_terminal() const { return err_is_terminal_; }
    /// That terminal erases to the end of a line on "\x1b[K".
    bool erases_by_escape() const { return erases_by_escape_; }

private:
    std::unique_ptr<QIODevice> out_device_;
    std::unique_ptr<QIODevice> err_device_;
    QTextStream out_;
    QTextStream err_;
    bool err_is_terminal_ = false;
    bool erases_by_escape_ = true;
    std::optional<unsigned long> restored_mode_; ///< Windows: the console mode to put back
};
