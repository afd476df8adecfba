// mapper: 65
// board: Irem H3001
// prg: 16K 32K 64K 128K 256K 512K
// chr: 8K 16K 32K 64K 128K 256K
// save: none
// flash: yes
//
// $8000 and $A000 hold the 8 KiB PRG banks at $8000 and $A000 while bit 7
// of $9000 is clear (it is cleared here); $C000-$FFFF hold the last two
// banks. $9001 sets the mirroring and $9003-$9006 drive the IRQ counter,
// left alone here. $B000-$B007 hold the eight 1 KiB CHR
// banks in order. Flash chips decode their command cycles on A0-A10:
// $E555/$E2AA in the fixed bank, and PPU $0555/$02AA over CHR banks mapped
// in order, reach $555/$2AA.

PRG_SIZES <- [0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000];

// Any other size would repeat or leave out banks of the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "H3001 boards have no " + what + " of " + size + " bytes";
}

// 16 KiB of PRG from 8 KiB bank `first` on at $8000-$BFFF.
function map_prg(d, first)
{
    cpu_write(d, 0x9000, 0, 0x8000, first, 0xA000, first + 1);
}

// 8 KiB of CHR from 1 KiB bank `first` on at $0000-$1FFF, in order.
function map_chr(d, first)
{
    cpu_write(d, 0xB000, first, 0xB001, first + 1, 0xB002, first + 2, 0xB003, first + 3,
                 0xB004, first + 4, 0xB005, first + 5, 0xB006, first + 6, 0xB007, first + 7);
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        map_prg(d, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        map_prg(d, bank * 2);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        map_chr(d, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        map_chr(d, bank * 8);
        return 0x0000;
    });
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    cpu_write_flash(d, 0xE555, 0xAA, 0xE2AA, 0x55, 0xE555, 0x80,
                       0xE555, 0xAA, 0xE2AA, 0x55, 0xE555, 0x10);
}

function ppu_erase(d, chr_size, unused)
{
    check_size("CHR", chr_size, CHR_SIZES);
    map_chr(d, 0);
    ppu_write(d, 0x0555, 0xAA, 0x02AA, 0x55, 0x0555, 0x80,
                 0x0555, 0xAA, 0x02AA, 0x55, 0x0555, 0x10);
}

// The JEDEC software-ID of the chips the image fills, read where the erase
// sends its commands; flash_id_found tells the job before anything is erased.
function flash_id(d, prg_size, chr_size)
{
    check_size("PRG", prg_size, PRG_SIZES);
    prg_flash_id(d, 0xE000, 0xE555, 0xE2AA);
    if (chr_size == 0)
        return;
    check_size("CHR", chr_size, CHR_SIZES);
    map_chr(d, 0);
    chr_flash_id(d, 0x0000, 0x0555, 0x02AA);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0xE555, 0xE2AA, 0x0555, 0x02AA);
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        map_prg(d, bank);
        prg_flash(d, 0x8000, 0x4000);
    }
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0xE555, 0xE2AA, 0x0555, 0x02AA);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        map_chr(d, bank);
        chr_flash(d, 0x0000, 0x2000);
    }
}
