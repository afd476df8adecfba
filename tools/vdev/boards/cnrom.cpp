// CNROM (mapper 3): any write at $8000-$FFFF selects the 8 KiB CHR bank;
// PRG is fixed (16 KiB mirrored or 32 KiB). The latch drives CHR A13-A14
// from bits 0-1; the oversize boards of 64 and 128 KiB take CHR A15-A16
// from bits 2-3.
//
// The original board always has AND-type bus conflicts: the latch takes the
// written value AND the PRG ROM byte at that address. NES 2.0 submapper 1
// marks the boards without them; 0 and 2 keep them.
//
// Only early boards have places for the security diodes (cnrom_board.h),
// and no header says whether they are fitted: a board has none unless its
// wiring says so. Nor does the header say whether the CHR ROM takes CHR A14
// as a chip select, as the protected 8 KiB ROMs of mapper 185 take A13 and
// A14; where the wiring says it does, the ROM leaves the pattern tables
// undriven for the other value of bit 1.
#include "boards.h"
#include "cnrom_board.h"

namespace {

class Cnrom final : public CnromBoard {
public:
    explicit Cnrom(const BoardSetup &setup) : CnromBoard(setup, SecurityDiodes{}) {}

    bool has_bus_conflicts() const override { return setup().submapper != 1; }

protected:
    void update_banks() override
    {
        map_prg(0x8000, 0x8000, 0);
        const std::optional<bool> select = setup().wiring.chr_a14_select;
        const bool selected = !select || ((latch() & 0x02) != 0) == *select;
        map_through_diodes(selected ? std::optional<int>(latch() & 0x0F) : std::nullopt);
    }
};

} // namespace

std::unique_ptr<Board> make_cnrom(const BoardSetup &setup)
{
    return std::make_unique<Cnrom>(setup);
}
