#include "cart_image.h"

#include <cstring>

namespace {

constexpr size_t kHeaderSize = 16;
constexpr size_t kTrainerSize = 512;

/// NES 2.0 ROM size: a 12-bit count of units. A high nibble of 0xF gives
/// the size in exponent form instead, which the caller refuses.
uint64_t nes2_rom_size(uint8_t lsb, uint8_t msb_nibble, uint64_t unit)
{
    return ((uint64_t(msb_nibble) << 8) | lsb) * unit;
}

/// NES 2.0 RAM size nibble: 0 is none, otherwise 64 << n bytes.
uint32_t nes2_ram_size(unsigned shift)
{
    return shift == 0 ? 0 : uint32_t(64) << shift;
}

} // namespace

bool parse_ines(const uint8_t *data, size_t size, CartImage &image, std::string &error)
{
    if (size < kHeaderSize || std::memcmp(data, "NES\x1A", 4) != 0) {
        error = "not an iNES image (no \"NES\\x1A\" header)";
        return false;
    }
    const uint8_t *h = data;
    const bool nes2 = (h[7] & 0x0C) == 0x08;

    CartImage out;
    uint64_t prg_size = 0;
    uint64_t chr_size = 0;
    // A size that is no whole number of banks fits no board's chips.
    if (nes2 && ((h[9] & 0x0F) == 0x0F || (h[9] & 0xF0) == 0xF0)) {
        error = "the header gives its PRG or CHR size in the NES 2.0 exponent form (byte 9), which no "
                "cartridge has: give the sizes as counts of banks";
        return false;
    }
    if (nes2) {
        out.mapper = (h[6] >> 4) | (h[7] & 0xF0) | ((h[8] & 0x0F) << 8);
        out.submapper = h[8] >> 4;
        prg_size = nes2_rom_size(h[4], h[9] & 0x0F, 16384);
        chr_size = nes2_rom_size(h[5], h[9] >> 4, 8192);
        // Byte 10: volatile PRG RAM in the low nibble, battery-backed RAM or
        // EEPROM in the high one. Which chip is which is the board's to say.
        out.prg_nvram_size = nes2_ram_size(h[10] >> 4);
        out.prg_ram_size = nes2_ram_size(h[10] & 0x0F) + out.prg_nvram_size;
        out.chr_ram_size = nes2_ram_size(h[11] & 0x0F);
        if (out.chr_ram_size == 0)
            out.chr_ram_size = nes2_ram_size(h[11] >> 4);
    } else {
        // Old dumping tools left text in bytes 12-15; their byte 7 is not
        // to be trusted for the mapper's high nibble.
        const bool dirty_tail = h[12] != 0 || h[13] != 0 || h[14] != 0 || h[15] != 0;
        out.mapper = (h[6] >> 4) | (dirty_tail ? 0 : (h[7] & 0xF0));
        prg_size = uint64_t(h[4]) * 16384;
        chr_size = uint64_t(h[5]) * 8192;
        if (h[6] & 0x02)
            out.prg_ram_size = out.prg_nvram_size = uint32_t(h[8] == 0 ? 1 : h[8]) * 8192;
    }
    out.battery = (h[6] & 0x02) != 0;
    if (h[6] & 0x08)
        out.mirroring = Mirroring::FourScreen;
    else
        out.mirroring = (h[6] & 0x01) ? Mirroring::Vertical : Mirroring::Horizontal;

    if (prg_size == 0) {
        error = "the image holds no PRG ROM";
        return false;
    }
    const uint64_t body = (h[6] & 0x04 ? kTrainerSize : 0);
    if (prg_size > size || chr_size > size || kHeaderSize + body + prg_size + chr_size > size) {
        error = "the image is shorter than its header says (" + std::to_string(size) + " bytes)";
        return false;
    }
    const uint8_t *prg = data + kHeaderSize + body;
    out.prg.assign(prg, prg + prg_size);
    out.chr.assign(prg + prg_size, prg + prg_size + chr_size);
    if (chr_size != 0)
        out.chr_ram_size = 0;
    else if (out.chr_ram_size == 0)
        out.chr_ram_size = 8192; // iNES: no CHR ROM means 8 KiB of CHR RAM
    image = std::move(out);
    return true;
}
