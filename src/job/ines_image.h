#pragma once

#include <cstdint>

/// Length of the iNES header that starts every image.
constexpr int kImageHeaderSize = 16;

/// Writes the iNES header of a dumped image into dst[0..15]. Mirroring is
/// the panel's code (0 vertical, 1 horizontal, 3 mapper-controlled, 4 four-screen).
void write_ines_header(uint8_t *dst, int prg_size, int chr_size, int mapper, int mirroring, int ram_size);

/// CPU/PPU timing of a NES 2.0 header (byte 12).
enum class ConsoleTiming : uint8_t { Ntsc = 0, Pal = 1, Multiple = 2 };

/// What a NES 2.0 header says of a board. RAM sizes are bytes, 0 for none;
/// battery RAM and EEPROM are NVRAM. Mirroring is the panel's code.
struct Nes2Board {
    int mapper = 0;
    int submapper = 0;
    int prg_size = 0;
    int chr_size = 0;
    int prg_ram = 0;
    int prg_nvram = 0;
    int chr_ram = 0;
    int chr_nvram = 0;
    int mirroring = 0;
    ConsoleTiming timing = ConsoleTiming::Ntsc;
};

/// Writes the NES 2.0 header of a dumped image into dst[0..15]. The battery
/// bit is set when the board has PRG or CHR NVRAM.
void write_nes2_header(uint8_t *dst, const Nes2Board &board);

/// The NES 2.0 shift count of a RAM size: 64 << count bytes, 0 for none.
/// Sizes between two powers of two round up, and below 128 bytes to 128.
int nes2_ram_shift(int bytes);

/// True when the header starts with "NES" and 0x1A.
bool has_ines_mark(const uint8_t *header);

/// Mapper number from header bytes 6 and 7, 0..255, and in a NES 2.0
/// header the high bits of byte 8, up to 4095.
int ines_mapper(const uint8_t *header);

/// PRG ROM bytes from header byte 4 (16 KiB units).
int ines_prg_size(const uint8_t *header);

/// CHR ROM bytes from header byte 5 (8 KiB units).
int ines_chr_size(const uint8_t *header);

/// Trainer bytes between the header and PRG: 512 when byte 6 bit 2 is set, else 0.
int ines_trainer_size(const uint8_t *header);

/// True for a NES 2.0 header whose PRG or CHR size goes on into byte 9,
/// which ines_prg_size and ines_chr_size do not read: 4 MiB of PRG or
/// 2 MiB of CHR and more, or a size in exponent form.
bool ines_size_needs_byte_9(const uint8_t *header);

/// True for a NES 2.0 header that gives its PRG or CHR size in exponent
/// form (a byte 9 nibble of $F): a size that is no whole number of banks.
bool ines_size_in_exponent_form(const uint8_t *header);

/// Bytes an image needs for its header, its trainer, and the PRG and CHR
/// areas that header names.
int ines_image_size(const uint8_t *header);
