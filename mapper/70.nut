// mapper: 70
// board: Bandai 74*161 (16 KiB PRG, 8 KiB CHR)
// prg: 32K 64K 128K 256K
// chr: 8K 16K 32K 64K 128K
// save: none
// flash: yes
//
// A write at $8000-$FFFF selects the 16 KiB PRG bank at $8000 (bits 4-7)
// and the 8 KiB CHR bank (bits 0-3); the last PRG bank is fixed at $C000,
// so the dump reads every bank through $8000.
// The board has bus conflicts (the latch gets the value ANDed with the ROM
// byte at the written address), so every value goes to an address of the
// fixed bank at $C000 whose byte keeps it.
// Flash chips decode their command cycles on A0-A10 only.

PRG_SIZES <- [0x8000, 0x10000, 0x20000, 0x40000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000];

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "Bandai 74*161 boards have no " + what + " of " + size + " bytes";
}

function each_prg_bank(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        conflict_free_write(d, 0xc000, 0x4000, bank << 4);
        step();
    }
}

// Maps 8 KiB CHR bank `bank` to $0000-$1FFF (PRG bank 0 at $8000).
function map_chr(d, bank)
{
    conflict_free_write(d, 0xc000, 0x4000, bank);
}

function each_chr_bank(d, chr_size, step)
{
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        map_chr(d, bank);
        step();
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    report_soldered_mirroring(d);
    each_prg_bank(d, prg_size, function() { cpu_read(d, 0x8000, 0x4000); });
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        conflict_free_write(d, 0xc000, 0x4000, bank << 4);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    each_chr_bank(d, chr_size, function() { ppu_read(d, 0x0000, 0x2000); });
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        map_chr(d, bank);
        return 0x0000;
    });
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    cpu_write_flash(d, 0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x80,
                       0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x10);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_prg_bank(d, prg_size, function() { prg_flash(d, 0x8000, 0x4000); });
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

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_chr_bank(d, chr_size, function() { chr_flash(d, 0x0000, 0x2000); });
}
