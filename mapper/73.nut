// mapper: 73
// board: Konami VRC3
// prg: 16K 32K 64K 128K
// chr: 0
// save: none
// flash: yes
//
// A write at $F000-$FFFF selects the 16 KiB PRG bank at $8000; the last
// bank stays at $C000. CHR is 8 KiB of RAM, and the 8 KiB of PRG RAM at
// $6000 has no battery. Flash chips decode their command cycles on A0-A10,
// so $C555/$C2AA in the fixed bank reach $555/$2AA.

PRG_SIZES <- [0x4000, 0x8000, 0x10000, 0x20000];

// Any other size would repeat or leave out banks of the image.
function check_prg_size(size)
{
    if (PRG_SIZES.find(size) == null)
        throw "VRC3 boards have no PRG of " + size + " bytes";
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
    report_soldered_mirroring(d);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0xF000, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        cpu_write(d, 0xF000, bank);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    throw "VRC3 boards carry CHR RAM: set the CHR size to 0";
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
    cpu_write_flash(d, 0xC555, 0xAA, 0xC2AA, 0x55, 0xC555, 0x80,
                       0xC555, 0xAA, 0xC2AA, 0x55, 0xC555, 0x10);
}

// The JEDEC software-ID of the chips the image fills, read where the erase
// sends its commands; flash_id_found tells the job before anything is erased.
function flash_id(d, prg_size, chr_size)
{
    check_prg_size(prg_size);
    prg_flash_id(d, 0xC000, 0xC555, 0xC2AA);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0xC555, 0xC2AA, 0x0555, 0x02AA);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0xF000, bank);
        prg_flash(d, 0x8000, 0x4000);
    }
}
