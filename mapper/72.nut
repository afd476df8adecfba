// mapper: 72
// board: Jaleco JF-17
// prg: 16K 32K 64K 128K 256K
// chr: 8K 16K 32K 64K 128K
// save: none
// flash: yes
//
// A write at $8000-$FFFF loads its low four bits into the 16 KiB PRG bank at
// $8000 when bit 7 rises from 0 to 1, into the 8 KiB CHR bank when bit 6
// rises; the last PRG bank stays at $C000. Every bank change here is a write
// of 0 and then one with the bit set. The board has bus conflicts (the latch
// gets the value ANDed with the ROM byte at the written address): 0 survives
// any byte, and the second value goes to an address of the fixed bank whose
// byte keeps it. Flash chips decode their command cycles on A0-A10: $C555/$C2AA
// in the fixed bank and PPU $0555/$02AA reach $555/$2AA.

PRG_SIZES <- [0x4000, 0x8000, 0x10000, 0x20000, 0x40000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000];

const LOAD_PRG = 0x80;
const LOAD_CHR = 0x40;

// Any other size would repeat or leave out banks of the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "JF-17 boards have no " + what + " of " + size + " bytes";
}

function load(d, what, bank)
{
    cpu_write(d, 0xC000, 0x00);
    conflict_free_write(d, 0xC000, 0x4000, what | bank);
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    report_soldered_mirroring(d);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        load(d, LOAD_PRG, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        load(d, LOAD_PRG, bank);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        load(d, LOAD_CHR, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        load(d, LOAD_CHR, bank);
        return 0x0000;
    });
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    cpu_write_flash(d, 0xC555, 0xAA, 0xC2AA, 0x55, 0xC555, 0x80,
                       0xC555, 0xAA, 0xC2AA, 0x55, 0xC555, 0x10);
}

function ppu_erase(d, chr_size, unused)
{
    check_size("CHR", chr_size, CHR_SIZES);
    ppu_write(d, 0x0555, 0xAA, 0x02AA, 0x55, 0x0555, 0x80,
                 0x0555, 0xAA, 0x02AA, 0x55, 0x0555, 0x10);
}

// The JEDEC software-ID of the chips the image fills, read where the erase
// sends its commands; flash_id_found tells the job before anything is erased.
function flash_id(d, prg_size, chr_size)
{
    check_size("PRG", prg_size, PRG_SIZES);
    prg_flash_id(d, 0xC000, 0xC555, 0xC2AA);
    if (chr_size == 0)
        return;
    check_size("CHR", chr_size, CHR_SIZES);
    chr_flash_id(d, 0x0000, 0x0555, 0x02AA);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0xC555, 0xC2AA, 0x0555, 0x02AA);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        load(d, LOAD_PRG, bank);
        prg_flash(d, 0x8000, 0x4000);
    }
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0xC555, 0xC2AA, 0x0555, 0x02AA);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        load(d, LOAD_CHR, bank);
        chr_flash(d, 0x0000, 0x2000);
    }
}
