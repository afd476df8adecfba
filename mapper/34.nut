// mapper: 34
// board: BNROM, NINA-001, NINA-002
// prg: 32K 64K 128K 256K 512K
// chr: 0 8K 16K 32K 64K
// save: none
// flash: yes
//
// Two boards share the number, both with 32 KiB PRG banks:
//   BNROM: a write at $8000-$FFFF selects the bank; 8 KiB of CHR RAM. The
//     board has bus conflicts (the latch gets the value ANDed with the ROM
//     byte at the written address) and its whole PRG window switches, so the
//     bank number goes to an address of the bank being left whose byte keeps
//     it.
//   NINA-001 (64 KiB of PRG) and NINA-002 (128 KiB), both with up to 64 KiB
//     of CHR ROM: $7FFD selects the PRG bank, $7FFE and $7FFF the 4 KiB CHR
//     banks at $0000 and $1000. These registers sit in the boards' PRG RAM
//     window, which also stores the writes; nothing conflicts there.
// Every bank goes to both boards' registers, which the other board ignores
// (BNROM has nothing at $6000-$7FFF; its variant with PRG RAM there is
// mapper 241), so one script serves both whatever the sizes. CHR ROM means
// NINA.
// Flash chips decode their command cycles on A0-A10 only.

PRG_SIZES <- [0x8000, 0x10000, 0x20000, 0x40000, 0x80000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000];

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "BNROM and NINA boards have no " + what + " of " + size + " bytes";
}

function each_prg_32k(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        conflict_free_write(d, 0x8000, 0x8000, bank);
        cpu_write(d, 0x7ffd, bank);
        step();
    }
}

// Maps 4 KiB CHR banks `first` and `first` + 1 to $0000 and $1000.
function map_chr(d, first)
{
    cpu_write(d, 0x7ffe, first, 0x7fff, first + 1);
}

function each_chr_8k(d, chr_size, step)
{
    for (local bank = 0; bank < chr_size / 0x1000; bank += 2) {
        map_chr(d, bank);
        step();
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    report_soldered_mirroring(d);
    each_prg_32k(d, prg_size, function() { cpu_read(d, 0x8000, 0x8000); });
    check_nothing_past(d, 0, prg_size, 0x8000, PRG_SIZES, function(bank) {
        conflict_free_write(d, 0x8000, 0x8000, bank);
        cpu_write(d, 0x7ffd, bank);
        return 0x8000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    each_chr_8k(d, chr_size, function() { ppu_read(d, 0x0000, 0x2000); });
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        map_chr(d, bank * 2);
        return 0x0000;
    });
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    cpu_write_flash(d, 0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x80,
                       0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x10);
}

function ppu_erase(d, chr_size, unused)
{
    check_size("CHR", chr_size, CHR_SIZES);
    map_chr(d, 0);
    ppu_write(d, 0x0555, 0xaa, 0x02aa, 0x55, 0x0555, 0x80,
                 0x0555, 0xaa, 0x02aa, 0x55, 0x0555, 0x10);
}

// The JEDEC software-ID of the chips the image fills, read where the erase
// sends its commands; flash_id_found tells the job before anything is erased.
function flash_id(d, prg_size, chr_size)
{
    check_size("PRG", prg_size, PRG_SIZES);
    prg_flash_id(d, 0x8000, 0x8555, 0x82aa);
    if (chr_size == 0)
        return;
    check_size("CHR", chr_size, CHR_SIZES);
    map_chr(d, 0);
    chr_flash_id(d, 0x0000, 0x0555, 0x02aa);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_prg_32k(d, prg_size, function() { prg_flash(d, 0x8000, 0x8000); });
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_chr_8k(d, chr_size, function() { chr_flash(d, 0x0000, 0x2000); });
}
