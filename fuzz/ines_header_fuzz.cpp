// Arbitrary bytes as an image file: what the header readers make of them,
// and the areas a Flash job programs from once the image passed its checks.
// The same bytes then describe a board whose NES 2.0 header a dump writes,
// which must read back as that board.
#include "crc32.h"
#include "ines_image.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool is_nes2(const uint8_t *header)
{
    return (header[7] & 0x0C) == 0x08;
}

/// A RAM size of 0 to 1 MiB from two input bytes: often a power of two, at
/// times a size between two, which the header rounds up.
int ram_size(uint8_t shape, uint8_t extra)
{
    if (shape == 0)
        return 0;
    const int power = 64 << (shape % 15);
    return (shape & 0x80) ? power + extra : power;
}

/// The NES 2.0 header of the board the bytes describe reads back as it.
void nes2_round_trip(const uint8_t *bytes)
{
    Nes2Board board;
    board.mapper = (bytes[0] | bytes[1] << 8) & 0xFFF;
    board.submapper = bytes[2] & 0x0F;
    // Up to 0xEFF units: 0xF in the high nibble would be the exponent form.
    board.prg_size = ((bytes[3] | bytes[4] << 8) % 0xF00) * 0x4000;
    board.chr_size = ((bytes[5] | bytes[6] << 8) % 0xF00) * 0x2000;
    board.prg_ram = ram_size(bytes[7], bytes[8]);
    board.prg_nvram = ram_size(bytes[9], bytes[10]);
    board.chr_ram = ram_size(bytes[11], bytes[12]);
    board.chr_nvram = ram_size(bytes[13], bytes[14]);
    board.mirroring = bytes[15] % 5;
    board.timing = ConsoleTiming(bytes[15] / 5 % 3);

    uint8_t written[kImageHeaderSize];
    write_nes2_header(written, board);
    require(has_ines_mark(written) && is_nes2(written));
    require(ines_mapper(written) == board.mapper);
    require((written[8] >> 4) == board.submapper);
    require(!ines_size_in_exponent_form(written));
    const int prg_units = board.prg_size / 0x4000;
    const int chr_units = board.chr_size / 0x2000;
    require((written[4] | (written[9] & 0x0F) << 8) == prg_units);
    require((written[5] | (written[9] >> 4) << 8) == chr_units);
    require(ines_size_needs_byte_9(written) == (prg_units > 0xFF || chr_units > 0xFF));
    if (!ines_size_needs_byte_9(written))
        require(ines_prg_size(written) == board.prg_size && ines_chr_size(written) == board.chr_size);
    const int sizes[] = {board.prg_ram, board.prg_nvram, board.chr_ram, board.chr_nvram};
    const int shifts[] = {written[10] & 0x0F, written[10] >> 4, written[11] & 0x0F, written[11] >> 4};
    for (int i = 0; i < 4; ++i) {
        // The smallest size of the header's form that holds the board's RAM.
        require((shifts[i] == 0) == (sizes[i] == 0));
        if (sizes[i] != 0)
            require((64 << shifts[i]) >= sizes[i] && (shifts[i] == 1 || (32 << shifts[i]) < sizes[i]));
    }
    require(((written[6] & 0x02) != 0) == (board.prg_nvram != 0 || board.chr_nvram != 0));
    require(((written[6] & 0x08) != 0) == (board.mirroring == 4));
    require(written[12] == uint8_t(board.timing));
    require(written[13] == 0 && written[14] == 0 && written[15] == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Readers get a whole header: the window refuses a file shorter than one.
    if (size < size_t(kImageHeaderSize))
        return 0;
    // A copy of exactly the file's length, so that a read past it is caught.
    const std::vector<uint8_t> image(data, data + size);
    const uint8_t *header = image.data();

    const int mapper = ines_mapper(header);
    const int prg_size = ines_prg_size(header);
    const int chr_size = ines_chr_size(header);
    require(mapper >= 0 && mapper <= (is_nes2(header) ? 0xFFF : 0xFF));
    require(prg_size >= 0 && prg_size % 0x4000 == 0 && prg_size <= 255 * 0x4000);
    require(chr_size >= 0 && chr_size % 0x2000 == 0 && chr_size <= 255 * 0x2000);
    const int trainer = ines_trainer_size(header);
    require(trainer == 0 || trainer == 512);
    require(ines_image_size(header) == kImageHeaderSize + trainer + prg_size + chr_size);
    // The exponent form is a kind of size in byte 9.
    require(!ines_size_in_exponent_form(header) || ines_size_needs_byte_9(header));

    // The job flashes only an image that holds what its header names; the
    // PRG and CHR areas it programs from then lie inside the file.
    if (has_ines_mark(header) && size >= size_t(ines_image_size(header))) {
        crc32(header + kImageHeaderSize + trainer, uint32_t(prg_size));
        crc32(header + kImageHeaderSize + trainer + prg_size, uint32_t(chr_size));
    }

    // A dump of a cartridge with these fields writes a header that reads back as them.
    uint8_t written[kImageHeaderSize];
    const int ines_mapper_number = mapper & 0xFF;
    const int mirroring = header[8] % 5;
    const int ram_size = (header[9] & 1) ? 0x2000 : 0;
    write_ines_header(written, prg_size, chr_size, ines_mapper_number, mirroring, ram_size);
    require(has_ines_mark(written));
    require(ines_mapper(written) == ines_mapper_number);
    require(ines_prg_size(written) == prg_size && ines_chr_size(written) == chr_size);
    require(((written[6] & 0x02) != 0) == (ram_size != 0));

    nes2_round_trip(header);
    return 0;
}
