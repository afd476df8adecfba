// mapper: 0
// board: NROM (NROM-128, NROM-256)
// prg: 16K 32K
// chr: 0 8K
// save: 8K
// flash: yes
//
// No registers. 16 KiB of PRG appears at both $8000 and $C000, 32 KiB fills
// $8000-$FFFF; CHR is one 8 KiB chip at PPU $0000, or RAM. Family BASIC
// boards add battery-backed RAM at $6000-$7FFF that is always enabled.
// Flash chips decode their command cycles on A0-A10: CPU $D555 and $AAAA
// reach $5555 and $2AAA of a 32 KiB PRG chip, whose low bits ($555, $2AA)
// are what smaller chips look at; PPU $0555 and $02AA do it for CHR.

const BLOCK = 0x1000;
const PRG_FIRST = 0xD555;
const PRG_SECOND = 0xAAAA;
const CHR_FIRST = 0x0555;
const CHR_SECOND = 0x02AA;

// One transfer native over size bytes from address on, a block at a time,
// so that progress moves while it runs.
function in_blocks(transfer, d, address, size)
{
    for (local done = 0; done < size; done += BLOCK)
        transfer(d, address + done, size - done < BLOCK ? size - done : BLOCK);
}

function check_prg_size(prg_size)
{
    if (prg_size != 0x4000 && prg_size != 0x8000)
        throw "NROM holds 16 or 32 KiB of PRG, not " + prg_size + " bytes";
}

function check_chr_size(chr_size)
{
    if (chr_size != 0x2000)
        throw "NROM holds 8 KiB of CHR, not " + chr_size + " bytes";
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
    report_soldered_mirroring(d);
    in_blocks(cpu_read, d, 0x8000, prg_size);
    check_nothing_past(d, 0, prg_size, 0x4000, [0x4000, 0x8000], function(bank) {
        return 0x8000 + bank * 0x4000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_chr_size(chr_size);
    in_blocks(ppu_read, d, 0x0000, chr_size);
}

function ram_dump(d, ram_size, unused)
{
    if (ram_size <= 0 || ram_size > 0x2000)
        throw "NROM save RAM is at most 8 KiB, not " + ram_size + " bytes";
    in_blocks(ram_read_write, d, 0x6000, ram_size);
}

// Chip erase: the device waits for the chip to read $FF afterwards.
function cpu_erase(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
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
    check_prg_size(prg_size);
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
    in_blocks(prg_flash, d, 0x8000, prg_size);
}

function ppu_flash(d, chr_size, unused)
{
    configure_unlock(d);
    in_blocks(chr_flash, d, 0x0000, chr_size);
}
