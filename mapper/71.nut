// mapper: 71
// board: Camerica BF9093, BF9097 (Codemasters)
// prg: 64K 128K 256K
// chr: 0
// save: none
// flash: yes
//
// A write at $C000-$FFFF selects the 16 KiB PRG bank at $8000-$BFFF (bits
// 0-3; the BF9097 keeps 3 of them); $C000-$FFFF holds the last bank. The
// chip decodes the register itself, without bus conflicts. A0 of writes at
// $E000-$FFFF drives the lockout defeat, so banks go to $C000. $8000-$9FFF
// is Fire Hawk's (BF9097) one-screen mirroring bit, left alone. CHR is 8 KiB
// of RAM on every board.
// Flash chips decode their command cycles on A0-A10 only.

PRG_SIZES <- [0x10000, 0x20000, 0x40000];

const BANK_SELECT = 0xC000;

// Any other size would only repeat banks in the image.
function check_prg_size(prg_size)
{
    if (PRG_SIZES.find(prg_size) == null)
        throw "Camerica BF9093/BF9097 boards have no PRG of " + prg_size + " bytes";
}

function each_prg_16k(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, BANK_SELECT, bank);
        step();
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
    each_prg_16k(d, prg_size, function() { cpu_read(d, 0x8000, 0x4000); });
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        cpu_write(d, BANK_SELECT, bank);
        return 0x8000;
    });
}

// The panel's CHR size is for CHR ROM; RAM holds nothing of the game.
function ppu_dump(d, chr_size, cart_crc)
{
    throw "Camerica BF9093/BF9097 boards keep CHR in RAM, which is not dumped: choose CHR 0";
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
    each_prg_16k(d, prg_size, function() { prg_flash(d, 0x8000, 0x4000); });
}
