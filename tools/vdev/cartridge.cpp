#include "cartridge.h"

#include "board_registry.h"
#include "power_on_noise.h"

#include <algorithm>

namespace {

constexpr uint32_t kPrgRamSeed = 0x6000;
constexpr uint32_t kChipMemorySeed = 0x4800;

/// The PRG RAM at power-on: noise in the volatile bytes the board reaches,
/// zeros in the battery-backed ones (until a save is loaded) and in bytes
/// no board line reaches.
std::vector<uint8_t> power_on_prg_ram(uint32_t size, const Board &board)
{
    std::vector<uint8_t> ram(size, 0);
    const uint32_t reach = std::min(board.prg_ram_reach(), size);
    fill_power_on_noise(ram.data(), reach, kPrgRamSeed);
    const RamSpan kept = board.battery_prg_ram();
    const uint32_t first = std::min(kept.offset, reach);
    std::fill(ram.begin() + first, ram.begin() + std::min(first + kept.size, reach), 0);
    return ram;
}

} // namespace

std::unique_ptr<Cartridge> Cartridge::from_image(const uint8_t *data, size_t size,
                                                 const CartridgeOptions &options, std::string &error)
{
    CartImage image;
    if (!parse_ines(data, size, image, error))
        return nullptr;
    BoardSetup setup;
    setup.prg_size = uint32_t(image.prg.size());
    setup.chr_size = image.chr.empty() ? image.chr_ram_size : uint32_t(image.chr.size());
    setup.prg_ram_size = image.prg_ram_size;
    setup.prg_nvram_size = image.prg_nvram_size;
    setup.battery = image.battery;
    setup.submapper = image.submapper;
    setup.mirroring = image.mirroring;
    setup.wiring = options.wiring;
    std::unique_ptr<Board> board = make_board(image.mapper, setup);
    if (!board) {
        error = "mapper " + std::to_string(image.mapper) + " is not emulated by the virtual device (it has";
        for (int mapper : supported_mappers())
            error += " " + std::to_string(mapper);
        error += ")";
        return nullptr;
    }
    return std::make_unique<Cartridge>(image, std::move(board), options);
}

Cartridge::Cartridge(const CartImage &image, std::unique_ptr<Board> board, const CartridgeOptions &options)
    : mapper_(image.mapper), battery_(image.battery),
      prg_(options.flash ? Chip::Kind::Flash : Chip::Kind::Rom, image.prg, options.erase_ms, options.clock),
      chr_(image.chr.empty() ? Chip(Chip::Kind::Ram, std::vector<uint8_t>(image.chr_ram_size, 0))
                             : Chip(options.flash ? Chip::Kind::Flash : Chip::Kind::Rom, image.chr,
                                    options.erase_ms, options.clock)),
      prg_ram_(Chip::Kind::Ram, power_on_prg_ram(image.prg_ram_size, *board)),
      board_chr_ram_(Chip::Kind::Ram, std::vector<uint8_t>(board->board_chr_ram_size(), 0)),
      nametables_(image.mirroring == Mirroring::FourScreen ? 0x1000 : 0x800, 0), board_(std::move(board))
{
    const ChipMemory chip = board_->chip_memory();
    if (chip.bytes && !chip.kept)
        fill_power_on_noise(chip.bytes->data(), chip.bytes->size(), kChipMemorySeed);
    board_->reset();
}

std::vector<uint8_t> Cartridge::save_data() const
{
    const std::vector<uint8_t> &ram = prg_ram_.data();
    const RamSpan kept = board_->battery_prg_ram();
    const size_t first = std::min<size_t>(kept.offset, ram.size());
    const size_t last = std::min<size_t>(first + kept.size, ram.size());
    std::vector<uint8_t> save(ram.begin() + long(first), ram.begin() + long(last));
    const ChipMemory chip = board_->chip_memory();
    if (chip.bytes && chip.kept)
        save.insert(save.end(), chip.bytes->begin(), chip.bytes->end());
    return save;
}

