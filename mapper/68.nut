// mapper: 68
// board: Sunsoft-4
// prg: 32K 64K 128K 256K
// chr: 8K 16K 32K 64K 128K 256K
// save: 8K
// flash: yes
//
// $F000 selects the 16 KiB PRG bank at $8000 (bits 0-3) and enables the PRG
// RAM (bit 4); the last bank is fixed at $C000, so the dump reads every
// bank through $8000. On boards of up to 128 KiB bit 3 selects the internal
// ROM: clear, Nantettatte!! Baseball's board shows its option cartridge
// there instead, so the bank numbers carry it set (a board without the slot
// ignores it). $8000, $9000, $A000 and $B000 are the 2 KiB CHR banks
// at $0000, $0800, $1000 and $1800. The RAM is closed again after a save
// transfer.
// Flash chips decode their command cycles on A0-A10 only: $8555/$82AA reach
// $555/$2AA from any bank, PPU $0555/$02AA with CHR banks in order.

PRG_SIZES <- [0x8000, 0x10000, 0x20000, 0x40000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000];

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "Sunsoft-4 boards have no " + what + " of " + size + " bytes";
}

const INTERNAL_ROM = 0x08;

function each_prg_16k(d, prg_size, step)
{
    local internal = prg_size <= 0x20000 ? INTERNAL_ROM : 0;
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0xf000, bank | internal);
        step();
    }
}

// Maps 8 KiB of CHR starting at 1 KiB bank `first` to $0000-$1FFF in order.
function map_chr(d, first)
{
    local bank = first / 2;
    cpu_write(d, 0x8000, bank, 0x9000, bank + 1, 0xa000, bank + 2, 0xb000, bank + 3);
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
    // Dumps of up to 128 KiB set bit 3, the internal ROM of Nantettatte!!
    // Baseball's board, whose option slot answers with it clear; on a 256 KiB
    // board that bit is the bank's A17. Such a dump cannot tell the two
    // boards apart, so it looks at no bank past 128 KiB.
    local sizes = prg_size <= 0x20000 ? [0x8000, 0x10000, 0x20000] : PRG_SIZES;
    check_nothing_past(d, 0, prg_size, 0x4000, sizes, function(bank) {
        cpu_write(d, 0xf000, bank | (prg_size <= 0x20000 ? INTERNAL_ROM : 0));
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
        throw "Sunsoft-4 boards have no save RAM of " + ram_size + " bytes";
    cpu_write(d, 0xf000, 0x10);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, 0xf000, 0x00);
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
