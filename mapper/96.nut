// mapper: 96
// board: Bandai Oeka Kids
// prg: 128K
// chr: 0
// save: none
// flash: yes
//
// A 74x161 latch at $8000-$FFFF: bits 0-1 select the 32 KiB PRG bank, bit 2
// the 16 KiB half of the 32 KiB CHR RAM. The latch has the bus conflicts of
// Nintendo's discrete boards (it gets the value ANDed with the ROM byte at
// the written address) and the whole PRG window switches, so each value goes
// to an address of the bank being left whose byte keeps it. The 4 KiB CHR
// RAM bank at PPU $0000 follows the PPU address lines A8-A9 of nametable
// fetches. CHR is RAM only, so a dump holds the PRG alone.
// Flash chips decode their command cycles on A0-A10 only.

PRG_SIZES <- [0x20000];

// Any other size would only repeat banks in the image.
function check_prg_size(prg_size)
{
    if (PRG_SIZES.find(prg_size) == null)
        throw "Oeka Kids boards have no PRG of " + prg_size + " bytes";
}

function each_prg_32k(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        conflict_free_write(d, 0x8000, 0x8000, bank);
        step();
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
    each_prg_32k(d, prg_size, function() { cpu_read(d, 0x8000, 0x8000); });
}

// The panel's CHR size is for CHR ROM; RAM holds nothing of the game.
function ppu_dump(d, chr_size, cart_crc)
{
    throw "Oeka Kids boards keep their 32 KiB of CHR in RAM, which is not dumped: choose CHR 0";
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
    each_prg_32k(d, prg_size, function() { prg_flash(d, 0x8000, 0x8000); });
}
