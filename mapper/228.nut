// mapper: 228
// board: Active Enterprises (Action 52, Cheetahmen II)
// prg: 256K 1536K
// chr: 128K 512K
// save: none
// flash: no
//
// One register, loaded by any write at $8000-$FFFF from the write's address
// and the low two bits of its data; no bus conflicts are documented:
//   address 1.MH HPPP PPS. CCCC   data .... ..cc
//   HH     the 512 KiB PRG chip (Action 52 has chips 0, 1 and 3; 2 is absent)
//   PPPPP  the 16 KiB page of that chip at $8000; S = 0 puts the even page of
//          the pair at $8000 and the odd one at $C000, S = 1 the same page twice
//   CCCCcc the 8 KiB CHR bank
//   M      mirroring (not needed for a dump); A14 and A4 are not decoded.
// Cheetahmen II has 256 KiB of PRG in chip 0 and 128 KiB of CHR.
//
// Action 52 has three PRG chips, at chip selects 0, 1 and 3; nothing
// answers at 2. Its image is 1536 KiB, the three chips in that order, as
// the iNES images that emulators run hold it: they map chip select 3 to
// the image's third 512 KiB. (The software list records the board as four
// sockets, 2048 KiB with the empty one filled with $FF; the chips' CRCs are
// the same.) The script reads chip select 2 first: a cartridge whose chip
// 2 answers has a board this image cannot hold, and the dump stops there.
// Each chip is checked against the list's chip CRCs, read with a peek
// before it is dumped, and the log names the chip it matches or says that
// it matches none of them (a revision the list does not know, or a bad
// read).
//
// The boards are mask ROM only: cpu_erase raises that reason and erases nothing.

PRG_SIZES <- [0x40000, 0x180000];
CHR_SIZES <- [0x20000, 0x80000];

const CHIP_SIZE = 0x80000;
ACTION52_CHIPS <- [0, 1, 3];
// The software list's chips, by chip select: Action 52 (USA), rev. A and
// the rev. A alternative.
LIST_CHIPS <- {
    [0] = {[0x64E40C10] = "ati-02 (Action 52)", [0xA51212FD] = "pgm-a (Action 52 rev. A)"},
    [1] = {[0x69FDC534] = "ati-03 (Action 52)", [0x476D0B72] = "pgm-b (Action 52 rev. A)",
           [0x91CBF3B1] = "pgm b (Action 52 rev. A, alternative)"},
    [3] = {[0x7E43E9E1] = "ati-04 (Action 52)", [0x2568DBA6] = "pgm-c (Action 52 rev. A)"},
};

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "Action 52 and Cheetahmen II boards have no " + what + " of " + size + " bytes";
}

// Pages `page` and `page` + 1 (even) of PRG chip `chip` at $8000-$FFFF.
function select_prg_32k(d, chip, page)
{
    cpu_write(d, 0x8000 | (chip << 11) | (page << 6), 0);
}

// The chip drives nothing: $8000-$83FF reads as the open bus, $80 x 256,
// $81 x 256, $82 x 256, $83 x 256.
function chip_reads_open_bus(d, chip)
{
    select_prg_32k(d, chip, 0);
    foreach (i, byte in cpu_peek(d, 0x8000, 0x400))
        if (byte != 0x80 + (i >> 8))
            return false;
    return true;
}

function chip_crc(d, chip)
{
    local crc = 0;
    for (local page = 0; page < CHIP_SIZE / 0x4000; page += 2) {
        select_prg_32k(d, chip, page);
        crc = crc32(cpu_peek(d, 0x8000, 0x8000), crc);
    }
    return crc;
}

function check_chip(d, chip)
{
    if (chip_reads_open_bus(d, chip))
        throw "PRG chip " + chip + " does not answer: Action 52 has chips at 0, 1 and 3, " +
              "so this is not its board, or the chip is not read; nothing is saved";
    local crc = chip_crc(d, chip);
    if (crc in LIST_CHIPS[chip])
        show_log(d, "PRG chip " + chip + " is " + LIST_CHIPS[chip][crc]);
    else
        show_log(d, "PRG chip " + chip + " (CRC-32 " + hex_text(crc, 8) + ") matches no chip of the list's " +
                    "Action 52 releases");
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    local chips = [0];
    if (prg_size > CHIP_SIZE) {
        if (!chip_reads_open_bus(d, 2))
            throw "PRG chip 2 answers, where Action 52 has none: its image holds chips 0, 1 and 3 only, " +
                  "so nothing is saved";
        chips = ACTION52_CHIPS;
    }
    local chip_size = prg_size < CHIP_SIZE ? prg_size : CHIP_SIZE;
    foreach (chip in chips) {
        if (prg_size > CHIP_SIZE)
            check_chip(d, chip);
        for (local page = 0; page < chip_size / 0x4000; page += 2) {
            select_prg_32k(d, chip, page);
            cpu_read(d, 0x8000, 0x8000);
        }
    }
    check_nothing_past(d, 0, prg_size, 0x8000, PRG_SIZES, function(bank) {
        select_prg_32k(d, bank >> 4, (bank & 15) * 2);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x8000 | (bank >> 2), bank & 3);
        ppu_read(d, 0x0000, 0x2000);
    }
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        cpu_write(d, 0x8000 | (bank >> 2), bank & 3);
        return 0x0000;
    });
}

function cpu_erase(d, prg_size, cart_crc)
{
    throw "Action 52 and Cheetahmen II boards hold mask ROMs, which cannot be written";
}
