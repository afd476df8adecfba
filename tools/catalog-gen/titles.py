"""The title table: one record per Japanese release of the software list
that carries a Japanese title."""

import re
from collections import defaultdict
from dataclasses import dataclass
from typing import List

from boards import ines_mapper, mirroring_code, save_note
from publishers import japanese_publisher


@dataclass
class TitleRow:
    title_en: str
    date: str
    publisher: str
    title_jp: str
    mirroring: int
    prg_crc: int
    prg_kb: int
    chr_crc: int
    chr_kb: int
    mapper: int
    save_note: str
    # The list entry's short name, which joins the row to the verification
    # table's row of the same release; not written out.
    name: str = ""


UNRELEASED = re.compile(r"prototype|sample|demo", re.IGNORECASE)
VERSION = re.compile(r"^[vV](\d.*)$")
REVISION = re.compile(r"^rev\. (.+)$")
# Some entries add the box's romanised title: "<title> ~ <romaji> (Box)".
BOX_TITLE = re.compile(r" ~ [^~]*\(Box\)$")


def is_japanese_release(sw):
    """A released Japanese cartridge whose entry gives its Japanese title.
    Nintendo's early games were one cartridge for every region: the list
    names them "(World)", with their Japanese title beside."""
    if not ({"Japan", "World"} & set(sw.regions)) or not sw.alt_title:
        return False
    if not any(ord(c) > 0x7F for c in sw.alt_title):
        return False
    if sw.description.startswith("Sample ") or any(UNRELEASED.search(t) for t in sw.tags):
        return False
    return True


def full_width(text):
    """Title in full-width forms, as Japanese catalogues print ASCII letters,
    digits and signs inside a Japanese title."""
    out = []
    for c in text:
        if c == " ":
            out.append("\u3000")
        elif "!" <= c <= "~":
            out.append(chr(ord(c) - 0x21 + 0xFF01))
        else:
            out.append(c)
    return "".join(out)


def _version_tag(tag):
    m = VERSION.match(tag)
    if m:
        return "V" + m.group(1)
    m = REVISION.match(tag)
    if m:
        return "Rev " + m.group(1)
    return tag


def version_tags(group):
    """Tag of each release in a group that shares one Japanese title: its own
    version or revision; a release without one is the first version, "V1.0",
    when the others are numbered, else it stays untagged."""
    tags = [", ".join(_version_tag(t) for t in sw.tags) for sw in group]
    numbered = any(VERSION.match(t) for sw in group for t in sw.tags)
    return [t if t else ("V1.0" if numbered else "") for t in tags]


def _date_part(text):
    return str(int(text)) if text.isdigit() and int(text) > 0 else "??"


def release_date(sw):
    """Release date as "y/m/d" without leading zeros, "??" for unknown parts."""
    if sw.release:
        parts = sw.release.split(",")
        japanese = [p for p in parts if "JPN" in p or "Japan" in p]
        found = re.search(r"[0-9xX?]{4,8}", (japanese or parts)[0])
        digits = found.group(0) if found else ""
        year, month, day = digits[0:4], digits[4:6], digits[6:8]
    else:
        year, month, day = sw.year[:4], "", ""
    year = re.sub(r"[xX]", "?", year) if year else "????"
    return "%s/%s/%s" % (year, _date_part(month), _date_part(day))


def _date_order(date):
    """Sort key of a date; unknown parts sort last."""
    year, month, day = date.split("/")
    return (year.replace("?", "9"),) + tuple(int(p) if p.isdigit() else 99 for p in (month, day))


def romanised_title(description):
    return re.sub(r"\s+", " ", re.sub(r"\([^)]*\)", "", description)).strip()


def build_title_rows(software, warn) -> List[TitleRow]:
    """Title rows in order of release date (list order within a date)."""
    releases = []
    for sw in software:
        if not is_japanese_release(sw):
            continue
        if sw.layout_error or sw.prg is None:
            warn("%s: no PRG image (%s), left out" % (sw.name, sw.layout_error or "no PRG area"))
            continue
        releases.append(sw)

    by_title = defaultdict(list)
    for sw in releases:
        by_title[sw.alt_title].append(sw)
    tag_of = {}
    for group in by_title.values():
        tags = version_tags(group) if len(group) > 1 else [""]
        for sw, tag in zip(group, tags):
            tag_of[sw.name] = tag

    rows = []
    for sw in releases:
        tag = tag_of[sw.name]
        rows.append(TitleRow(
            title_en=romanised_title(sw.description),
            date=release_date(sw),
            publisher=japanese_publisher(sw.publisher),
            title_jp=full_width(BOX_TITLE.sub("", sw.alt_title)) + (" [%s]" % tag if tag else ""),
            mirroring=mirroring_code(sw.features),
            prg_crc=sw.prg.crc,
            prg_kb=sw.prg.size // 1024,
            chr_crc=sw.chr.crc if sw.chr else 0,
            chr_kb=sw.chr.size // 1024 if sw.chr else 0,
            mapper=ines_mapper(sw.features, sw.prg.size),
            save_note=save_note(sw.features, sw.areas),
            name=sw.name,
        ))
    rows.sort(key=lambda r: _date_order(r.date))
    return rows
