#include "job_report.h"

#include "device_refusal.h"
#include "size_text.h"

#include <QCoreApplication>

namespace {

struct MainTabTexts {
    Q_DECLARE_TR_FUNCTIONS(MainTab)
};

} // namespace

QStringList preparation_report(JobPreparation outcome, const JobRequest &request)
{
    switch (outcome) {
    case JobPreparation::NoScript:
        return {MainTabTexts::tr("Not exists script file :"), job_script_path(request)};
    case JobPreparation::NoDevice: return with_device_refusal(MainTabTexts::tr("Can not open ZA Dedava."));
    case JobPreparation::InitFailed: return with_device_refusal(MainTabTexts::tr("Initialize device error."));
    case JobPreparation::Blank:
        return {MainTabTexts::tr("Find black Cartridge."),
                MainTabTexts::tr("Also maybe it's broken or not insert a cartrigde.")};
    case JobPreparation::SizeNotListed: {
        const std::optional<UnlistedSize> size = unlisted_size(request);
        if (!size)
            break;
        QStringList listed;
        for (uint32_t bytes : size->listed)
            listed << QString::fromStdString(size_text(bytes));
        return {
            MainTabTexts::tr("The mapper script %1 does not list the %2 size %3; it lists: %4. Choose one of "
                             "these sizes and try again.")
                .arg(job_script_path(request), QLatin1String(size->area),
                     QString::fromStdString(size_text(size->asked)), listed.join(", "))};
    }
    case JobPreparation::Unstable:
        if (request.operation == Dump)
            return {
                MainTabTexts::tr("Info found the cartridge unstable: re-plug it and press Info again before "
                                 "dumping.")};
        return {MainTabTexts::tr("Info found the cartridge unstable: re-plug it and press Info again before "
                                 "reading or writing its save.")};
    case JobPreparation::NoRamSize: return {MainTabTexts::tr("Please set ram size.")};
    case JobPreparation::Ready:
    case JobPreparation::NoFile: break;
    }
    return {};
}

QString job_start_line(JobOperation operation)
{
    switch (operation) {
    case Dump: return MainTabTexts::tr("Reading data from ROM to file:");
    case ReadRam: return MainTabTexts::tr("Reading save to file:");
    case Flash: return MainTabTexts::tr("Writing rom to cartridge from file:");
    case WriteRam: return MainTabTexts::tr("Writing save to cartridge from file:");
    }
    return {};
}

QString image_header_report(ImageHeaderCheck check)
{
    switch (check) {
    case ImageHeaderCheck::TooShort: return MainTabTexts::tr("ROM file length error.");
    case ImageHeaderCheck::NotInes: return MainTabTexts::tr("ROM File format not suppor.");
    case ImageHeaderCheck::MapperAbove255:
        return MainTabTexts::tr("The image's NES 2.0 header names a mapper above 255, which no mapper script "
                                "covers; nothing was flashed.");
    case ImageHeaderCheck::Ines: break;
    }
    return {};
}

QString job_result_line(int result)
{
    switch (result) {
    case JobSucceeded: return MainTabTexts::tr(">Success!");
    // A cancelled job did not do what it was asked to.
    case JobFailed:
    case JobCancelled: return MainTabTexts::tr(">Operation failure.");
    case JobDiffers: return MainTabTexts::tr(">The dump was saved, but it differs from the release chosen.");
    }
    return {};
}
