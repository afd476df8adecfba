// mapper: 77
// board: Irem 74*161/161/21/138 (Napoleon Senki)
// prg: 32K 64K 128K 256K 512K
// chr: 8K 16K 32K
// save: none
// flash: yes
//
// A write at $8000-$FFFF selects the 32 KiB PRG bank (bits 0-3) and the
// 2 KiB CHR ROM bank at PPU $0000-$07FF (bits 4-7); the rest of the pattern
// tables is RAM on the board. The board has bus conflicts (the latch gets
// the value ANDed with the ROM byte at the written address) and its whole
// PRG window switches, so each value goes to an address of the bank being
// left whose byte keeps it. Flash chips decode their command cycles on
// A0-A10, so $8555/$82AA and PPU $0555/$02AA reach $555/$2AA in any bank.

PRG_SIZES <- [0x8000, 0x10000, 0x20000, 0x40000, 0x80000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000];

// Any other size would repeat or leave out banks of the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "Napoleon Senki boards have no " + what + " of " + size + " bytes";
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        conflict_free_write(d, 0x8000, 0x8000, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
    check_nothing_past(d, 0, prg_size, 0x8000, PRG_SIZES, function(bank) {
        conflict_free_write(d, 0x8000, 0x8000, bank);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    for (local bank = 0; bank < chr_size / 0x800; bank++) {
        conflict_free_write(d, 0x8000, 0x8000, bank << 4);
        ppu_read(d, 0x0000, 0x800);
    }
    check_nothing_past(d, 1, chr_size, 0x800, CHR_SIZES, function(bank) {
        conflict_free_write(d, 0x8000, 0x8000, bank << 4);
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
        conflict_free_write(d, 0x8000, 0x8000, bank);
        prg_flash(d, 0x8000, 0x8000);
    }
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82AA, 0x0555, 0x02AA);
    for (local bank = 0; bank < chr_size / 0x800; bank++) {
        conflict_free_write(d, 0x8000, 0x8000, bank << 4);
        chr_flash(d, 0x0000, 0x800);
    }
}
