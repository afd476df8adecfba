#pragma once

#include "samples.h"

#include <string>
#include <vector>

/// Device operations (reads of DUMP.ROM, writes of CMD.CMD) of a dump of an
/// MMC3 cartridge with 512 KiB PRG and 256 KiB CHR on the in-process
/// virtual reader, against the one-pass floor: the same dump read once
/// (--single-read). Rows for a cartridge the catalogue holds and for one it
/// does not. work is a folder for the images. Needs a QApplication.
std::vector<Comparison> dump_operation_counts(const std::string &work);
