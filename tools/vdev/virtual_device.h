#pragma once

// The virtual cartridge reader: what the reader does with the three files in
// its root directory, for a cartridge built from an iNES image (or an empty
// slot). Used by the FUSE front end (kestra3-vdev) and, through
// in_process_drive.h, by tests that run the client's transport in-process.
//
//   auto cart = Cartridge::from_image(bytes.data(), bytes.size(), {}, error);
//   VirtualDevice device(std::move(cart));
//   InProcessDrive drive(device, 'E');
//   ScopedDriveBackend use(drive);   // find_device() now finds drive E

#include "blowfish.h"
#include "cartridge.h"
#include "command_sector.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

/// The three files in the reader's root directory.
enum class DeviceFile { Command, Data, Status };

/// The file a root-directory name stands for ("CMD.CMD", "DUMP.ROM",
/// "O-DRIVER.DMP", in any letter case); none for other names.
std::optional<DeviceFile> device_file_named(std::string_view name);

/// The file's name as it appears in the root directory.
const char *device_file_name(DeviceFile file);

/// Eight fresh random bytes for a device key.
std::array<uint8_t, 8> random_device_key();

/// The 16-byte identity block at 0x8000 of O-DRIVER.DMP.
extern const std::array<uint8_t, 16> kIdentityBlock;

/// Offset of the identity block in O-DRIVER.DMP.
constexpr uint32_t kIdentityOffset = 0x8000;

/// Where the device sends the unlock cycles of each byte it programs (the
/// four values of the flash configuration command).
struct FlashConfig {
    uint16_t cpu_first = 0;  ///< CPU address of the $555 cycles of PRG programming
    uint16_t cpu_second = 0; ///< CPU address of the $2AA cycle
    uint16_t ppu_first = 0;  ///< PPU address of the $555 cycles of CHR programming
    uint16_t ppu_second = 0; ///< PPU address of the $2AA cycle
};

/// One line of the cartridge connector: a data or address bit of the CPU or
/// the PPU bus.
struct BusLine {
    bool ppu = false;
    uint8_t bit = 0;
};

struct DeviceOptions {
    std::array<uint8_t, 8> key = random_device_key(); ///< the device's payload key
    bool unstable = false;         ///< about one cartridge byte read in 128 comes back with a bit flipped
    std::ostream *trace = nullptr; ///< receives one line per executed or refused command
    // Faults of a failing reader, for tests of how the client copes.
    std::optional<BusLine> flaky_data; ///< about one read in 64 of that bus comes back with this bit inverted
    std::optional<BusLine> flaky_address; ///< about one read in 64 of that bus sees this address bit as 0
    uint64_t fail_commands_after = UINT64_MAX; ///< command sectors accepted before CMD.CMD writes fail
    bool fail_key_request = false;             ///< a write holding a key request fails
    std::optional<std::array<uint8_t, 8>> reported_key; ///< the key block shows this, not the key in use
};

class VirtualDevice {
public:
    /// A reader with the given cartridge in its slot; nullptr is an empty slot.
    explicit VirtualDevice(std::unique_ptr<Cartridge> cartridge, DeviceOptions options = {});

    /// Size the file reports; reads past it come back short.
    uint32_t file_size(DeviceFile file) const;

    /// Reads len bytes at offset of a file: DUMP.ROM reads the cartridge
    /// (PPU bus below 0x4000, CPU bus from 0x4000), O-DRIVER.DMP the status
    /// blocks, CMD.CMD nothing. Returns the count delivered.
    uint32_t read(DeviceFile file, uint64_t offset, uint8_t *dst, uint32_t len);

    /// Bytes written to CMD.CMD at offset: offset 0 starts a new batch; each
    /// completed 512-byte sector is checked and executed at once. False when
    /// the write fails as a whole (an injected fault); nothing of it runs then.
    bool write_commands(uint64_t offset, const uint8_t *src, size_t len);

    /// CMD.CMD was closed or truncated: a partial sector left over is refused.
    void end_command_batch();

    uint64_t executed_commands() const { return executed_; }
    uint64_t refused_sectors() const { return refused_; }
    /// The unlock addresses of the last flash configuration.
    const FlashConfig &flash_config() const { return flash_config_; }
    /// The cartridge in the slot, or nullptr for an empty slot.
    Cartridge *cartridge() { return cartridge_.get(); }

private:
    bool write_fails(uint64_t offset, const uint8_t *src, size_t len) const;
    void execute(const uint8_t *sector);
    void refuse(const char *why);
    void run_cartridge_command(const CommandFields &c);
    void flash_block(bool chr, uint16_t address, uint32_t length, const uint8_t *payload);
    void cpu_flash_write(uint16_t address, uint8_t value);
    void ppu_write(uint16_t address, uint8_t value);
    uint8_t read_bus(uint32_t address);
    bool flake(const std::optional<BusLine> &line, bool ppu);
    uint32_t next_noise();
    void trace(const char *format, ...) __attribute__((format(printf, 2, 3)));

    std::unique_ptr<Cartridge> cartridge_;
    DeviceOptions options_;
    FlashConfig flash_config_;
    BlowfishContext cipher_;
    std::array<uint8_t, 16> key_block_{};
    std::vector<uint8_t> pending_;
    uint32_t sector_in_batch_ = 0;
    uint64_t executed_ = 0;
    uint64_t refused_ = 0;
    uint64_t received_sectors_ = 0;
    uint32_t noise_ = 0x9E3779B9;
};
