#!/usr/bin/env bash
# install-tree-test.sh BUILD_DIR VERSION PROGRAM...: installs the build into
# a temporary prefix and runs the installed programs through their links in
# bin/, as a user would: each answers --version, each but the window answers
# --help, and kestra3-cli finds the mapper scripts and catalogues beside its
# real path, where links lead to them in share/kestra3.
set -euo pipefail
build="$1"
version="$2"
shift 2

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
prefix="$(realpath "$prefix")"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "FAIL: $*"
    exit 1
}

for program in "$@"; do
    [ -L "$prefix/bin/$program" ] || fail "bin/$program is not a link"
    [ "$(readlink "$prefix/bin/$program")" = "../lib/kestra3/$program" ] ||
        fail "bin/$program points at $(readlink "$prefix/bin/$program")"
    # No display: kestra3 must answer without opening its window.
    got="$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --version)" ||
        fail "$program --version failed"
    [ "$got" = "$program $version" ] || fail "$program --version printed '$got'"
    # --help is an answer, not a usage error: standard output, status 0.
    # kestra3 is left out: the window needs a display for all but --version.
    [ "$program" = kestra3 ] && continue
    status=0
    "$prefix/bin/$program" --help >"$prefix/help.out" 2>"$prefix/help.err" || status=$?
    [ "$status" -eq 0 ] && [ -s "$prefix/help.out" ] && [ ! -s "$prefix/help.err" ] ||
        fail "$program --help ended with $status, printing '$(cat "$prefix/help.out" "$prefix/help.err")'"
done

# The scripts and catalogues are data in share/kestra3, reached from beside
# the programs through relative links.
for name in mapper kestra3_jpn.qm kestra3_chs.qm kestra3_en.qm; do
    [ "$(readlink "$prefix/lib/kestra3/$name")" = "../../share/kestra3/$name" ] ||
        fail "lib/kestra3/$name is not a link to share/kestra3/$name"
done

cli="$prefix/bin/kestra3-cli"
# The Japanese catalogue is loaded: the help's first line is not ASCII.
LC_ALL=ja_JP.UTF-8 "$cli" --help | head -n 1 | LC_ALL=C grep -q "$(printf '[\200-\377]')" ||
    fail "kestra3-cli did not load kestra3_jpn.qm"

# A mapper without a script: the client names the script it looked for,
# before it looks for a reader, so the path shows which folder it searches.
mapper=255
while [ -e "$prefix/lib/kestra3/mapper/$mapper.nut" ]; do
    mapper=$((mapper - 1))
done
image="$prefix/no-script.nes"
{
    printf 'NES\032\001\001'
    printf "\\$(printf '%03o' $(((mapper & 15) << 4)))\\$(printf '%03o' $((mapper & 240)))"
    head -c $((8 + 16384 + 8192)) /dev/zero
} >"$image"
status=0
out="$(LC_ALL=C "$cli" flash "$image" 2>&1)" || status=$?
[ "$status" -eq 1 ] || fail "flash of a mapper without a script ended with $status: $out"
grep -qF "$prefix/lib/kestra3/mapper/$mapper.nut" <<<"$out" ||
    fail "kestra3-cli did not look in lib/kestra3/mapper: $out"
[ -e "$prefix/lib/kestra3/mapper/0.nut" ] || fail "lib/kestra3/mapper holds no scripts"
echo "installed tree in $prefix runs"
