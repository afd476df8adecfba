#include "virtual_device.h"

#include "command_sector.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <random>
#include <strings.h>

namespace {

constexpr uint32_t kDataFileSize = 0x10000; // the CPU address space
constexpr uint32_t kStatusFileSize = 0x10000;
constexpr uint32_t kPpuSpaceEnd = 0x4000;

struct NamedFile {
    DeviceFile file;
    const char *name;
};

constexpr NamedFile kFiles[] = {
    {DeviceFile::Command, "CMD.CMD"},
    {DeviceFile::Data, "DUMP.ROM"},
    {DeviceFile::Status, "O-DRIVER.DMP"},
};

const char *command_name(uint8_t sub_operation)
{
    switch (sub_operation) {
    case command::kInitialise: return "init";
    case command::kCpuWrite: return "cpu_write";
    case command::kCpuFlashWrite: return "cpu_flash_write";
    case command::kPpuWrite: return "ppu_write";
    case command::kPrgFlash: return "prg_flash";
    case command::kChrFlash: return "chr_flash";
    case command::kFlashConfig: return "flash_config";
    }
    return "?";
}

/// Why the reader refuses a well-framed sector, or nullptr to run it.
const char *command_fault(const CommandFields &c)
{
    if (c.command_class == command::kKeyClass)
        return c.sub_operation == command::kKeyRequest ? nullptr : "unknown command";
    if (c.command_class != command::kCartridge)
        return "unknown command";
    switch (c.sub_operation) {
    case command::kInitialise:
    case command::kFlashConfig: return nullptr;
    case command::kCpuWrite:
    case command::kCpuFlashWrite:
    case command::kPpuWrite: return c.length == 1 ? nullptr : "bad length";
    case command::kPrgFlash:
    case command::kChrFlash: return c.length >= 1 && c.length <= kSectorPayload ? nullptr : "bad length";
    }
    return "unknown command";
}

/// Deciphers the first 8 bytes of a chunk in place, halves packed little-endian.
void decipher_block(const BlowfishContext &cipher, uint8_t *block)
{
    uint32_t left = read_le32(block);
    uint32_t right = read_le32(block + 4);
    cipher.decipher(left, right);
    for (int i = 0; i < 4; ++i) {
        block[i] = uint8_t(left >> (8 * i));
        block[4 + i] = uint8_t(right >> (8 * i));
    }
}

} // namespace

const std::array<uint8_t, 16> kIdentityBlock = {'K', 'E', 'S', 'T', 'R', 'A', '3', ' ',
                                                'V', 'D', 'E', 'V', ' ', '1', '.', '0'};

std::optional<DeviceFile> device_file_named(std::string_view name)
{
    for (const NamedFile &entry : kFiles)
        if (name.size() == std::strlen(entry.name) && strncasecmp(name.data(), entry.name, name.size()) == 0)
            return entry.file;
    return std::nullopt;
}

const char *device_file_name(DeviceFile file)
{
    for (const NamedFile &entry : kFiles)
        if (entry.file == file)
            return entry.name;
    return "";
}

std::array<uint8_t, 8> random_device_key()
{
    std::random_device source;
    std::array<uint8_t, 8> key{};
    for (uint8_t &byte : key)
        byte = uint8_t(source());
    return key;
}

VirtualDevice::VirtualDevice(std::unique_ptr<Cartridge> cartridge, DeviceOptions options)
    : cartridge_(std::move(cartridge)), options_(options)
{
    cipher_.set_key(options_.key.data(), options_.key.size());
}

uint32_t VirtualDevice::file_size(DeviceFile file) const
{
    switch (file) {
    case DeviceFile::Command: return 0;
    case DeviceFile::Data: return kDataFileSize;
    case DeviceFile::Status: return kStatusFileSize;
    }
    return 0;
}

uint32_t VirtualDevice::read(DeviceFile file, uint64_t offset, uint8_t *dst, uint32_t len)
{
    const uint64_t size = file_size(file);
    if (offset >= size)
        return 0;
    const uint32_t count = uint32_t(std::min<uint64_t>(len, size - offset));
    if (file == DeviceFile::Data) {
        for (uint32_t i = 0; i < count; ++i)
            dst[i] = read_bus(uint32_t(offset + i));
    } else if (file == DeviceFile::Status) {
        for (uint32_t i = 0; i < count; ++i) {
            const uint64_t at = offset + i;
            if (at < key_block_.size())
                dst[i] = key_block_[at];
            else if (at >= kIdentityOffset && at < kIdentityOffset + kIdentityBlock.size())
                dst[i] = kIdentityBlock[at - kIdentityOffset];
            else
                dst[i] = 0;
        }
    }
    return count;
}

