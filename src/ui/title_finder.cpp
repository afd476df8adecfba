#include "title_finder.h"

#include "release_lines.h"
#include "release_list_model.h"
#include "release_search.h"

#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

TitleFinder::TitleFinder(QWidget *parent) : QGroupBox(parent)
{
    setTitle(tr("Find title"));
    field_ = new QLineEdit(this);
    field_->setObjectName("titleSearchEdit");
    field_->setPlaceholderText(tr("Title in any language"));
    field_->setClearButtonEnabled(true);
    model_ = new ReleaseListModel(this);
    list_ = new QListView(this);
    list_->setObjectName("titleList");
    list_->setModel(model_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setToolTip(tr("Double-click a release to load its parameters."));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Titles are long and their ends tell revisions and regions apart: the
    // middle gives way, and each row's tooltip holds the whole line with
    // publisher and date.
    list_->setTextElideMode(Qt::ElideMiddle);
    list_->setMinimumWidth(list_->fontMetrics().averageCharWidth() * 40);
    // One line each: the list need not measure thousands of rows.
    list_->setUniformItemSizes(true);

    auto *column = new QVBoxLayout;
    column->addWidget(field_);
    column->addWidget(list_);
    setLayout(column);

    connect(field_, &QLineEdit::textChanged, this, &TitleFinder::show_matches);
    connect(field_, &QLineEdit::returnPressed, this, &TitleFinder::choose_typed);
    connect(list_, &QListView::activated, this, &TitleFinder::choose_row);
    show_matches(QString());
}

void TitleFinder::show_matches(const QString &typed)
{
    std::vector<const Release *> shown;
    // Every release, as the search would list them, without making the
    // titles' keys before a title is typed: the window starts sooner.
    if (search_key(typed).isEmpty()) {
        for (const Release &release : shipped_releases())
            shown.push_back(&release);
    } else {
        shown = shipped_release_search().find(typed);
    }
    model_->show(std::move(shown));
}

void TitleFinder::choose_typed()
{
    const ReleasePick pick = shipped_release_search().pick(field_->text());
    if (pick.chosen)
        emit chosen(pick.matches, release_pick_line(field_->text(), pick));
}

void TitleFinder::choose_row(const QModelIndex &index)
{
    if (index.isValid())
        emit chosen({&model_->release(index)}, QString());
}
