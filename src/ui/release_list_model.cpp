#include "release_list_model.h"

#include "release_lines.h"

namespace {

QString text(const char16_t *utf16)
{
    return utf16 ? QString::fromUtf16(utf16) : QString();
}

/// A release as its tooltip shows it: its names, then publisher and date
/// where the catalogue has them.
QString tooltip_text(const Release &release)
{
    QString line = release_name(release);
    if (release.title)
        line += QStringLiteral(" (%1, %2)").arg(text(release.title->publisher), text(release.title->date));
    return line;
}

} // namespace

void ReleaseListModel::show(std::vector<const Release *> releases)
{
    beginResetModel();
    releases_ = std::move(releases);
    endResetModel();
}

const Release &ReleaseListModel::release(const QModelIndex &index) const
{
    return *releases_[std::size_t(index.row())];
}

int ReleaseListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(releases_.size());
}

QVariant ReleaseListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: return release_name(release(index));
    case Qt::ToolTipRole: return tooltip_text(release(index));
    default: return {};
    }
}
