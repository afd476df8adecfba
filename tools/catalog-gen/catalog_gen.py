#!/usr/bin/env python3
"""Builds src/catalog/catalog_tables.cpp, the compiled-in cartridge
catalogue, and src/catalog/verification_table.cpp, the known-good dumps of
every region, from MAME's NES software list and, optionally, a folder of
the user's own iNES dumps and rows learned by the client. See README.md in
this folder."""

import argparse
import hashlib
import os
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

from boards import ines_mapper, save_note, soldered_mirroring
from cpp_writer import render, render_verification
from dumps import BLANK_WINDOW_CRC, build_dump_rows
from known_rows import KNOWN_ROWS
from learned import LearnedFormatError, build_learned_rows
from softlist import index_by_prg, read_software_list
from titles import build_title_rows
from verification import build_verification_rows

DEFAULT_LIST = "/usr/share/games/mame/hash/nes.xml"
CATALOG_DIR = Path(__file__).resolve().parents[2] / "src" / "catalog"
DEFAULT_OUTPUT = CATALOG_DIR / "catalog_tables.cpp"
DEFAULT_VERIFICATION_OUTPUT = CATALOG_DIR / "verification_table.cpp"
# Exit status of --check when the software list is missing: test runners
# count it as a skipped test.
SKIPPED = 77


def warn(message):
    print("catalog-gen: " + message, file=sys.stderr)


def check_known_rows(software):
    """Known rows must agree with the software list wherever both speak."""
    by_prg = index_by_prg(software)
    faults = []
    for row in KNOWN_ROWS:
        if row.id_crc == BLANK_WINDOW_CRC:
            faults.append("%s: carries the checksum of an empty slot" % row.name)
        sw = by_prg.get(row.prg_crc)
        if sw is None:
            continue
        expected = {
            "prgSize": sw.prg.size,
            "chrCrc": sw.chr.crc if sw.chr else 0,
            "chrSize": sw.chr.size if sw.chr else 0,
            "mapper": ines_mapper(sw.features, sw.prg.size),
            "hasSave": 0 if save_note(sw.features, sw.areas) == "-" else 1,
        }
        actual = {"prgSize": row.prg_size, "chrCrc": row.chr_crc, "chrSize": row.chr_size,
                  "mapper": row.mapper, "hasSave": row.has_save}
        soldered = soldered_mirroring(sw.features)
        if soldered is not None:
            expected["mirroring"], actual["mirroring"] = soldered, row.mirroring
        for key in expected:
            if expected[key] != actual[key]:
                faults.append("%s: %s is %s, the list says %s" % (row.name, key, actual[key], expected[key]))
    return faults


def rom_rows(software, dumps_folder, learned_files):
    rows = list(KNOWN_ROWS)
    if dumps_folder:
        rows += build_dump_rows(dumps_folder, software, warn)
    for path in learned_files:
        rows += build_learned_rows(path, software, warn)
    unique, seen = [], set()
    for row in rows:
        key = (row.id_crc, row.prg_crc, row.chr_crc)
        if key not in seen:
            seen.add(key)
            unique.append(row)
    unique.sort(key=lambda r: r.name.casefold())
    return unique


def generate(list_path, dumps_folder, learned_files=()):
    """The two source texts (catalogue, verification table), or None after
    reporting why they cannot be made."""
    software = read_software_list(list_path)
    faults = check_known_rows(software)
    for fault in faults:
        warn(fault)
    titles = build_title_rows(software, warn)
    roms = rom_rows(software, dumps_folder, learned_files)
    if faults or not titles:
        warn("no tables written" if faults else "no Japanese releases found in " + str(list_path))
        return None

    digest = hashlib.sha256(Path(list_path).read_bytes()).hexdigest()
    own_rows = ["the user's own dumps"] if dumps_folder else []
    own_rows += ["rows learned from verified dumps"] if learned_files else []
    sources = [
        "Title table: the Japanese releases of MAME's NES software list hash/nes.xml",
        "(CC0-1.0; sha256 %s)." % digest,
        "ROM table: rows whose identification checksum is known from real cartridges"
        + "".join(", and " + part for part in own_rows) + ".",
    ]
    verification = build_verification_rows(software, {row.name: i for i, row in enumerate(titles)})
    warn("ROM table %d rows, title table %d rows, verification table %d rows"
         % (len(roms), len(titles), len(verification)))
    verification_sources = [
        "The released cartridges of every region in MAME's NES software list hash/nes.xml",
        "(CC0-1.0; sha256 %s)." % digest,
    ]
    return render(roms, titles, sources), render_verification(verification, verification_sources)


def write_atomically(path, text):
    path = Path(path)
    fd, temp = tempfile.mkstemp(dir=path.parent, prefix=path.name + ".")
    try:
        with os.fdopen(fd, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        os.chmod(temp, 0o644)
        os.replace(temp, path)
    except BaseException:
        os.unlink(temp)
        raise


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--nes-xml", default=DEFAULT_LIST,
                        help="MAME's NES software list (default: %(default)s)")
    parser.add_argument("--dumps", help="folder of your own iNES dumps to add ROM rows from")
    parser.add_argument("--learned", action="append", default=[], metavar="FILE",
                        help="rows learned from verified dumps (kestra3-cli export-learned); repeatable")
    parser.add_argument("--output", default=str(DEFAULT_OUTPUT),
                        help="source file to write or check (default: %(default)s)")
    parser.add_argument("--verification-output", default=str(DEFAULT_VERIFICATION_OUTPUT),
                        help="verification table source to write or check (default: %(default)s)")
    parser.add_argument("--check", action="store_true",
                        help="compare with the output files instead of writing them")
    args = parser.parse_args(argv)

    if not Path(args.nes_xml).is_file():
        warn("software list %s not found (Debian package mame-data)" % args.nes_xml)
        return SKIPPED if args.check else 1
    if args.dumps and not Path(args.dumps).is_dir():
        warn("dump folder %s not found" % args.dumps)
        return 1
    for path in args.learned:
        if not Path(path).is_file():
            warn("learned rows %s not found" % path)
            return 1

    try:
        texts = generate(args.nes_xml, args.dumps, args.learned)
    except (ET.ParseError, OSError, LearnedFormatError, UnicodeDecodeError) as e:
        warn("cannot read the input: %s" % e)
        return 1
    if texts is None:
        return 1
    outputs = list(zip((args.output, args.verification_output), texts))
    if args.check:
        status = 0
        for output, text in outputs:
            current = Path(output).read_text(encoding="utf-8") if Path(output).is_file() else None
            if current != text:
                warn("%s differs from what the generator makes" % output)
                status = 1
            else:
                warn("%s is up to date" % output)
        return status
    for output, text in outputs:
        write_atomically(output, text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
