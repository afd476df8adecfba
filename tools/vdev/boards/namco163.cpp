// Namco 129/163 (mapper 19). Registers, each repeated over $800 bytes:
//   $4800 data port of the chip's 128-byte RAM (read and write)
//   $5000/$5800 cycle IRQ counter, low and high byte (kept, never counts)
//   $8000-$B800 1 KiB CHR banks; values $E0-$FF show nametable RAM page
//         (bit 0) instead, unless $E800 bit 6 ($0000-$0FFF) or 7 ($1000-$1FFF)
//         keeps the pattern tables on CHR ROM
//   $C000-$D800 nametables: values $E0-$FF pick a nametable RAM page, lower
//         values a 1 KiB CHR ROM bank
//   $E000, $E800, $F000 8 KiB PRG banks at $8000, $A000, $C000 (bits 0-5);
//         the last bank is fixed at $E000; $E000 bit 6 set turns the sound off
//   $F800 internal RAM address (bits 0-6) with auto-increment (bit 7); the
//         same value guards the PRG RAM: writes pass only when the upper
//         nibble is %0100, and bits 0-3 then protect $6000, $6800, $7000, $7800
//         (2 KiB each)
// The PRG RAM is one 8 KiB window without banking. Power-on state is not
// defined; every register starts at 0 here, except the sound bit below.
// The battery powers the chip, so with a battery (the header's flag, or the
// old NES 2.0 submapper 1) its 128 bytes keep their contents; without one
// they forget them at power-off. The WRAM is kept when the header calls it
// battery-backed (NES 2.0 byte 10 counts only the WRAM; iNES images with the
// battery flag get 8 KiB of it): a battery flag with volatile or no WRAM is a
// save in the chip RAM alone. A save holds the kept WRAM, then the 128 bytes.
//
// Sound: channel n (1-8) keeps its registers in the chip RAM at $38 + 8n:
// frequency low, phase low, frequency middle, phase middle, frequency bits
// 16-17 with the wave length (bits 2-7: 256 minus them, in samples), phase
// high, wave address, volume; bits 4-6 of $7F (C) enable channels 8 down to
// 8 - C. While the sound is on, the chip updates one enabled channel every
// 15 CPU cycles, channel 8 first and on downwards: it adds the 18-bit
// frequency to the 24-bit phase, modulo the wave length << 16, and writes
// the phase back to its three bytes, which may be a save's bytes. The model
// has no clock of its own: each CPU bus cycle of the reader, read or write,
// counts as one M2 cycle from power-on, with the sound as it was before the
// cycle's own write; PPU cycles do not clock the chip.
// Without a battery the chip may power on with its sound on, and does here.
// With one the state is not documented. The chip starts silent then: a
// chip that woke with its sound on would rewrite a save's live channel
// bytes before its game, or a reader, could stop it, and silent is the
// state in which a job that turns the sound on is seen to harm the save.
#include "boards.h"

#include <algorithm>
#include <vector>

namespace {

constexpr size_t kChipRamSize = 128;
constexpr uint8_t kSoundOff = 0x40; // $E000
constexpr int kCyclesPerChannel = 15;
constexpr size_t kLastChannel = 0x78; // channel 8's registers; each channel below is 8 bytes lower

class Namco163 final : public Board {
public:
    explicit Namco163(const BoardSetup &setup)
        : Board(setup), chip_ram_kept_(setup.battery || setup.prg_nvram_size != 0 || setup.submapper == 1)
    {
    }

    uint32_t prg_ram_reach() const override { return std::min<uint32_t>(setup().prg_ram_size, 0x2000); }

    ChipMemory chip_memory() override { return {&chip_ram_, chip_ram_kept_}; }

    void cpu_cycle() override
    {
        if ((prg_[0] & kSoundOff) || ++sound_cycles_ < kCyclesPerChannel)
            return;
        sound_cycles_ = 0;
        const int enabled = ((chip_ram_[0x7F] >> 4) & 7) + 1;
        if (next_channel_ >= enabled)
            next_channel_ = 0;
        update_channel(kLastChannel - 8 * size_t(next_channel_));
        next_channel_ = (next_channel_ + 1) % enabled;
    }

