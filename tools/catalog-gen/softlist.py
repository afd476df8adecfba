"""Reads MAME's NES software list (hash/nes.xml) into plain records."""

import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field
from typing import Dict, List, Optional, Tuple

from crc import crc32_fill, crc32_of_pieces


class LayoutError(Exception):
    """A ROM area whose chips do not make one contiguous image."""


@dataclass
class Rom:
    crc: int
    size: int


@dataclass
class Software:
    name: str
    description: str
    year: str
    publisher: str
    release: Optional[str]
    alt_title: Optional[str]
    features: Dict[str, str]
    # Sizes of the data areas other than PRG and CHR (wram, bwram, ...).
    areas: Dict[str, int]
    prg: Optional[Rom]
    chr: Optional[Rom]
    # Why the PRG or CHR image could not be worked out, if it could not.
    layout_error: Optional[str] = None
    tags: List[str] = field(default_factory=list)
    regions: List[str] = field(default_factory=list)
    # The entry this one is a version of (another region or revision).
    clone_of: Optional[str] = None


REGIONS = {"Japan", "USA", "Europe", "World", "Asia", "Korea", "Taiwan", "China",
           "Hong Kong", "Brazil", "Spain", "Germany", "France", "Italy", "UK",
           "Australia", "Sweden", "Russia", "Canada", "Netherlands"}


def _size(text):
    if text is None:
        raise LayoutError("size missing")
    return int(text, 0) if text.lower().startswith("0x") else int(text)


def _offset(text):
    # Offsets in software lists are hexadecimal with or without the prefix.
    return int(text, 16) if text else 0


def _rom_image(area) -> Rom:
    """The chip contents of a dataarea as an iNES image holds them.

    Chips are laid out by offset; "reload" repeats the previous chip and
    "fill" is constant bytes. A fill with a chip after it stands for an
    empty socket between chips, which the image emulators run leaves out
    (Action 52's third chip sits at $100000 there). An image whose second
    half repeats its first half is the mirror of a smaller chip set, so it
    is halved.
    """
    segments: List[Tuple[int, int, object, int]] = []
    last_chip = None
    for index, rom in enumerate(area.findall("rom")):
        flag = rom.get("loadflag")
        size = _size(rom.get("size"))
        offset = _offset(rom.get("offset"))
        if flag == "reload":
            if last_chip is None or last_chip[1] != size:
                raise LayoutError("reload without a chip of its size")
            key, crc = last_chip[0], last_chip[2]
        elif flag == "fill":
            value = _size(rom.get("value"))
            key, crc = ("fill", value, size), crc32_fill(value, size)
        elif flag is None:
            if rom.get("crc") is None:
                raise LayoutError("chip without a checksum")
            key, crc = ("chip", index), int(rom.get("crc"), 16)
            last_chip = (key, size, crc)
        else:
            raise LayoutError("load flag " + flag)
        segments.append((offset, size, key, crc))

    segments.sort(key=lambda s: s[0])
    position = 0
    for offset, size, _, _ in segments:
        if offset != position:
            raise LayoutError("chips not contiguous at 0x%X" % position)
        position += size

    segments = [s for i, s in enumerate(segments)
                if not (s[2][0] == "fill" and any(t[2][0] == "chip" for t in segments[i + 1:]))]

    while len(segments) >= 2 and len(segments) % 2 == 0:
        half = len(segments) // 2
        first = [(s[1], s[2]) for s in segments[:half]]
        second = [(s[1], s[2]) for s in segments[half:]]
        if first != second:
            break
        segments = segments[:half]

    return Rom(crc32_of_pieces((s[3], s[1]) for s in segments), sum(s[1] for s in segments))


def _paren_groups(description):
    return re.findall(r"\(([^)]*)\)", description)


def read_software_list(path) -> List[Software]:
    """All cartridge entries of the list, in list order."""
    result = []
    for node in ET.parse(path).getroot().findall("software"):
        part = node.find("part")
        description = node.findtext("description")
        if part is None or not description:
            continue
        infos = {i.get("name"): i.get("value") for i in node.findall("info")}
        features = {f.get("name"): f.get("value") for f in part.findall("feature")}
        areas = {a.get("name"): a for a in part.findall("dataarea")}

        tags, regions = [], []
        for group in _paren_groups(description):
            for token in (t.strip() for t in group.split(",")):
                (regions if token in REGIONS else tags).append(token)

        prg = chr_ = None
        other_areas = {}
        error = None
        try:
            if "prg" in areas:
                prg = _rom_image(areas["prg"])
            if "chr" in areas:
                chr_ = _rom_image(areas["chr"])
            other_areas = {n: _size(a.get("size")) for n, a in areas.items() if n not in ("prg", "chr")}
        except (LayoutError, ValueError) as e:
            error = str(e)

        result.append(Software(
            name=node.get("name"),
            description=description,
            year=node.findtext("year") or "",
            publisher=node.findtext("publisher") or "",
            release=infos.get("release"),
            alt_title=infos.get("alt_title"),
            features=features,
            areas=other_areas,
            prg=prg,
            chr=chr_,
            layout_error=error,
            tags=tags,
            regions=regions,
            clone_of=node.get("cloneof"),
        ))
    return result


def index_by_prg(software):
    """The first entry for each PRG CRC-32, among entries with a PRG image."""
    index = {}
    for sw in software:
        if sw.prg is not None and not sw.layout_error:
            index.setdefault(sw.prg.crc, sw)
    return index
