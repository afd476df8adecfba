// mapper: 64
// board: Tengen RAMBO-1 (800032)
// prg: 64K 128K
// chr: 64K 128K 256K
// save: none
// flash: yes
//
// The MMC3's register pairs: $8000 selects which register $8001 loads
// (bits 0-3), with bit 5 (K) giving 1 KiB CHR banks everywhere, bit 6 the
// PRG layout and bit 7 the CHR halves swapped; both left clear here. With K
// set, R0, R8, R1 and R9 are the 1 KiB CHR banks at $0000, $0400, $0800 and
// $0C00, R2-R5 those at $1000-$1C00 (all bits used). R6, R7 and RF are the
// 8 KiB PRG banks at $8000, $A000 and $C000; $E000 holds the last bank. No
// bus conflicts.
// Flash chips decode their command cycles on A0-A10 only: $8555/$82AA reach
// $555/$2AA from any bank, PPU $0555/$02AA with CHR banks mapped in order
// from an even bank.

PRG_SIZES <- [0x10000, 0x20000];
CHR_SIZES <- [0x10000, 0x20000, 0x40000];

const ONE_KIB_CHR = 0x20;

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "RAMBO-1 boards have no " + what + " of " + size + " bytes";
}

// Maps each 16 KiB of PRG to $8000-$BFFF through R6 and R7, then calls step().
function each_prg_16k(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        cpu_write(d, 0x8000, 6, 0x8001, bank, 0x8000, 7, 0x8001, bank + 1);
        step();
    }
}

// With K set, the 1 KiB CHR bank registers for $0000, $0400, ... $1C00.
CHR_REGISTERS <- [0, 8, 1, 9, 2, 3, 4, 5];

// 8 KiB of CHR starting at 1 KiB bank `first` at $0000-$1FFF in order.
function map_chr(d, first)
{
    foreach (slot, register in CHR_REGISTERS)
        cpu_write(d, 0x8000, ONE_KIB_CHR | register, 0x8001, first + slot);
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
        cpu_write(d, 0x8000, 6, 0x8001, bank * 2, 0x8000, 7, 0x8001, bank * 2 + 1);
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
