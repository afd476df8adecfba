#pragma once

// Complete for the meta-object code of the signal that carries releases.
#include "releases.h"

#include <QGroupBox>
#include <vector>

class QLineEdit;
class QListView;
class QModelIndex;
class ReleaseListModel;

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
    /// Releases of the shipped catalogue were chosen: the one taken first,
    /// then those of the same parameters the text also named; note is the
    /// line to show before it, empty for none.
    void chosen(const std::vector<const Release *> &releases, const QString &note);

private:
    void show_matches(const QString &text);
    void choose_typed();
    void choose_row(const QModelIndex &index);

    QLineEdit *field_;
    QListView *list_;
    ReleaseListModel *model_;
};
