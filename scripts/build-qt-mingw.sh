#!/usr/bin/env bash
# Qt 5.15's base libraries for 64-bit Windows (the program uses Core, Gui,
# Widgets and the qwindows platform plugin), cross-built with Debian's
# MinGW-w64 compilers from Debian's own qtbase source package with Debian's
# patches, as static libraries, into a cache prefix outside the repository.
# The prefix is built again only when its inputs change: the source package,
# the configure options or the compilers.
#
# With --core, Qt Core alone and the host tools a build against it needs
# (qmake, moc, rcc), into a prefix of its own: enough for the command-line
# client, in a fraction of the time, which is what the test command builds.
#
# Usage: build-qt-mingw.sh [--core] [--prefix]; --prefix prints the prefix.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

core=false
if [ "${1:-}" = "--core" ]; then
    core=true
    shift
fi

suite="bookworm"
version="5.15.8+dfsg-11+deb12u3"
upstream="5.15.8"
orig="qtbase-opensource-src_5.15.8+dfsg.orig.tar.xz"
orig_sha=d1c61b777850c2953862a8d52c7afb56350a99b23af763beb44c51c6fe8c0e38
debian="qtbase-opensource-src_$version.debian.tar.xz"
debian_sha=07c7f0f7df5336ebbf3a7121dcd30c9b83112af6c76454c78b5ef3f02c7067d0
cache="${XDG_CACHE_HOME:-$HOME/.cache}/kestra3"
if $core; then
    prefix="${KESTRA3_QTCORE_MINGW_PREFIX:-$cache/qt5core-mingw-$upstream}"
else
    prefix="${KESTRA3_QT_MINGW_PREFIX:-$cache/qt5-mingw-$upstream}"
fi

if [ "${1:-}" = "--prefix" ]; then
    echo "$prefix"
    exit 0
fi

# Debian's repacked tarball has no src/3rdparty/wintab, which tablet
# support needs, and no SQLite for QtSql. QtTest needs std::mutex, which
# Debian's default MinGW-w64 compilers (the win32 thread model) lack. The
# program uses none of the three. Everything else the libraries use comes
# bundled, so the program needs no DLL beside it.
options=(
    -prefix "$prefix"
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
    -static -release -opensource -confirm-license
    -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz
    -no-opengl -no-dbus -no-feature-tabletevent -no-feature-testlib -no-feature-sql
    -nomake examples -nomake tests
)
# Qt Core for the test command is built on every run of a fresh machine, so
# it leaves out what the command-line client does not use (MIME types, state
# machines, animations, item models, shared memory and semaphores, process
# and file-system watching, the calendars other than the Gregorian, the
# East Asian legacy codecs, the top-level domain list, the
# command-line parser) and is compiled without optimisation (-O0 for Qt's
# -O2 and -O3). The package's Qt keeps all of it and Qt's own levels.
optimize=""
if $core; then
    options+=(-no-gui -no-widgets
        -no-feature-mimetype -no-feature-statemachine -no-feature-animation -no-feature-itemmodel
        -no-feature-sharedmemory -no-feature-systemsemaphore -no-feature-process
        -no-feature-filesystemwatcher -no-feature-jalalicalendar -no-feature-hijricalendar
        -no-feature-big_codecs -no-feature-topleveldomain
        -no-feature-commandlineparser)
    optimize="-O0"
fi
# The folders of the third-party code built into the libraries, whose
# notices ship with them.
attributions=(3rdparty/double-conversion 3rdparty/easing 3rdparty/freebsd 3rdparty/md4 3rdparty/md5
    3rdparty/pcre2 3rdparty/rfc6234 3rdparty/sha1 3rdparty/sha3 3rdparty/tinycbor 3rdparty/zlib
    corelib/codecs corelib/io corelib/text)
if ! $core; then
    attributions+=(3rdparty/freetype 3rdparty/harfbuzz-ng 3rdparty/icc 3rdparty/libjpeg 3rdparty/libpng
        3rdparty/md4c gui/painting gui/text)
fi
inputs_id="$(
    {
        echo "$version $orig_sha $debian_sha"
        printf '%s\n' "${options[@]}" "${attributions[@]}" "$optimize"
        sha256sum <"$here/qt-notices.py"
        x86_64-w64-mingw32-g++ --version | head -1
        g++ --version | head -1
    } | sha256sum | cut -d' ' -f1
)"
if [ -x "$prefix/bin/qmake" ] && [ "$(cat "$prefix/inputs.sha256" 2>/dev/null)" = "$inputs_id" ]; then
    exit 0
