#!/usr/bin/env bash
# Runs the Windows package that scripts/build-windows.sh made under Wine,
# against the virtual reader. The reader's mount point becomes drive R: of
# the removable type in a fresh Wine prefix, so that the program's unchanged
# Windows transport finds it through GetLogicalDrives and GetDriveTypeW and
# reads it with unbuffered I/O. Wine runs in an English locale, whose ANSI
# code page has no Japanese, and the package sits in a folder with a
# Japanese name: kestra3-cli.exe identifies, dumps, writes and reads the
# save RAM and flashes, with files named in Japanese too, and every file is
# compared byte for byte; Ctrl-C cancels an erase; Japanese titles reach a
# file and the console as they are. Then kestra3.exe is started under Xvfb
# and each of its pages is captured into docs/screenshots/kestra3-windows-*.png.
# Ends with the count of failed checks; status 1 when there is one.
#
# With --cli, the command-line checks alone, on the package that
# build-windows.sh --cli made: the test command's Windows stage.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
. "$root/scripts/source-date-epoch.sh"

cli_only=false
build="build-windows"
if [ "${1:-}" = "--cli" ]; then
    cli_only=true
    build="build-windows-cli"
fi

scripts/bootstrap-windows.sh >/dev/null

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt" 2>/dev/null || true)"
package="$root/$build/kestra3-$version-windows-x64"
if [ -z "$version" ] || [ ! -f "$package/kestra3-cli.exe" ] || { ! $cli_only && [ ! -f "$package/kestra3.exe" ]; }; then
    how="scripts/build-windows.sh"
    $cli_only && how="scripts/build-windows.sh --cli"
    echo "test-windows: no Windows package in $build/; run $how first" >&2
    exit 1
fi

# The virtual reader and its cartridge images come from a Linux build: its
# own folder, or the one KESTRA3_HOST_BUILD names (the test command's).
host="${KESTRA3_HOST_BUILD:-build-windows-host}"
[ -f "$host/CMakeCache.txt" ] || cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$host" -j"$(nproc)" --target kestra3-vdev kestra3-mkcart >/dev/null
vdev="$root/$host/bin/kestra3-vdev"
mkcart="$root/$host/bin/kestra3-mkcart"

