// mapper: 210
// board: Namco 175, Namco 340
// prg: 32K 64K 128K 256K 512K
// chr: 8K 16K 32K 64K 128K 256K
// save: 8K
// flash: yes
//
// $E000, $E800 and $F000 select the 8 KiB PRG banks at $8000, $A000 and
// $C000 (bits 0-5); the last bank is fixed at $E000. $8000-$B800 (one
// register per $800) are the 1 KiB CHR banks at $0000-$1C00. The 340 also
// takes its mirroring from bits 6-7 of $E000, which a dump may change.
// Save RAM (175 boards only; 2 KiB on Family Circuit '91, read as 8 KiB
// through its mirrors) is enabled by bit 0 of $C000 and disabled afterwards.
// Flash chips decode their command cycles on A0-A10 only: $8555/$82AA reach
// $555/$2AA from any bank, PPU $0555/$02AA with 1 KiB banks in order.

PRG_SIZES <- [0x8000, 0x10000, 0x20000, 0x40000, 0x80000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000];

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "Namco 175/340 boards have no " + what + " of " + size + " bytes";
}

function each_prg_16k(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        cpu_write(d, 0xe000, bank, 0xe800, bank + 1);
        step();
    }
}

// Maps 8 KiB of CHR starting at 1 KiB bank `first` to $0000-$1FFF in order.
function map_chr(d, first)
{
    cpu_write(d, 0x8000, first, 0x8800, first + 1, 0x9000, first + 2, 0x9800, first + 3,
                 0xa000, first + 4, 0xa800, first + 5, 0xb000, first + 6, 0xb800, first + 7);
}

function each_chr_8k(d, chr_size, step)
{
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        map_chr(d, bank);
        step();
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    each_prg_16k(d, prg_size, function() { cpu_read(d, 0x8000, 0x4000); });
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        cpu_write(d, 0xe000, bank * 2, 0xe800, bank * 2 + 1);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    each_chr_8k(d, chr_size, function() { ppu_read(d, 0x0000, 0x2000); });
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        map_chr(d, bank * 8);
        return 0x0000;
    });
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size != 0x2000)
        throw "Namco 175 boards have no save RAM of " + ram_size + " bytes";
    cpu_write(d, 0xc000, 1);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, 0xc000, 0);
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    cpu_write_flash(d, 0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x80,
                       0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x10);
}

function ppu_erase(d, chr_size, unused)
{
    check_size("CHR", chr_size, CHR_SIZES);
    map_chr(d, 0);
    ppu_write(d, 0x0555, 0xaa, 0x02aa, 0x55, 0x0555, 0x80,
                 0x0555, 0xaa, 0x02aa, 0x55, 0x0555, 0x10);
}

// The JEDEC software-ID of the chips the image fills, read where the erase
// sends its commands; flash_id_found tells the job before anything is erased.
function flash_id(d, prg_size, chr_size)
{
    check_size("PRG", prg_size, PRG_SIZES);
    prg_flash_id(d, 0x8000, 0x8555, 0x82aa);
    if (chr_size == 0)
        return;
    check_size("CHR", chr_size, CHR_SIZES);
    map_chr(d, 0);
    chr_flash_id(d, 0x0000, 0x0555, 0x02aa);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_prg_16k(d, prg_size, function() { prg_flash(d, 0x8000, 0x4000); });
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_chr_8k(d, chr_size, function() { chr_flash(d, 0x0000, 0x2000); });
}
