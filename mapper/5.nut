// mapper: 5
// board: Nintendo MMC5 (ExROM)
// prg: 32K 64K 128K 256K 512K 1024K
// chr: 8K 16K 32K 64K 128K 256K 512K 1024K
// save: 8K 32K
// flash: yes
//
// The dump runs the MMC5 with four 8 KiB PRG windows ($5100 = 3: $5114-$5117
// at $8000-$E000, bit 7 set for ROM) and eight 1 KiB CHR windows ($5101 = 3:
// $5120-$5127, with bank bits 8-9 latched from $5130 as each is written).
// Outside rendering the PPU reads through the CHR set written last, so only
// set A is written.
// PRG RAM sits at $6000 in the 8 KiB page $5113 selects: bit 2 picks the RAM
// chip, bits 0-1 the page in it. Boards carry one 8 KiB chip (EKROM: pages
// 0-3 all show it, 4-7 are open bus), two 8 KiB chips (ETROM: the first at
// pages 0-3, the second at 4-7) or one 32 KiB chip (EWROM: pages 0-3). The
// battery keeps the 8 KiB chip, the first chip of ETROM (the second is work
// RAM that forgets its data at power-off) and all 32 KiB of EWROM, so the
// save is 8 KiB from page 0, or 32 KiB from pages 0-3. ram_dump looks
// before it moves anything, without writing: a second chip answers at page
// 4, where a lone chip leaves the open bus (each byte the high byte of its
// address); pages 0-3 that differ are EWROM's. A size that contradicts
// what it saw is refused. Writes pass only while $5102 = 2 and $5103 = 1;
// they are closed again afterwards.
// Flash chips decode their command cycles on A0-A10 only: $8555/$82AA reach
// $555/$2AA from any 8 KiB bank, PPU $0555/$02AA with 1 KiB banks in order.

PRG_SIZES <- [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000];

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "MMC5 boards have no " + what + " of " + size + " bytes";
}

// Maps 32 KiB of PRG ROM starting at 8 KiB bank `first` to $8000-$FFFF.
function map_prg(d, first)
{
    cpu_write(d, 0x5100, 3, 0x5114, 0x80 | first, 0x5115, 0x80 | (first + 1),
                 0x5116, 0x80 | (first + 2), 0x5117, 0x80 | (first + 3));
}

// Maps 8 KiB of CHR starting at 1 KiB bank `first` (a multiple of 8) to $0000-$1FFF.
function map_chr(d, first)
{
    cpu_write(d, 0x5101, 3, 0x5130, first >> 8, 0x5120, first & 0xff, 0x5121, (first + 1) & 0xff,
                 0x5122, (first + 2) & 0xff, 0x5123, (first + 3) & 0xff, 0x5124, (first + 4) & 0xff,
                 0x5125, (first + 5) & 0xff);
    cpu_write(d, 0x5126, (first + 6) & 0xff, 0x5127, (first + 7) & 0xff);
}

function each_prg_32k(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x2000; bank += 4) {
        map_prg(d, bank);
        step();
    }
}

function each_chr_8k(d, chr_size, step)
{
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        map_chr(d, bank);
        step();
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    each_prg_32k(d, prg_size, function() { cpu_read(d, 0x8000, 0x8000); });
    check_nothing_past(d, 0, prg_size, 0x8000, PRG_SIZES, function(bank) {
        map_prg(d, bank * 4);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    each_chr_8k(d, chr_size, function() { ppu_read(d, 0x0000, 0x2000); });
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        map_chr(d, bank * 8);
        return 0x0000;
    });
}

// The 8 KiB at $6000 with page `page` selected.
function ram_page(d, page)
{
    cpu_write(d, 0x5113, page);
    return cpu_peek(d, 0x6000, 0x2000);
}

// Whether every byte of a page read at $6000 is the high byte of its address.
function open_bus(bytes)
{
    foreach (i, byte in bytes)
        if (byte != 0x60 + (i >> 8))
            return false;
    return true;
}

function same(a, b)
{
    foreach (i, byte in a)
        if (b[i] != byte)
            return false;
    return true;
}

// The size of the battery-backed RAM as far as reads can tell, and what to
// say of the board when the panel's size contradicts it.
function battery_ram(d)
{
    local first = ram_page(d, 0);
    if (open_bus(first))
        throw "no save RAM answers at $6000-$7FFF on this MMC5 board";
    if (!open_bus(ram_page(d, 4)))
        return {size = 0x2000, board = "This board (ETROM) keeps its save in the first of its two 8 KiB RAM chips"};
    for (local page = 1; page < 4; page++) {
        if (!same(ram_page(d, page), first))
            return {size = 0x8000, board = "This board (EWROM) keeps 32 KiB of save RAM"};
    }
    return {size = 0x2000, unsure = true,
            board = "This board shows one 8 KiB page of save RAM (32 KiB only on EWROM boards)"};
}

function ram_dump(d, ram_size, unused)
{
    local save = battery_ram(d);
    if (ram_size != save.size && !("unsure" in save && ram_size == 0x8000))
        throw save.board + ": choose " + (save.size / 1024) + "K, not " + (ram_size / 1024) + "K";
    cpu_write(d, 0x5102, 2, 0x5103, 1);
    for (local page = 0; page < ram_size / 0x2000; page++) {
        cpu_write(d, 0x5113, page);
        ram_read_write(d, 0x6000, 0x2000);
    }
    cpu_write(d, 0x5102, 0, 0x5103, 0);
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
    each_prg_32k(d, prg_size, function() { prg_flash(d, 0x8000, 0x8000); });
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_chr_8k(d, chr_size, function() { chr_flash(d, 0x0000, 0x2000); });
}