work="$(mktemp -d)"
reader="$work/reader"
mkdir -p "$reader"
export WINEPREFIX="$work/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# US English, whose ANSI code page (1252) cannot name a Japanese file: what
# the program meets on most Western Windows systems. The locale is compiled
# into the work folder, since the system may have only C.UTF-8.
mkdir -p "$work/locale"
localedef -i en_US -f UTF-8 "$work/locale/en_US.UTF-8"
export LOCPATH="$work/locale"
# For the programs started from here; this shell itself, which read its
# locale before LOCPATH was set, would only warn that it cannot switch.
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 2>/dev/null
xvfb_pid=""
cleanup() {
    wineserver -k 2>/dev/null || true
    if mountpoint -q "$reader"; then fusermount3 -u "$reader" || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
pass() { echo "ok   $1"; }
fail() {
    echo "FAIL $1" >&2
    failures=$((failures + 1))
}

# One X server for everything Wine starts; the window is captured from it.
# The command-line checks need none.
if $cli_only; then
    unset DISPLAY
else
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
fi

# The prefix, then R: as a removable drive. The wine server reads the drive
# types when it starts, so it is stopped after the change.
wine wineboot --init >"$work/wineboot.log" 2>&1
wineserver -w
ln -s "$reader" "$WINEPREFIX/dosdevices/r:"
wine reg add 'HKLM\Software\Wine\Drives' /v 'r:' /d floppy /f >/dev/null 2>&1
wineserver -k || true
wineserver -w

# The package as a user might unpack it: in a folder with a Japanese name,
# from which the client loads its mapper scripts.
unpacked="$work/ファミコン ツール/$(basename "$package")"
mkdir -p "$(dirname "$unpacked")"
cp -r "$package" "$unpacked"

winpath() {
    local p="${1//\//\\}"
    echo "Z:$p"
}
# kestra3-cli.exe with its output in out.log and err.log; the status in $status
# (124 for a run that had not ended after two minutes: no job here takes one).
cli() {
    status=0
    timeout --foreground 120 wine "$unpacked/kestra3-cli.exe" "$@" >"$work/out.log" 2>"$work/err.log" || status=$?
    # Wine writes the console's line ends.
    sed -i 's/\r$//' "$work/out.log" "$work/err.log"
}
show_logs() {
    sed 's/^/    out: /' "$work/out.log" >&2
    sed 's/^/    err: /' "$work/err.log" >&2
}
# A job that must succeed: status 0 and the log ending with ">Success!".
expect_success() {
    local what="$1"
    if [ "$status" -eq 0 ] && [ "$(tail -1 "$work/out.log")" = ">Success!" ]; then
        pass "$what"
    else
        fail "$what (status $status)"
        show_logs
    fi
}
# Two files of the same size and bytes; from byte $3 on when given.
expect_same() {
    local what="$1" a="$2" b="$3" from="${4:-1}"
    if [ -f "$a" ] && [ -f "$b" ] && cmp -s <(tail -c "+$from" "$a") <(tail -c "+$from" "$b") &&
        [ "$(stat -c %s "$a")" = "$(stat -c %s "$b")" ]; then
        pass "$what"
    else
        fail "$what: $(cmp "$a" "$b" 2>&1 | head -1)"
    fi
}
mount_reader() {
    "$vdev" "$reader" "$@" >/dev/null
}
# Unmounts and waits for the reader to write its save file, when it has one.
unmount_reader() {
    local save="${1:-}"
    fusermount3 -u "$reader"
    for _ in $(seq 100); do
        if [ -z "$save" ] || [ -f "$save" ]; then break; fi
        sleep 0.1
    done
}

# The log's wording follows the catalogues; what info read shows as the
# line that ends with the cartridge's checksum in hexadecimal.
read_cartridge() { grep -Eq ': [0-9a-f]{1,8}$' "$work/out.log"; }

# No reader behind R: yet: the drive is removable but holds no device file.
cli info
if [ "$status" -eq 1 ] && ! read_cartridge; then
    pass "info without a reader finds none"
else
    fail "info without a reader (status $status)"
    show_logs
fi

# Japanese titles, as the catalogue holds them, to a file: UTF-8 there,
# whatever the ANSI code page.
cli titles Mario
if [ "$status" -eq 0 ] && grep -q "マリオブラザーズ" "$work/out.log"; then
    pass "titles writes Japanese titles to a file in UTF-8"
else
    fail "titles to a file (status $status)"
    show_logs
fi
# And to a console: script(1) gives Wine a terminal, which Wine makes the
# program's console, and Wine shows what the program wrote there in the
# terminal's UTF-8.
script -q -e -c "timeout --foreground 120 wine '$unpacked/kestra3-cli.exe' titles Mario" /dev/null </dev/null >"$work/console.log" 2>&1 || true
if grep -q "マリオブラザーズ" "$work/console.log"; then
    pass "titles shows Japanese titles on the console"
else
    fail "titles on the console"
    sed 's/^/    console: /' "$work/console.log" | head -5 >&2
fi

# An MMC1 board with flash chips and a battery-backed 8 KiB save.
"$mkcart" "$work/cart.nes" --mapper 1 --prg 128K --chr 32K --battery --seed 11 >/dev/null
"$mkcart" "$work/フラッシュ.nes" --mapper 1 --prg 128K --chr 32K --battery --seed 12 >/dev/null
head -c 8192 /dev/urandom >"$work/セーブ.sav"
mount_reader --cart "$work/cart.nes" --flash --save "$work/reader.sav"

cli info
if read_cartridge; then
    pass "info reads the cartridge through R:"
else
    fail "info through R: (status $status)"
    show_logs
fi

params=(--mapper 1 --prg 128K --chr 32K)
cli dump "$(winpath "$work/dump.nes")" "${params[@]}"
expect_success "dump"
# The header is written from the parameters; the rest is the cartridge.
expect_same "dump has the cartridge's PRG and CHR" "$work/dump.nes" "$work/cart.nes" 17

# A second dump replaces the first file, as on Linux.
printf 'an older dump' >"$work/もう一度.nes"
cli dump "$(winpath "$work/もう一度.nes")" "${params[@]}"
expect_success "dump over an existing file"
expect_same "the replaced file is the new dump" "$work/もう一度.nes" "$work/dump.nes"

cli write-ram "$(winpath "$work/セーブ.sav")" --mapper 1 --ram 8K
expect_success "write-ram"
cli read-ram "$(winpath "$work/読み出し.sav")" --mapper 1 --ram 8K
expect_success "read-ram"
expect_same "read-ram gives back what write-ram wrote" "$work/読み出し.sav" "$work/セーブ.sav"

cli flash "$(winpath "$work/フラッシュ.nes")"
expect_success "flash"
cli dump "$(winpath "$work/flashed.nes")" "${params[@]}"
expect_success "dump after flash"
expect_same "the flashed cartridge dumps as the flashed image" "$work/flashed.nes" "$work/フラッシュ.nes" 17

unmount_reader "$work/reader.sav"
expect_same "the reader kept the written save" "$work/reader.sav" "$work/セーブ.sav"

# Ctrl-C during an erase that would last ten minutes: Wine passes SIGINT
# to the console's handlers as Ctrl-C, and the job is cancelled.
mount_reader --cart "$work/cart.nes" --flash --erase-ms 600000
wine "$unpacked/kestra3-cli.exe" flash "$(winpath "$work/フラッシュ.nes")" >"$work/out.log" 2>"$work/err.log" &
flash_pid=$!
# The third line of the log is the erase's first.
for _ in $(seq 150); do
    [ "$(wc -l <"$work/out.log")" -ge 3 ] && break
    sleep 0.2
done
sleep 1
kill -INT "$flash_pid"
for _ in $(seq 50); do
    kill -0 "$flash_pid" 2>/dev/null || break
    sleep 0.2
done
status=0
if kill -0 "$flash_pid" 2>/dev/null; then
    kill -KILL "$flash_pid"
    status=124
fi
wait "$flash_pid" || status=$?
sed -i 's/\r$//' "$work/out.log" "$work/err.log"
# The job ends itself, saying what it left, with the status of an interrupt.
if [ "$status" -eq 130 ] && [ "$(tail -1 "$work/out.log")" = ">Operation failure." ]; then
    pass "Ctrl-C during a flash erase cancels it"
else
    fail "Ctrl-C during a flash erase (status $status)"
    show_logs
fi
unmount_reader

if $cli_only; then
    echo "test-windows: $failures failed"
    [ "$failures" -eq 0 ]
    exit
fi

# The window, on a mask-ROM MMC1 cartridge, one capture per page. Wine's
# own font rendering gives every line of text about twice its height, so
# the captures use Qt's FreeType engine; Windows itself needs no option.
mount_reader --cart "$work/cart.nes"
wine "$package/kestra3.exe" -platform windows:fontengine=freetype >"$work/window.log" 2>&1 &
window_pid=$!
shots="$root/docs/screenshots"
window="$(timeout 60 xdotool search --sync --onlyvisible --name 'Kestra 3' 2>/dev/null | head -1 || true)"
if [ -z "$window" ]; then
    fail "the window did not open"
    sed 's/^/    /' "$work/window.log" >&2
else
    capture() {
        sleep 2
        if xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$work/$1" 2>/dev/null; then
            mv "$work/$1" "$shots/$1"
            pass "screenshot $1"
        else
            fail "screenshot $1"
        fi
    }
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    capture kestra3-windows-fc.png
    # Info, the top right button of the FC page.
    width="$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')"
    xdotool mousemove --window "$window" $((width - 62)) 75 click 1
    capture kestra3-windows-fc-info.png
    xdotool key --window "$window" ctrl+Tab
    capture kestra3-windows-update.png
    xdotool key --window "$window" ctrl+Tab
    capture kestra3-windows-about.png
fi
wineserver -k || true
wait "$window_pid" 2>/dev/null || true
unmount_reader

echo "test-windows: $failures failed"
[ "$failures" -eq 0 ]
