#pragma once

#include "confirm_dialog.h"
#include "file_dialogs.h"

/// Answers the window's file dialogs with a test's function, and its
/// questions with Yes, while it lives; then puts back what was there.
class ScopedFileDialogs {
public:
    explicit ScopedFileDialogs(FileDialogFunction answer)
        : saved_save_(ask_save_file_name), saved_open_(ask_open_file_name), saved_confirm_(ask_to_confirm)
    {
        ask_save_file_name = answer;
        ask_open_file_name = answer;
        ask_to_confirm = [](QWidget *, const QString &, const QString &) { return true; };
    }
    ~ScopedFileDialogs()
    {
        ask_save_file_name = saved_save_;
        ask_open_file_name = saved_open_;
        ask_to_confirm = saved_confirm_;
    }
    ScopedFileDialogs(const ScopedFileDialogs &) = delete;
    ScopedFileDialogs &operator=(const ScopedFileDialogs &) = delete;

private:
    FileDialogFunction saved_save_;
    FileDialogFunction saved_open_;
    ConfirmFunction saved_confirm_;
};
