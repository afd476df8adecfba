#include "crc_bench.h"

#include "crc32.h"
#include "sha1.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr uint32_t kBufferSize = 2 << 20;

/// A 2 MiB buffer of varied bytes.
std::vector<uint8_t> sample_buffer()
{
    std::vector<uint8_t> buffer(kBufferSize);
    for (uint32_t i = 0; i < kBufferSize; ++i)
        buffer[i] = uint8_t(i * 2654435761u >> 24);
    return buffer;
}

/// The checksum's rate over the buffer against memcpy's.
Comparison throughput(int runs, const std::function<uint32_t(const std::vector<uint8_t> &)> &checksum)
{
    const std::vector<uint8_t> buffer = sample_buffer();
    std::vector<uint8_t> copy(kBufferSize);
    volatile uint32_t sink = 0;

    Comparison c;
    measure_side_by_side(
        c, runs, [&] { sink = sink + checksum(buffer); },
        [&] {
            std::memcpy(copy.data(), buffer.data(), kBufferSize);
            sink = sink + copy[sink % kBufferSize];
        });
    // Milliseconds for 2 MiB become megabytes (10^6 bytes) per second.
    c.client = kBufferSize / 1e3 / c.client;
    c.reference = kBufferSize / 1e3 / c.reference;
    c.unit = "MB/s";
    c.rate = true;
    c.reference_name = "memcpy of the same buffer";
    return c;
}

} // namespace

Comparison crc32_throughput(int runs)
{
    Comparison c = throughput(
        runs, [](const std::vector<uint8_t> &buffer) { return crc32(buffer.data(), kBufferSize); });
    c.name = "CRC-32 over 2 MiB";
    return c;
}

Comparison sha1_throughput(int runs)
{
    Comparison c = throughput(runs, [](const std::vector<uint8_t> &buffer) {
        return uint32_t(sha1(buffer.data(), kBufferSize)[0]);
    });
    c.name = "SHA-1 over 2 MiB";
    return c;
}
