// mapper: 79
// board: AVE NINA-03, NINA-06
// prg: 16K 32K 64K
// chr: 8K 16K 32K 64K
// save: none
// flash: yes
//
// One register at $4100, seen again wherever A14 is set, A13 and A15 are
// clear and A8 is set ($4100-$41FF, $4300-$43FF, ... $5F00-$5FFF; $4200 is
// not it): bit 3 selects the 32 KiB PRG bank, bits 0-2 the 8 KiB CHR bank.
// The register lies outside ROM space, so no bus conflict reaches it.
// Pyramid's NINA-06 holds a 16 KiB PRG ROM, seen at $8000 and again at $C000.
// Flash chips decode their command cycles on A0-A10 only.

PRG_SIZES <- [0x4000, 0x8000, 0x10000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000];

const REGISTER = 0x4100;

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "NINA-03/06 boards have no " + what + " of " + size + " bytes";
}

// The PRG window of one bank at $8000: 32 KiB, or the whole of a 16 KiB ROM.
function prg_window(prg_size)
{
    return prg_size < 0x8000 ? prg_size : 0x8000;
}

function each_prg_bank(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / prg_window(prg_size); bank++) {
        cpu_write(d, REGISTER, bank << 3);
        step();
    }
}

function each_chr_8k(d, chr_size, step)
{
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, REGISTER, bank);
        step();
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    report_soldered_mirroring(d);
    each_prg_bank(d, prg_size, function() { cpu_read(d, 0x8000, prg_window(prg_size)); });
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        cpu_write(d, REGISTER, (bank >> 1) << 3);
        return 0x8000 + (bank & 1) * 0x4000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    each_chr_8k(d, chr_size, function() { ppu_read(d, 0x0000, 0x2000); });
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        cpu_write(d, REGISTER, bank);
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
    each_prg_bank(d, prg_size, function() { prg_flash(d, 0x8000, prg_window(prg_size)); });
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_chr_8k(d, chr_size, function() { chr_flash(d, 0x0000, 0x2000); });
}
