#!/usr/bin/env bash
# Renders the window under Xvfb to PNG files in docs/screenshots: every
# page, with the virtual reader mounted, after Info and a finished dump, a
# title search, and Qt's own save dialog with its question before replacing
# a file, in the three languages of the catalogues.
# Expects a build (scripts/run.sh or scripts/test.sh make one).
# Usage: scripts/screenshot.sh [OUT [BUILD]]   (default: docs/screenshots build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

out="${1:-docs/screenshots}"
build="${2:-build}"
work="$(mktemp -d)"
mount_point="$work/reader"
mkdir -p "$mount_point" "$out"
cleanup() {
    fusermount3 -u "$mount_point" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$build/bin/kestra3-mkcart" "$work/sample.nes" --mapper 0 --prg 16K --chr none >/dev/null
"$build/bin/kestra3-vdev" "$mount_point" --cart "$work/sample.nes" >/dev/null
# The panel starts at mapper 0 with 16 KiB PRG and no CHR, as this sample has.
# English in $out, Japanese and Chinese in $out/ja and $out/zh (their
# glyphs need a CJK font, such as Debian's fonts-wqy-microhei).
for pair in en_US.UTF-8: ja_JP.UTF-8:/ja zh_CN.UTF-8:/zh; do
    rm -f "$work/dump.nes"
    LANG="${pair%%:*}" LC_ALL="${pair%%:*}" xvfb-run -a -s "-screen 0 1024x768x24" \
        "$build/bin/kestra3-screenshot" "$out${pair#*:}" --info --dump "$work/dump.nes"
done
