// mapper: 86
// board: Jaleco JF-13
// prg: 32K 64K 128K
// chr: 8K 16K 32K 64K
// save: none
// flash: yes
//
// A write at $6000-$6FFF selects the 32 KiB PRG bank (bits 4-5) and the
// 8 KiB CHR bank (bits 0-1, and bit 6 as its bit 2); $7000-$7FFF drive the
// speech chip. Flash chips decode their command cycles on A0-A10, so
// $8555/$82AA and PPU $0555/$02AA reach $555/$2AA in any bank.

PRG_SIZES <- [0x8000, 0x10000, 0x20000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000];

// Any other size would repeat or leave out banks of the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "JF-13 boards have no " + what + " of " + size + " bytes";
}

function select(d, prg, chr)
{
    cpu_write(d, 0x6000, (prg << 4) | (chr & 0x03) | ((chr & 0x04) << 4));
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    report_soldered_mirroring(d);
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        select(d, bank, 0);
        cpu_read(d, 0x8000, 0x8000);
    }
    check_nothing_past(d, 0, prg_size, 0x8000, PRG_SIZES, function(bank) {
        select(d, bank, 0);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        select(d, 0, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        select(d, 0, bank);
        return 0x0000;
    });
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    cpu_write_flash(d, 0x8555, 0xAA, 0x82AA, 0x55, 0x8555, 0x80,
                       0x8555, 0xAA, 0x82AA, 0x55, 0x8555, 0x10);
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
    prg_flash_id(d, 0x8000, 0x8555, 0x82AA);
    if (chr_size == 0)
        return;
    check_size("CHR", chr_size, CHR_SIZES);
    chr_flash_id(d, 0x0000, 0x0555, 0x02AA);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0x8555, 0x82AA, 0x0555, 0x02AA);
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        select(d, bank, 0);
        prg_flash(d, 0x8000, 0x8000);
    }
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82AA, 0x0555, 0x02AA);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        select(d, 0, bank);
        chr_flash(d, 0x0000, 0x2000);
    }
}
