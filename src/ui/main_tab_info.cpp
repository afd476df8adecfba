#include "identification.h"
#include "identification_report.h"
#include "job_parameters.h"
#include "main_tab.h"
#include "release_lines.h"
#include "releases.h"
#include "settings.h"

void MainTab::push_info()
{
    const InfoIdentification run = identify_for_info(settings_->getCheckType() ? 1 : 0);
    last_info_.reset();
    chosen_.reset();
    if (run.id.outcome != IdentifyOutcome::Blank)
        last_info_ = run.id;
    for (const QString &line : run.lines)
        info(line);
    load_identification(run.id);
    if (identification_report_closes(run.id))
        append_separator();
}

void MainTab::choose_title(const std::vector<const Release *> &releases, const QString &note)
{
    if (releases.empty())
        return;
    if (!note.isEmpty())
        info(note);
    const Identification id = identification_of_release(*releases.front());
    for (const QString &line : identification_report(id))
        info(line);
    load_identification(id);
    chosen_ = chosen_release(releases);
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
