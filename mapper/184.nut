// mapper: 184
// board: Sunsoft-1
// prg: 16K 32K
// chr: 8K 16K 32K
// save: none
// flash: yes
//
// PRG is not banked. A write at $6000-$7FFF selects the 4 KiB CHR banks at
// $0000 (bits 0-2) and $1000 (bits 4-6, top bit always set by the chip);
// the dump reads every bank through $0000.
// Fantasy Zone has 128 KiB of PRG and CHR RAM on a Sunsoft-1 board wired
// differently, whose register banks PRG instead of CHR; its program also
// runs on the Sunsoft-2 board of mapper 93, and that script dumps both
// boards, so a 128 KiB request here says so.
// Flash chips decode their command cycles on A0-A10 only.

PRG_SIZES <- [0x4000, 0x8000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000];

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "Sunsoft-1 boards have no " + what + " of " + size + " bytes";
}

function check_prg_size(prg_size)
{
    if (prg_size == 0x20000)
        throw "Sunsoft-1 boards have no PRG of 131072 bytes: Fantasy Zone's 128 KiB board " +
              "is dumped with the script of mapper 93";
    check_size("PRG", prg_size, PRG_SIZES);
}

// Maps 4 KiB CHR bank `bank` to $0000-$0FFF.
function map_chr(d, bank)
{
    cpu_write(d, 0x6000, bank);
}

function each_chr_bank(d, chr_size, step)
{
    for (local bank = 0; bank < chr_size / 0x1000; bank++) {
        map_chr(d, bank);
        step();
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
    report_soldered_mirroring(d);
    cpu_read(d, 0x8000, prg_size);
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        return 0x8000 + bank * 0x4000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    each_chr_bank(d, chr_size, function() { ppu_read(d, 0x0000, 0x1000); });
    check_nothing_past(d, 1, chr_size, 0x1000, CHR_SIZES, function(bank) {
        map_chr(d, bank);
        return 0x0000;
    });
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
    cpu_write_flash(d, 0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x80,
                       0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x10);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    prg_flash(d, 0x8000, prg_size);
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
    check_prg_size(prg_size);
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
    each_chr_bank(d, chr_size, function() { chr_flash(d, 0x0000, 0x1000); });
}
