// mapper: 21
// board: Konami VRC4 (VRC4a, VRC4c)
// prg: 16K 32K 64K 128K 256K
// chr: 8K 16K 32K 64K 128K 256K 512K
// save: 8K
// flash: yes
//
// Four registers share each $1000 page of $8000-$FFFF. VRC4a tells them
// apart by A1 and A2, VRC4c by A6 and A7; every write here sets both pairs,
// so one script serves both boards. $8000 and $A000 hold the 8 KiB PRG banks
// at $8000 and $A000 (with $9002 bit 1 clear), $E000-$FFFF the last bank.
// $B000-$E003 hold the eight 1 KiB CHR banks, each as a low four bits and a
// high five bits register. $9002 bit 0 enables the PRG RAM at $6000.
// Flash chips decode their command cycles on A0-A10: $E555/$E2AA in the
// fixed bank, and PPU $0555/$02AA over CHR banks mapped in order, reach
// $555/$2AA.

PRG_SIZES <- [0x4000, 0x8000, 0x10000, 0x20000, 0x40000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000];
RAM_SIZES <- [0x2000];

// Any other size would repeat or leave out banks of the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "VRC4 boards have no " + what + " of " + size + " bytes";
}

// Register r (0-3) of the page at `page`, on the VRC4a and the VRC4c lines at once.
function reg(page, r)
{
    return page | ((r & 1) << 1) | ((r & 2) << 1) | ((r & 1) << 6) | ((r & 2) << 6);
}

// 16 KiB of PRG from 8 KiB bank `first` on at $8000-$BFFF; the swap mode
// bit is cleared so that the first register maps $8000.
function map_prg(d, first)
{
    cpu_write(d, reg(0x9000, 2), 0, reg(0x8000, 0), first, reg(0xA000, 0), first + 1);
}

// The low-bits and high-bits registers of 1 KiB CHR bank i (0-7).
function chr_low(i)
{
    return reg(0xB000 + (i >> 1) * 0x1000, (i & 1) * 2);
}

function chr_high(i)
{
    return reg(0xB000 + (i >> 1) * 0x1000, (i & 1) * 2 + 1);
}

// 8 KiB of CHR from 1 KiB bank `first` on at $0000-$1FFF, in order.
function map_chr(d, first)
{
    for (local i = 0; i < 8; i += 4) {
        local b = first + i;
        cpu_write(d, chr_low(i), b & 0x0F, chr_high(i), b >> 4,
                     chr_low(i + 1), (b + 1) & 0x0F, chr_high(i + 1), (b + 1) >> 4,
                     chr_low(i + 2), (b + 2) & 0x0F, chr_high(i + 2), (b + 2) >> 4,
                     chr_low(i + 3), (b + 3) & 0x0F, chr_high(i + 3), (b + 3) >> 4);
    }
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

function ram_dump(d, ram_size, unused)
{
    check_size("save RAM", ram_size, RAM_SIZES);
    cpu_write(d, reg(0x9000, 2), 0x01);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, reg(0x9000, 2), 0x00);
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
