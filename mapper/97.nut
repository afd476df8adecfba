// mapper: 97
// board: Irem TAM-S1
// prg: 16K 32K 64K 128K 256K 512K
// chr: 0
// save: none
// flash: yes
//
// A write at $8000-$BFFF selects the 16 KiB PRG bank at $C000 (bits 0-4)
// and the mirroring (bits 6-7); $8000-$BFFF always show the last bank. CHR
// is 8 KiB of RAM. Flash chips decode their command cycles on A0-A10, so
// $8555/$82AA in the fixed bank reach $555/$2AA.

PRG_SIZES <- [0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000];

// Any other size would repeat or leave out banks of the image.
function check_prg_size(size)
{
    if (PRG_SIZES.find(size) == null)
        throw "TAM-S1 boards have no PRG of " + size + " bytes";
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0xC000, 0x4000);
    }
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        cpu_write(d, 0x8000, bank);
        return 0xC000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    throw "TAM-S1 boards carry CHR RAM: set the CHR size to 0";
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
    cpu_write_flash(d, 0x8555, 0xAA, 0x82AA, 0x55, 0x8555, 0x80,
                       0x8555, 0xAA, 0x82AA, 0x55, 0x8555, 0x10);
}

// The JEDEC software-ID of the chips the image fills, read where the erase
// sends its commands; flash_id_found tells the job before anything is erased.
function flash_id(d, prg_size, chr_size)
{
    check_prg_size(prg_size);
    prg_flash_id(d, 0x8000, 0x8555, 0x82AA);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0x8555, 0x82AA, 0x0555, 0x02AA);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, 0x8000, bank);
        prg_flash(d, 0xC000, 0x4000);
    }
}
