#pragma once

// The CNROM latch and the security diodes beside it, shared by the plain
// board (mapper 3) and the one whose CHR ROM takes the bank bits as chip
// selects (mapper 185). The 74HC161 keeps data bits 0-1 and 4-5; bits 4-5
// reach the CHR ROM only through the diodes, when they are fitted.
//
// Per the board's solder-pad list, a diode soldered for bit value 0 has its
// anode on the latch and its cathode on the address line, so with the bit
// set it conducts and pulls a low line high; one soldered for 1 is turned
// round, and with the bit clear it pulls a high line low. Either way a
// conducting diode drives the line toward the latch bit. Who wins depends on
// the drive strength of the latch and of the reader; here the diode wins
// unless the wiring says the reader does, so a wrong latch value makes the
// ROM show one 1 KiB (A10) or 4 KiB (A12) block in two windows. The A10
// the diode drives is the board's one PPU A10 trace, which the V solder pad
// also takes to the nametable RAM: with vertical mirroring a conducting
// diode 1 leaves all four nametables on one page.
//
// The latch has no defined power-on state; it starts with every bit set.

#include "latch_board.h"

#include <optional>

class CnromBoard : public LatchBoard {
public:
    /// usual_diodes: what the board carries when the wiring does not say.
    CnromBoard(const BoardSetup &setup, const SecurityDiodes &usual_diodes)
        : LatchBoard(setup, 0xFF), diodes_(setup.wiring.diodes.value_or(usual_diodes))
    {
    }

protected:
    /// Maps 8 KiB CHR bank number bank at PPU $0000-$1FFF (none: the ROM is
    /// not selected and leaves them undriven), each 1 KiB window at the A10
    /// and A12 the ROM sees through the diodes; and the nametables at the
    /// A10 the nametable RAM sees.
    void map_through_diodes(std::optional<int> bank)
    {
        constexpr int kA10 = 1, kA12 = 4; // in a window number: PPU A12-A10
        for (int window = 0; window < 8; ++window) {
            const int lines = through_diode(through_diode(window, 0x20, kA10), 0x10, kA12);
            if (bank)
                map_chr(uint16_t(window * 0x400), 0x400, *bank * 8 + lines);
            else
                unmap_chr(uint16_t(window * 0x400), 0x400);
        }
        if (setup().mirroring == Mirroring::Vertical)
            set_nametable_pages(through_diode(0, 0x20, kA10), through_diode(1, 0x20, kA10),
                                through_diode(0, 0x20, kA10), through_diode(1, 0x20, kA10));
    }

private:
    int through_diode(int lines, uint8_t bit, int line) const
    {
        const bool conducts = (diodes_.fitted & bit) && ((latch() ^ diodes_.blocking) & bit);
        if (!conducts || diodes_.reader_wins)
            return lines;
        return (latch() & bit) ? lines | line : lines & ~line;
    }

    const SecurityDiodes diodes_;
};
