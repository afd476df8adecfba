#!/bin/sh
# Checks in FCEUX (Debian's fceux package, run headless under xvfb-run)
# that the save files and the Action 52 image the client writes are what
# the emulator loads. For each case it makes a small NES 2.0 image and what
# the cartridge keeps without power, mounts them in the virtual reader
# (kestra3-vdev, which needs FUSE), runs kestra3-cli's Read RAM (a Dump for
# Action 52) with the shipped mapper scripts, then starts FCEUX with the
# image, the file the client wrote and a Lua script
# (emulator-save-check.lua) that reads the save back through the emulated
# board's registers and compares it with what the cartridge kept. Prints
# one line per case; exits 1 when a case fails, 77 when a tool is missing.
#
#   scripts/emulator-save-check.sh [BUILD_BIN_DIR]   (default: build/bin)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$here/../build/bin}" 2>/dev/null && pwd || echo "")
fceux=$(command -v fceux || echo /usr/games/fceux)
for tool in "$fceux" "$bin/kestra3-vdev" "$bin/kestra3-cli"; do
    if [ ! -x "$tool" ]; then
        echo "emulator-save-check: $tool is missing (apt-get install fceux xvfb; build kestra3-vdev and kestra3-cli)"
        exit 77
    fi
done
if [ ! -e /dev/fuse ]; then
    echo "emulator-save-check: no /dev/fuse, so the virtual reader cannot be mounted"
    exit 77
fi
for tool in xvfb-run fusermount3 python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "emulator-save-check: $tool is missing"
        exit 77
    fi
done

