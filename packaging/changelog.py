#!/usr/bin/env python3
"""Turns CHANGELOG.md (Keep a Changelog) into what the packages carry.

  changelog.py releases CHANGELOG.md VERSION
      prints the AppStream <releases> element of the metainfo
  changelog.py debian CHANGELOG.md VERSION SOURCE MAINTAINER OUT.gz
      writes the Debian changelog of source package SOURCE, compressed as
      Debian wants it (gzip -9n: no name, no time stamp)

The newest release in CHANGELOG.md must be VERSION, the project's version:
a release adds its entry before it is built. The [Unreleased] section is
left out of both.
"""
import datetime
import email.utils
import gzip
import re
import sys
import textwrap
from xml.sax.saxutils import escape, quoteattr

RELEASE = re.compile(r"^## \[(?P<version>[^\]]+)\](?: - (?P<date>\d{4}-\d{2}-\d{2}))?\s*$")
SECTION = re.compile(r"^### (?P<name>\S.*?)\s*$")
ITEM = re.compile(r"^[-*] (?P<text>.*)$")
CONTINUATION = re.compile(r"^\s{2,}(?P<text>\S.*)$")


class ChangelogError(Exception):
    pass


def plain(text):
    """Markdown inline markup as plain text: code spans and links."""
    text = re.sub(r"\[([^\]]+)\]\([^)]*\)", r"\1", text)
    return text.replace("`", "")


def parse(path):
    """The releases, newest first: (version, date, [(section, [item, ...]), ...])."""
    releases = []
    current = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        where = f"{path}:{number}"
        if line.startswith("## "):
            match = RELEASE.match(line)
            if not match:
                raise ChangelogError(f"{where}: a release heading is '## [VERSION] - YYYY-MM-DD'")
            if match["version"] == "Unreleased":
                current = None
                continue
            if not match["date"]:
                raise ChangelogError(f"{where}: release {match['version']} has no date")
            date = datetime.date.fromisoformat(match["date"])
            current = (match["version"], date, [])
            releases.append(current)
        elif current is None:
            continue
        elif SECTION.match(line):
            current[2].append((SECTION.match(line)["name"], []))
        elif ITEM.match(line):
            if not current[2]:
                raise ChangelogError(f"{where}: a change outside an Added, Changed, Fixed ... section")
            current[2][-1][1].append(plain(ITEM.match(line)["text"]))
        elif CONTINUATION.match(line) and current[2] and current[2][-1][1]:
            items = current[2][-1][1]
            items[-1] += " " + plain(CONTINUATION.match(line)["text"])
    for newer, older in zip(releases, releases[1:]):
        if newer[1] < older[1]:
            raise ChangelogError(f"{path}: release {newer[0]} is dated before {older[0]}; newest first")
    return releases


def newest_is(releases, version, path):
    if not releases or releases[0][0] != version:
        newest = releases[0][0] if releases else "none"
        raise ChangelogError(
            f"{path}: the newest release is {newest} but the project's version is {version}; "
            "a release adds its entry to CHANGELOG.md"
        )


def releases_xml(releases):
    out = ["  <releases>"]
    for version, date, sections in releases:
        out.append(f"    <release version={quoteattr(version)} date=\"{date.isoformat()}\">")
        out.append("      <description>")
        for name, items in sections:
            out.append(f"        <p>{escape(name)}:</p>")
            out.append("        <ul>")
            out.extend(f"          <li>{escape(item)}</li>" for item in items)
            out.append("        </ul>")
        out.append("      </description>")
        out.append("    </release>")
    out.append("  </releases>")
    return "\n".join(out) + "\n"


def debian_changelog(releases, source, maintainer):
    entries = []
    for version, date, sections in releases:
        lines = [f"{source} ({version}) stable; urgency=medium", ""]
        for name, items in sections:
            for item in items:
                lines += textwrap.wrap(f"{name}: {item}", width=78, initial_indent="  * ",
                                       subsequent_indent="    ", break_on_hyphens=False)
        when = datetime.datetime.combine(date, datetime.time(), datetime.timezone.utc)
        lines += ["", f" -- {maintainer}  {email.utils.format_datetime(when)}"]
        entries.append("\n".join(lines) + "\n")
    return "\n".join(entries)


def main(argv):
    try:
        if len(argv) == 4 and argv[1] == "releases":
            releases = parse(argv[2])
            newest_is(releases, argv[3], argv[2])
            sys.stdout.write(releases_xml(releases))
        elif len(argv) == 7 and argv[1] == "debian":
            releases = parse(argv[2])
            newest_is(releases, argv[3], argv[2])
            text = debian_changelog(releases, argv[4], argv[5]).encode("utf-8")
            with open(argv[6], "wb") as f, gzip.GzipFile(filename="", mode="wb", compresslevel=9,
                                                         fileobj=f, mtime=0) as z:
                z.write(text)
        else:
            sys.stderr.write(__doc__)
            return 2
    except (ChangelogError, OSError, ValueError) as error:
        sys.stderr.write(f"changelog.py: {error}\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