uint8_t VirtualDevice::read_bus(uint32_t address)
{
    if (!cartridge_)
        return 0xFF;
    const bool ppu = address < kPpuSpaceEnd;
    // A dirty address contact: the cartridge sees the line low and answers
    // for that address, its mapper included.
    if (flake(options_.flaky_address, ppu))
        address &= ~(1u << options_.flaky_address->bit);
    uint8_t value = ppu ? cartridge_->ppu_read(uint16_t(address)) : cartridge_->cpu_read(uint16_t(address));
    if (flake(options_.flaky_data, ppu))
        value ^= uint8_t(1u << options_.flaky_data->bit);
    if (options_.unstable) {
        const uint32_t noise = next_noise();
        if ((noise & 0x7F) == 0)
            value ^= uint8_t(1u << ((noise >> 8) & 7));
    }
    return value;
}

/// Whether a flaky line of this bus fails this read.
bool VirtualDevice::flake(const std::optional<BusLine> &line, bool ppu)
{
    return line && line->ppu == ppu && (next_noise() & 0x3F) == 0;
}

uint32_t VirtualDevice::next_noise()
{
    // xorshift32: a fixed sequence, so a failing run can be repeated.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return noise_;
}

bool VirtualDevice::write_commands(uint64_t offset, const uint8_t *src, size_t len)
{
    if (write_fails(offset, src, len)) {
        trace("write of %zu bytes at %llu failed (injected)", len, static_cast<unsigned long long>(offset));
        return false;
    }
    received_sectors_ += len / kSectorSize;
    if (offset == 0)
        end_command_batch();
    size_t used = 0;
    if (!pending_.empty()) {
        used = std::min(len, size_t(kSectorSize) - pending_.size());
        pending_.insert(pending_.end(), src, src + used);
        if (pending_.size() == kSectorSize) {
            execute(pending_.data());
            pending_.clear();
        }
    }
    for (; len - used >= kSectorSize; used += kSectorSize)
        execute(src + used);
    pending_.insert(pending_.end(), src + used, src + len);
    if (options_.trace)
        options_.trace->flush();
    return true;
}

bool VirtualDevice::write_fails(uint64_t offset, const uint8_t *src, size_t len) const
{
    if (received_sectors_ + len / kSectorSize > options_.fail_commands_after)
        return true;
    if (!options_.fail_key_request || offset % kSectorSize != 0)
        return false;
    for (size_t at = 0; at + kSectorSize <= len; at += kSectorSize)
        if (check_sector(src + at) == SectorCheck::Ok &&
            decode_sector(src + at).command_class == command::kKeyClass)
            return true;
    return false;
}

void VirtualDevice::end_command_batch()
{
    if (!pending_.empty()) {
        refuse("partial sector");
        pending_.clear();
    }
    sector_in_batch_ = 0;
    if (options_.trace)
        options_.trace->flush();
}

void VirtualDevice::refuse(const char *why)
{
    ++refused_;
    trace("refused #%u %s", sector_in_batch_, why);
    ++sector_in_batch_;
}

void VirtualDevice::execute(const uint8_t *sector)
{
    switch (check_sector(sector)) {
    case SectorCheck::BadMarker: refuse("bad marker"); return;
    case SectorCheck::BadCrc: refuse("bad CRC"); return;
    case SectorCheck::Ok: break;
    }
    const CommandFields c = decode_sector(sector);
    if (const char *fault = command_fault(c)) {
        refuse(fault);
        return;
    }
    if (c.command_class == command::kKeyClass) {
        key_block_.fill(0);
        const std::array<uint8_t, 8> &shown = options_.reported_key ? *options_.reported_key : options_.key;
        std::copy(shown.begin(), shown.end(), key_block_.begin());
        trace("key_request");
    } else {
        run_cartridge_command(c);
    }
    ++executed_;
    ++sector_in_batch_;
}

