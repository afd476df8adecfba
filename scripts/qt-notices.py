#!/usr/bin/env python3
"""Writes the notices of the third-party code inside Qt's libraries.

Usage: qt-notices.py QT_SOURCE_TREE OUTPUT DIR...

Each DIR (relative to the tree's src/) holds a qt_attribution.json that
names the components built from it, with their licences and the files the
licence texts are in. OUTPUT gets, for every component, its name, version,
copyright lines and licence, then the licence texts as the tree has them.
FreeType's own licence file only says which of its two licences to choose;
the FreeType License taken here (docs/FTL.TXT) follows it.
"""
import json
import pathlib
import sys


def entries(folder):
    # Some of the files hold raw line breaks inside strings.
    data = json.loads((folder / "qt_attribution.json").read_text(encoding="utf-8"), strict=False)
    return data if isinstance(data, list) else [data]


def licence_files(folder, entry):
    names = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])
    files = [folder / name for name in names]
    if entry.get("Id") == "freetype":
        files.append(folder / "docs" / "FTL.TXT")
    return files


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.split("\n\n")[1])
    tree = pathlib.Path(sys.argv[1])
    out = []
    for name in sys.argv[3:]:
        folder = tree / "src" / name
        for entry in entries(folder):
            out.append("=" * 76)
            out.append(f"{entry['Name']} {entry.get('Version', '')}".rstrip())
            out.append(f"License: {entry['License']}")
            if entry.get("Copyright"):
                out.append(entry["Copyright"].strip())
            out.append("")
            for path in licence_files(folder, entry):
                out.append(path.read_text(encoding="utf-8", errors="replace").rstrip())
                out.append("")
    pathlib.Path(sys.argv[2]).write_text("\n".join(out) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
