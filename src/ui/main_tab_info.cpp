#include "identification.h"
#include "identification_report.h"
#include "job_parameters.h"
#include "main_tab.h"
#include "releases.h"
#include "settings.h"

void MainTab::push_info()
{
    const InfoIdentification run = identify_for_info(settings_->getCheckType() ? 1 : 0);
    last_info_.reset();
    if (run.id.outcome != IdentifyOutcome::Blank)
        last_info_ = run.id;
    for (const QString &line : run.lines)
        info(line);
    load_identification(run.id);
    if (identification_report_closes(run.id))
        append_separator();
}

void MainTab::choose_title(const Release &release, const QString &note)
{
    if (!note.isEmpty())
        info(note);
    const Identification id = identification_of_release(release);
    for (const QString &line : identification_report(id))
        info(line);
    load_identification(id);
    append_separator();
}

void MainTab::load_identification(const Identification &id)
{
    title_.clear();
    if (id.outcome != IdentifyOutcome::Identified)
        return;
    if (id.info.title)
        title_ = QString::fromUtf16(id.info.title);
    settings_->selectParameters(with_identification(settings_->parameters(), id));
    settings_->setPrgCRC(int(id.info.prgCrc));
}
