// mapper: 153
// board: Bandai LZ93D50 with 8 KiB battery WRAM (Famicom Jump II)
// prg: 512K
// chr: 0
// save: 8K
// flash: yes
//
// The LZ93D50's registers repeat every 16 bytes over $8000-$FFFF. $8008
// selects the 16 KiB PRG bank at $8000-$BFFF (bits 0-3) within the 256 KiB
// half that bit 0 of $8000-$8003 selects; $C000-$FFFF holds that half's
// last bank. $8000-$8003 are the chip's CHR bank registers, which PPU A10-A11
// choose among, so the half bit goes to all four alike. $800D bit 5 enables
// the 8 KiB of WRAM at $6000-$7FFF. CHR is 8 KiB of RAM.
// Flash chips decode their command cycles on A0-A10 only.

PRG_SIZES <- [0x80000];
RAM_SIZES <- [0x2000];

const RAM_ENABLE = 0x20;

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "Famicom Jump II boards have no " + what + " of " + size + " bytes";
}

// Maps each 16 KiB of PRG in order to $8000-$BFFF, then calls step().
function each_prg_16k(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        local half = bank >> 4;
        cpu_write(d, 0x8000, half, 0x8001, half, 0x8002, half, 0x8003, half, 0x8008, bank & 15);
        step();
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    each_prg_16k(d, prg_size, function() { cpu_read(d, 0x8000, 0x4000); });
}

// The panel's CHR size is for CHR ROM; RAM holds nothing of the game.
function ppu_dump(d, chr_size, cart_crc)
{
    throw "Famicom Jump II boards keep CHR in RAM, which is not dumped: choose CHR 0";
}

// Read RAM and Write RAM alike; the WRAM is disabled again afterwards.
function ram_dump(d, ram_size, unused)
{
    check_size("save RAM", ram_size, RAM_SIZES);
    cpu_write(d, 0x800d, RAM_ENABLE);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, 0x800d, 0x00);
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
    each_prg_16k(d, prg_size, function() { prg_flash(d, 0x8000, 0x4000); });
}
