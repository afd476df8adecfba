"""Board facts: the iNES mapper of a board type, its mirroring and its
save memory, from the features and data areas of a software list entry."""

# Boards whose logic fixes the mapper number by itself, by the list's
# "slot" name. Boards that need a closer look are handled below.
SLOT_MAPPERS = {
    "nrom": 0, "hvc_basic": 0,
    "sxrom": 1, "sorom": 1, "szrom": 1,
    "uxrom": 2,
    "cnrom": 3, "bandai_pt554": 3,
    "txrom": 4, "hkrom": 4,
    "exrom": 5,
    "axrom": 7,
    "pxrom": 9,
    "fxrom": 10,
    "discrete_74x377": 11,
    "cprom": 13,
    "fcg": 16, "lz93d50": 16, "lz93d50_ep2": 16,
    "ss88006": 18, "jf23": 18, "jf24": 18, "jf29": 18, "jf33": 18,
    "namcot_163": 19,
    "unrom512": 30,
    "g101": 32,
    "tc0190fmc": 33, "tc0350fmr": 33,
    "bnrom": 34, "nina001": 34,
    "tc0190fmcp": 48,
    "tengen_800032": 64,
    "h3001": 65,
    "gxrom": 66,
    "sunsoft3": 67,
    "sunsoft4": 68, "sunsoft_dcs": 68,
    "sunsoft_fme7": 69, "sunsoft5a": 69, "sunsoft5b": 69,
    "bf9093": 71,
    "jf17": 72, "jf17pcm": 72,
    "vrc3": 73,
    "vrc1": 75,
    "namcot_3446": 76,
    "lrog017": 77,
    "holydivr": 78, "jf16": 78,
    "nina006": 79,
    "x1_017": 82,
    "vrc7": 85,
    "jf13": 86,
    "discrete_74x139": 87,
    "jf19": 92, "jf19pcm": 92,
    "un1rom": 94,
    "namcot_3425": 95,
    "oekakids": 96,
    "tam_s1": 97,
    "txsrom": 118,
    "tqrom": 119,
    "jf11": 140,
    "sa0037": 148,
    "fjump2": 153,
    "tengen_800037": 158,
    "lz93d50_ep1": 159,
    "unrom_cc": 180,
    "sunsoft1": 184,
    "karastudio": 188,
    "namcot_175": 210, "namcot_340": 210,
    "bf9096": 232, "bf9096a": 232,
    # Boards of American and European releases.
    "txc_strikew": 36, "pal_zz": 37, "caltron6in1": 41, "rumblestation": 46, "nes_qj": 47,
    "nes_event": 105, "txc_22211": 132, "agci_50282": 144, "racermate": 168, "action52": 228,
    "maxi15": 234,
}

NO_MAPPER = 255

SOLDERED_MIRRORING = {"vertical": 0, "horizontal": 1, "4screen": 4}
MAPPER_MIRRORING = 3

# NES 2.0 submappers that a slot implies: the MMC6 of HKROM, and Bandai's
# FCG-1/2 and LZ93D50 (with or without its 24C02), which mapper 16 shares.
SLOT_SUBMAPPERS = {"hkrom": 1, "fcg": 4, "lz93d50": 5, "lz93d50_ep2": 5}

EEPROM_NOTES = {"lz93d50_ep1": "EEP 1Kb", "lz93d50_ep2": "EEP 2Kb"}
SRAM_KB = (2, 4, 8, 16, 32)


def _namco_108(pcb):
    # One slot covers the whole Namco 108 family; the board number tells
    # how CHR A16 and the mirroring are wired.
    if pcb in ("NAMCOT-3433", "NAMCOT-3443"):
        return 88
    if pcb == "NAMCOT-3453":
        return 154
    return 206


def _vrc2(features):
    # The CPU address lines on the chip's register-select pins (pin 4 is
    # its A0, pin 3 its A1) tell the variants apart; VRC2a also leaves CHR
    # A10 unconnected.
    if features.get("vrc2-pin4") == "PRG A0":
        return 23
    return 22 if features.get("vrc2-pin21") == "NC" else 25


def _vrc4(features):
    lines = (features.get("vrc4-pin4"), features.get("vrc4-pin3"))
    if lines in (("PRG A1", "PRG A2"), ("PRG A6", "PRG A7")):
        return 21
    if lines in (("PRG A2", "PRG A3"), ("PRG A0", "PRG A1")):
        return 23
    if lines in (("PRG A1", "PRG A0"), ("PRG A3", "PRG A2")):
        return 25
    return NO_MAPPER


def ines_mapper(features, prg_size=0):
    """iNES mapper number of the entry's board, NO_MAPPER where none is known;
    prg_size is the bytes of its PRG image."""
    slot = features.get("slot")
    pcb = features.get("pcb") or features.get("pcb_model")
    if slot == "namcot_3433":
        return _namco_108(pcb)
    if slot == "vrc2":
        return _vrc2(features)
    if slot == "vrc4":
        return _vrc4(features)
    if slot == "vrc6":
        return 24 if features.get("vrc6-pin10") == "PRG A0" else 26
    if slot == "x1_005":
        # With the nametable line on pin 17 instead of pin 31, the CHR bank
        # registers choose the nametables.
        return 207 if features.get("x1-pin17") == "CIRAM A10" else 80
    if slot == "sunsoft2":
        return 89 if features.get("mirroring") == "pcb_controlled" else 93
    if slot == "cnrom" and ("chr-pin26" in features or "chr-pin27" in features):
        # The CHR ROM's chip-select pins on the latch: its CHR answers only
        # for one latch value, as the mapper 185 boards do.
        return 185
    if slot == "sunsoft1" and prg_size > 0x8000:
        # Fantasy Zone: a Sunsoft-1 wired to bank 128 KiB of PRG, whose
        # program also drives the Sunsoft-2 board of mapper 93; emulators
        # and dumps give it 93.
        return 93
    if slot == "discrete_74x161":
        return 152 if features.get("mirroring") == "pcb_controlled" else 70
    return SLOT_MAPPERS.get(slot, NO_MAPPER)


def soldered_mirroring(features):
    """Mirroring code of a soldered board (0, 1, 4), None when the board switches it."""
    return SOLDERED_MIRRORING.get(features.get("mirroring"))


def mirroring_code(features):
    """Mirroring code: the soldered one, else 3 (switched by the mapper)."""
    code = soldered_mirroring(features)
    return MAPPER_MIRRORING if code is None else code


def save_note(features, areas):
    """Save memory of the board: "-", "SRAM nKB", "EEP nKb" or "?KB"."""
    slot = features.get("slot")
    if slot in EEPROM_NOTES:
        return EEPROM_NOTES[slot]
    battery = areas.get("bwram", 0) + areas.get("mapper_bram", 0)
    if battery == 0:
        return "-"
    if battery % 1024 == 0 and battery // 1024 in SRAM_KB:
        return "SRAM %dKB" % (battery // 1024)
    return "?KB"


def submapper(features):
    """NES 2.0 submapper of the entry's board, 0 where its slot implies none."""
    return SLOT_SUBMAPPERS.get(features.get("slot"), 0)
