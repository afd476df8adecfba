// mapper: 24
// board: Konami VRC6 (VRC6a)
// prg: 16K 32K 64K 128K 256K
// chr: 8K 16K 32K 64K 128K 256K
// save: 8K
// flash: yes
//
// Registers sit at $8000-$FFFF, four to a $1000 page, told apart by A0
// and A1.
// $8000 holds the 16 KiB PRG bank at $8000, $C000 the 8 KiB bank at $C000;
// $E000-$FFFF hold the last bank. $B003 sets the PPU banking: with mode 0 (bits
// 0-1 clear) the registers $D000-$D003 and $E000-$E003 hold eight 1 KiB CHR
// banks in order (bit 5 is set as the games set it), and bit 7 enables the PRG
// RAM at $6000.
// Flash chips decode their command cycles on A0-A10: $E555/$E2AA in the
// fixed bank, and PPU $0555/$02AA over CHR banks mapped in order, reach
// $555/$2AA.

PRG_SIZES <- [0x4000, 0x8000, 0x10000, 0x20000, 0x40000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000];
RAM_SIZES <- [0x2000];

const BANKING_1K = 0x20;
const RAM_ENABLE = 0x80;

// Any other size would repeat or leave out banks of the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "VRC6 boards have no " + what + " of " + size + " bytes";
}

// Register r (0-3) of the page at `page`.
function reg(page, r)
{
    return page | r;
}

// 8 KiB of CHR from 1 KiB bank `first` on at $0000-$1FFF, in order.
function map_chr(d, first)
{
    cpu_write(d, reg(0xB000, 3), BANKING_1K,
                 reg(0xD000, 0), first, reg(0xD000, 1), first + 1,
                 reg(0xD000, 2), first + 2, reg(0xD000, 3), first + 3,
                 reg(0xE000, 0), first + 4, reg(0xE000, 1), first + 5,
                 reg(0xE000, 2), first + 6);
    cpu_write(d, reg(0xE000, 3), first + 7);
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        cpu_write(d, 0x8000, bank);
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

function ram_dump(d, ram_size, unused)
{
    check_size("save RAM", ram_size, RAM_SIZES);
    cpu_write(d, reg(0xB000, 3), BANKING_1K | RAM_ENABLE);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, reg(0xB000, 3), BANKING_1K);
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
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0x8000, bank);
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
