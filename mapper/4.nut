// mapper: 4
// board: Nintendo MMC3 (TxROM)
// prg: 32K 64K 128K 256K 512K
// chr: 0 8K 16K 32K 64K 128K 256K
// save: 8K
// flash: yes
//
// $8000 selects which bank register $8001 loads: R0/R1 are 2 KiB CHR banks
// at PPU $0000/$0800, R2-R5 1 KiB CHR banks at $1000-$1C00 (with bit 7 of
// $8000 clear), R6/R7 8 KiB PRG banks at $8000/$A000 (with bit 6 clear).
// R0 and R1 ignore their low bit. $A001 guards the PRG RAM: bit 7 enables
// it, bit 6 denies writes. Flash chips decode their command cycles on A0-A10
// only, so $8555/$82AA and PPU $0555/$02AA reach $555/$2AA from any bank.
// The MMC6 (HKROM: StarTropics) keeps 1 KiB of RAM in the chip instead, at
// $7000-$73FF and its mirrors up to $7FFF; $6000-$6FFF stays open bus. $8000
// bit 5 enables it (clearing it also clears $A001, which then ignores
// writes); $A001 bits 7 and 6 allow reading and writing $7200-$73FF, bits 5
// and 4 the same for $7000-$71FF. The RAM size cannot tell the chips apart
// (the panel's 8K is asked of both), so the script looks without writing:
// with the RAM off and then $A001 = $80, an MMC3's RAM answers at
// $6000-$63FF, where an MMC6 leaves the open bus (each byte the high byte of
// its address). Only then is the MMC6 enabled and $7000-$73FF expected to
// answer. Its save file is those 1 KiB alone, byte n from $7000 + n: the
// size NES 2.0 headers give HKROM's battery RAM and the file emulators that
// run the MMC6 keep.

PRG_SIZES <- [0x8000, 0x10000, 0x20000, 0x40000, 0x80000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000];
RAM_SIZES <- [0x2000];

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "MMC3 boards have no " + what + " of " + size + " bytes";
}

// Maps 16 KiB of PRG starting at 8 KiB bank `first` to $8000-$BFFF.
function map_prg(d, first)
{
    cpu_write(d, 0x8000, 6, 0x8001, first, 0x8000, 7, 0x8001, first + 1);
}

// Maps 8 KiB of CHR starting at 1 KiB bank `first` to $0000-$1FFF in order.
function map_chr(d, first)
{
    cpu_write(d, 0x8000, 0, 0x8001, first, 0x8000, 1, 0x8001, first + 2,
                 0x8000, 2, 0x8001, first + 4, 0x8000, 3, 0x8001, first + 5);
    cpu_write(d, 0x8000, 4, 0x8001, first + 6, 0x8000, 5, 0x8001, first + 7);
}

function each_prg_16k(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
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
    each_prg_16k(d, prg_size, function() { cpu_read(d, 0x8000, 0x4000); });
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        map_prg(d, bank * 2);
        return 0x8000;
    });
    report_mmc6(d);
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

const MMC6_RAM = 0x7000;
const MMC6_RAM_SIZE = 0x400;

// Whether no byte of the 1 KiB at address answers: each reads as the high
// byte of its address.
function open_bus(d, address)
{
    foreach (i, byte in cpu_peek(d, address, 0x400))
        if (byte != (address + i) >> 8)
            return false;
    return true;
}

// Both chips' RAM off: $8000 bit 5 clear turns the MMC6's off with its $A001.
function ram_off(d)
{
    cpu_write(d, 0xa001, 0x00, 0x8000, 0x00);
}

// For the dump's header: an MMC6, told apart as ram_dump tells it, is NES 2.0
// submapper 1, and its 1 KiB keeps the save. An MMC3 tells nothing.
function report_mmc6(d)
{
    ram_off(d);
    cpu_write(d, 0xa001, 0x80);
    if (open_bus(d, 0x6000)) {
        cpu_write(d, 0x8000, 0x20, 0xa001, 0xa0);
        if (!open_bus(d, MMC6_RAM))
            board_found(d, 1, 0, MMC6_RAM_SIZE);
    }
    ram_off(d);
}

function mmc6_ram_dump(d)
{
    cpu_write(d, 0x8000, 0x20, 0xa001, 0xa0);
    if (open_bus(d, MMC6_RAM)) {
        ram_off(d);
        throw "no save RAM answers, neither an MMC3's at $6000 nor an MMC6's at $7000";
    }
    save_file_size(d, MMC6_RAM_SIZE);
    cpu_write(d, 0xa001, 0xf0);
    ram_read_write(d, MMC6_RAM, MMC6_RAM_SIZE);
    ram_off(d);
}

function ram_dump(d, ram_size, unused)
{
    check_size("save RAM", ram_size, RAM_SIZES);
    ram_off(d);
    cpu_write(d, 0xa001, 0x80);
    if (open_bus(d, 0x6000))
        return mmc6_ram_dump(d);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, 0xa001, 0x00);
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
    chr_flash_id(d, 0x0000, 0x0555, 0x02aa);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_prg_16k(d, prg_size, function() { prg_flash(d, 0x8000, 0x4000); });
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_chr_8k(d, chr_size, function() { chr_flash(d, 0x0000, 0x2000); });
}
