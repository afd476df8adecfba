#include "ines_image.h"

#include <cstring>

void write_ines_header(uint8_t *dst, int prg_size, int chr_size, int mapper, int mirroring, int ram_size)
{
    std::memset(dst, 0, kImageHeaderSize);
    dst[0] = 0x4E;
    dst[1] = 0x45;
    dst[2] = 0x53;
    dst[3] = 0x1A;
    dst[4] = uint8_t(prg_size / 16384);
    dst[5] = uint8_t(chr_size / 8192);
    dst[6] = uint8_t((mapper & 0x0F) << 4);
    dst[7] = uint8_t(mapper & 0xF0);
    if (mirroring == 0) // vertical
        dst[6] |= 0x01;
    else if (mirroring == 4) // four-screen
        dst[6] |= 0x08;
    if (ram_size != 0)
        dst[6] |= 0x02;
}

int nes2_ram_shift(int bytes)
{
    // A count of 0 means no RAM, so the smallest size is 128 bytes.
    int shift = 1;
    if (bytes <= 0)
        return 0;
    while ((64 << shift) < bytes && shift < 15)
        ++shift;
    return shift;
}

void write_nes2_header(uint8_t *dst, const Nes2Board &board)
{
    const bool battery = board.prg_nvram != 0 || board.chr_nvram != 0;
    write_ines_header(dst, board.prg_size, board.chr_size, board.mapper, board.mirroring, battery ? 1 : 0);
    const int prg_units = board.prg_size / 16384;
    const int chr_units = board.chr_size / 8192;
    dst[4] = uint8_t(prg_units & 0xFF);
    dst[5] = uint8_t(chr_units & 0xFF);
    dst[7] |= 0x08;
    dst[8] = uint8_t(((board.submapper & 0x0F) << 4) | ((board.mapper >> 8) & 0x0F));
    dst[9] = uint8_t(((chr_units >> 8) & 0x0F) << 4 | ((prg_units >> 8) & 0x0F));
    dst[10] = uint8_t(nes2_ram_shift(board.prg_nvram) << 4 | nes2_ram_shift(board.prg_ram));
    dst[11] = uint8_t(nes2_ram_shift(board.chr_nvram) << 4 | nes2_ram_shift(board.chr_ram));
    dst[12] = uint8_t(board.timing);
}

bool has_ines_mark(const uint8_t *header)
{
    return header[0] == 0x4E && header[1] == 0x45 && header[2] == 0x53 && header[3] == 0x1A;
}

namespace {

bool is_nes2(const uint8_t *header)
{
    return (header[7] & 0x0C) == 0x08;
}

} // namespace

int ines_mapper(const uint8_t *header)
{
    const int high = is_nes2(header) ? (header[8] & 0x0F) << 8 : 0;
    return high | (header[7] & 0xF0) | (header[6] >> 4);
}

int ines_prg_size(const uint8_t *header)
{
    return header[4] * 16384;
}

int ines_chr_size(const uint8_t *header)
{
    return header[5] * 8192;
}

int ines_trainer_size(const uint8_t *header)
{
    return header[6] & 0x04 ? 512 : 0;
}

bool ines_size_needs_byte_9(const uint8_t *header)
{
    return is_nes2(header) && header[9] != 0;
}

bool ines_size_in_exponent_form(const uint8_t *header)
{
    return is_nes2(header) && ((header[9] & 0x0F) == 0x0F || (header[9] & 0xF0) == 0xF0);
}

int ines_image_size(const uint8_t *header)
{
    return kImageHeaderSize + ines_trainer_size(header) + ines_prg_size(header) + ines_chr_size(header);
}
