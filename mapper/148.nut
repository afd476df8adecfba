// mapper: 148
// board: Sachen SA-0037, SA-008-A; Tengen 800008
// prg: 32K 64K
// chr: 16K 64K
// save: none
// flash: yes
//
// A data latch in ROM space: bit 3 selects the 32 KiB PRG bank, bits 0-2
// the 8 KiB CHR bank (the NINA-06 layout). Tengen's board latches writes at
// $8000-$FFFF, Sachen's only at $8000-$9FFF, so every value goes there. The
// boards have bus conflicts (the latch gets the value ANDed with the ROM
// byte at the written address) and the whole PRG window switches, so each
// value goes to an address of the bank being left whose byte keeps it.
// Flash chips decode their command cycles on A0-A10 only.

PRG_SIZES <- [0x8000, 0x10000];
CHR_SIZES <- [0x4000, 0x10000];

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "SA-0037/800008 boards have no " + what + " of " + size + " bytes";
}

function select(d, value)
{
    conflict_free_write(d, 0x8000, 0x2000, value);
}

function each_prg_32k(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        select(d, bank << 3);
        step();
    }
}

function each_chr_8k(d, chr_size, step)
{
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        select(d, bank);
        step();
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    report_soldered_mirroring(d);
    each_prg_32k(d, prg_size, function() { cpu_read(d, 0x8000, 0x8000); });
    check_nothing_past(d, 0, prg_size, 0x8000, PRG_SIZES, function(bank) {
        select(d, bank << 3);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    each_chr_8k(d, chr_size, function() { ppu_read(d, 0x0000, 0x2000); });
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        select(d, bank);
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
    chr_flash_id(d, 0x0000, 0x0555, 0x02aa);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_prg_32k(d, prg_size, function() { prg_flash(d, 0x8000, 0x8000); });
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_chr_8k(d, chr_size, function() { chr_flash(d, 0x0000, 0x2000); });
}