uint32_t Cartridge::save_size() const
{
    return uint32_t(save_data().size());
}

bool Cartridge::load_save_data(const std::vector<uint8_t> &save)
{
    if (save.size() != save_size())
        return false;
    std::vector<uint8_t> &ram = prg_ram_.data();
    const RamSpan kept = board_->battery_prg_ram();
    const size_t first = std::min<size_t>(kept.offset, ram.size());
    const size_t in_ram = std::min<size_t>(first + kept.size, ram.size()) - first;
    std::copy(save.begin(), save.begin() + long(in_ram), ram.begin() + long(first));
    const ChipMemory chip = board_->chip_memory();
    if (chip.bytes && chip.kept)
        std::copy(save.begin() + long(in_ram), save.end(), chip.bytes->begin());
    return true;
}

uint8_t Cartridge::cpu_read(uint16_t address)
{
    board_->cpu_cycle();
    if (address >= 0x8000) {
        const std::optional<uint32_t> offset = board_->prg_offset(address);
        return offset ? prg_.read(*offset) : board_->cpu_undriven(address);
    }
    if (address >= 0x6000 && !prg_ram_.empty() && board_->prg_ram_enabled())
        if (const std::optional<uint32_t> offset = board_->prg_ram_offset(address))
            return prg_ram_.read(*offset);
    if (address >= 0x4020)
        if (const std::optional<uint8_t> value = board_->read_register(address))
            return *value;
    return board_->cpu_undriven(address);
}

void Cartridge::cpu_write(uint16_t address, uint8_t value)
{
    board_->cpu_cycle();
    if (address >= 0x6000 && address < 0x8000 && !prg_ram_.empty() && board_->prg_ram_writable_at(address))
        if (const std::optional<uint32_t> offset = board_->prg_ram_offset(address))
            prg_ram_.write(*offset, value);
    if (address >= 0x8000 && board_->has_bus_conflicts())
        if (const std::optional<uint32_t> offset = board_->prg_offset(address))
            value &= prg_.read(*offset);
    if (address >= 0x4020)
        board_->cpu_write(address, value);
}

uint8_t Cartridge::ppu_read(uint16_t address)
{
    address &= 0x3FFF;
    const PpuMapping mapping = board_->ppu_mapping(address);
    uint8_t value = uint8_t(address); // an undriven PPU bus still holds the address's low byte
    switch (mapping.target) {
    case PpuTarget::Chr: value = chr_.read(mapping.offset); break;
    case PpuTarget::Nametable: value = nametables_[mapping.offset % nametables_.size()]; break;
    case PpuTarget::BoardChrRam: value = board_chr_ram_.read(mapping.offset); break;
    case PpuTarget::OpenBus: break;
    }
    if (address < 0x2000)
        board_->ppu_fetched(address);
    board_->ppu_addressed(address);
    return value;
}

void Cartridge::ppu_write(uint16_t address, uint8_t value)
{
    const PpuMapping mapping = board_->ppu_mapping(address);
    switch (mapping.target) {
    case PpuTarget::Chr: chr_.write(mapping.offset, value); break;
    case PpuTarget::Nametable: nametables_[mapping.offset % nametables_.size()] = value; break;
    case PpuTarget::BoardChrRam: board_chr_ram_.write(mapping.offset, value); break;
    case PpuTarget::OpenBus: break;
    }
    board_->ppu_addressed(address);
}

std::optional<uint32_t> Cartridge::prg_chip_offset(uint16_t address) const
{
    if (address < 0x8000)
        return std::nullopt;
    return board_->prg_offset(address);
}

std::optional<uint32_t> Cartridge::chr_chip_offset(uint16_t address) const
{
    const PpuMapping mapping = board_->ppu_mapping(address);
    if (address >= 0x2000 || mapping.target != PpuTarget::Chr)
        return std::nullopt;
    return mapping.offset;
}
