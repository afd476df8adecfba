// mapper: 1
// board: Nintendo MMC1 (SxROM)
// prg: 32K 64K 128K 256K 512K
// chr: 0 8K 16K 32K 64K 128K
// save: 8K 32K
// flash: yes
//
// MMC1 registers take five serial writes, low bit first; a write with bit 7
// set empties the shift register and returns to PRG mode 3 (16 KiB bank at
// $8000, last bank fixed at $C000). The larger boards borrow CHR bank 0's
// upper bits, so the scripts keep CHR in 8 KiB mode while they use them:
//   SUROM, SXROM (512 KiB PRG): bit 4 selects the 256 KiB half
//   SNROM: bit 4 set disables the RAM
//   SOROM (two 8 KiB RAM chips): bit 3 selects the chip
//   SZROM (two 8 KiB RAM chips, CHR ROM): bit 4 selects the chip
//   SXROM (32 KiB RAM): bits 2-3 select the 8 KiB RAM bank
// Only the second chip of SOROM and SZROM keeps its data (the one bit 3 or
// bit 4 selects); the first is work RAM that forgets it at power-off. So
// the battery-backed save is 8 KiB on every board but SXROM, whose 32 KiB
// are all kept. The save RAM sizes the panel offers cannot tell these
// boards apart, and bit 4 means "RAM off" on SNROM but "the save chip" on
// SZROM, so ram_dump first looks without writing: it reads $6000-$7FFF under
// CHR bank 0 values $00, $04, $08, $0C and $10. RAM that reads as open bus
// (each byte the high byte of its address) under $10 but not under $00 is
// SNROM's; pages that differ under bits 2-3 are SXROM's, under bit 3 alone
// SOROM's, under bit 4 SZROM's. Pages that differ under bit 3 but not
// under bit 2 may also be SXROM's, whose banks 0 and 1 (and 2 and 3) hold
// the same bytes: 512 KiB of PRG (bit 4 moving $8000 to the other 256 KiB)
// shows SXROM, and otherwise the panel's size decides, 32K reading the
// four banks of SXROM and 8K the battery chip of SOROM; the log says which
// was assumed. Where every page reads alike the board is one 8 KiB RAM as
// far as reading can tell; its save is then reached with $18, which
// selects the second chip of SOROM and SZROM alike and which the other
// 8 KiB boards ignore. 8K backs up and restores the 8 KiB save of all of
// them, 32K the four banks of SXROM in order; a size that contradicts what
// the RAM showed is refused.
// The SOROM and SZROM file is the battery chip's 8 KiB: FCEUX, given an
// NES 2.0 header with 8 KiB of PRG-RAM and 8 KiB of PRG-NVRAM, keeps the
// second 8 KiB of its 16 KiB (the page with bit 3 set) in its .sav, and
// that 8 KiB alone.
// Flash chips decode their command cycles on A0-A10 only, so $8555/$82AA
// reach $555/$2AA of whatever 16 KiB bank is at $8000.

PRG_SIZES <- [0x8000, 0x10000, 0x20000, 0x40000, 0x80000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000];
RAM_SIZES <- [0x2000, 0x8000];

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "MMC1 boards have no " + what + " of " + size + " bytes";
}

function mmc1_load(d, register, value)
{
    cpu_write(d, register, value, register, value >> 1, register, value >> 2,
                 register, value >> 3, register, value >> 4);
}

// PRG mode 3 and CHR in 8 KiB mode, with CHR bank 0 (and so the borrowed
// lines) set to chr0.
function mmc1_start(d, chr0)
{
    cpu_write(d, 0x8000, 0x80);
    mmc1_load(d, 0x8000, 0x0c);
    mmc1_load(d, 0xa000, chr0);
}

// Visits the PRG in image order, 16 KiB at a time, calling step(address)
// with the window that shows each bank. The last bank of each 256 KiB half
// is read at $C000, where boards without a PRG register (32 KiB SEROM) show
// it too.
function each_prg_bank(d, prg_size, step)
{
    local banks = prg_size / 0x4000;
    local per_half = banks > 16 ? 16 : banks;
    for (local half = 0; half < banks / per_half; half++) {
        mmc1_start(d, half << 4);
        for (local bank = 0; bank < per_half - 1; bank++) {
            mmc1_load(d, 0xe000, bank);
            step(0x8000);
        }
        step(0xc000);
    }
}

function each_chr_bank(d, chr_size, step)
{
    cpu_write(d, 0x8000, 0x80);
    mmc1_load(d, 0x8000, 0x1c); // CHR in two 4 KiB banks
    for (local bank = 0; bank < chr_size / 0x1000; bank += 2) {
        mmc1_load(d, 0xa000, bank);
        mmc1_load(d, 0xc000, bank + 1);
        step();
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    each_prg_bank(d, prg_size, function(address) { cpu_read(d, address, 0x4000); });
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        mmc1_start(d, (bank >> 4) << 4);
        mmc1_load(d, 0xe000, bank & 15);
        return 0x8000;
    });
    report_ram(d);
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    each_chr_bank(d, chr_size, function() { ppu_read(d, 0x0000, 0x2000); });
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        cpu_write(d, 0x8000, 0x80);
        mmc1_load(d, 0x8000, 0x1c);
        mmc1_load(d, 0xa000, bank * 2);
        mmc1_load(d, 0xc000, bank * 2 + 1);
        return 0x0000;
    });
}

