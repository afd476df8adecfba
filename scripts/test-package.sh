#!/usr/bin/env bash
# test-package.sh [BUILD_DIR]: makes the Debian packages of a built tree with
# cpack and checks them: each holds its programs, links, data, desktop
# entry, icon, metainfo, compressed manual pages, copyright file and
# changelog, no debug information; the dependencies dpkg-shlibdeps found
# keep the command line and the virtual reader free of the window's
# libraries; Installed-Size counts each file once; the source archive lies
# beside them. lintian then finds no error or warning, and no other tag
# that packaging/lintian/ does not override with its reason; the desktop
# entry and the metainfo pass their validators; the packaged kestra3-cli
# runs from the unpacked tree.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
. "$root/scripts/source-date-epoch.sh"

fail() {
    echo "test-package: $*" >&2
    exit 1
}

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
app_id="$(sed -n 's/^KESTRA3_APP_ID:STRING=//p' "$build/CMakeCache.txt")"
arch="$(dpkg --print-architecture)"
declare -A deb=(
    [kestra3]="$build/kestra3_${version}_$arch.deb"
    [kestra3-cli]="$build/kestra3-cli_${version}_$arch.deb"
    [kestra3-vdev]="$build/kestra3-vdev_${version}_$arch.deb"
    [kestra3-data]="$build/kestra3-data_${version}_all.deb"
)
source_archive="$build/kestra3-$version.tar.gz"
rm -f "${deb[@]}" "$source_archive"
(cd "$build" && cpack >"$build/cpack.log" 2>&1) || { cat "$build/cpack.log" >&2; fail "cpack failed"; }
grep -B1 -A3 'Warning' "$build/cpack.log" >&2 || true

# The paths of a package, one a line, without the leading "./" and link targets.
paths() {
    dpkg-deb --contents "$1" | awk '{ sub(/^\.\//, "", $6); print $6 }'
}
declare -A expected
for package in "${!deb[@]}"; do
    [ -f "${deb[$package]}" ] || fail "cpack made no ${deb[$package]}"
    expected[$package]="usr/share/doc/$package/copyright usr/share/doc/$package/changelog.gz"
done
expected[kestra3]+=" usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml"
expected[kestra3]+=" usr/share/icons/hicolor/scalable/apps/kestra3.svg"
for size in 16 32 48 64 128 256; do
    expected[kestra3]+=" usr/share/icons/hicolor/${size}x${size}/apps/kestra3.png"
done
for program in kestra3 kestra3-cli kestra3-vdev kestra3-mkcart; do
    package="$program"
    [ "$program" = kestra3-mkcart ] && package=kestra3-vdev
    expected[$package]+=" usr/bin/$program usr/lib/kestra3/$program usr/share/man/man1/$program.1.gz"
done
# Ours, and Qt's own for its dialogs in Japanese and Chinese.
catalogues="kestra3_jpn.qm kestra3_chs.qm kestra3_en.qm qtbase_ja.qm qtbase_zh_CN.qm"
for name in mapper $catalogues; do
    expected[kestra3-data]+=" usr/lib/kestra3/$name"
done
for catalogue in $catalogues; do
    expected[kestra3-data]+=" usr/share/kestra3/$catalogue"
done
for script in "$root"/mapper/*.nut; do
    expected[kestra3-data]+=" usr/share/kestra3/mapper/$(basename "$script")"
done

checked=0
for package in "${!deb[@]}"; do
    listing="$(paths "${deb[$package]}")"
    for path in ${expected[$package]}; do
        grep -qxF "$path" <<<"$listing" || fail "$path is not in $package"
        checked=$((checked + 1))
    done
    if grep -q '\.debug' <<<"$listing"; then
        fail "debug information is in $package"
    fi
done

field() {
    dpkg-deb --field "${deb[$1]}" "$2"
}
[ "$(field kestra3-data Architecture)" = all ] || fail "kestra3-data is not Architecture: all"
for package in kestra3 kestra3-cli; do
    grep -qF "kestra3-data (= $version)" <<<"$(field $package Depends)" ||
        fail "$package does not depend on kestra3-data $version: $(field $package Depends)"
done
grep -q libqt5widgets5 <<<"$(field kestra3 Depends)" || fail "kestra3's Depends lacks libqt5widgets5"
grep -q libqt5core5a <<<"$(field kestra3-cli Depends)" || fail "kestra3-cli's Depends lacks libqt5core5a"
if grep -qE 'libqt5(gui|widgets)' <<<"$(field kestra3-cli Depends)"; then
    fail "kestra3-cli needs more than Qt Core: $(field kestra3-cli Depends)"
fi
grep -q libfuse3-3 <<<"$(field kestra3-vdev Depends)" || fail "kestra3-vdev's Depends lacks libfuse3-3"
grep -qF "fonts-noto-cjk | fonts-ipafont-gothic" <<<"$(field kestra3 Recommends)" ||
    fail "kestra3 does not recommend a CJK font: $(field kestra3 Recommends)"

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
for package in "${!deb[@]}"; do
    # As dpkg-gencontrol counts: every file in whole KiB, 1 KiB for each link and folder.
    dpkg-deb -x "${deb[$package]}" "$tree/$package"
    kib="$(find "$tree/$package" -mindepth 1 -printf '%y %s\n' |
        awk '$1 == "f" { n += int(($2 + 1023) / 1024); next } { n += 1 } END { print n }')"
    [ "$(field "$package" Installed-Size)" = "$kib" ] ||
        fail "$package says Installed-Size $(field "$package" Installed-Size), its files take $kib KiB"
    dpkg-deb -x "${deb[$package]}" "$tree/all"
done

if [ -e "$root/.git" ]; then
    [ -f "$source_archive" ] || fail "cpack made no source archive $source_archive"
    grep -qxF "kestra3-$version/CMakeLists.txt" <<<"$(tar -tzf "$source_archive")" ||
        fail "$source_archive does not hold kestra3-$version/CMakeLists.txt"
else
    echo "test-package: not a git checkout, so no source archive to check"
fi
grep -qF "kestra3-$version.tar.gz" "$tree/all/usr/share/doc/kestra3/copyright" ||
    fail "the copyright file does not name the source archive"

lintian_out="$(lintian -EvIL +pedantic --tag-display-limit 0 "${deb[@]}" 2>/dev/null)" ||
    fail "lintian could not check the packages: $lintian_out"
if grep -E '^[EWIX]: ' <<<"$lintian_out"; then
    fail "lintian's tags above are neither fixed nor overridden in packaging/lintian/ with a reason"
fi
grep -E '^P: ' <<<"$lintian_out" || true

desktop-file-validate "$tree/all/usr/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not validate"
appstreamcli validate --no-net "$tree/all/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "the metainfo does not validate"

got="$("$tree/all/usr/bin/kestra3-cli" --version)"
[ "$got" = "kestra3-cli $version" ] || fail "the packaged kestra3-cli --version printed '$got'"
if readelf -S "$tree/all/usr/lib/kestra3/kestra3" | grep -q '\.debug_info'; then
    fail "the packaged kestra3 is not stripped"
fi
echo "test-package: ${#deb[@]} packages hold $checked checked paths; lintian is clean; kestra3-cli runs"
