#!/usr/bin/env bash
# What the Windows package and its test need on top of scripts/bootstrap.sh:
# Wine and its fonts to run it, zip to pack it, perl for Qt's configure,
# python3 for the notices of the code inside Qt, xdotool to switch the
# window's pages, netpbm to turn X dumps into PNG, a font with Japanese and
# Chinese glyphs for the titles in the captures, the locale sources that the
# test compiles an English locale from, and script(1) from bsdutils, which
# gives Wine a terminal for the console check.
# Idempotent: a second run only checks and returns.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/bootstrap.sh"

packages=(wine wine64 fonts-wine fonts-wqy-microhei zip perl python3 make xdotool netpbm locales bsdutils)

"$here/install-packages.sh" "${packages[@]}"
