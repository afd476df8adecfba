#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// A SHA-1 digest, its bytes in the order the digest is written.
using Sha1Digest = std::array<uint8_t, 20>;

/// SHA-1 (FIPS 180-4) of the bytes. Pure; any thread.
Sha1Digest sha1(const void *data, size_t length);