fi

if $core; then
    echo "qt-mingw: building Qt Core of qtbase $version into $prefix"
else
    echo "qt-mingw: building qtbase $version into $prefix (an hour or so on two cores)"
fi
# The work tree stays beside the prefix after a failure, for its logs.
work="$prefix.work"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$work/build"

"$here/fetch-debian-source.sh" "$suite" "qtbase-opensource-src=$version" "$work/src" \
    "$orig:$orig_sha" "$debian:$debian_sha"

mkdir -p "$work/tree"
tar -xJf "$work/src/$orig" -C "$work/tree" --strip-components=1
tar -xJf "$work/src/$debian" -C "$work/tree"
while read -r p _; do
    case "$p" in '' | '#'*) continue ;; esac
    patch -d "$work/tree" -p1 --forward --quiet < "$work/tree/debian/patches/$p"
done < "$work/tree/debian/patches/series"
if [ -n "$optimize" ]; then
    sed -i -e "s/^QMAKE_CFLAGS_OPTIMIZE .*/QMAKE_CFLAGS_OPTIMIZE = $optimize/" \
        -e "s/^QMAKE_CFLAGS_OPTIMIZE_FULL .*/QMAKE_CFLAGS_OPTIMIZE_FULL = $optimize/" \
        "$work/tree/mkspecs/common/gcc-base.conf"
fi

cd "$work/build"
# Configure builds qmake with make, which takes its jobs from here.
export MAKEFLAGS="-j$(nproc)"
"$work/tree/configure" "${options[@]}" >"$work/configure.log" 2>&1 || {
    tail -40 "$work/configure.log" >&2
    echo "qt-mingw: configure failed; the log is $work/configure.log" >&2
    exit 1
}
if $core; then
    # Only the parts that a program of Qt Core needs, each installed by its
    # own target: the library with its bundled PCRE2, the qtmain library of
    # Windows programs, the host tools and the mkspecs that Qt's CMake files
    # check for.
    build() {
        make -C src sub-corelib sub-winmain sub-rcc &&
            make sub-qmake-qmake-aux-pro-install_subtargets install_mkspecs &&
            for d in 3rdparty/pcre2 corelib winmain tools/moc tools/rcc; do
                make -C "src/$d" install || return 1
            done
    }
    # The source folder's Makefile, without the Makefiles of every module in it.
    mkdir -p src
    (cd src && ../bin/qmake "$work/tree/src/src.pro" -o Makefile) >"$work/build.log" 2>&1 &&
        build >>"$work/build.log" 2>&1 || {
        tail -40 "$work/build.log" >&2
        echo "qt-mingw: the build failed; the log is $work/build.log" >&2
        exit 1
    }
else
    make >"$work/build.log" 2>&1 || {
        tail -40 "$work/build.log" >&2
        echo "qt-mingw: the build failed; the log is $work/build.log" >&2
        exit 1
    }
    make install >"$work/install.log" 2>&1 || {
        tail -40 "$work/install.log" >&2
        echo "qt-mingw: the install failed; the log is $work/install.log" >&2
        exit 1
    }
fi
# The licences a program linking these libraries ships with: Qt's own, and
# the notices of the third-party code built into them (each folder's
# qt_attribution.json names it).
mkdir -p "$prefix/licenses"
for f in LICENSE.LGPL3 LICENSE.GPL3; do
    cp "$work/tree/$f" "$prefix/licenses/Qt-$f.txt"
done
"$here/qt-notices.py" "$work/tree" "$prefix/licenses/Qt-third-party-notices.txt" "${attributions[@]}"
# Where these libraries' source is, for the package's README.
{
    echo "Debian's source package qtbase-opensource-src,"
    echo "version $version ($suite), with Debian's patches, configured with"
    echo
    echo "configure ${options[*]/#$prefix/PREFIX}" | fold -s -w 70 | sed -e 's/^/    /' -e 's/ *$//'
    if [ -n "$optimize" ]; then
        echo
        echo "and compiled at $optimize (QMAKE_CFLAGS_OPTIMIZE and QMAKE_CFLAGS_OPTIMIZE_FULL"
        echo "in mkspecs/common/gcc-base.conf)."
    fi
} > "$prefix/source.txt"
echo "$inputs_id" > "$prefix/inputs.sha256"
cd /
rm -rf "$work"
echo "qt-mingw: installed into $prefix"
