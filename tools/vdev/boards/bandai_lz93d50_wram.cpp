// Bandai LZ93D50 with 8 KiB of battery-backed WRAM (mapper 153, Famicom
// Jump II): up to 512 KiB of PRG, 8 KiB of CHR RAM. Sixteen registers
// repeat every 16 bytes of $8000-$FFFF:
//   0-3 bit 0: PRG A18, the 256 KiB half (the chip's CHR bank registers)
//   8   bits 0-3: 16 KiB PRG bank at $8000 within the half; $C000 shows
//       the half's last bank
//   9   mirroring: 0 vertical, 1 horizontal, 2/3 one page
//   A-C cycle IRQ: accepted and ignored
//   D   bit 5: WRAM enable, for reads and writes
// The chip picks the CHR register that drives PRG A18 from PPU A10-A11 (its
// PA12 and PA13 inputs are grounded), so the half follows the address the
// PPU bus last carried unless a program writes the same value to all four.
//
// The ASIC keeps the ROM off the bus during writes: no bus conflicts. The
// power-on state is not documented and the chip has no reset input, so
// every register starts with all its bits set here: the upper half, its
// last bank at $8000 too, one page, and register D with bit 5 set, the WRAM
// enabled, so a write anywhere at $6000-$7FFF reaches the save until a
// program clears it. The PPU bus starts at $3FFF (register 3).
#include "boards.h"

namespace {

class BandaiLz93d50Wram final : public Board {
public:
    using Board::Board;

protected:
    void power_on() override
    {
        outer_.fill(0xFF);
        prg_ = 0xFF;
        mirroring_ = 0xFF;
        ram_control_ = 0xFF;
    }

    void write_register(uint16_t address, uint8_t value) override
    {
        if (address < 0x8000)
            return;
        const int reg = address & 0x0F;
        if (reg < 4)
            outer_[reg] = value;
        else if (reg == 8)
            prg_ = value;
        else if (reg == 9)
            mirroring_ = value;
        else if (reg == 0x0D)
            ram_control_ = value;
    }

    bool latch_ppu_address(uint16_t address) override
    {
        const int before = (ppu_address_ >> 10) & 3;
        ppu_address_ = address;
        return ((address >> 10) & 3) != before;
    }

    void update_banks() override
    {
        const int half = outer_[(ppu_address_ >> 10) & 3] & 1;
        map_prg(0x8000, 0x4000, half * 16 + (prg_ & 0x0F));
        map_prg(0xC000, 0x4000, half * 16 + 15);
        map_chr(0x0000, 0x2000, 0);
        static constexpr Mirroring kMirroring[] = {Mirroring::Vertical, Mirroring::Horizontal,
                                                   Mirroring::SingleScreenLow, Mirroring::SingleScreenHigh};
        set_mirroring(kMirroring[mirroring_ & 3]);
        const bool ram = (ram_control_ & 0x20) != 0;
        set_prg_ram_access(ram, ram);
    }

private:
    std::array<uint8_t, 4> outer_{};
    uint8_t prg_ = 0;
    uint8_t mirroring_ = 0;
    uint8_t ram_control_ = 0;
    uint16_t ppu_address_ = 0x3FFF; // the bus is not a register: power_on leaves it
};

} // namespace

std::unique_ptr<Board> make_bandai_lz93d50_wram(const BoardSetup &setup)
{
    return std::make_unique<BandaiLz93d50Wram>(setup);
}
