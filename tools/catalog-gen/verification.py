"""The verification table: every released cartridge of the software list,
of every region, with the checksums a dump of it must show, the board facts
a job needs and the other names the list gives it."""

import re
from dataclasses import dataclass, field
from typing import Dict, List

from boards import ines_mapper
from release_board import ReleaseBoard, release_board
from titles import romanised_title

JAPAN, USA, EUROPE, OTHER = 1, 2, 4, 8

REGION_BITS = {
    "Japan": JAPAN,
    "USA": USA, "Canada": USA,
    "Europe": EUROPE, "Germany": EUROPE, "France": EUROPE, "Spain": EUROPE, "Italy": EUROPE,
    "UK": EUROPE, "Sweden": EUROPE, "Netherlands": EUROPE,
    "World": JAPAN | USA | EUROPE,
}

# Entries that are not a cartridge as it was sold: prototypes, samples,
# pirate copies, hacks (not Hacker International's games), games ripped out
# of multicarts, conversions.
NOT_A_RELEASE = re.compile(r"prototype|sample|demo|beta|pirate|\bhack(ed)?\b|ripped|decrypted|bootleg|conversion",
                           re.IGNORECASE)

NO_TITLE_ROW = -1


@dataclass
class VerificationRow:
    title: str
    regions: int
    prg_crc: int
    prg_size: int
    chr_crc: int
    chr_size: int
    mapper: int
    board: ReleaseBoard
    other_titles: List[str] = field(default_factory=list)
    # Index of the same release's row in the title table, NO_TITLE_ROW if none.
    title_row: int = NO_TITLE_ROW


def region_bits(regions):
    bits = 0
    for region in regions:
        bits |= REGION_BITS.get(region, OTHER)
    return bits


def is_release(sw):
    if not sw.regions or sw.prg is None or sw.layout_error:
        return False
    if sw.description.startswith("Sample "):
        return False
    return not any(NOT_A_RELEASE.search(tag) for tag in sw.tags)


def other_titles(sw, parent, has_title_row):
    """The names the list gives the release besides its own title: each part
    of its alternative title (a box title follows " ~ "; notes such as
    "(Box)" are dropped), and the title of the entry it is a version of, as
    "Mega Man" for "Rockman (Japan)". The first part of a Japanese release's
    alternative title is its Japanese title, which the title table holds."""
    names = []
    if sw.alt_title:
        parts = sw.alt_title.split(" ~ ")
        names += parts[1:] if has_title_row else parts
    if parent is not None:
        names.append(parent.description)
    own = romanised_title(sw.description)
    unique = []
    for name in (romanised_title(n) for n in names):
        if name and name != own and name not in unique:
            unique.append(name)
    return unique


def build_verification_rows(software, title_row_of: Dict[str, int]) -> List[VerificationRow]:
    """One row per released entry, in list order; an entry whose title and
    checksums repeat an earlier one adds nothing. title_row_of gives the
    title table's row of an entry by its name."""
    by_name = {sw.name: sw for sw in software}
    rows, seen = [], set()
    for sw in software:
        if not is_release(sw):
            continue
        title_row = title_row_of.get(sw.name, NO_TITLE_ROW)
        row = VerificationRow(
            title=sw.description,
            regions=region_bits(sw.regions),
            prg_crc=sw.prg.crc,
            prg_size=sw.prg.size,
            chr_crc=sw.chr.crc if sw.chr else 0,
            chr_size=sw.chr.size if sw.chr else 0,
            mapper=ines_mapper(sw.features, sw.prg.size),
            board=release_board(sw),
            other_titles=other_titles(sw, by_name.get(sw.clone_of), title_row != NO_TITLE_ROW),
            title_row=title_row,
        )
        key = (row.title, row.prg_crc, row.chr_crc)
        if key not in seen:
            seen.add(key)
            rows.append(row)
    return rows
