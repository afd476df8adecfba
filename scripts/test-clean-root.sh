#!/usr/bin/env bash
# test-clean-root.sh [BUILD_DIR]: installs the Debian packages in BUILD_DIR
# (made by scripts/test-package.sh) with apt into a clean Debian 12 root
# made by debootstrap, and there runs kestra3-cli --version, the
# kestra3-vdev(1) example as a dump round trip on the virtual reader (the
# dump must hold the image's PRG and CHR), then purges the packages and
# checks that none of their files is left. Needs root, for debootstrap, the
# chroot and FUSE; the root's mounts live in a private mount namespace and
# end with it. Run by hand before a release, not by scripts/test.sh:
# docs/packaging.md keeps the last run's result.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"

fail() {
    echo "test-clean-root: $*" >&2
    exit 1
}
[ "$(id -u)" -eq 0 ] || fail "needs root: debootstrap, chroot and the FUSE mount inside the root"
[ -e /dev/fuse ] || fail "no /dev/fuse: the virtual reader cannot be mounted"
"$root/scripts/install-packages.sh" debootstrap

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
arch="$(dpkg --print-architecture)"
debs=("$build/kestra3_${version}_$arch.deb" "$build/kestra3-cli_${version}_$arch.deb"
    "$build/kestra3-vdev_${version}_$arch.deb" "$build/kestra3-data_${version}_all.deb")
for deb in "${debs[@]}"; do
    [ -f "$deb" ] || fail "$deb is missing: run scripts/test-package.sh first"
done

mirror="$(awk '/^URIs:/ && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)"
mirror="${mirror:-http://deb.debian.org/debian}"

work="$(mktemp -d /var/tmp/kestra3-clean-root.XXXXXX)"
# Nothing is mounted under the root in this namespace; anything that is
# means the private namespace leaked, and the root is left alone.
cleanup() {
    if grep -qF " $work/" /proc/self/mountinfo; then
        echo "test-clean-root: something is still mounted under $work; not removed" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
target="$work/root"

echo "test-clean-root: debootstrap bookworm from $mirror"
debootstrap --variant=minbase bookworm "$target" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
mkdir -p "$target/tmp/packages"
cp "${debs[@]}" "$target/tmp/packages/"

# What runs inside the root, as its root user.
cat >"$target/tmp/check.sh" <<'INNER'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
step() { echo "test-clean-root: $*"; }
bad() { echo "test-clean-root: FAIL: $*" >&2; exit 1; }

step "apt-get install of the packages"
apt-get update -q >/tmp/apt.log 2>&1 || { cat /tmp/apt.log >&2; bad "apt-get update"; }
apt-get install -y -q "$@" >>/tmp/apt.log 2>&1 || { tail -30 /tmp/apt.log >&2; bad "apt-get install"; }
for package in kestra3 kestra3-cli kestra3-vdev kestra3-data fuse3; do
    dpkg-query -W -f='${Status}' "$package" | grep -q "ok installed" || bad "$package is not installed"
done
step "installed: $(dpkg-query -W -f='${Package} ${Version}\n' kestra3 kestra3-cli kestra3-vdev kestra3-data | paste -sd ,)"
font="$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' fonts-noto-cjk fonts-ipafont-gothic 2>/dev/null |
    awk '$1 == "ii" { print $2 }')"
[ -n "$font" ] || bad "no CJK font came with the Recommends"
step "recommended font installed: $font"

got="$(kestra3-cli --version)"
[ "$got" = "kestra3-cli $VERSION" ] || bad "kestra3-cli --version printed '$got'"
step "kestra3-cli --version: $got"
got="$(kestra3 --version)"
[ "$got" = "kestra3 $VERSION" ] || bad "kestra3 --version printed '$got'"

# The example of kestra3-vdev(1), then a dump of what it mounted.
cd /tmp
kestra3-mkcart demo.nes --mapper 1 --prg 128K --chr 32K --battery
mkdir -p /tmp/reader
kestra3-vdev /tmp/reader --cart demo.nes --save demo.sav
trap 'fusermount3 -u /tmp/reader 2>/dev/null || true' EXIT
# Status 1: the made-up cartridge is in no catalogue, which info says.
kestra3-cli info || [ $? -eq 1 ]
kestra3-cli dump dumped.nes --mapper 1 --prg 128K --chr 32K --ram 8K | tail -n 3
cmp <(tail -c +17 demo.nes) <(tail -c +17 dumped.nes) || bad "the dump's PRG and CHR differ from demo.nes"
fusermount3 -u /tmp/reader
trap - EXIT
step "dump round trip on the virtual reader: PRG and CHR match demo.nes"

apt-get purge -y -q kestra3 kestra3-cli kestra3-vdev kestra3-data >>/tmp/apt.log 2>&1 ||
    { tail -30 /tmp/apt.log >&2; bad "apt-get purge"; }
apt-get autoremove --purge -y -q >>/tmp/apt.log 2>&1 || { tail -30 /tmp/apt.log >&2; bad "apt-get autoremove"; }
if dpkg-query -W -f='${Package} ${Status}\n' 'kestra3*' 2>/dev/null | grep -v "not-installed"; then
    bad "a package is left after the purge"
fi
left="$(ls -d /usr/lib/kestra3 /usr/share/kestra3 /usr/share/doc/kestra3* /usr/bin/kestra3* \
    /usr/share/man/man1/kestra3* /usr/share/applications/*kestra3* /usr/share/metainfo/*kestra3* \
    /usr/share/icons/hicolor/*/apps/kestra3.* /usr/share/lintian/overrides/kestra3* 2>/dev/null || true)"
[ -z "$left" ] || bad "left after the purge: $left"
step "purged: no package and none of their files left"
INNER

inside=()
for deb in "${debs[@]}"; do
    inside+=("/tmp/packages/$(basename "$deb")")
done
echo "test-clean-root: into the root"
status=0
VERSION="$version" unshare --mount --propagation private -- /bin/bash -euo pipefail -c '
    target="$1"
    shift
    mount --rbind /dev "$target/dev"
    mount -t proc proc "$target/proc"
    mount -t sysfs sysfs "$target/sys"
    cp /etc/resolv.conf "$target/etc/resolv.conf"
    exec chroot "$target" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root VERSION="$VERSION" \
        /bin/bash /tmp/check.sh "$@"
 ' inner "$target" "${inside[@]}" || status=$?
[ "$status" -eq 0 ] || fail "the check in the clean root failed (status $status)"
echo "test-clean-root: passed: $(date -u '+%Y-%m-%d %H:%M UTC'), Debian $(cat "$target/etc/debian_version")"
