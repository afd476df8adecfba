#pragma once

#include "identification.h"

#include <QStringList>

/// The log lines of an identification, translated in the main tab's
/// context, without the closing rule. parameters_given leaves out the advice
/// to set the parameters by hand, for a job whose user already gave them.
QStringList identification_report(const Identification &id, bool parameters_given = false);

/// True when the report ends with the rule (identified, blank or unknown).
bool identification_report_closes(const Identification &id);

/// An identification and the lines both front ends log for it.
struct InfoIdentification {
    Identification id;
    QStringList lines;
};

/// Identification as Info runs it: the learned rows are read, the cartridge
/// is identified from the ROM table and then those rows, and the lines are
/// the report, after one line for a learned file that cannot be used (which
/// is then left alone and identification goes on without it).
InfoIdentification identify_for_info(int adapter_mode, bool parameters_given = false);
