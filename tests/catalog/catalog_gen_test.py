"""Tests of the catalogue generator on a small software list and on iNES
files made here; the real list is not needed."""

import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "catalog-gen"))

import catalog_gen  # noqa: E402
from boards import ines_mapper, save_note  # noqa: E402
from dumps import build_dump_rows  # noqa: E402
from learned import LearnedFormatError, build_learned_rows  # noqa: E402
from softlist import _rom_image, read_software_list  # noqa: E402
from titles import build_title_rows, full_width, release_date  # noqa: E402


def chip(seed, size):
    """Deterministic filler bytes for a ROM chip."""
    return bytes((seed * 31 + i * 7 + (i >> 8)) & 0xFF for i in range(size))


PRG_A = chip(1, 16384)
PRG_B1, PRG_B2 = chip(2, 8192), chip(3, 8192)
PRG_C = chip(4, 131072)
CHR_A = chip(5, 8192)
BLANK_TAIL_PRG = chip(6, 8192) + b"\xff" * 8192


def rom(data, offset, name="x"):
    return '<rom name="%s" size="%d" crc="%08x" offset="0x%x" />' % (name, len(data), zlib.crc32(data), offset)


def software(name, description, body, features, release="19850830", alt="テスト", publisher="Irem", extra="",
             clone_of=None):
    feats = "".join('<feature name="%s" value="%s" />' % kv for kv in features.items())
    infos = '<info name="release" value="%s"/>' % release if release else ""
    infos += '<info name="alt_title" value="%s"/>' % alt if alt else ""
    clone = ' cloneof="%s"' % clone_of if clone_of else ""
    return """<software name="%s"%s><description>%s</description><year>1985</year>
<publisher>%s</publisher>%s<part name="cart" interface="nes_cart">%s%s%s</part></software>""" % (
        name, clone, description, publisher, infos, feats, body, extra)


LIST = """<?xml version="1.0"?><softwarelist name="nes">%s</softwarelist>""" % "".join([
    # 16 KiB chip mirrored into a 32 KiB area.
    software("yard", "Yard (Japan)",
             '<dataarea name="prg" size="32768">%s<rom size="16384" offset="0x4000" loadflag="reload" /></dataarea>'
             '<dataarea name="chr" size="8192">%s</dataarea>' % (rom(PRG_A, 0), rom(CHR_A, 0)),
             {"slot": "nrom", "pcb": "IREM-NROM-128", "mirroring": "horizontal"}, alt="10ヤード ~ Ten Yard (Box)"),
    software("yard11", "Yard (Japan, v1.1)",
             '<dataarea name="prg" size="16384">%s</dataarea>' % rom(PRG_A[:-1] + b"\x01", 0),
             {"slot": "nrom", "mirroring": "vertical"}, alt="10ヤード ~ Ten Yard (Box)", release="19850830"),
    # Two 8 KiB chips, each mirrored: the image is the two chips once.
    software("split", "Split (Japan)",
             '<dataarea name="prg" size="32768">%s<rom size="8192" offset="0x4000" loadflag="reload" />'
             '%s<rom size="8192" offset="0x6000" loadflag="reload" /></dataarea>'
             % (rom(PRG_B1, 0), rom(PRG_B2, 0x2000)),
             {"slot": "nrom", "mirroring": "vertical"}, release="199010xx", alt="スプリット"),
    software("ressha", "Ressha (Japan)",
             '<dataarea name="prg" size="131072">%s</dataarea><dataarea name="bwram" size="8192"></dataarea>'
             % rom(PRG_C, 0),
             {"slot": "sxrom", "pcb": "HVC-SNROM"}, release=None, alt="A列車", publisher="Pony Canyon / Acme"),
    # The American version of Ressha, with a box title of its own.
    # An MMC6 board with the other RAM areas a board may have.
    software("usonly", "Overseas (USA)",
             '<dataarea name="prg" size="16384">%s</dataarea><dataarea name="wram" size="2048"></dataarea>'
             '<dataarea name="vram" size="8192"></dataarea><dataarea name="mapper_ram" size="128"></dataarea>'
             '<dataarea name="mapper_bram" size="1024"></dataarea>' % rom(chip(7, 16384), 0),
             {"slot": "hkrom", "pcb": "NES-HKROM"}, alt="Overseas Box ~ Over (on the box)", clone_of="ressha"),
    software("proto", "Proto (Japan, prototype)",
             '<dataarea name="prg" size="16384">%s</dataarea>' % rom(chip(8, 16384), 0), {"slot": "nrom"}),
    software("blank", "Blank Tail (Japan)",
             '<dataarea name="prg" size="16384">%s</dataarea>' % rom(BLANK_TAIL_PRG, 0), {"slot": "uxrom"},
             alt="ブランク"),
])


