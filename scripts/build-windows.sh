#!/usr/bin/env bash
# Builds the Windows package on this Linux machine: Qt 5.15 and Squirrel,
# cross-built once into ~/.cache/kestra3/ (build-qt-mingw.sh,
# build-squirrel-mingw.sh), then kestra3.exe and kestra3-cli.exe, linked
# statically, with the mapper scripts, the translation catalogues and the
# licences of what is linked in, into build-windows/kestra3-VERSION-windows-x64/
# and a zip of that folder beside it. scripts/test-windows.sh runs it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
. "$root/scripts/source-date-epoch.sh"

scripts/bootstrap-windows.sh
scripts/build-qt-mingw.sh
scripts/build-squirrel-mingw.sh
qt="$(scripts/build-qt-mingw.sh --prefix)"
squirrel="$(scripts/build-squirrel-mingw.sh --prefix)"
# lrelease runs on this machine: the host's LinguistTools, whose catalogues
# are the same on every platform.
linguist="$(dirname "$(dpkg -L qttools5-dev | grep '/Qt5LinguistToolsConfig.cmake$')")"

build="build-windows"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DKESTRA3_WERROR=ON \
    -DCMAKE_PREFIX_PATH="$qt" -DKESTRA3_SQUIRREL_PREFIX="$squirrel" \
    -DQt5LinguistTools_DIR="$linguist" -DCMAKE_EXE_LINKER_FLAGS="-static" >/dev/null
cmake --build "$build" -j"$(nproc)" --target kestra3 kestra3-cli

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
name="kestra3-$version-windows-x64"
stage="$build/stage"
rm -rf "$stage" "${build:?}/$name" "$build/$name.zip"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
mv "$stage/bin" "$build/$name"
rm -rf "$stage"

mkdir -p "$build/$name/licenses"
cp "$qt"/licenses/* "$build/$name/licenses/"
# Squirrel's licence is the comment that opens its header.
sed -n '1,/\*\//p' "$squirrel/include/squirrel.h" > "$build/$name/licenses/Squirrel.txt"

(cd "$build" && zip -q -r -X "$name.zip" "$name")
echo "build-windows: $root/$build/$name.zip"
