#pragma once

#include "samples.h"

/// CRC-32 throughput over a 2 MiB buffer, in MB/s, against copying it.
Comparison crc32_throughput(int runs);

/// SHA-1 throughput over the same buffer, in MB/s, against copying it.
Comparison sha1_throughput(int runs);
