#!/usr/bin/env bash
# Sets everything up, checks the formatting, builds, and runs the whole test
# suite; then builds the Windows command-line client and runs it under Wine,
# makes and checks the Debian package, builds the program against Qt 6 and
# runs the suite there, runs the suite again under the sanitizers and fuzzes
# each fuzz target for a bounded time.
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

# The command-line client for Windows, against a Qt Core built from source
# each time on a fresh machine, under Wine in an English locale from a folder
# with a Japanese name (docs/windows.md). It builds while the suite runs,
# which leaves the cores mostly idle as it waits on the virtual reader; at a
# lower priority, so that the tests get the cores whenever they want them.
echo "== Tests (the Windows client builds meanwhile: build/windows-cli.log)"
windows_start=$SECONDS
setsid nice -n 5 scripts/build-windows.sh --cli >"$root/build/windows-cli.log" 2>&1 &
windows_build=$!
trap 'kill -- -"$windows_build" 2>/dev/null || true' EXIT
(cd build && ctest --output-on-failure -j"$jobs")

echo "== Windows: the command-line client under Wine"
if ! wait "$windows_build"; then
    tail -n 60 "$root/build/windows-cli.log"
    echo "test.sh: the Windows build failed; its whole log is build/windows-cli.log" >&2
    exit 1
fi
trap - EXIT
KESTRA3_HOST_BUILD=build scripts/test-windows.sh --cli
echo "Windows stage: $((SECONDS - windows_start)) s, the suite's run included"
cd build

echo "== Package"
"$root/scripts/test-package.sh" "$root/build"

# Without debug information, which the Qt 6 build is not shipped with.
echo "== Qt 6"
qt6_start=$SECONDS
cmake -S "$root" -B "$root/build-qt6" -DKESTRA3_QT_MAJOR=6 -DKESTRA3_WERROR=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" >/dev/null
cmake --build "$root/build-qt6" -j"$jobs"
(cd "$root/build-qt6" && ctest --output-on-failure -j"$jobs")
echo "Qt 6 stage: $((SECONDS - qt6_start)) s"

# The suite again under the sanitizers, then each fuzz target for a bounded time.
"$root/scripts/test-sanitizers.sh"
"$root/scripts/fuzz.sh" 25