// Whether every byte of an 8 KiB page read at $6000 is the high byte of its
// address: nothing answered.
function open_bus(page)
{
    foreach (i, byte in page)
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

// $6000-$7FFF with CHR bank 0 at chr.
function ram_page(d, chr)
{
    mmc1_load(d, 0xa000, chr);
    return cpu_peek(d, 0x6000, 0x2000);
}

// Whether bit 4 of CHR bank 0 moves PRG bank 0 at $8000 to other bytes:
// the PRG A18 of 512 KiB boards.
function prg_has_two_halves(d)
{
    mmc1_load(d, 0xa000, 0x00);
    local first = cpu_peek(d, 0x8000, 0x400);
    mmc1_load(d, 0xa000, 0x10);
    return !same(first, cpu_peek(d, 0x8000, 0x400));
}

// What the save RAM is, from reads alone: the CHR bank 0 values that show
// the battery-backed pages in order, and what to say of the board.
function battery_pages(d)
{
    mmc1_start(d, 0);
    mmc1_load(d, 0xe000, 0x00); // RAM enabled on MMC1B and later
    local low = ram_page(d, 0x00);
    if (open_bus(low))
        throw "no save RAM answers at $6000-$7FFF on this MMC1 board";
    local bit2 = ram_page(d, 0x04);
    local bit3 = ram_page(d, 0x08);
    local bits23 = ram_page(d, 0x0c);
    local bit4 = ram_page(d, 0x10);
    if (open_bus(bit4))
        return {pages = [0x00], board = "This SNROM board keeps 8 KiB of save RAM"};
    if (!same(bit2, low) || !same(bits23, bit3))
        return {pages = [0x00, 0x04, 0x08, 0x0c], board = "This SXROM board keeps 32 KiB of save RAM"};
    if (!same(bit3, low) && prg_has_two_halves(d))
        return {pages = [0x00, 0x04, 0x08, 0x0c], board = "This SXROM board keeps 32 KiB of save RAM"};
    if (!same(bit3, low))
        return {pages = [0x08], sxrom_too = true,
                board = "This SOROM board keeps its save in the 8 KiB of its second RAM chip"};
    if (!same(bit4, low))
        return {pages = [0x10], board = "This SZROM board keeps its save in the 8 KiB of its second RAM chip"};
    return {pages = [0x18], unsure = true,
            board = "This board shows one 8 KiB page of save RAM (32 KiB only on SXROM boards)"};
}

// For the dump's header, the boards whose RAM reading tells apart (see
// battery_pages): SOROM and SZROM keep 8 KiB of work RAM beside their 8 KiB
// save, SXROM keeps 32 KiB of save. A board whose pages all read alike, or
// that has no RAM, tells nothing.
function report_ram(d)
{
    mmc1_start(d, 0);
    mmc1_load(d, 0xe000, 0x00);
    if (!open_bus(ram_page(d, 0x00))) {
        local save = battery_pages(d);
        if (save.pages.len() == 4)
            board_found(d, -1, 0, 0x8000);
        else if (save.pages[0] == 0x08 || save.pages[0] == 0x10)
            board_found(d, -1, 0x2000, 0x2000);
    }
    mmc1_load(d, 0xe000, 0x10);
    mmc1_load(d, 0xa000, 0x10);
}

function ram_dump(d, ram_size, unused)
{
    local save = battery_pages(d);
    if ("sxrom_too" in save) {
        local sxrom = ram_size == 0x8000;
        show_log(d, "The RAM pages read alike in pairs under bit 2: an SOROM board, or an SXROM board whose banks " +
                    "0-1 and 2-3 hold the same bytes; the panel's " + (ram_size / 1024) + "K reads it as " +
                    (sxrom ? "SXROM" : "SOROM"));
        if (sxrom)
            save = {pages = [0x00, 0x04, 0x08, 0x0c], board = "This SXROM board keeps 32 KiB of save RAM"};
    }
    local size = save.pages.len() * 0x2000;
    local fits = size == ram_size || ("unsure" in save && ram_size == 0x8000);
    if (!fits) {
        mmc1_load(d, 0xa000, 0x10);
        throw save.board + ": choose " + (size / 1024) + "K, not " + (ram_size / 1024) + "K";
    }
    local pages = ram_size == 0x8000 ? [0x00, 0x04, 0x08, 0x0c] : save.pages;
    foreach (chr in pages) {
        mmc1_load(d, 0xa000, chr);
        ram_read_write(d, 0x6000, 0x2000);
    }
    mmc1_load(d, 0xe000, 0x10);
    mmc1_load(d, 0xa000, 0x10);
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    mmc1_start(d, 0);
    cpu_write_flash(d, 0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x80,
                       0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x10);
}

function ppu_erase(d, chr_size, unused)
{
    check_size("CHR", chr_size, CHR_SIZES);
    ppu_write(d, 0x0555, 0xaa, 0x02aa, 0x55, 0x0555, 0x80,
                 0x0555, 0xaa, 0x02aa, 0x55, 0x0555, 0x10);
}

// The JEDEC software-ID of the chips the image fills, read where the erase
// sends its commands; flash_id_found tells the job before anything is erased.
function flash_id(d, prg_size, chr_size)
{
    check_size("PRG", prg_size, PRG_SIZES);
    mmc1_start(d, 0);
    prg_flash_id(d, 0x8000, 0x8555, 0x82aa);
    if (chr_size == 0)
        return;
    check_size("CHR", chr_size, CHR_SIZES);
    chr_flash_id(d, 0x0000, 0x0555, 0x02aa);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_prg_bank(d, prg_size, function(address) { prg_flash(d, address, 0x4000); });
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_chr_bank(d, chr_size, function() { chr_flash(d, 0x0000, 0x2000); });
}
