// mapper: 9
// board: Nintendo MMC2 (PxROM)
// prg: 32K 64K 128K
// chr: 8K 16K 32K 64K 128K
// save: none
// flash: yes
//
// $A000 selects the 8 KiB PRG bank at $8000; the last three banks are fixed
// at $A000-$FFFF, so the dump reads every bank through $8000. Each 4 KiB
// CHR window has two bank registers ($B000/$C000 for $0000, $D000/$E000 for
// $1000), and a latch that the PPU's own fetches at $0FD8, $0FE8,
// $1FD8-$1FDF and $1FE8-$1FEF switch between them: reading through such an
// address would change the bank in mid-read, so both registers of a window
// always hold the same bank here.
// Flash chips decode their command cycles on A0-A10 only.

PRG_SIZES <- [0x8000, 0x10000, 0x20000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000];

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "MMC2 boards have no " + what + " of " + size + " bytes";
}

function each_prg_8k(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x2000; bank++) {
        cpu_write(d, 0xa000, bank);
        step();
    }
}

// Maps 4 KiB CHR banks `first` and `first` + 1 to $0000 and $1000, whatever the latches hold.
function map_chr(d, first)
{
    cpu_write(d, 0xb000, first, 0xc000, first, 0xd000, first + 1, 0xe000, first + 1);
}

function each_chr_8k(d, chr_size, step)
{
    for (local bank = 0; bank < chr_size / 0x1000; bank += 2) {
        map_chr(d, bank);
        step();
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    each_prg_8k(d, prg_size, function() { cpu_read(d, 0x8000, 0x2000); });
    check_nothing_past(d, 0, prg_size, 0x2000, PRG_SIZES, function(bank) {
        cpu_write(d, 0xa000, bank);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    each_chr_8k(d, chr_size, function() { ppu_read(d, 0x0000, 0x2000); });
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        map_chr(d, bank * 2);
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
    each_prg_8k(d, prg_size, function() { prg_flash(d, 0x8000, 0x2000); });
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_chr_8k(d, chr_size, function() { chr_flash(d, 0x0000, 0x2000); });
}
