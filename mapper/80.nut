// mapper: 80
// board: Taito X1-005
// prg: 16K 32K 64K 128K 256K
// chr: 8K 16K 32K 64K 128K 256K
// save: 8K
// flash: yes
//
// The registers sit at $7EF0-$7EFF: $7EFA, $7EFC and $7EFE hold the 8 KiB
// PRG banks at $8000, $A000 and $C000 ($E000-$FFFF hold the last bank),
// $7EF0 and $7EF1 2 KiB CHR banks at $0000 and $0800 (as 1 KiB bank numbers,
// bit 0 ignored), $7EF2-$7EF5 1 KiB CHR banks at $1000-$1C00. The chip keeps
// 128 bytes of battery-backed RAM at $7F00-$7F7F (seen again at $7F80),
// enabled while $7EF8 holds $A3. The save file is those 128 bytes, the size
// NES 2.0 headers give this battery RAM, whatever RAM size the panel shows.
// Flash chips decode their command cycles on A0-A10: $E555/$E2AA in the
// fixed bank, and PPU $0555/$02AA over CHR banks mapped in order, reach
// $555/$2AA.

PRG_SIZES <- [0x4000, 0x8000, 0x10000, 0x20000, 0x40000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000];

const RAM_KEY = 0xA3;
const RAM_BYTES = 0x80;

// Any other size would repeat or leave out banks of the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "X1-005 boards have no " + what + " of " + size + " bytes";
}

// 16 KiB of PRG from 8 KiB bank `first` on at $8000-$BFFF.
function map_prg(d, first)
{
    cpu_write(d, 0x7EFA, first, 0x7EFC, first + 1);
}

// 8 KiB of CHR from 1 KiB bank `first` (a multiple of 8) on at $0000-$1FFF.
function map_chr(d, first)
{
    cpu_write(d, 0x7EF0, first, 0x7EF1, first + 2,
                 0x7EF2, first + 4, 0x7EF3, first + 5, 0x7EF4, first + 6, 0x7EF5, first + 7);
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        map_prg(d, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        map_prg(d, bank * 2);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        map_chr(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        map_chr(d, bank * 8);
        return 0x0000;
    });
}

// The same calls read the RAM in a ReadRam job and write it in a WriteRam
// job. The filler after the RAM bytes goes to $6000-$7BFF with the RAM off,
// where nothing answers a write: the registers at $7EF0 stay untouched.
function ram_dump(d, ram_size, unused)
{
    save_file_size(d, RAM_BYTES);
    cpu_write(d, 0x7EF8, RAM_KEY);
    ram_read_write(d, 0x7F00, RAM_BYTES);
    cpu_write(d, 0x7EF8, 0x00);
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    cpu_write_flash(d, 0xE555, 0xAA, 0xE2AA, 0x55, 0xE555, 0x80,
                       0xE555, 0xAA, 0xE2AA, 0x55, 0xE555, 0x10);
}

function ppu_erase(d, chr_size, unused)
{
    check_size("CHR", chr_size, CHR_SIZES);
    map_chr(d, 0);
    ppu_write(d, 0x0555, 0xAA, 0x02AA, 0x55, 0x0555, 0x80,
                 0x0555, 0xAA, 0x02AA, 0x55, 0x0555, 0x10);
}

// The JEDEC software-ID of the chips the image fills, read where the erase
// sends its commands; flash_id_found tells the job before anything is erased.
function flash_id(d, prg_size, chr_size)
{
    check_size("PRG", prg_size, PRG_SIZES);
    prg_flash_id(d, 0xE000, 0xE555, 0xE2AA);
    if (chr_size == 0)
        return;
    check_size("CHR", chr_size, CHR_SIZES);
    map_chr(d, 0);
    chr_flash_id(d, 0x0000, 0x0555, 0x02AA);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0xE555, 0xE2AA, 0x0555, 0x02AA);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        map_prg(d, bank);
        prg_flash(d, 0x8000, 0x4000);
    }
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0xE555, 0xE2AA, 0x0555, 0x02AA);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        map_chr(d, bank);
        chr_flash(d, 0x0000, 0x2000);
    }
}
