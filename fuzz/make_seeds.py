#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/.

Each seed is a small input of the form its target reads (see the comment at
the top of each *_fuzz.cpp). Run it again after changing an input format:
    python3 fuzz/make_seeds.py
"""
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(bytes(data))


# --- iNES headers -----------------------------------------------------------

def ines(prg_banks, chr_banks, flags6=0, flags7=0, tail=b""):
    return b"NES\x1a" + bytes([prg_banks, chr_banks, flags6, flags7]) + bytes(8) + tail


def ines_header_seeds():
    write("ines_header", "empty-areas", ines(0, 0))
    write("ines_header", "nrom-header-only", ines(2, 1, 0x01))
    write("ines_header", "mmc3-battery", ines(8, 16, 0x43, 0x00, bytes(64)))
    write("ines_header", "mapper-255", ines(1, 0, 0xF0, 0xF0, bytes(32)))
    write("ines_header", "nes2", ines(1, 1, 0x10, 0x08, bytes(16)))
    # NES 2.0 as a dump writes it: mapper 0x123 submapper 5, sizes past 255
    # units, work RAM and battery RAM; and a size in exponent form.
    write("ines_header", "nes2-dump", b"NES\x1a" + bytes([0x00, 0x00, 0x32, 0x28, 0x51, 0x11, 0x77, 0x07, 0x01]) +
          bytes(3))
    write("ines_header", "nes2-exponent", b"NES\x1a" + bytes([0x07, 0x01, 0x00, 0x08, 0x00, 0x0F]) + bytes(10))
    write("ines_header", "no-mark", b"x" * 16)


# --- command sectors ----------------------------------------------------------

def crc16_xmodem(data):
    crc = 0
    for byte in data:
        crc ^= byte << 8
        for _ in range(8):
            crc = ((crc << 1) ^ 0x1021) if crc & 0x8000 else crc << 1
            crc &= 0xFFFF
    return crc


def sector(command_class, sub_operation, address=0, length=0, payload=b"", mode=0):
    body = bytearray(512)
    body[0] = ord("Z")
    body[1] = command_class
    body[2] = sub_operation
    body[3] = mode
    body[4:8] = struct.pack("<I", address & 0xFFFF)
    body[8:12] = struct.pack("<I", length)
    body[12:12 + len(payload)] = payload
    body[510:512] = struct.pack(">H", crc16_xmodem(body[:510]))
    return bytes(body)


CART, KEY = 0x0E, 0xF0
INIT, KEY_REQUEST, CPU_WRITE, CPU_FLASH_WRITE, PPU_WRITE = 0x01, 0x04, 0x05, 0x06, 0x08
PRG_FLASH, CHR_FLASH, FLASH_CONFIG = 0x09, 0x0A, 0x0B


def vdev_input(board, flags, piece, sectors):
    return bytes([board, flags, piece]) + b"".join(sectors)


def vdev_commands_seeds():
    flash, frame, chr_ram = 1, 2, 4
    writes = [sector(CART, CPU_WRITE, a, 1, bytes([v])) for a, v in
              ((0x8000, 6), (0x8001, 2), (0x8000, 7), (0x8001, 3), (0xA001, 0x80), (0x6000, 0x5A))]
    write("vdev_commands", "register-writes", vdev_input(4, 0, 255, [sector(CART, INIT)] + writes))
    write("vdev_commands", "mmc1-serial", vdev_input(
        1, 0, 31, [sector(CART, INIT)] + [sector(CART, CPU_WRITE, 0xE000, 1, bytes([b])) for b in (1, 0, 1, 0, 0)]))
    erase = [sector(CART, CPU_FLASH_WRITE, a, 1, bytes([v])) for a, v in
             ((0xD555, 0xAA), (0xAAAA, 0x55), (0xD555, 0x80), (0xD555, 0xAA), (0xAAAA, 0x55), (0xD555, 0x10))]
    config = sector(CART, FLASH_CONFIG, payload=struct.pack("<IIII", 0xD555, 0xAAAA, 0x0555, 0x02AA))
    program = [sector(CART, PRG_FLASH, 0x8000, 480, bytes(range(256)) + bytes(224)),
               sector(CART, CHR_FLASH, 0x0000, 7, b"chrdata")]
    write("vdev_commands", "flash", vdev_input(
        0, flash, 255, [sector(KEY, KEY_REQUEST), sector(CART, INIT)] + erase + [config] + program))
    write("vdev_commands", "ppu-writes", vdev_input(
        3, chr_ram, 101, [sector(CART, PPU_WRITE, a, 1, bytes([a & 0xFF])) for a in (0x0000, 0x2000, 0x2400, 0x3F00)]))
    write("vdev_commands", "framed-by-target", vdev_input(
        2, frame, 200, [bytes([0, CART, CPU_WRITE, 0, 0, 0x80, 0, 0, 1, 0, 0, 0, 3]) + bytes(499)]))
    write("vdev_commands", "partial-sector", vdev_input(0, 0, 50, [sector(CART, INIT)[:300]]))


# --- natives --------------------------------------------------------------------

DUMP, FLASH, READ_RAM, WRITE_RAM = range(4)
COMMON = ["cpu_write", "cpu_peek", "ppu_peek", "show_log",
          # the prelude's
          "hex_text", "conflict_free_address", "conflict_free_write", "nametable_mirroring",
          "report_soldered_mirroring", "crc32", "report_flash_id", "prg_flash_id", "chr_flash_id",
          "size_word", "check_nothing_past"]
# What each operation's machine holds, in the target's order: sorted by name.
FUNCTIONS = {operation: sorted(COMMON + extra) for operation, extra in {
    DUMP: ["cpu_read", "ppu_read", "ppu_write", "mirroring_found", "bank_is_new"],
    FLASH: ["ppu_write", "flash_configure", "cpu_write_flash", "prg_flash", "chr_flash", "flash_id_found"],
    READ_RAM: ["ram_read_write", "save_file_write", "save_file_size"],
    WRITE_RAM: ["ram_read_write", "save_file_read", "save_file_size"],
}.items()}
D, I16, U16, I64, STR, OTHER_POINTER, NULL, FLOAT, BOOL, ARRAY, TABLE = range(11)


def u16(value):
    return struct.pack("<H", value & 0xFFFF)


def arg(kind, value=None):
    if kind in (I16, U16, FLOAT):
        return bytes([kind]) + u16(value)
    if kind == I64:
        return bytes([kind]) + struct.pack("<q", value)
    if kind == STR:
        return bytes([kind, len(value)]) + value
    if kind == BOOL:
        return bytes([kind, value])
    if kind == ARRAY:  # of bytes
        return bytes([kind, len(value)]) + b"".join(u16(b) for b in value)
    return bytes([kind])


def natives_input(operation, buffer_size, expected, ram_size, prg_cursor, chr_cursor, *calls):
    def call(name, *arguments):
        return bytes([FUNCTIONS[operation].index(name), len(arguments)]) + b"".join(arguments)

    cancel = bytes([len(FUNCTIONS[operation])])
    header = bytes([operation]) + b"".join(u16(v) for v in (buffer_size, expected, ram_size, prg_cursor, chr_cursor))
    return header + b"".join(cancel if c == "cancel" else call(*c) for c in calls)


def natives_seeds():
    write("natives", "dump", natives_input(
        DUMP, 0x100, 0x100, 0, 0, 0x80,
        ("report_soldered_mirroring", arg(D)),
        ("cpu_write", arg(D), arg(U16, 0x8000), arg(U16, 0)),
        ("cpu_read", arg(D), arg(U16, 0x8000), arg(U16, 0x80)),
        ("ppu_read", arg(D), arg(U16, 0x0000), arg(U16, 0x80)),
        ("mirroring_found", arg(D), arg(I16, 1))))
    write("natives", "flash", natives_input(
        FLASH, 0x400, 0x400, 0, 0x10, 0x210,
        ("flash_configure", arg(D), arg(U16, 0xD555), arg(U16, 0xAAAA), arg(U16, 0x555), arg(U16, 0x2AA)),
        ("cpu_write_flash", arg(D), arg(U16, 0xD555), arg(U16, 0xAA), arg(U16, 0xAAAA), arg(U16, 0x55)),
        ("prg_flash", arg(D), arg(U16, 0x8000), arg(U16, 0x200)),
        ("chr_flash", arg(D), arg(U16, 0x0000), arg(U16, 0x1F0))))
    write("natives", "flash-id", natives_input(
        FLASH, 0x10, 0x10, 0, 0, 0,
        ("prg_flash_id", arg(D), arg(U16, 0x8000), arg(U16, 0x8555), arg(U16, 0x82AA)),
        ("chr_flash_id", arg(D), arg(U16, 0x0000), arg(U16, 0x0555), arg(U16, 0x02AA)),
        ("flash_id_found", arg(D), arg(I16, 1), arg(I16, -1), arg(I16, -1))))
    write("natives", "past-the-size", natives_input(
        DUMP, 0x90, 0x90, 0, 0x10, 0x50,
        ("cpu_read", arg(D), arg(U16, 0x8000), arg(U16, 0x40)),
        ("bank_is_new", arg(D), arg(I16, 0), arg(U16, 0xC000), arg(U16, 0x20)),
        ("ppu_read", arg(D), arg(U16, 0x0000), arg(U16, 0x40)),
        ("bank_is_new", arg(D), arg(I16, 1), arg(U16, 0x1000), arg(U16, 0x40)),
        ("size_word", arg(U16, 0x4000))))
    write("natives", "bus-conflicts", natives_input(
        DUMP, 0x20, 0x20, 0, 0, 0,
        ("conflict_free_write", arg(D), arg(U16, 0x8000), arg(U16, 0x8000), arg(U16, 0x03)),
        ("conflict_free_address", arg(D), arg(U16, 0xC000), arg(U16, 0x4000), arg(U16, 0xFF)),
        ("crc32", arg(ARRAY, [1, 2, 3]), arg(I16, 0)),
        ("hex_text", arg(U16, 0xBEEF), arg(I16, 4)),
        ("cpu_peek", arg(D), arg(U16, 0xFFFC), arg(U16, 4)),
        ("ppu_peek", arg(D), arg(U16, 0x2000), arg(U16, 0x10))))
    write("natives", "read-ram", natives_input(
        READ_RAM, 0x2000, 0x2000, 0x2000, 0, 0,
        ("save_file_size", arg(D), arg(U16, 0x200)),
        ("ram_read_write", arg(D), arg(U16, 0x6000), arg(U16, 0x100)),
        ("save_file_write", arg(D), arg(ARRAY, list(range(16))))))
    write("natives", "write-ram", natives_input(
        WRITE_RAM, 0x40, 0x40, 0x2000, 0, 0,
        ("save_file_size", arg(D), arg(U16, 0x40)),
        ("save_file_read", arg(D), arg(U16, 0x10)),
        ("ram_read_write", arg(D), arg(U16, 0x6010), arg(I64, 0x30))))
    write("natives", "wrong-arguments", natives_input(
        DUMP, 0x20, 0x20, 0, 0, 0,
        ("cpu_read", arg(STR, b"x"), arg(U16, 0), arg(U16, 1)),
        ("cpu_read", arg(D), arg(FLOAT, 6), arg(U16, 16)),
        ("ppu_write", arg(D), arg(U16, 0x2000)),
        ("show_log", arg(D), arg(STR, b"hello \xe3\x81\x82")),
        ("show_log", arg(OTHER_POINTER), arg(STR, b"%s%n")),
        ("mirroring_found", arg(D), arg(I16, 2)),
        ("crc32", arg(TABLE), arg(NULL)),
        ("cpu_read", arg(D), arg(U16, 0x8000), arg(U16, 0xFFFF))))
    write("natives", "short-save-file", natives_input(
        WRITE_RAM, 0x10, 0x40, 0x2000, 0, 0,
        ("save_file_read", arg(D), arg(U16, 0x10)),
        ("ram_read_write", arg(D), arg(U16, 0x6000), arg(U16, 0x10))))
    # Integers at the ends of their range, which once made Squirrel's
    # arithmetic undefined (scripts/squirrel-patches/).
    write("natives", "wide-numbers", natives_input(
        DUMP, 0x10, 0x10, 0, 0, 0,
        ("hex_text", arg(U16, 1), arg(I16, 20)),
        ("conflict_free_address", arg(D), arg(I64, 0x7FFFFFFFFFFFFFF0), arg(U16, 0x100), arg(U16, 0)),
        ("crc32", arg(ARRAY, [0xFF]), arg(I64, -0x8000000000000000))))
    write("natives", "cancelled", natives_input(
        FLASH, 0x100, 0x100, 0, 0, 0,
        ("cpu_write", arg(D), arg(U16, 0x8000), arg(U16, 1)),
        "cancel",
        ("prg_flash", arg(D), arg(U16, 0x8000), arg(U16, 0x100)),
        ("conflict_free_address", arg(D), arg(U16, 0x8000), arg(U16, 0x8000), arg(U16, 0xFF))))


# --- scripts ----------------------------------------------------------------------

def script_loader_seeds():
    write("script_loader", "classes.nut", b"""
