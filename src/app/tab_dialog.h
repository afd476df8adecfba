#pragma once

#include <QDialog>

class MainTab;

/// The main window: a frame around the "FC", "Update" and "About" pages.
/// Esc does nothing here, as in any main window: it dismisses dialogs, and
/// a user pressing it by habit after Info or a job would otherwise lose the
/// window and its log. The close button closes it, but not while a job
/// runs: a job ended half-way can leave a cartridge half-written.
class TabDialog : public QDialog {
    Q_OBJECT
public:
    explicit TabDialog(QWidget *parent = nullptr);

    /// The close button ends here; a running job keeps the window open.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    MainTab *main_tab_;
};
