// Taito X1-017 (mapper 82). Registers at $7EF0-$7EFF:
//   $7EF0, $7EF1 2 KiB CHR banks (bits 1-7) at $0000 and $0800
//   $7EF2-$7EF5 1 KiB CHR banks at $1000-$1C00
//   $7EF6 mirroring (bit 0: 0 horizontal, 1 vertical) and CHR A12 inversion
//         (bit 1: the 2 KiB banks move to $1000, the 1 KiB banks to $0000)
//   $7EF7 = $CA, $7EF8 = $69, $7EF9 = $84 each enable one part of the chip's
//         5 KiB of RAM: $6000-$67FF, $6800-$6FFF, $7000-$73FF; any other
//         value disables that part
//   $7EFA, $7EFB, $7EFC 8 KiB PRG banks at $8000, $A000, $C000 in bits 2-7
//         (the bank order of iNES images); $E000 holds the last bank
//   $7EFD-$7EFF IRQ: accepted and ignored
// Power-on: every register 0, so all of the RAM starts disabled.
//
// The chip's pull-downs are stronger than the bus's capacitance: every CPU
// read that nothing drives (disabled RAM, the write-only registers, the
// rest of $4020-$7FFF) reads 0, not the open bus's last byte.
#include "boards.h"

#include <algorithm>

namespace {

struct RamPart {
    uint16_t start;
    uint16_t end;
    uint8_t key;
};

constexpr std::array<RamPart, 3> kRamParts = {
    {{0x6000, 0x6800, 0xCA}, {0x6800, 0x7000, 0x69}, {0x7000, 0x7400, 0x84}}};

class TaitoX1017 final : public Board {
public:
    using Board::Board;

    uint32_t prg_ram_reach() const override { return std::min<uint32_t>(setup().prg_ram_size, 0x1400); }
    uint8_t cpu_undriven(uint16_t) const override { return 0; }

protected:
    void power_on() override
    {
        chr_.fill(0);
        control_ = 0;
        ram_keys_.fill(0);
        prg_.fill(0);
    }

    void write_register(uint16_t address, uint8_t value) override
    {
        if (address >= 0x7EF0 && address <= 0x7EF5)
            chr_[address - 0x7EF0] = value;
        else if (address == 0x7EF6)
            control_ = value;
        else if (address >= 0x7EF7 && address <= 0x7EF9)
            ram_keys_[address - 0x7EF7] = value;
        else if (address >= 0x7EFA && address <= 0x7EFC)
            prg_[address - 0x7EFA] = value;
    }

    void update_banks() override
    {
        map_prg(0x8000, 0x2000, prg_[0] >> 2);
        map_prg(0xA000, 0x2000, prg_[1] >> 2);
        map_prg(0xC000, 0x2000, prg_[2] >> 2);
        map_prg(0xE000, 0x2000, -1);

        const uint16_t two_k = (control_ & 0x02) ? 0x1000 : 0x0000;
        const uint16_t one_k = two_k ^ 0x1000;
        map_chr(two_k, 0x0800, chr_[0] >> 1);
        map_chr(uint16_t(two_k + 0x0800), 0x0800, chr_[1] >> 1);
        for (int i = 0; i < 4; ++i)
            map_chr(uint16_t(one_k + i * 0x400), 0x400, chr_[2 + i]);

        set_mirroring((control_ & 0x01) ? Mirroring::Vertical : Mirroring::Horizontal);
    }

    std::optional<uint32_t> prg_ram_window(uint16_t address) const override
    {
        for (size_t i = 0; i < kRamParts.size(); ++i)
            if (address >= kRamParts[i].start && address < kRamParts[i].end)
                return ram_keys_[i] == kRamParts[i].key ? std::optional<uint32_t>(address - 0x6000u)
                                                        : std::nullopt;
        return std::nullopt;
    }

private:
    std::array<uint8_t, 6> chr_{};
    uint8_t control_ = 0;
    std::array<uint8_t, 3> ram_keys_{};
    std::array<uint8_t, 3> prg_{};
};

} // namespace

std::unique_ptr<Board> make_taito_x1_017(const BoardSetup &setup)
{
    return std::make_unique<TaitoX1017>(setup);
}
