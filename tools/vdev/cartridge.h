#pragma once

#include "board.h"
#include "cart_image.h"
#include "chip.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// How the chips of a cartridge are built.
struct CartridgeOptions {
    bool flash = false;       ///< PRG and CHR ROM are flash chips
    uint32_t erase_ms = 1500; ///< duration of a flash chip erase
    ClockMs clock = steady_clock_ms;
    BoardWiring wiring; ///< what the release's board has soldered beyond its header
};

/// A cartridge in the reader's slot: its chips, its board, and the two
/// buses the reader drives. Reads of unmapped CPU space return the high
/// byte of the address, as the open bus of a console does, unless the
/// board pulls the bus.
class Cartridge {
public:
    /// Builds the cartridge of an iNES image. Returns nullptr with a message
    /// for a broken image or a board the virtual device does not have.
    static std::unique_ptr<Cartridge> from_image(const uint8_t *data, size_t size,
                                                 const CartridgeOptions &options, std::string &error);

    Cartridge(const CartImage &image, std::unique_ptr<Board> board, const CartridgeOptions &options);

    int mapper() const { return mapper_; }
    bool battery() const { return battery_; }
    /// Whether writes at $8000-$FFFF meet the PRG ROM's output.
    bool has_bus_conflicts() const { return board_->has_bus_conflicts(); }

    /// Returns the board's registers to their power-on state; memory keeps its contents.
    void power_on() { board_->reset(); }

    uint8_t cpu_read(uint16_t address);
    /// A write on the CPU bus: PRG RAM at $6000-$7FFF, board registers above $4020.
    void cpu_write(uint16_t address, uint8_t value);
    /// A read on the PPU bus: CHR below $2000, nametable RAM from $2000.
    uint8_t ppu_read(uint16_t address);
    /// A write on the PPU bus: reaches the CHR chip (RAM stores, flash decodes) or nametable RAM.
    void ppu_write(uint16_t address, uint8_t value);

    /// PRG chip offset that the current banking gives CPU address $8000-$FFFF; none below
    /// and where the board leaves the window undriven.
    std::optional<uint32_t> prg_chip_offset(uint16_t address) const;
    /// CHR chip offset that the current banking gives PPU address $0000-$1FFF; none above
    /// and where the window shows other memory.
    std::optional<uint32_t> chr_chip_offset(uint16_t address) const;

    Chip &prg() { return prg_; }
    Chip &chr() { return chr_; }
    /// All of the PRG RAM, volatile and battery-backed. Volatile bytes the
    /// board reaches start with pseudo-random contents.
    Chip &prg_ram() { return prg_ram_; }
    /// Bytes at the start of prg_ram() that the board reaches.
    uint32_t prg_ram_reach() const { return board_->prg_ram_reach(); }

    /// What the cartridge keeps without power, as a save file holds it: the
    /// battery-backed PRG RAM, then the board's own kept memory (a chip RAM
    /// on the battery, a serial EEPROM). Empty when nothing is kept.
    std::vector<uint8_t> save_data() const;
    uint32_t save_size() const;
    /// Puts a save back where save_data() took it from; false, changing
    /// nothing, when it is not save_size() bytes long.
    bool load_save_data(const std::vector<uint8_t> &save);

private:
    int mapper_;
    bool battery_;
    Chip prg_;
    Chip chr_;
    Chip prg_ram_;
    Chip board_chr_ram_; ///< CHR RAM beside the CHR ROM, on the few boards that carry both
    std::vector<uint8_t> nametables_;
    std::unique_ptr<Board> board_;
};
