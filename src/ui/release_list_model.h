#pragma once

#include <QAbstractListModel>
#include <vector>

struct Release;

/// The releases Find title lists, as a list model whose texts are made
/// only for the rows shown: each release's names, and as its tooltip the
/// same with publisher and date. GUI thread.
class ReleaseListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    /// Shows these releases, in this order, in place of the ones shown.
    void show(std::vector<const Release *> releases);

    /// The release of a row.
    const Release &release(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::vector<const Release *> releases_;
};
