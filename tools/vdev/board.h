#pragma once

#include "cart_image.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// The two security diodes a CNROM board may carry (solder pads D1, D2):
/// diode 1 ties latch bit 5 to CHR A10, diode 2 ties latch bit 4 to CHR A12.
/// Each is soldered one way round, so that one value of its latch bit keeps
/// it off. With the other value it conducts into the CHR ROM's address line
/// and fights whatever drives that line from the PPU side.
struct SecurityDiodes {
    uint8_t fitted = 0;       ///< latch bits with a diode: $20 (diode 1), $10 (diode 2)
    uint8_t blocking = 0;     ///< for each fitted bit, the value that keeps its diode off
    bool reader_wins = false; ///< the kind case: the reader's address drivers overpower a conducting diode
};

/// What a release's board has soldered that no header field says; set by
/// whoever builds the cartridge (a test naming the release it stands for).
struct BoardWiring {
    std::optional<SecurityDiodes> diodes; ///< none: the board's usual diodes
    /// For a CNROM CHR ROM that takes CHR A14 (latch bit 1, its pin 27) as a
    /// programmed chip select instead of an address line: the bit value at
    /// which the ROM answers. None: A14 is an address line (or unconnected).
    std::optional<bool> chr_a14_select;
};

/// What a board is wired to: the sizes of the chips it banks and the
/// header's description of the board.
struct BoardSetup {
    uint32_t prg_size = 0;       ///< bytes of PRG ROM or flash
    uint32_t chr_size = 0;       ///< bytes of CHR ROM, flash or RAM
    uint32_t prg_ram_size = 0;   ///< bytes of RAM at $6000-$7FFF, volatile and battery-backed together
    uint32_t prg_nvram_size = 0; ///< how many of them the header calls battery-backed (or EEPROM)
    bool battery = false;        ///< the header's battery flag
    int submapper = 0;
    Mirroring mirroring = Mirroring::Horizontal; ///< as soldered, or four-screen
    BoardWiring wiring;
};

/// A run of bytes of the PRG RAM, by offset.
struct RamSpan {
    uint32_t offset = 0;
    uint32_t size = 0;
};

/// Memory inside the board's own chips (Namco 163's 128 bytes, a serial
/// EEPROM) as the cartridge's save sees it.
struct ChipMemory {
    std::vector<uint8_t> *bytes = nullptr; ///< none on most boards
    bool kept = false;                     ///< outlives power-off: battery-backed, or an EEPROM
};

/// What an undriven CPU data bus reads as: the high byte of the address.
inline uint8_t cpu_open_bus(uint16_t address)
{
    return uint8_t(address >> 8);
}

/// What answers a PPU access: the CHR chip, the nametable RAM, the board's
/// own CHR RAM, or nothing (open bus).
enum class PpuTarget : uint8_t { Chr, Nametable, BoardChrRam, OpenBus };

/// A PPU address resolved through the board: what answers and at which offset of it.
struct PpuMapping {
    PpuTarget target = PpuTarget::Chr;
    uint32_t offset = 0;
};

/// One cartridge board: its registers and how they bank the chips into the
/// CPU and PPU address spaces. A board is one small subclass that fills in
/// three hooks (power_on, write_register, update_banks) and maps its banks
/// with the map_* helpers.
class Board {
public:
    explicit Board(const BoardSetup &setup) : setup_(setup) {}
    virtual ~Board() = default;
    Board(const Board &) = delete;
    Board &operator=(const Board &) = delete;

    /// Puts the registers in their power-on state and maps the banks.
    void reset();
    /// A CPU write at $4020-$FFFF; the value is what the board sees, after
    /// any bus conflict.
    void cpu_write(uint16_t address, uint8_t value);
    /// Whether a write at $8000-$FFFF meets the ROM's output on the data bus.
    virtual bool has_bus_conflicts() const { return false; }

