// mapper: 69
// board: Sunsoft FME-7, 5A, 5B
// prg: 32K 64K 128K 256K 512K
// chr: 8K 16K 32K 64K 128K 256K
// save: 8K
// flash: yes
//
// $8000 selects a command, $A000 writes its parameter. Commands 0-7 are the
// 1 KiB CHR banks at $0000-$1C00, 9 and 10 the 8 KiB PRG banks at $8000
// and $A000. Command 8 maps $6000-$7FFF: RAM rather than ROM with bit 6,
// enabled with bit 7; it is set back to ROM after a save transfer.
// Flash chips decode their command cycles on A0-A10 only: $8555/$82AA reach
// $555/$2AA from any bank, PPU $0555/$02AA with CHR banks in order.

PRG_SIZES <- [0x8000, 0x10000, 0x20000, 0x40000, 0x80000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000];

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "FME-7 boards have no " + what + " of " + size + " bytes";
}

function each_prg_16k(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        cpu_write(d, 0x8000, 9, 0xa000, bank, 0x8000, 10, 0xa000, bank + 1);
        step();
    }
}

// Maps 8 KiB of CHR starting at 1 KiB bank `first` to $0000-$1FFF in order.
function map_chr(d, first)
{
    cpu_write(d, 0x8000, 0, 0xa000, first, 0x8000, 1, 0xa000, first + 1,
                 0x8000, 2, 0xa000, first + 2, 0x8000, 3, 0xa000, first + 3);
    cpu_write(d, 0x8000, 4, 0xa000, first + 4, 0x8000, 5, 0xa000, first + 5,
                 0x8000, 6, 0xa000, first + 6, 0x8000, 7, 0xa000, first + 7);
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
        cpu_write(d, 0x8000, 9, 0xa000, bank * 2, 0x8000, 10, 0xa000, bank * 2 + 1);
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
        throw "FME-7 boards have no save RAM of " + ram_size + " bytes";
    cpu_write(d, 0x8000, 8, 0xa000, 0xc0);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, 0x8000, 8, 0xa000, 0x00);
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
