#include "tab_about.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *add_label(QGroupBox *box, const QString &text, const char *name)
{
    auto *label = new QLabel(text, box);
    label->setObjectName(name);
    box->layout()->addWidget(label);
    return label;
}

QString anchor(const QString &target, const QString &text)
{
    return QString("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace

TabAbout::TabAbout(QWidget *parent) : QWidget(parent)
{
    auto *page = new QVBoxLayout(this);

    auto *box = new QGroupBox(tr("Orvex Cartridge Driver/Vevive"), this);
    box->setObjectName("device_set");
    box->setLayout(new QVBoxLayout);

    const QString credits = tr("* Squirrel 3.1 stable Copyright (C) 2003-2016\n"
                               "  Alberto Demichelis\n"
                               "\n") +
                            tr("* Qt ") + QString::fromLatin1(qVersion()) +
                            tr(" Copyright (C) 2019\n"
                               "  The Qt Company Ltd.");
    add_label(box, credits, "credits");
    add_label(box, tr("VI Daziraziz Urazaz"), "author");
    add_label(box, tr("Copyright (C) 2014-2020 Orvex. All rights reserved."), "notice");

    const QString web = QStringLiteral(KESTRA3_MAKER_WEB);
    add_label(box, tr("Web site: ") + anchor(web, web), "web")->setOpenExternalLinks(true);
    const QString mail = QStringLiteral(KESTRA3_MAKER_EMAIL);
    add_label(box, tr("Email: ") + anchor("mailto:" + mail, mail), "email")->setOpenExternalLinks(true);

    add_label(box,
              tr("This program and device, called set, enables to:\n"
                 "- make game backups from owned cartridges and play them on PC,\n"
                 "- transfer game saves between cartridge and PC,\n"
                 "- test written by yourself games directly on console \n"
                 "  (rewritable cartridge required).\n"),
              "description");

    page->addWidget(box);
}