void VirtualDevice::run_cartridge_command(const CommandFields &c)
{
    const uint16_t address = uint16_t(c.address);
    if (c.sub_operation == command::kFlashConfig) {
        flash_config_.cpu_first = uint16_t(read_le16(c.payload));
        flash_config_.cpu_second = uint16_t(read_le16(c.payload + 4));
        flash_config_.ppu_first = uint16_t(read_le16(c.payload + 8));
        flash_config_.ppu_second = uint16_t(read_le16(c.payload + 12));
        trace("flash_config $%04X $%04X $%04X $%04X", flash_config_.cpu_first, flash_config_.cpu_second,
              flash_config_.ppu_first, flash_config_.ppu_second);
        return;
    }
    if (!cartridge_) {
        trace("%s (empty slot)", command_name(c.sub_operation));
        return;
    }
    switch (c.sub_operation) {
    case command::kInitialise:
        cartridge_->power_on();
        trace("init mode=%u", c.mode);
        break;
    case command::kCpuWrite:
        cartridge_->cpu_write(address, c.payload[0]);
        trace("cpu_write $%04X=$%02X", address, c.payload[0]);
        break;
    case command::kCpuFlashWrite: cpu_flash_write(address, c.payload[0]); break;
    case command::kPpuWrite: ppu_write(address, c.payload[0]); break;
    case command::kPrgFlash:
    case command::kChrFlash:
        flash_block(c.sub_operation == command::kChrFlash, address, c.length, c.payload);
        break;
    }
}

void VirtualDevice::cpu_flash_write(uint16_t address, uint8_t value)
{
    Chip &prg = cartridge_->prg();
    const std::optional<uint32_t> offset = cartridge_->prg_chip_offset(address);
    if (prg.kind() != Chip::Kind::Flash || !offset) {
        trace("cpu_flash_write $%04X=$%02X (no flash chip there)", address, value);
        return;
    }
    prg.write(*offset, value);
    trace("cpu_flash_write $%04X=$%02X prg:$%05X %s", address, value, *offset,
          flash_state_name(prg.flash_state()));
}

void VirtualDevice::ppu_write(uint16_t address, uint8_t value)
{
    Chip &chr = cartridge_->chr();
    const std::optional<uint32_t> offset = cartridge_->chr_chip_offset(address & 0x3FFF);
    cartridge_->ppu_write(address, value);
    if (chr.kind() == Chip::Kind::Flash && offset)
        trace("ppu_write $%04X=$%02X chr:$%05X %s", address, value, *offset,
              flash_state_name(chr.flash_state()));
    else
        trace("ppu_write $%04X=$%02X", address, value);
}

void VirtualDevice::flash_block(bool chr, uint16_t address, uint32_t length, const uint8_t *payload)
{
    uint8_t data[kSectorPayload];
    std::memcpy(data, payload, length);
    // A chunk shorter than one cipher block travels in the clear.
    if (length >= 8)
        decipher_block(cipher_, data);

    Chip &chip = chr ? cartridge_->chr() : cartridge_->prg();
    const uint16_t first = chr ? flash_config_.ppu_first : flash_config_.cpu_first;
    const uint16_t second = chr ? flash_config_.ppu_second : flash_config_.cpu_second;
    auto chip_offset = [&](uint16_t bus_address) {
        return chr ? cartridge_->chr_chip_offset(bus_address & 0x3FFF)
                   : cartridge_->prg_chip_offset(bus_address);
    };
    auto cycle = [&](uint16_t bus_address, uint8_t value) {
        if (const std::optional<uint32_t> offset = chip_offset(bus_address))
            chip.write(*offset, value);
    };

    uint32_t programmed = 0;
    if (chip.kind() == Chip::Kind::Flash) {
        for (uint32_t i = 0; i < length; ++i) {
            const uint16_t target = uint16_t(address + i);
            cycle(first, 0xAA);
            cycle(second, 0x55);
            cycle(first, 0xA0);
            if (chip.flash_state() == FlashState::Program && chip_offset(target))
                ++programmed;
            cycle(target, data[i]);
        }
    }
    trace("%s $%04X+%u programmed=%u%s", chr ? "chr_flash" : "prg_flash", address, length, programmed,
          chip.kind() == Chip::Kind::Flash ? "" : " (no flash chip)");
}

void VirtualDevice::trace(const char *format, ...)
{
    if (!options_.trace)
        return;
    char line[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    *options_.trace << line << '\n';
}