work=$(mktemp -d)
mount="$work/reader"
cleanup() {
    fusermount3 -u "$mount" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home"
mkdir -p "$HOME/.fceux/sav" "$mount"

# Writes $work/<case>.nes and, for the save cases, $work/<case>.keep: what
# the cartridge keeps, in the virtual reader's --save layout.
python3 - "$work" <<'EOF'
import sys

work = sys.argv[1]
K = 1024

# Reset code at $E010 for Namco 163: sound off, then the chip's 128 bytes
# through its data port to $0300-$037F, where Lua can read them (FCEUX's
# memory.readbyte does not reach $4800), then a loop.
N163_COPY = bytes([0xA9, 0x40, 0x8D, 0x00, 0xE0,        # LDA #$40, STA $E000
                   0xA9, 0x80, 0x8D, 0x00, 0xF8,        # LDA #$80, STA $F800
                   0xA2, 0x00,                          # LDX #0
                   0xAD, 0x00, 0x48, 0x9D, 0x00, 0x03,  # LDA $4800, STA $0300,X
                   0xE8, 0xE0, 0x80, 0xD0, 0xF5,        # INX, CPX #$80, BNE
                   0x4C, 0x27, 0xE0])                   # JMP $E027 (itself)


def header(mapper, submapper, prg, chr_rom, ram_shift, nvram_shift, chr_ram_shift, battery):
    flags6 = (mapper & 0x0F) << 4 | (2 if battery else 0)
    flags7 = (mapper & 0xF0) | 0x08
    return bytes([0x4E, 0x45, 0x53, 0x1A, prg // (16 * K), chr_rom // (8 * K), flags6, flags7,
                  submapper << 4 | mapper >> 8, 0, nvram_shift << 4 | ram_shift, chr_ram_shift, 0, 0, 0, 0])


def prg_rom(size, reset_code=b""):
    # Each 16 KiB bank starts with its number, and has bytes of every value
    # for the boards with bus conflicts. Every 8 KiB holds JMP $E010 at $10
    # and the vectors ($E010) at its end, so whatever bank a board powers on
    # with at $E000, the CPU loops there; the last 8 KiB runs reset_code first.
    rom = bytearray(i * 131 % 251 for i in range(size))
    for bank in range(size // (16 * K)):
        rom[bank * 16 * K] = bank & 0xFF
        rom[bank * 16 * K + 1] = bank >> 8
    for chunk in range(0, size, 8 * K):
        rom[chunk + 0x10:chunk + 0x13] = bytes([0x4C, 0x10, 0xE0])
        for vector in (0x1FFA, 0x1FFC, 0x1FFE):
            rom[chunk + vector:chunk + vector + 2] = bytes([0x10, 0xE0])
    last = size - 8 * K
    rom[last + 0x10:last + 0x10 + len(reset_code)] = reset_code
    return bytes(rom)


def chr_rom(size):
    # No two 8 KiB banks alike, as on a real cartridge: a dump stops when a
    # bank past the size read repeats the first.
    return bytes((i * 29 + (i >> 10) + (i >> 18) * 85) & 0xFF for i in range(size))


def pattern(size, seed):
    return bytes((i * 7 + seed + (i >> 8) * 13) & 0xFF for i in range(size))


def write(name, image, keep=None):
    open(f"{work}/{name}.nes", "wb").write(image)
    if keep is not None:
        open(f"{work}/{name}.keep", "wb").write(keep)


write("snrom", header(1, 0, 128 * K, 0, 0, 7, 7, True) + prg_rom(128 * K), pattern(8 * K, 1))
write("sorom", header(1, 0, 256 * K, 0, 7, 7, 7, True) + prg_rom(256 * K), pattern(8 * K, 2))
write("n163", header(19, 0, 128 * K, 128 * K, 0, 0, 0, True) + prg_rom(128 * K, N163_COPY) + chr_rom(128 * K),
      pattern(128, 3))
write("eeprom24c02", header(16, 5, 256 * K, 256 * K, 0, 2, 0, True) + prg_rom(256 * K) + chr_rom(256 * K),
      pattern(256, 4))
write("x24c01", header(159, 0, 256 * K, 128 * K, 0, 1, 0, True) + prg_rom(256 * K) + chr_rom(128 * K),
      pattern(128, 5))
write("action52", header(228, 0, 1536 * K, 512 * K, 0, 0, 0, False) + prg_rom(1536 * K) + chr_rom(512 * K))
EOF

# case, then the kestra3-cli command and options that make FCEUX's files.
cases='snrom read-ram --mapper 1 --ram 8K
sorom read-ram --mapper 1 --ram 8K
n163 read-ram --mapper 19 --ram 16K
eeprom24c02 read-ram --mapper 16 --ram 8K
x24c01 read-ram --mapper 159 --ram 8K
action52 dump --mapper 228 --prg 1536K --chr 512K'

status=0
echo "$cases" | while read -r case command options; do
    keep="$work/$case.keep"
    [ -f "$keep" ] || keep=""
    "$bin/kestra3-vdev" "$mount" --cart "$work/$case.nes" ${keep:+--save "$keep"} >"$work/$case.vdev" 2>&1
    if [ "$command" = dump ]; then
        out="$work/$case.dump.nes"
        rom="$out"
        save=""
    else
        out="$HOME/.fceux/sav/$case.sav"
        rom="$work/$case.nes"
        save="$out"
    fi
    # shellcheck disable=SC2086 # the options are words
    if ! "$bin/kestra3-cli" "$command" "$out" $options --reader "$mount" >"$work/$case.cli" 2>&1; then
        fusermount3 -u "$mount"
        echo "FAIL $case: kestra3-cli $command failed: $(tail -n 1 "$work/$case.cli")"
        echo 1 >"$work/failed"
        continue
    fi
    fusermount3 -u "$mount"

    printf 'BOARD = "%s"\nSAVE = "%s"\nKEEP = "%s"\nOUT = "%s"\n' "$case" "$save" "$keep" "$work/$case.out" \
        >"$work/$case.lua"
    cat "$here/emulator-save-check.lua" >>"$work/$case.lua"
    # FCEUX does not quit on emu.exit() when started headless: the case is
    # over once its line is written, and the emulator is stopped then.
    SDL_AUDIODRIVER=dummy xvfb-run -a "$fceux" --loadlua "$work/$case.lua" "$rom" >"$work/$case.log" 2>&1 &
    runner=$!
    waited=0
    while ! grep -q '^END$' "$work/$case.out" 2>/dev/null && [ "$waited" -lt 60 ]; do
        sleep 1
        waited=$((waited + 1))
    done
    pkill -P "$runner" 2>/dev/null || true
    kill "$runner" 2>/dev/null || true
    wait "$runner" 2>/dev/null || true
    line=$(head -n 1 "$work/$case.out" 2>/dev/null || echo "FAIL $case: FCEUX wrote no result in 60 s")
    echo "$line"
    case "$line" in ok*) ;; *) echo 1 >"$work/failed" ;; esac
done
[ -f "$work/failed" ] && status=1
exit $status
