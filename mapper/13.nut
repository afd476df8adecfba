// mapper: 13
// board: CPROM
// prg: 32K
// chr: 0
// save: none
// flash: yes
//
// 32 KiB of PRG with no banking; the 16 KiB of CHR RAM in 4 KiB pages (a
// write at $8000-$FFFF picks the page at PPU $1000) holds nothing to dump.
// Flash chips decode their command cycles on A0-A10 only.

function check_prg_size(prg_size)
{
    if (prg_size != 0x8000)
        throw "CPROM boards hold 32 KiB of PRG, not " + prg_size + " bytes";
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
    report_soldered_mirroring(d);
    cpu_read(d, 0x8000, 0x8000);
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
    cpu_write_flash(d, 0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x80,
                       0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x10);
}

// The JEDEC software-ID of the chips the image fills, read where the erase
// sends its commands; flash_id_found tells the job before anything is erased.
function flash_id(d, prg_size, chr_size)
{
    check_prg_size(prg_size);
    prg_flash_id(d, 0x8000, 0x8555, 0x82aa);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    prg_flash(d, 0x8000, 0x8000);
}