    std::optional<uint8_t> read_register(uint16_t address) override
    {
        switch (address & 0xF800) {
        case 0x4800: return port_byte();
        case 0x5000: return irq_low_;
        case 0x5800: return irq_high_;
        default: return std::nullopt;
        }
    }

protected:
    void power_on() override
    {
        chr_ = {};
        nametables_ = {};
        prg_ = {};
        prg_[0] = chip_ram_kept_ ? kSoundOff : 0;
        port_ = 0;
        irq_low_ = 0;
        irq_high_ = 0;
        sound_cycles_ = 0;
        next_channel_ = 0;
    }

    void write_register(uint16_t address, uint8_t value) override
    {
        switch (address & 0xF800) {
        case 0x4800: port_byte() = value; return;
        case 0x5000: irq_low_ = value; return;
        case 0x5800: irq_high_ = value; return;
        case 0xF800: port_ = value; return;
        default: break;
        }
        if (address < 0x8000)
            return;
        const int reg = (address - 0x8000) >> 11;
        if (reg < 8)
            chr_[reg] = value;
        else if (reg < 12)
            nametables_[reg - 8] = value;
        else
            prg_[reg - 12] = value;
    }

    bool prg_ram_write_protected(uint16_t address) const override
    {
        return (port_ & 0xF0) != 0x40 || (port_ >> ((address >> 11) & 3) & 1) != 0;
    }

    void update_banks() override
    {
        map_prg(0x8000, 0x2000, prg_[0] & 0x3F);
        map_prg(0xA000, 0x2000, prg_[1] & 0x3F);
        map_prg(0xC000, 0x2000, prg_[2] & 0x3F);
        map_prg(0xE000, 0x2000, -1);

        for (int slot = 0; slot < 8; ++slot) {
            const bool rom_only = (prg_[1] >> (6 + slot / 4)) & 1;
            const uint16_t at = uint16_t(slot * 0x400);
            if (chr_[slot] >= 0xE0 && !rom_only)
                map_chr_nametable(at, chr_[slot] & 1);
            else
                map_chr(at, 0x400, chr_[slot]);
        }

        set_nametable_pages(nametables_[0] & 1, nametables_[1] & 1, nametables_[2] & 1, nametables_[3] & 1);
        for (int table = 0; table < 4; ++table)
            if (nametables_[table] < 0xE0)
                map_nametable_chr(table, nametables_[table]);
    }

private:
    /// The chip RAM byte the port addresses; the address then steps when bit 7 asks.
    uint8_t &port_byte()
    {
        uint8_t &byte = chip_ram_[port_ & 0x7F];
        if (port_ & 0x80)
            port_ = uint8_t(0x80 | ((port_ + 1) & 0x7F));
        return byte;
    }

    /// One channel's update: its phase steps by its frequency and is stored back.
    void update_channel(size_t base)
    {
        uint8_t *const reg = &chip_ram_[base];
        const uint32_t phase = uint32_t(reg[5]) << 16 | uint32_t(reg[3]) << 8 | reg[1];
        const uint32_t frequency = uint32_t(reg[4] & 3) << 16 | uint32_t(reg[2]) << 8 | reg[0];
        const uint32_t length = 256 - (reg[4] & 0xFCu);
        const uint32_t next = (phase + frequency) % (length << 16);
        reg[1] = uint8_t(next);
        reg[3] = uint8_t(next >> 8);
        reg[5] = uint8_t(next >> 16);
    }

    std::array<uint8_t, 8> chr_{};
    std::array<uint8_t, 4> nametables_{};
    std::array<uint8_t, 3> prg_{};
    bool chip_ram_kept_;
    std::vector<uint8_t> chip_ram_ = std::vector<uint8_t>(kChipRamSize, 0);
    uint8_t port_ = 0;
    uint8_t irq_low_ = 0;
    uint8_t irq_high_ = 0;
    int sound_cycles_ = 0;
    int next_channel_ = 0; ///< counted from channel 8 downwards
};

} // namespace

std::unique_ptr<Board> make_namco163(const BoardSetup &setup)
{
    return std::make_unique<Namco163>(setup);
}
