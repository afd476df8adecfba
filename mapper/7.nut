// mapper: 7
// board: AxROM (ANROM, AN1ROM, AMROM, AOROM)
// prg: 32K 64K 128K 256K
// chr: 0
// save: none
// flash: yes
//
// Any write at $8000-$FFFF selects the 32 KiB PRG bank (bits 0-2) and the
// one-screen nametable page (bit 4); CHR is 8 KiB of RAM. AMROM and some
// AOROM boards have bus conflicts (the latch gets the value ANDed with the
// ROM byte at the written address). The whole window switches, so each bank
// number goes to an address of the bank being left whose byte keeps it.
// Flash chips decode their command cycles on A0-A10 only.

PRG_SIZES <- [0x8000, 0x10000, 0x20000, 0x40000];

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "AxROM boards have no " + what + " of " + size + " bytes";
}

function each_prg_bank(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        conflict_free_write(d, 0x8000, 0x8000, bank);
        step();
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    each_prg_bank(d, prg_size, function() { cpu_read(d, 0x8000, 0x8000); });
    check_nothing_past(d, 0, prg_size, 0x8000, PRG_SIZES, function(bank) {
        conflict_free_write(d, 0x8000, 0x8000, bank);
        return 0x8000;
    });
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    cpu_write_flash(d, 0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x80,
                       0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x10);
}

// The JEDEC software-ID of the chips the image fills, read where the erase
// sends its commands; flash_id_found tells the job before anything is erased.
function flash_id(d, prg_size, chr_size)
{
    check_size("PRG", prg_size, PRG_SIZES);
    prg_flash_id(d, 0x8000, 0x8555, 0x82aa);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_prg_bank(d, prg_size, function() { prg_flash(d, 0x8000, 0x8000); });
}