class Fixture(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = Path(self.dir.name)
        self.list_path = self.root / "nes.xml"
        self.list_path.write_text(LIST, encoding="utf-8")
        self.software = read_software_list(self.list_path)
        self.warnings = []

    def tearDown(self):
        self.dir.cleanup()

    def warn(self, message):
        self.warnings.append(message)


class SoftwareListTest(Fixture):
    def test_images_are_the_chips_without_their_mirrors(self):
        by_name = {sw.name: sw for sw in self.software}
        self.assertEqual((by_name["yard"].prg.crc, by_name["yard"].prg.size), (zlib.crc32(PRG_A), 16384))
        self.assertEqual(by_name["split"].prg.crc, zlib.crc32(PRG_B1 + PRG_B2))
        self.assertEqual(by_name["split"].prg.size, 16384)
        self.assertIsNone(by_name["ressha"].chr)

    def test_an_empty_socket_between_chips_is_left_out_and_a_blank_tail_kept(self):
        first, last = chip(9, 8192), chip(10, 8192)
        gap = ('<dataarea name="prg" size="32768">%s<rom size="8192" offset="0x2000" loadflag="fill" value="0xff" />'
               '%s</dataarea>' % (rom(first, 0), rom(last, 0x4000)))
        tail = ('<dataarea name="prg" size="16384">%s<rom size="8192" offset="0x2000" loadflag="fill" value="0xff" />'
                '</dataarea>' % rom(first, 0))
        self.assertEqual((_rom_image(ET.fromstring(gap)).crc, _rom_image(ET.fromstring(gap)).size),
                         (zlib.crc32(first + last), 16384))
        self.assertEqual(_rom_image(ET.fromstring(tail)).crc, zlib.crc32(first + b"\xff" * 8192))

    def test_title_rows(self):
        rows = build_title_rows(self.software, self.warn)
        by_prg = {r.prg_crc: r for r in rows}
        self.assertEqual(len(rows), 5, "USA-only and prototype entries are left out")
        yard = by_prg[zlib.crc32(PRG_A)]
        self.assertEqual((yard.title_en, yard.date, yard.publisher, yard.title_jp),
                         ("Yard", "1985/8/30", "アイレム", "１０ヤード [V1.0]"))
        self.assertEqual((yard.mirroring, yard.prg_kb, yard.chr_crc, yard.chr_kb, yard.mapper, yard.save_note),
                         (1, 16, zlib.crc32(CHR_A), 8, 0, "-"))
        self.assertEqual(by_prg[zlib.crc32(PRG_A[:-1] + b"\x01")].title_jp, "１０ヤード [V1.1]")
        ressha = by_prg[zlib.crc32(PRG_C)]
        self.assertEqual((ressha.title_jp, ressha.date, ressha.publisher),
                         ("Ａ列車", "1985/??/??", "ポニーキャニオン / Acme"))
        self.assertEqual((ressha.mirroring, ressha.mapper, ressha.save_note, ressha.chr_crc),
                         (3, 1, "SRAM 8KB", 0))
        # By date, unknown parts last, list order within a date.
        self.assertEqual([r.title_en for r in rows], ["Yard", "Yard", "Blank Tail", "Ressha", "Split"])


class FieldRulesTest(unittest.TestCase):
    def test_release_dates(self):
        class Entry:
            def __init__(self, release, year):
                self.release, self.year = release, year

        cases = [
            ("19850830", "1985", "1985/8/30"),
            ("199010xx", "1990", "1990/10/??"),
            ("19900727 (JPN), 199010xx (USA)", "1990", "1990/7/27"),
            ("198510xx (USA), 19851121 (Japan)", "1985", "1985/11/21"),
            ("(19880416", "1988", "1988/4/16"),
            ("1983", "1983", "1983/??/??"),
            (None, "19??", "19??/??/??"),
            (None, "198?", "198?/??/??"),
            (None, "1986?", "1986/??/??"),
        ]
        for release, year, expected in cases:
            self.assertEqual(release_date(Entry(release, year)), expected, release)

    def test_full_width(self):
        self.assertEqual(full_width("10ヤード A!"), "１０ヤード　Ａ！")

    def test_board_mappers(self):
        cases = [
            ({"slot": "namcot_3433", "pcb": "NAMCOT-3433"}, 88),
            ({"slot": "namcot_3433", "pcb": "NAMCOT-3416"}, 206),
            ({"slot": "namcot_3433", "pcb": "NAMCOT-3453"}, 154),
            ({"slot": "vrc2", "vrc2-pin3": "PRG A1", "vrc2-pin4": "PRG A0", "vrc2-pin21": "CHR A10"}, 23),
            ({"slot": "vrc2", "vrc2-pin3": "PRG A0", "vrc2-pin4": "PRG A1", "vrc2-pin21": "NC"}, 22),
            ({"slot": "vrc2", "vrc2-pin3": "PRG A0", "vrc2-pin4": "PRG A1", "vrc2-pin21": "CHR A10"}, 25),
            ({"slot": "vrc4", "vrc4-pin3": "PRG A2", "vrc4-pin4": "PRG A1"}, 21),
            ({"slot": "vrc4", "vrc4-pin3": "PRG A3", "vrc4-pin4": "PRG A2"}, 23),
            ({"slot": "vrc4", "vrc4-pin3": "PRG A2", "vrc4-pin4": "PRG A3"}, 25),
            ({"slot": "vrc6", "vrc6-pin9": "PRG A1", "vrc6-pin10": "PRG A0"}, 24),
            ({"slot": "vrc6", "vrc6-pin9": "PRG A0", "vrc6-pin10": "PRG A1"}, 26),
            ({"slot": "discrete_74x161", "mirroring": "pcb_controlled"}, 152),
            ({"slot": "discrete_74x161", "mirroring": "vertical"}, 70),
            ({"slot": "cnrom"}, 3),
            ({"slot": "sunsoft1"}, 184),
            ({"slot": "cnrom", "chr-pin26": "CE", "chr-pin27": "/CE"}, 185),
            ({"slot": "no_such_board"}, 255),
        ]
        for features, mapper in cases:
            self.assertEqual(ines_mapper(features), mapper, features)
        self.assertEqual(ines_mapper({"slot": "sunsoft1"}, 0x20000), 93, "Fantasy Zone's 128 KiB board")

    def test_save_notes(self):
        cases = [
            ({"slot": "sxrom"}, {}, "-"),
            ({"slot": "sxrom"}, {"wram": 8192}, "-"),
            ({"slot": "sxrom"}, {"bwram": 8192, "wram": 8192}, "SRAM 8KB"),
            ({"slot": "exrom"}, {"bwram": 32768}, "SRAM 32KB"),
            ({"slot": "hvc_basic"}, {"bwram": 2048}, "SRAM 2KB"),
            ({"slot": "x1_005"}, {"mapper_bram": 128}, "?KB"),
            ({"slot": "lz93d50_ep1"}, {}, "EEP 1Kb"),
            ({"slot": "lz93d50_ep2"}, {}, "EEP 2Kb"),
        ]
        for features, areas, note in cases:
            self.assertEqual(save_note(features, areas), note, (features, areas))


def ines(prg, chr_=b"", mapper=0, vertical=False, trainer=False):
    flags6 = ((mapper & 0x0F) << 4) | (1 if vertical else 0) | (4 if trainer else 0)
    header = b"NES\x1a" + bytes([len(prg) // 16384, len(chr_) // 8192, flags6, mapper & 0xF0]) + bytes(8)
    return header + (bytes(512) if trainer else b"") + prg + chr_


class DumpRowsTest(Fixture):
    def test_rows_from_dumps(self):
        dumps = self.root / "dumps"
        (dumps / "sub").mkdir(parents=True)
        (dumps / "yard.nes").write_bytes(ines(PRG_A, CHR_A, vertical=True))
        (dumps / "sub" / "ressha.NES").write_bytes(ines(PRG_C, mapper=1, vertical=False, trainer=True))
        (dumps / "blank.nes").write_bytes(ines(BLANK_TAIL_PRG))
        (dumps / "unknown.nes").write_bytes(ines(chip(9, 16384)))
        (dumps / "short.nes").write_bytes(ines(PRG_A)[:-1])
        (dumps / "notes.txt").write_bytes(b"not a dump")

        rows = build_dump_rows(dumps, self.software, self.warn)
        self.assertEqual([r.name for r in rows], ["Ressha (Japan)", "Yard (Japan)"])
        ressha, yard = rows
        self.assertEqual(yard.id_crc, zlib.crc32(PRG_A[-8192:]))
        # The list's soldered mirroring wins over the dump's header.
        self.assertEqual((yard.mirroring, yard.has_save, yard.prg_size, yard.chr_crc, yard.chr_size, yard.mapper),
                         (1, 0, 16384, zlib.crc32(CHR_A), 8192, 0))
        self.assertEqual(ressha.id_crc, zlib.crc32(PRG_C[-8192:]))
        self.assertEqual((ressha.mirroring, ressha.has_save, ressha.prg_crc, ressha.chr_size, ressha.mapper),
                         (1, 1, zlib.crc32(PRG_C), 0, 1))
        self.assertEqual(len(self.warnings), 3, self.warnings)
        self.assertTrue(any("blank" in w for w in self.warnings))


class LearnedRowsTest(Fixture):
    def learned(self, *lines):
        path = self.root / "learned.txt"
        path.write_text("# idCrc prgCrc prgSize chrCrc chrSize mapper mirroring\n" + "".join(
            line + "\n" for line in lines), encoding="utf-8")
        return path

    def test_rows_join_the_list_by_prg(self):
        yard_key, ressha_key = 0x11111111, 0x22222222
        path = self.learned(
            "%08X %08X 16384 %08X 8192 0 0" % (yard_key, zlib.crc32(PRG_A), zlib.crc32(CHR_A)),
            "%08X %08X 131072 00000000 0 1 3" % (ressha_key, zlib.crc32(PRG_C)),
            "33333333 %08X 16384 12345678 8192 0 0" % zlib.crc32(PRG_A),
            "44444444 %08X 16384 00000000 0 0 0" % zlib.crc32(chip(9, 16384)),
            "B4293435 %08X 131072 00000000 0 1 3" % zlib.crc32(PRG_C))
        rows = build_learned_rows(path, self.software, self.warn)
        self.assertEqual([(r.name, r.id_crc) for r in rows],
                         [("Yard (Japan)", yard_key), ("Ressha (Japan)", ressha_key)])
        yard, ressha = rows
        self.assertEqual((yard.mirroring, yard.has_save, yard.mapper), (1, 0, 0), "the list's soldered mirroring")
        self.assertEqual((ressha.mirroring, ressha.has_save, ressha.mapper), (3, 1, 1))
        self.assertEqual(len(self.warnings), 3, self.warnings)

    def test_a_line_that_is_not_a_row_stops_the_tool(self):
        for line in ("1111111 %08X 16384 00000000 0 0 0" % zlib.crc32(PRG_A),
                     "11111111 %08X 16K 00000000 0 0 0" % zlib.crc32(PRG_A),
                     "11111111 %08X 16384 00000000 0 0 2" % zlib.crc32(PRG_A)):
            with self.assertRaises(LearnedFormatError):
                build_learned_rows(self.learned(line), self.software, self.warn)


class CommandTest(Fixture):
    def run_tool(self, *args):
        return catalog_gen.main(["--nes-xml", str(self.list_path), "--output", str(self.root / "tables.cpp"),
                                 "--verification-output", str(self.root / "verification.cpp")] + list(args))

    def test_write_then_check(self):
        output = self.root / "tables.cpp"
        self.assertEqual(self.run_tool("--check"), 1, "no output file yet")
        self.assertEqual(self.run_tool(), 0)
        text = output.read_text(encoding="utf-8")
        self.assertIn('{u"10-Yard Fight (Japan) (Rev 1)", 1, 0, 0xB7E8DECA, 16384, 0x9C124A53, 8192, 0x0E4C4B38, 0},',
                      text)
        self.assertIn('u"1985/\\?\\?/\\?\\?"', text)
        self.assertNotIn("B4293435", text)
        self.assertEqual(self.run_tool("--check"), 0)
        output.write_text(text.replace("アイレム", "Irem"), encoding="utf-8")
        self.assertEqual(self.run_tool("--check"), 1)

    def test_verification_table_holds_every_region_and_is_checked(self):
        self.assertEqual(self.run_tool(), 0)
        verification = self.root / "verification.cpp"
        text = verification.read_text(encoding="utf-8")
        # Board facts (mirroring, save, PCB, submapper, then the bytes of
        # wram, bwram, vram, mapper_ram and mapper_bram), other titles (one a
        # line) and the title table's row of the same release, which is
        # sorted by date.
        self.assertIn('{u"Overseas (USA)", 2, 0x%08X, 16384, 0x00000000, 0, 4, '
                      '{3, u"\\?KB", u"NES-HKROM", 1, 2048, 0, 8192, 128, 1024}, '
                      'u"Overseas Box\\012Over\\012Ressha", -1},' % zlib.crc32(chip(7, 16384)), text)
        self.assertIn('{u"Yard (Japan)", 1, 0x%08X, 16384, 0x%08X, 8192, 0, {1, u"-", u"IREM-NROM-128", 0, 0, 0, 0, '
                      '0, 0}, u"Ten Yard", 0},' % (zlib.crc32(PRG_A), zlib.crc32(CHR_A)), text)
        self.assertIn('{u"Ressha (Japan)", 1, 0x%08X, 131072, 0x00000000, 0, 1, '
                      '{3, u"SRAM 8KB", u"HVC-SNROM", 0, 0, 8192, 0, 0, 0}, nullptr, 3},' % zlib.crc32(PRG_C), text)
        self.assertNotIn("Proto", text)
        self.assertIn("// 6 rows.", text)
        verification.write_text(text.replace("Overseas", "Oversea"), encoding="utf-8")
        self.assertEqual(self.run_tool("--check"), 1)

    def test_dump_rows_join_the_rom_table(self):
        dumps = self.root / "dumps"
        dumps.mkdir()
        (dumps / "split.nes").write_bytes(ines(PRG_B1 + PRG_B2))
        self.assertEqual(self.run_tool("--dumps", str(dumps)), 0)
        text = (self.root / "tables.cpp").read_text(encoding="utf-8")
        self.assertIn('{u"Split (Japan)", 0, 0, 0x%08X, 16384, 0x00000000, 0, 0x%08X, 0},'
                      % (zlib.crc32(PRG_B1 + PRG_B2), zlib.crc32(PRG_B2)), text)
        self.assertIn("ROM table: 4 rows.", text)

    def test_learned_rows_join_the_rom_table(self):
        learned = self.root / "learned.txt"
        learned.write_text("55555555 %08X 16384 00000000 0 0 0\n" % zlib.crc32(PRG_B1 + PRG_B2), encoding="utf-8")
        self.assertEqual(self.run_tool("--learned", str(learned)), 0)
        text = (self.root / "tables.cpp").read_text(encoding="utf-8")
        self.assertIn('{u"Split (Japan)", 0, 0, 0x%08X, 16384, 0x00000000, 0, 0x55555555, 0},'
                      % zlib.crc32(PRG_B1 + PRG_B2), text)
        self.assertIn("and rows learned from verified dumps.", text)
        learned.write_text("not a row\n", encoding="utf-8")
        self.assertEqual(self.run_tool("--learned", str(learned)), 1)
        self.assertEqual(self.run_tool("--learned", str(self.root / "none.txt")), 1)

    def test_known_row_that_disagrees_with_the_list_stops_the_tool(self):
        # The list gives the first known row's PRG with another CHR chip.
        bad = LIST.replace("</softwarelist>", software(
            "yardrev1", "Yard (Japan, v1.1)",
            '<dataarea name="prg" size="16384"><rom size="16384" crc="b7e8deca" offset="0" /></dataarea>'
            '<dataarea name="chr" size="8192"><rom size="8192" crc="12345678" offset="0" /></dataarea>',
            {"slot": "nrom", "mirroring": "horizontal"}) + "</softwarelist>")
        self.list_path.write_text(bad, encoding="utf-8")
        self.assertEqual(self.run_tool(), 1)
        self.assertFalse((self.root / "tables.cpp").exists())

    def test_missing_or_broken_list(self):
        missing = ["--nes-xml", str(self.root / "none.xml"), "--output", str(self.root / "t.cpp")]
        self.assertEqual(catalog_gen.main(missing + ["--check"]), catalog_gen.SKIPPED)
        self.assertEqual(catalog_gen.main(missing), 1)
        self.list_path.write_text(LIST[:200], encoding="utf-8")
        self.assertEqual(self.run_tool(), 1)
        self.assertEqual(self.run_tool("--check"), 1)
        self.assertFalse((self.root / "t.cpp").exists())
        self.assertFalse((self.root / "tables.cpp").exists())


if __name__ == "__main__":
    unittest.main()
