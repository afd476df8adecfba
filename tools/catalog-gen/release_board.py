"""What a job needs of a release's board besides its ROM chips, for the
releases the title table does not hold. The fields are the members of the
C++ ReleaseBoard (src/catalog/verification_records.h), in order: a fact the
jobs come to need is a field here, a line in release_board() and a member
there."""

from dataclasses import dataclass

from boards import mirroring_code, save_note


@dataclass
class ReleaseBoard:
    # Mirroring code: the soldered one (0 vertical, 1 horizontal, 4
    # four-screen), else 3, switched by the board.
    mirroring: int
    # Battery-backed RAM or EEPROM, as the title table notes it ("SRAM 8KB",
    # "EEP 2Kb", "?KB"); "-" for none. The size of the save a job reads.
    save_note: str


def release_board(sw) -> ReleaseBoard:
    return ReleaseBoard(mirroring=mirroring_code(sw.features), save_note=save_note(sw.features, sw.areas))
