// mapper: 78
// board: Irem/Jaleco 74*161/161/32 (Holy Diver, Uchuusen - Cosmo Carrier)
// prg: 16K 32K 64K 128K
// chr: 8K 16K 32K 64K 128K
// save: none
// flash: yes
//
// A write at $8000-$FFFF selects the 16 KiB PRG bank at $8000 (bits 0-2),
// the mirroring (bit 3) and the 8 KiB CHR bank (bits 4-7); the last PRG bank
// stays at $C000. The board has bus conflicts (the latch gets the value
// ANDed with the ROM byte at the written address), so every value goes to
// an address of the fixed bank whose byte keeps it. Flash chips decode their
// command cycles on A0-A10: $C555/$C2AA in the fixed bank and PPU
// $0555/$02AA reach $555/$2AA.

PRG_SIZES <- [0x4000, 0x8000, 0x10000, 0x20000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000];

// Any other size would repeat or leave out banks of the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "74*161/161/32 boards have no " + what + " of " + size + " bytes";
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        conflict_free_write(d, 0xC000, 0x4000, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        conflict_free_write(d, 0xC000, 0x4000, bank);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        conflict_free_write(d, 0xC000, 0x4000, bank << 4);
        ppu_read(d, 0x0000, 0x2000);
    }
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        conflict_free_write(d, 0xC000, 0x4000, bank << 4);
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
        conflict_free_write(d, 0xC000, 0x4000, bank);
        prg_flash(d, 0x8000, 0x4000);
    }
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0xC555, 0xC2AA, 0x0555, 0x02AA);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        conflict_free_write(d, 0xC000, 0x4000, bank << 4);
        chr_flash(d, 0x0000, 0x2000);
    }
}
