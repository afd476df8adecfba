#pragma once

#include <QGroupBox>

class QLineEdit;
class QListView;
class QModelIndex;
class ReleaseListModel;
struct Release;

/// The FC page's title search: a field whose text filters the catalogue's
/// releases of every region by title, and the list of those that match,
/// best match first. Activating a release (double click, Enter) chooses it;
/// so does Enter in the field when its text names one release, or several
/// that take the same parameters. GUI thread.
class TitleFinder : public QGroupBox {
    Q_OBJECT
public:
    explicit TitleFinder(QWidget *parent = nullptr);

signals:
    /// A release of the shipped catalogue was chosen; note is the line to
    /// show before it, empty for none.
    void chosen(const Release &release, const QString &note);

private:
    void show_matches(const QString &text);
    void choose_typed();
    void choose_row(const QModelIndex &index);

    QLineEdit *field_;
    QListView *list_;
    ReleaseListModel *model_;
};
