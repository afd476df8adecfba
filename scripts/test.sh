#!/usr/bin/env bash
# Sets everything up, checks the formatting, builds, and runs the whole test
# suite; then checks that the Windows device transport still compiles, makes
# and checks the Debian package, runs the suite again under the sanitizers
# and fuzzes each fuzz target for a bounded time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
. "$root/scripts/source-date-epoch.sh"

scripts/bootstrap.sh

echo "== Format"
scripts/check-format.sh

jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRA3_WERROR=ON
cmake --build build -j"$jobs"

echo "== Windows cross build of the device link"
cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DKESTRA3_DEVICE_ONLY=ON -DKESTRA3_WERROR=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-mingw -j"$jobs"

echo "== Tests"
cd build
ctest --output-on-failure -j"$jobs"

echo "== Package"
"$root/scripts/test-package.sh" "$root/build"

# The suite again under the sanitizers, then each fuzz target for a bounded time.
"$root/scripts/test-sanitizers.sh"
"$root/scripts/fuzz.sh" 25
