#include "title_finder.h"

#include "release_lines.h"
#include "release_search.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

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

TitleFinder::TitleFinder(QWidget *parent) : QGroupBox(parent)
{
    setTitle(tr("Find title"));
    field_ = new QLineEdit(this);
    field_->setObjectName("titleSearchEdit");
    field_->setPlaceholderText(tr("Title in any language"));
    field_->setClearButtonEnabled(true);
    list_ = new QListWidget(this);
    list_->setObjectName("titleList");
    list_->setToolTip(tr("Double-click a release to load its parameters."));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Titles are long and their ends tell revisions and regions apart: the
    // middle gives way, and each item's tooltip holds the whole line with
    // publisher and date.
    list_->setTextElideMode(Qt::ElideMiddle);
    list_->setMinimumWidth(list_->fontMetrics().averageCharWidth() * 40);

    auto *column = new QVBoxLayout;
    column->addWidget(field_);
    column->addWidget(list_);
    setLayout(column);

    connect(field_, &QLineEdit::textChanged, this, &TitleFinder::show_matches);
    connect(field_, &QLineEdit::returnPressed, this, &TitleFinder::choose_typed);
    connect(list_, &QListWidget::itemActivated, this, &TitleFinder::choose_item);
    show_matches(QString());
}

void TitleFinder::show_matches(const QString &typed)
{
    const ReleaseSearch &search = shipped_release_search();
    list_->clear();
    for (const Release *release : search.find(typed)) {
        auto *item = new QListWidgetItem(release_name(*release), list_);
        item->setToolTip(tooltip_text(*release));
        item->setData(Qt::UserRole, int(release - search.releases().data()));
    }
}

void TitleFinder::choose_typed()
{
    const ReleasePick pick = shipped_release_search().pick(field_->text());
    if (pick.chosen)
        emit chosen(*pick.chosen, release_pick_line(field_->text(), pick));
}

void TitleFinder::choose_item(QListWidgetItem *item)
{
    emit chosen(shipped_release_search().releases()[std::size_t(item->data(Qt::UserRole).toInt())],
                QString());
}
