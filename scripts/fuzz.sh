#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz and runs each for a bounded time,
# starting from its committed seeds (fuzz/corpus/<name>) and from what
# earlier runs on this machine found (build-fuzz/corpus/<name>).
#
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
#   SECONDS  time per target, default 25
#   TARGET   fuzz_ines_header fuzz_vdev_commands fuzz_natives fuzz_script_loader (default: all)
#
# A crash, leak, timeout or sanitizer finding fails the run and leaves the
# input in build-fuzz/findings/; replay it with build-fuzz/bin/<target> FILE.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

seconds="${1:-25}"
[ "$#" -gt 0 ] && shift
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=(fuzz_ines_header fuzz_vdev_commands fuzz_natives fuzz_script_loader)

jobs="$(nproc)"
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all"

# Squirrel too, so that the fuzzer sees into the compiler that reads the scripts.
# shellcheck source=sanitizers/squirrel.sh
source scripts/sanitizers/squirrel.sh
instrumented_squirrel build-fuzz/squirrel "$flags"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE= -DKESTRA3_WERROR=ON -DKESTRA3_FUZZ=ON \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" "${squirrel_args[@]}" >/dev/null
cmake --build build-fuzz -j"$jobs" --target "${targets[@]}"

mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
    name="${target#fuzz_}"
    corpus="build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds=("fuzz/corpus/$name")
    options=()
    case "$name" in
    script_loader) seeds+=(mapper) ;; # the shipped scripts are seeds too
    vdev_commands) options+=(-max_len=16384) ;; # batches of many sectors
    esac
    echo "== $target, ${seconds} s"
    # New inputs go to the first folder; the committed seeds are only read.
    "build-fuzz/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" "${options[@]}" \
        "$corpus" "${seeds[@]}" 2>&1 | grep -v '^#[0-9]' || {
        echo "fuzz.sh: $target found a fault; the input is in build-fuzz/findings/" >&2
        exit 1
    }
done
