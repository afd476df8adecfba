"""What a job needs of a release's board besides its ROM chips, for the
releases the title table does not hold. The fields are the members of the
C++ ReleaseBoard (src/catalog/verification_records.h), in order: a fact the
jobs come to need is a field here, a line in release_board() and a member
there."""

from dataclasses import dataclass

from boards import mirroring_code, save_note, submapper


@dataclass
class ReleaseBoard:
    # Mirroring code: the soldered one (0 vertical, 1 horizontal, 4
    # four-screen), else 3, switched by the board.
    mirroring: int
    # Battery-backed RAM or EEPROM, as the title table notes it ("SRAM 8KB",
    # "EEP 2Kb", "?KB"); "-" for none. The size of the save a job reads.
    save_note: str
    # The board's name ("NES-SOROM"), its "pcb" feature; "" where the list gives none.
    pcb: str
    # The NES 2.0 submapper the board's slot implies, 0 for none.
    submapper: int
    # Bytes of the list's RAM data areas, 0 where it has none: work RAM
    # (wram), battery-backed work RAM (bwram), CHR RAM (vram), and the RAM
    # inside the mapper chip, plain (mapper_ram) and battery-backed
    # (mapper_bram).
    wram: int
    bwram: int
    vram: int
    mapper_ram: int
    mapper_bram: int


def release_board(sw) -> ReleaseBoard:
    areas = sw.areas
    return ReleaseBoard(
        mirroring=mirroring_code(sw.features),
        save_note=save_note(sw.features, areas),
        pcb=sw.features.get("pcb", ""),
        submapper=submapper(sw.features),
        wram=areas.get("wram", 0),
        bwram=areas.get("bwram", 0),
        vram=areas.get("vram", 0),
        mapper_ram=areas.get("mapper_ram", 0),
        mapper_bram=areas.get("mapper_bram", 0))
