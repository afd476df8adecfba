#include "settings.h"

#include "script_header_lines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

void fill(QComboBox *combo, ParamList list)
{
    for (const ParamEntry &entry : list)
        combo->addItem(QString::fromLatin1(entry.name));
}

/// Shows the row that stands for `value` and stores that value; a value
/// not in the list leaves row and stored value alone.
void select_by_value(QComboBox *combo, ParamList list, int value, int &stored)
{
    if (const ParamEntry *entry = entry_with_value(list, value)) {
        combo->setCurrentIndex(entry->index);
        stored = entry->value;
    }
}

/// Stores the value of a row chosen by the user; rows outside the list are ignored.
void store_row(ParamList list, int index, int &stored)
{
    if (index >= 0 && index < list.last - list.first)
        stored = list.first[index].value;
}

QComboBox *make_combo(const char *name, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    return combo;
}

} // namespace

Settings::Settings(QWidget *parent) : QGroupBox(parent)
{
    setTitle(tr("Settings"));

    auto *mmc_label = new QLabel(tr("MMC TYPE:"), this);
    auto *mir_label = new QLabel(tr("MIR TYPE:"), this);
    auto *prg_label = new QLabel(tr("PRG SIZE:"), this);
    auto *chr_label = new QLabel(tr("CHR SIZE:"), this);
    auto *ram_label = new QLabel(tr("RAM SIZE:"), this);
    mmc_combo_ = make_combo("mmcTypeCombo", this);
    mir_combo_ = make_combo("mirTypeCombo", this);
    prg_combo_ = make_combo("prgSizeCombo", this);
    chr_combo_ = make_combo("chrSizeCombo", this);
    ram_combo_ = make_combo("ramSizeCombo", this);
    adapter_check_ = new QCheckBox(tr("Enable old NES adapter support"), this);
    adapter_check_->setObjectName("oldAdapterCheck");

    auto *labels = new QVBoxLayout;
    for (QLabel *label : {mmc_label, mir_label, prg_label, chr_label, ram_label})
        labels->addWidget(label);
    auto *combos = new QVBoxLayout;
    for (QComboBox *combo : {mmc_combo_, mir_combo_, prg_combo_, chr_combo_, ram_combo_})
        combos->addWidget(combo);
    auto *lists = new QHBoxLayout;
    lists->addLayout(labels);
    lists->addLayout(combos);
    auto *check = new QVBoxLayout;
    check->addWidget(adapter_check_);
    auto *outer = new QVBoxLayout;
    outer->addLayout(lists);
    outer->addLayout(check);
    setLayout(outer);

    for (int mapper = 0; mapper < kMmcCount; ++mapper)
        mmc_combo_->addItem(QString::number(mapper));
    mmc_combo_->setCurrentIndex(0);
    mmc_type_ = 0;
    fill(mir_combo_, kMirList);
    mir_combo_->setCurrentIndex(0);
    mir_type_ = kMirList[0].value;
    fill(prg_combo_, kPrgList);
    prg_combo_->setCurrentIndex(0);
    prg_size_ = kPrgList[0].value;
    fill(chr_combo_, kChrList);
    chr_combo_->setCurrentIndex(0);
    chr_size_ = kChrList[0].value;
    fill(ram_combo_, kRamList);
    ram_combo_->setCurrentIndex(0);
    ram_size_ = kRamList[0].value;
    check_type_ = false;

    connect(mmc_combo_, QOverload<int>::of(&QComboBox::activated), this, &Settings::setMmcType);
    connect(mir_combo_, QOverload<int>::of(&QComboBox::activated), this, &Settings::setMirType);
    connect(prg_combo_, QOverload<int>::of(&QComboBox::activated), this, &Settings::setPrgSize);
    connect(chr_combo_, QOverload<int>::of(&QComboBox::activated), this, &Settings::setChrSize);
    connect(ram_combo_, QOverload<int>::of(&QComboBox::activated), this, &Settings::setRamSize);
    connect(adapter_check_, &QCheckBox::stateChanged, this, &Settings::setCheck);
}

void Settings::showScriptBoards(const QString &scriptsDir)
{
    // The board goes into a second column, which only the open list shows:
    // the closed list keeps showing the number alone.
    auto *model = qobject_cast<QStandardItemModel *>(mmc_combo_->model());
    if (!model)
        return;
    model->setColumnCount(2);
    for (int mapper = 0; mapper < kMmcCount; ++mapper) {
        const QString path = QDir(scriptsDir).filePath(QString::number(mapper) + ".nut");
        QString board;
        QFile script(path);
        if (!script.exists())
            board = tr("(no script)");
        else if (script.open(QIODevice::ReadOnly)) {
            const std::optional<ScriptHeaderLines> header =
                parse_script_header_lines(script.read(kScriptHeaderBytes).toStdString());
            if (header)
                board = QString::fromStdString(header->board);
        }
        model->setItem(mapper, 1, new QStandardItem(board));
    }
    auto *view = new QTreeView(mmc_combo_);
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    mmc_combo_->setView(view);
    view->resizeColumnToContents(0);
    view->resizeColumnToContents(1);
    view->setMinimumWidth(view->columnWidth(0) + view->columnWidth(1) + 24);
}

void Settings::selectMmcType(int mapper)
{
    if (mapper < 0 || mapper >= kMmcCount)
        return;
    mmc_type_ = mapper;
    mmc_combo_->setCurrentIndex(mapper);
}

void Settings::selectMirType(int code)
{
    select_by_value(mir_combo_, kMirList, code, mir_type_);
}

void Settings::selectPrgSize(int bytes)
{
    select_by_value(prg_combo_, kPrgList, bytes, prg_size_);
}

void Settings::selectChrSize(int bytes)
{
    select_by_value(chr_combo_, kChrList, bytes, chr_size_);
}

void Settings::selectRamSize(int bytes)
{
    select_by_value(ram_combo_, kRamList, bytes, ram_size_);
}

JobParameters Settings::parameters() const
{
    JobParameters p;
    p.mapper = mmc_type_;
    p.mirroring = mir_type_;
    p.prg_size = prg_size_;
    p.chr_size = chr_size_;
    p.ram_size = ram_size_;
    return p;
}

void Settings::selectParameters(const JobParameters &p)
{
    selectMmcType(p.mapper);
    selectPrgSize(p.prg_size);
    selectChrSize(p.chr_size);
    selectMirType(p.mirroring);
    selectRamSize(p.ram_size);
}

void Settings::setPrgCRC(int crc)
{
    prg_crc_ = crc;
}

void Settings::setMmcType(int type)
{
    mmc_type_ = type;
}

void Settings::setMirType(int type)
{
    store_row(kMirList, type, mir_type_);
}

void Settings::setChrSize(int index)
{
    store_row(kChrList, index, chr_size_);
}

void Settings::setPrgSize(int index)
{
    store_row(kPrgList, index, prg_size_);
}

void Settings::setRamSize(int index)
{
    store_row(kRamList, index, ram_size_);
}

void Settings::setCheck(int index)
{
    check_type_ = index == Qt::Checked;
}

int Settings::getMmcType() const
{
    return mmc_type_;
}

int Settings::getMirType() const
{
    return mir_type_;
}

int Settings::getPrgSize() const
{
    return prg_size_;
}

int Settings::getChrSize() const
{
    return chr_size_;
}

int Settings::getRamSize() const
{
    return ram_size_;
}

bool Settings::getCheckType() const
{
    return check_type_;
}

int Settings::getPrgCRC() const
{
    return prg_crc_;
}
