// mapper: 2
// board: UxROM (UNROM, UOROM)
// prg: 16K 32K 64K 128K 256K
// chr: 0 8K
// save: none
// flash: yes
//
// Any write at $8000-$FFFF selects the 16 KiB PRG bank at $8000-$BFFF
// (UNROM decodes 3 bits, UOROM 4); the last bank is fixed at $C000-$FFFF.
// CHR is 8 KiB of RAM, or ROM on a few boards. The boards have bus
// conflicts (the latch gets the value ANDed with the ROM byte at the written
// address), so every bank number goes to an address of the fixed bank whose
// byte keeps it; the fixed bank does not move with the write.
// Flash chips decode their command cycles on A0-A10; $C555 and $C2AA lie in
// the fixed bank, so they reach chip offsets ending in $555 and $2AA
// whatever bank is selected at $8000.

const BLOCK = 0x1000;
const BANK = 0x4000;
const FIXED_BANK = 0xC000;
const PRG_FIRST = 0xC555;
const PRG_SECOND = 0xC2AA;
const CHR_FIRST = 0x0555;
const CHR_SECOND = 0x02AA;

// One transfer native over size bytes from address on, a block at a time,
// so that progress moves while it runs.
function in_blocks(transfer, d, address, size)
{
    for (local done = 0; done < size; done += BLOCK)
        transfer(d, address + done, size - done < BLOCK ? size - done : BLOCK);
}

function select_bank(d, bank)
{
    conflict_free_write(d, FIXED_BANK, BANK, bank);
}

function bank_count(prg_size)
{
    if (prg_size <= 0 || prg_size % BANK != 0 || prg_size > 0x40000)
        throw "UxROM holds 16 to 256 KiB of PRG in 16 KiB banks, not " + prg_size + " bytes";
    return prg_size / BANK;
}

function check_chr_size(chr_size)
{
    if (chr_size != 0x2000)
        throw "UxROM holds 8 KiB of CHR, not " + chr_size + " bytes";
}

function cpu_dump(d, prg_size, cart_crc)
{
    local banks = bank_count(prg_size);
    report_soldered_mirroring(d);
    for (local bank = 0; bank < banks - 1; bank++) {
        select_bank(d, bank);
        in_blocks(cpu_read, d, 0x8000, BANK);
    }
    in_blocks(cpu_read, d, FIXED_BANK, BANK);
    // The last bank was read in the fixed window, so bank n - 1 is where a
    // cartridge of exactly n banks shows a bank already read.
    check_nothing_past(d, 0, prg_size, BANK, [0x4000, 0x8000, 0x10000, 0x20000, 0x40000], function(bank) {
        select_bank(d, bank - 1);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_chr_size(chr_size);
    in_blocks(ppu_read, d, 0x0000, chr_size);
}

// Chip erase: the device waits for the chip to read $FF afterwards.
function cpu_erase(d, prg_size, cart_crc)
{
    bank_count(prg_size);
    cpu_write_flash(d, PRG_FIRST, 0xAA, PRG_SECOND, 0x55, PRG_FIRST, 0x80,
                       PRG_FIRST, 0xAA, PRG_SECOND, 0x55, PRG_FIRST, 0x10);
}

function ppu_erase(d, chr_size, unused)
{
    check_chr_size(chr_size);
    ppu_write(d, CHR_FIRST, 0xAA, CHR_SECOND, 0x55, CHR_FIRST, 0x80,
                 CHR_FIRST, 0xAA, CHR_SECOND, 0x55, CHR_FIRST, 0x10);
}

// The JEDEC software-ID of the chips the image fills, read where the erase
// sends its commands; flash_id_found tells the job before anything is erased.
function flash_id(d, prg_size, chr_size)
{
    bank_count(prg_size);
    prg_flash_id(d, 0x8000, PRG_FIRST, PRG_SECOND);
    if (chr_size == 0)
        return;
    check_chr_size(chr_size);
    chr_flash_id(d, 0x0000, CHR_FIRST, CHR_SECOND);
}

// The device sends every programmed byte its own unlock cycles at these addresses.
function configure_unlock(d)
{
    flash_configure(d, PRG_FIRST, PRG_SECOND, CHR_FIRST, CHR_SECOND);
}

function cpu_flash(d, prg_size, unused)
{
    configure_unlock(d);
    local banks = bank_count(prg_size);
    for (local bank = 0; bank < banks; bank++) {
        select_bank(d, bank);
        in_blocks(prg_flash, d, 0x8000, BANK);
    }
}

function ppu_flash(d, chr_size, unused)
{
    configure_unlock(d);
    in_blocks(chr_flash, d, 0x0000, chr_size);
}
