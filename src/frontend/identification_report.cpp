#include "identification_report.h"

#include "device_refusal.h"
#include "famicom_thread.h"
#include "learned_store.h"

#include <QCoreApplication>

namespace {

/// The report's lines are the main tab's texts.
struct MainTabTexts {
    Q_DECLARE_TR_FUNCTIONS(MainTab)
};

QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

} // namespace

QStringList identification_report(const Identification &id, bool parameters_given)
{
    const CartridgeInfo &cart = id.info;
    switch (id.outcome) {
    case IdentifyOutcome::NoDevice: return with_device_refusal(MainTabTexts::tr("Can not open ZA Dedava."));
    case IdentifyOutcome::InitFailed:
        return with_device_refusal(MainTabTexts::tr("Initialize device error."));
    case IdentifyOutcome::ReadFailed: return {MainTabTexts::tr("Read cartridge error.")};
    case IdentifyOutcome::Unstable: return {MainTabTexts::tr("The cassette is unstable, try to re-plug.")};
    case IdentifyOutcome::Blank:
        return {MainTabTexts::tr("Find black Cartridge."),
                MainTabTexts::tr("Also maybe it's broken or not insert a cartrigde.")};
    case IdentifyOutcome::Unknown: {
        QStringList lines{MainTabTexts::tr("Cartridge information is not in built-in database.")};
        if (!parameters_given)
            lines << MainTabTexts::tr("Try manual-setting and dump.");
        return lines << MainTabTexts::tr("Debug information: ") +
                            QStringLiteral("%1").arg(uint32_t(id.crc), 8, 16, QLatin1Char('0'));
    }
    case IdentifyOutcome::Identified: break;
    }
    QStringList lines{MainTabTexts::tr("\r\n--Cartridge information--")};
    if (cart.title)
        lines << MainTabTexts::tr("Title: ") + text(cart.title);
    if (cart.description)
        lines << MainTabTexts::tr("Description: ") + text(cart.description);
    if (cart.publisher)
        lines << MainTabTexts::tr("Publisher: ") + text(cart.publisher);
    if (cart.date)
        lines << MainTabTexts::tr("Year: ") + text(cart.date);
    lines << MainTabTexts::tr("PRG Size: ") + QString::number(cart.prgSize / 1024) + MainTabTexts::tr("KB");
    lines << MainTabTexts::tr("CHR Size: ") + QString::number(cart.chrSize / 1024) + MainTabTexts::tr("KB");
    if (id.learned)
        lines << MainTabTexts::tr("Identified from a verified dump made on this machine.");
    return lines;
}

bool identification_report_closes(const Identification &id)
{
    return id.outcome == IdentifyOutcome::Identified || id.outcome == IdentifyOutcome::Blank ||
           id.outcome == IdentifyOutcome::Unknown;
}

InfoIdentification identify_for_info(int adapter_mode, bool parameters_given)
{
    const LearnedFile learned = read_learned_rows();
    InfoIdentification run;
    if (!learned.problem.isEmpty())
        run.lines << learned_file_problem_line(learned.problem);
    run.id = identify_cartridge(adapter_mode, learned.rows);
    // As a job does: the user should know which of several readers answered.
    if (run.id.outcome != IdentifyOutcome::NoDevice)
        if (const QString readers = several_readers_line(); !readers.isEmpty())
            run.lines << readers;
    run.lines << identification_report(run.id, parameters_given);
    return run;
}