class Board {
    banks = null;
    constructor(n) { banks = array(n, 0); }
    function map(i, v) { banks[i] = v; return this; }
}
local b = Board(4).map(1, 0x1F);
enum Regs { Select = 0x8000, Data = 0x8001 }
const SIZE = 0x4000;
function cpu_dump(d, prg_size, crc) {
    foreach (i, v in [1, 2, 3]) cpu_write(d, Regs.Select, i, Regs.Data, v);
    try { cpu_read(d, 0x8000, SIZE); } catch (e) { print("failed: " + e); }
}
""")
    write("script_loader", "strings.nut",
          b'\xef\xbb\xbflocal s = @"verbatim ""quoted"" \\n" + "esc\\t\\x41\\u3042" + \'c\';\n'
          b"local t = { [1] = \"one\", two = 2.5e3, three = -0x7FFFFFFF };\n")
    write("script_loader", "syntax-error.nut", b"function cpu_dump(d, prg_size {\n  return ;;\n")
    write("script_loader", "compiled-tag", b"\xfa\xfaRIQS" + bytes(12))
    # Inputs that once crashed Squirrel's compiler (scripts/squirrel-patches/).
    write("script_loader", "crash-assignment-to-sum.nut", b"s+0=0")
    write("script_loader", "crash-utf16-first-character.nut", b"\xff\xfe\x42\x30\x0a\x00")
    # A compile error that once kept a reference to a string of the machine's.
    write("script_loader", "leak-member-name.nut", b"t.find\x07")
    write("script_loader", "negative-minimum.nut", b"local m = -0x8000000000000000;")


if __name__ == "__main__":
    ines_header_seeds()
    vdev_commands_seeds()
    natives_seeds()
    script_loader_seeds()
