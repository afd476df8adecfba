// CNROM with a protected CHR ROM (mapper 185): 16 or 32 KiB of PRG and one
// 8 KiB CHR ROM (a Sharp LH2367 or equivalent) whose pins 26 and 27, CHR
// A13 and A14 on CNROM, are two chip selects programmed at the factory.
// They sit on bits 0-1 of the latch written at $8000-$FFFF (bit 1 on CS1,
// bit 0 on CS2): the ROM answers only while those two bits hold its one
// value, and otherwise leaves the pattern tables undriven (open bus).
//
// NES 2.0 submappers 4-7 name the enabling value of bits 0-1: 0, 1, 2, 3.
// The games write, for example, $F0 or $00 (disabled) and then $0F or $33
// (Bird Week, B-Wings: value 3), $11 or $21 (Mighty Bomb Jack, Spy vs. Spy:
// 1), $22 or $2A (Sansuu 1-3 Nen, Othello: 2) or $20 (Seicross: 0). iNES
// images and other submappers carry no value; they get 2 here, the value of
// most of those games.
//
// These boards carry the security diodes as well (cnrom_board.h), soldered
// for the bits 4-5 each game writes, which no header records. Without a
// wiring that names them, both diodes are fitted for bits 5-4 = 10, the
// value six of the nine releases write (Seicross, Spy vs. Spy, Sansuu 1-3
// Nen, Othello); Bird Week ($0F), B-Wings ($33) and Mighty Bomb Jack ($11)
// need their own wiring.
//
// The latch has AND-type bus conflicts, as on every CNROM: it takes the
// written value AND the PRG ROM byte at that address. It starts with every
// bit set, which enables the ROM only on submapper 7.
#include "boards.h"
#include "cnrom_board.h"

namespace {

class Cnrom185 final : public CnromBoard {
public:
    explicit Cnrom185(const BoardSetup &setup) : CnromBoard(setup, SecurityDiodes{0x30, 0x20, false}) {}

    bool has_bus_conflicts() const override { return true; }

protected:
    void update_banks() override
    {
        map_prg(0x8000, 0x8000, 0);
        map_through_diodes((latch() & 3) == chip_select() ? std::optional<int>(0) : std::nullopt);
    }

private:
    int chip_select() const
    {
        const int submapper = setup().submapper;
        return submapper >= 4 && submapper <= 7 ? submapper - 4 : 2;
    }
};

} // namespace

std::unique_ptr<Board> make_cnrom185(const BoardSetup &setup)
{
    return std::make_unique<Cnrom185>(setup);
}
