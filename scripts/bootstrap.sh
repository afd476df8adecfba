#!/usr/bin/env bash
# Installs everything the build and the tests need from Debian's packages,
# and builds Squirrel 3.1 from Debian's source package where no binary
# package exists. Idempotent: a second run only checks and returns.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

packages=(
    g++ cmake make pkg-config ccache patch xz-utils ca-certificates
    qtbase5-dev qttools5-dev qttools5-dev-tools
    # Qt's own catalogues, shipped beside the program's for its dialogs.
    qttranslations5-l10n
    # The same build against Qt 6 (-DKESTRA3_QT_MAJOR=6).
    qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    libfuse3-dev fuse3
    # The Linux drive backend reads the mount table with libmount.
    libmount-dev
    xvfb xauth x11-apps
    g++-mingw-w64-x86-64
    # The catalogue generator and the software list its tables come from.
    python3 mame-data
    # The emulator the save files are checked in (scripts/emulator-save-check.sh).
    fceux
    # Sanitizer builds and fuzzing (scripts/test-sanitizers.sh, scripts/fuzz.sh).
    clang libclang-rt-14-dev llvm
    # The format check (scripts/check-format.sh).
    clang-format
    # The packages and their checks: cpack's dpkg-shlibdeps and file, the
    # AppStream and desktop entry validators, readelf, lintian, and git for
    # the source archive.
    dpkg-dev file appstream binutils desktop-file-utils lintian git
)

"$here/install-packages.sh" "${packages[@]}"

"$here/build-squirrel.sh"
