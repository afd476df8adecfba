#!/usr/bin/env bash
# Squirrel 3.1 and its standard library. Debian's own source package of
# the stable release, which carries the fixes for CVE-2021-41556 and
# CVE-2022-30292, is fetched through apt, checked, patched with Debian's
# patches and then ours (squirrel-patches/: faults that broken scripts met
# in the compiler and in integer arithmetic, and the interrupt hook that
# Cancel uses, so no system package has them), built with Debian's
# hardening flags and installed into a cache prefix outside the repository,
# with its patched sources under src/ for builds with sanitizers.
# `build-squirrel.sh --prefix` prints the prefix.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

version="3.1-8.2+deb13u1"
orig_sha=51942b8638a97b673e34ecf3ca50304996fa99bbdbfa7fe93d9744e6769b2f95
debian_sha=b10cb376268a6d3c6339d7a72aa5905aa799b7bebf33c59bebc07a025f63aca9
prefix="${KESTRA3_SQUIRREL_PREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/kestra3/squirrel3-$version}"

if [ "${1:-}" = "--prefix" ]; then
    echo "$prefix"
    exit 0
fi
# Debian's hardening flags, as the program's release build takes them
# (cmake/DebianBuildFlags.cmake); the build type keeps -O and -g.
hardening() {
    DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1" |
        tr ' ' '\n' | grep -Ev '^(-O|-g|-ffile-prefix-map=|$)' | tr '\n' ' '
}
cflags="$(hardening CPPFLAGS)$(hardening CFLAGS)"
cxxflags="$(hardening CPPFLAGS)$(hardening CXXFLAGS)"

# A build made before the current patches or flags is made again.
build_id="$({ cat "$here"/squirrel-patches/*.patch; echo "$cflags|$cxxflags"; } | sha256sum | cut -d' ' -f1)"
if [ -f "$prefix/lib/libsquirrel.a" ] && [ -f "$prefix/lib/libsqstdlib.a" ] && [ -f "$prefix/include/squirrel.h" ] &&
    [ "$(cat "$prefix/build.sha256" 2>/dev/null)" = "$build_id" ]; then
    exit 0
fi

echo "squirrel: building $version into $prefix"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

# From the machine's own Debian mirror, each tarball judged by its SHA-256.
"$here/fetch-debian-source.sh" trixie "squirrel3=$version" "$work/src" \
    "squirrel3_3.1.orig.tar.gz:$orig_sha" "squirrel3_$version.debian.tar.xz:$debian_sha"
orig="$work/src/squirrel3_3.1.orig.tar.gz"
deb="$work/src/squirrel3_$version.debian.tar.xz"

mkdir -p "$work/tree"
tar -xzf "$orig" -C "$work/tree" --strip-components=1
tar -xJf "$deb" -C "$work/tree"
if [ -f "$work/tree/debian/patches/series" ]; then
    while read -r p _; do
        case "$p" in ''|'#'*) continue ;; esac
        patch -d "$work/tree" -p1 --forward --quiet < "$work/tree/debian/patches/$p"
    done < "$work/tree/debian/patches/series"
fi
for p in "$here"/squirrel-patches/*.patch; do
    patch -d "$work/tree" -p1 --forward --quiet < "$p"
done

CFLAGS="$cflags" CXXFLAGS="$cxxflags" cmake -S "$work/tree" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DDISABLE_DYNAMIC=ON \
    -DCMAKE_INSTALL_PREFIX="$prefix" >"$work/cmake.log" 2>&1 || { cat "$work/cmake.log" >&2; exit 1; }
cmake --build "$work/build" -j"$(nproc)" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; exit 1; }

rm -rf "$prefix.tmp"
mkdir -p "$prefix.tmp/lib" "$prefix.tmp/include"
cp "$(find "$work/build" -name 'libsquirrel*.a' | head -1)" "$prefix.tmp/lib/libsquirrel.a"
cp "$(find "$work/build" -name 'libsqstdlib*.a' | head -1)" "$prefix.tmp/lib/libsqstdlib.a"
cp "$work/tree/include/"*.h "$prefix.tmp/include/"
mkdir -p "$prefix.tmp/src"
cp -r "$work/tree/CMakeLists.txt" "$work/tree/include" "$work/tree/squirrel" "$work/tree/sqstdlib" "$work/tree/sq" \
    "$prefix.tmp/src/"
echo "$build_id" > "$prefix.tmp/build.sha256"
ls "$prefix.tmp/lib"
rm -rf "$prefix"
mv "$prefix.tmp" "$prefix"
echo "squirrel: installed into $prefix"
