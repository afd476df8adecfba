// mapper: 22
// board: Konami VRC2a
// prg: 16K 32K 64K 128K 256K
// chr: 8K 16K 32K 64K 128K
// save: none
// flash: yes
//
// Four registers share each $1000 page of $8000-$FFFF, told apart by A1
// (register bit 0) and A0 (bit 1): $x000, $x002, $x001, $x003. $8000 and
// $A000 hold the 8 KiB PRG banks at $8000 and $A000, $C000-$FFFF the last
// two banks. $B000-$E003 hold the eight 1 KiB CHR banks, each as a low four
// bits and a high four bits register; VRC2a ignores bit 0 of each (its CHR
// A10 comes from bit 1), so bank numbers are written shifted left by one.
// $9000-$9003 only set the mirroring on VRC2. The boards carry no PRG RAM.
// Flash chips decode their command cycles on A0-A10: $E555/$E2AA in the
// fixed bank, and PPU $0555/$02AA over CHR banks mapped in order, reach
// $555/$2AA.

PRG_SIZES <- [0x4000, 0x8000, 0x10000, 0x20000, 0x40000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000];

// Any other size would repeat or leave out banks of the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "VRC2a boards have no " + what + " of " + size + " bytes";
}

// Register r (0-3) of the page at `page`: A1 carries bit 0, A0 bit 1.
function reg(page, r)
{
    return page | ((r & 1) << 1) | ((r & 2) >> 1);
}

// 16 KiB of PRG from 8 KiB bank `first` on at $8000-$BFFF.
function map_prg(d, first)
{
    cpu_write(d, reg(0x8000, 0), first, reg(0xA000, 0), first + 1);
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

// 8 KiB of CHR from 1 KiB bank `first` on at $0000-$1FFF, in order; the
// registers take bank numbers shifted left by one.
function map_chr(d, first)
{
    for (local i = 0; i < 8; i += 4) {
        local b = (first + i) << 1;
        cpu_write(d, chr_low(i), b & 0x0F, chr_high(i), b >> 4,
                     chr_low(i + 1), (b + 2) & 0x0F, chr_high(i + 1), (b + 2) >> 4,
                     chr_low(i + 2), (b + 4) & 0x0F, chr_high(i + 2), (b + 4) >> 4,
                     chr_low(i + 3), (b + 6) & 0x0F, chr_high(i + 3), (b + 6) >> 4);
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
