#include "tab_dialog.h"

#include "build_info.h"
#include "firmware_update_tab.h"
#include "main_tab.h"
#include "tab_about.h"

#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

TabDialog::TabDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Kestra 3.0 build - ") + QLatin1String(kBuildDate));

    auto *tabs = new QTabWidget;
    tabs->setObjectName("tabs");
    main_tab_ = new MainTab;
    tabs->addTab(main_tab_, tr("FC"));
    tabs->addTab(new FirmwareUpdateTab, tr("Update"));
    tabs->addTab(new TabAbout, tr("About"));

    auto *layout = new QVBoxLayout;
    layout->addWidget(tabs);
    setLayout(layout);
}

void TabDialog::reject()
{
    if (!main_tab_->refuses_close())
        QDialog::reject();
}

void TabDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