    /// PRG chip offset of CPU address $8000-$FFFF; none where the board
    /// leaves the window undriven (open bus).
    std::optional<uint32_t> prg_offset(uint16_t address) const;
    /// What PPU address $0000-$3FFF reaches through the board's banking.
    PpuMapping ppu_mapping(uint16_t address) const;
    /// Bytes of CHR RAM the board carries beside a CHR ROM (TQROM); 0 for most boards.
    virtual uint32_t board_chr_ram_size() const { return 0; }
    /// A read of the board's registers at $4020-$7FFF where no PRG RAM
    /// answers; none where the board drives nothing there (open bus). Reads
    /// may have side effects.
    virtual std::optional<uint8_t> read_register(uint16_t) { return std::nullopt; }
    /// Tells the board that one CPU bus cycle reached the cartridge: the time
    /// base of chips that run on their own (a serial EEPROM's write cycle).
    virtual void cpu_cycle() {}
    /// Tells the board that the PPU fetched a pattern byte at $0000-$1FFF.
    void ppu_fetched(uint16_t address);
    /// Tells the board that the PPU bus carried this address, in a read or a write.
    void ppu_addressed(uint16_t address);
    /// PRG RAM offset of CPU address $6000-$7FFF, through the selected RAM
    /// bank; none where the board decodes no RAM at that address.
    std::optional<uint32_t> prg_ram_offset(uint16_t address) const;
    bool prg_ram_enabled() const { return prg_ram_enabled_; }
    bool prg_ram_writable() const { return prg_ram_enabled_ && prg_ram_writable_; }
    /// Whether a write at CPU $6000-$7FFF may change the RAM byte there.
    bool prg_ram_writable_at(uint16_t address) const
    {
        return prg_ram_writable() && !prg_ram_write_protected(address);
    }
    /// Bytes at the start of the PRG RAM chip that the board reaches: the
    /// whole chip, unless the board's own RAM is smaller than the chip.
    virtual uint32_t prg_ram_reach() const { return setup_.prg_ram_size; }
    /// The bytes of the PRG RAM that a battery keeps, within prg_ram_reach().
    /// By default the header's battery-backed size from the first byte: the
    /// chip the board maps first holds the save.
    virtual RamSpan battery_prg_ram() const;
    /// The board's own memory, for saves and power-on contents.
    virtual ChipMemory chip_memory() { return {}; }
    /// What a CPU read sees where nothing on the cartridge drives the data
    /// bus: the high byte of the address, unless the board pulls the bus.
    virtual uint8_t cpu_undriven(uint16_t address) const { return cpu_open_bus(address); }

protected:
    /// Register state the real board has after power-on (or the documented
    /// choice where the hardware leaves it open).
    virtual void power_on() = 0;
    /// Latches a write into the board's registers.
    virtual void write_register(uint16_t address, uint8_t value) = 0;
    /// Maps banks, mirroring and PRG RAM access from the registers.
    virtual void update_banks() = 0;
    /// Offset in the 8 KiB RAM window of CPU address $6000-$7FFF, or none
    /// where the board decodes no RAM there (its registers, open bus). The
    /// whole window by default; boards with a small RAM inside it narrow this.
    virtual std::optional<uint32_t> prg_ram_window(uint16_t address) const { return address & 0x1FFFu; }
    /// Protection finer than set_prg_ram_access: true where the board
    /// refuses a RAM write at this address (protected regions).
    virtual bool prg_ram_write_protected(uint16_t) const { return false; }
    /// Latches a PPU pattern fetch (MMC2/MMC4 switch banks on fetched
    /// addresses); true when the banks must be mapped again.
    virtual bool latch_ppu_fetch(uint16_t) { return false; }
    /// Latches state from the PPU address bus itself, whatever the access
    /// (Oeka Kids' nametable latch); true when the banks must be mapped again.
    virtual bool latch_ppu_address(uint16_t) { return false; }

    /// Maps the size-byte window at cpu_address ($8000-$FFFF) to PRG bank
    /// number bank of that size; negative banks count from the end (-1 is
    /// the last) and numbers past the chip wrap around as on the real board.
    void map_prg(uint16_t cpu_address, uint32_t size, int bank);
    /// Leaves a PRG window at $8000-$FFFF undriven: reads see open bus and
    /// writes there meet no ROM output.
    void unmap_prg(uint16_t cpu_address, uint32_t size);
    /// The same for CHR windows at ppu_address ($0000-$1FFF), 1 KiB granular.
    void map_chr(uint16_t ppu_address, uint32_t size, int bank);
    /// Maps a 1 KiB pattern window to page 0 or 1 of the nametable RAM.
    void map_chr_nametable(uint16_t ppu_address, int page);
    /// Maps a pattern window to the board's own CHR RAM (board_chr_ram_size).
    void map_chr_board_ram(uint16_t ppu_address, uint32_t size, int bank);
    /// Leaves a pattern window undriven: reads see open bus, writes vanish.
    void unmap_chr(uint16_t ppu_address, uint32_t size);
    /// Board-controlled mirroring; a four-screen board keeps its own RAM.
    void set_mirroring(Mirroring mirroring);
    /// Mirroring in full: the nametable RAM page (0 or 1) of each of the
    /// four tables at $2000, $2400, $2800, $2C00.
    void set_nametable_pages(int first, int second, int third, int fourth);
    /// Shows 1 KiB CHR bank number bank as nametable table (0-3).
    void map_nametable_chr(int table, int bank);
    void set_prg_ram_access(bool enabled, bool writable);
    /// Selects the 8 KiB PRG RAM bank at $6000 on boards with more RAM than
    /// the window; numbers past the RAM wrap around. Bank 0 after reset.
    void map_prg_ram(int bank);

    const BoardSetup &setup() const { return setup_; }

private:
    void map_chr_slots(uint16_t ppu_address, uint32_t size, PpuTarget target, uint32_t base);

    BoardSetup setup_;
    std::array<std::optional<uint32_t>, 4> prg_slots_{}; // 8 KiB slots at $8000, $A000, $C000, $E000
    std::array<PpuMapping, 8> chr_slots_{};              // 1 KiB slots at $0000-$1FFF
    std::array<PpuMapping, 4> nametable_slots_{};        // $2000, $2400, $2800, $2C00
    bool prg_ram_enabled_ = true;
    bool prg_ram_writable_ = true;
    uint32_t prg_ram_base_ = 0;
};
