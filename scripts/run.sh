#!/usr/bin/env bash
# Sets everything up, builds, mounts the virtual reader with a generated
# sample cartridge, and starts the program. Closing the window unmounts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
. "$root/scripts/source-date-epoch.sh"

scripts/bootstrap.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display to show the window on (DISPLAY is not set)." >&2
    echo "        Start it from a desktop session, or under Xvfb: xvfb-run scripts/run.sh" >&2
    exit 1
fi

# The demo cartridge: an MMC1 board with 128 KiB PRG, 32 KiB CHR and a
# battery-backed save, generated here (no commercial game), on flash chips
# so that FLASH works as well as Dump.
demo="${XDG_CACHE_HOME:-$HOME/.cache}/kestra3/demo"
mount_point="$demo/reader"
mkdir -p "$mount_point"
if [ ! -f "$demo/sample.nes" ]; then
    build/bin/kestra3-mkcart "$demo/sample.nes" --mapper 1 --prg 128K --chr 32K --battery
fi
if mountpoint -q "$mount_point"; then
    fusermount3 -u "$mount_point" || true
fi

mounted=0
if [ -e /dev/fuse ] && build/bin/kestra3-vdev "$mount_point" --cart "$demo/sample.nes" \
        --save "$demo/sample.sav" --flash --erase-ms 1500; then
    mounted=1
    trap 'fusermount3 -u "$mount_point" 2>/dev/null || true' EXIT
    trap 'exit 130' INT TERM
    echo "run.sh: virtual reader mounted at $mount_point with $demo/sample.nes"
    echo "        In the window: MMC TYPE 1, PRG 128 K, CHR 32 K, RAM 8K, then Dump, Read RAM, FLASH, Write RAM."
else
    echo "run.sh: the virtual reader could not be mounted (FUSE unavailable); starting without it." >&2
fi

status=0
build/bin/kestra3 "$@" || status=$?
if [ "$mounted" = 1 ]; then
    fusermount3 -u "$mount_point" 2>/dev/null || true
    trap - EXIT INT TERM
fi
exit "$status"
