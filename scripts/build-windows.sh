#!/usr/bin/env bash
# Builds the Windows package on this Linux machine: Qt 5.15 and Squirrel,
# cross-built once into ~/.cache/kestra3/ (build-qt-mingw.sh,
# build-squirrel-mingw.sh), then kestra3.exe and kestra3-cli.exe, linked
# statically, with the mapper scripts, the translation catalogues, a
# README.txt and the licences of what is linked in, into
# build-windows/kestra3-VERSION-windows-x64/ and a zip of that folder beside
# it. scripts/test-windows.sh runs it.
#
# With --cli, kestra3-cli.exe alone, against a Qt built with Core only, in
# build-windows-cli/: what the test command builds and runs under Wine
# (scripts/test-windows.sh --cli), in a fraction of the time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
. "$root/scripts/source-date-epoch.sh"

cli=false
if [ "${1:-}" = "--cli" ]; then
    cli=true
fi
qt_flavour=()
build="build-windows"
targets=(kestra3 kestra3-cli)
cli_only=OFF
if $cli; then
    qt_flavour=(--core)
    build="build-windows-cli"
    targets=(kestra3-cli)
    cli_only=ON
fi

scripts/bootstrap-windows.sh
scripts/build-qt-mingw.sh "${qt_flavour[@]}"
scripts/build-squirrel-mingw.sh
qt="$(scripts/build-qt-mingw.sh "${qt_flavour[@]}" --prefix)"
squirrel="$(scripts/build-squirrel-mingw.sh --prefix)"
# lrelease runs on this machine: the host's LinguistTools, whose catalogues
# are the same on every platform.
linguist="$(dirname "$(dpkg -L qttools5-dev | grep '/Qt5LinguistToolsConfig.cmake$')")"

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DKESTRA3_WERROR=ON -DKESTRA3_CLI_ONLY="$cli_only" \
    -DCMAKE_PREFIX_PATH="$qt" -DKESTRA3_SQUIRREL_PREFIX="$squirrel" \
    -DQt5LinguistTools_DIR="$linguist" -DCMAKE_EXE_LINKER_FLAGS="-static" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
name="kestra3-$version-windows-x64"
stage="$build/stage"
rm -rf "$stage" "${build:?}/$name" "$build/$name.zip"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
mv "$stage/bin" "$build/$name"
rm -rf "$stage"

mkdir -p "$build/$name/licenses"
cp LICENSE "$build/$name/licenses/kestra3-LICENSE.txt"
cp "$qt"/licenses/* "$build/$name/licenses/"
# Squirrel's licence is the comment that opens its header.
sed -n '1,/\*\//p' "$squirrel/include/squirrel.h" > "$build/$name/licenses/Squirrel.txt"

# The README, with Windows' line ends for the editors there.
web="$(sed -n 's/^KESTRA3_MAKER_WEB:STRING=//p' "$build/CMakeCache.txt")"
qt_version="$("$qt/bin/qmake" -query QT_VERSION)"
squirrel_version="$(sed -n 's/^version="\(.*\)"$/\1/p' scripts/build-squirrel.sh)"
awk -v version="$version" -v web="$web" -v qt_version="$qt_version" \
    -v squirrel_version="$squirrel_version" -v qt_source="$qt/source.txt" '
    /@QT_SOURCE@/ {
        sub(/@QT_SOURCE@/, "")
        printf "%s", $0
        while ((getline line < qt_source) > 0) print line
        next
    }
    {
        gsub(/@VERSION@/, version); gsub(/@WEB@/, web)
        gsub(/@QT_VERSION@/, qt_version); gsub(/@SQUIRREL_VERSION@/, squirrel_version)
        print
    }' packaging/windows/README.txt.in | sed 's/$/\r/' > "$build/$name/README.txt"

(cd "$build" && zip -q -r -X "$name.zip" "$name")
echo "build-windows: $root/$build/$name.zip"
