#!/usr/bin/env bash
# Renders the program's icon from desktop/icons/kestra3.svg into the PNG
# sizes of the hicolor theme under desktop/icons/hicolor, and packs four of
# them into desktop/icons/kestra3.ico for the Windows programs' resource
# (the 256-pixel one kept as PNG, as Windows reads it). Run it after
# changing the SVG and commit the PNGs and the .ico with it (rsvg-convert is
# in Debian's librsvg2-bin, icotool in icoutils).
set -euo pipefail
icons="$(cd "$(dirname "${BASH_SOURCE[0]}")/../desktop/icons" && pwd)"
for size in 16 32 48 64 128 256; do
    mkdir -p "$icons/hicolor/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" "$icons/kestra3.svg" \
        --output "$icons/hicolor/${size}x${size}/apps/kestra3.png"
done
png() { echo "$icons/hicolor/$1x$1/apps/kestra3.png"; }
icotool --create --output "$icons/kestra3.ico" "$(png 16)" "$(png 32)" "$(png 48)" --raw="$(png 256)"
