// mapper: 19
// board: Namco 129/163
// prg: 32K 64K 128K 256K 512K
// chr: 8K 16K 32K 64K 128K 256K
// save: 16K
// flash: yes
//
// $E000, $E800 and $F000 select the 8 KiB PRG banks at $8000, $A000 and
// $C000 (bits 0-5); the last bank is fixed at $E000. $8000-$B800 (one
// register per $800) are the 1 KiB CHR banks at $0000-$1C00. Bank values
// $E0-$FF would show nametable RAM instead, unless bits 6 and 7 of $E800
// keep both pattern tables on CHR ROM: every $E800 write here sets them.
// Bit 6 of $E000 set turns the Namco 163's sound off. While the sound
// runs, the chip keeps rewriting the registers of its channels in its own
// 128 bytes of RAM, where some games keep their save; the chip may be
// playing when the job starts. So every $E000 write here sets bit 6, and
// each entry function's first write is one, before anything else is
// written or the chip's RAM is read.
// Save RAM: the chip has 128 bytes of its own, reached through the data
// port at $4800-$4FFF from the address in $F800 (bits 0-6; bit 7 steps it
// after each access). Some boards carry 8 KiB of RAM at $6000 besides;
// $F800 also guards that RAM (writes pass while its upper nibble is %0100
// and its low bits, one per 2 KiB, are clear). The games keep their save
// either in the chip's 128 bytes (Battle Fleet, Famista '90, Hydlide 3,
// Kaijuu Monogatari and Mindseeker, on boards without RAM at $6000, and
// Dokuganryuu Masamune, whose 8 KiB at $6000 has no battery) or in 8 KiB of
// battery RAM at $6000. Reading cannot tell whether RAM at $6000 has a
// battery, so the save file holds both, as FCEUX keeps them for every
// battery-backed mapper-19 image: the 8 KiB of $6000, then the chip's 128
// bytes, 8320 bytes in all, which needs the panel's 16K (Info selects it
// for these releases). A board without RAM at $6000 has $00 in the first
// 8 KiB of the file, and a Write RAM skips them; such a board is told apart
// without writing to it: every byte of $6000-$7FFF reads as the high byte
// of its address (open bus). (Mesen keeps only the chip's 128 bytes for an
// NES 2.0 image without PRG-RAM.)
// Flash chips decode their command cycles on A0-A10 only: $8555/$82AA reach
// $555/$2AA from any bank, PPU $0555/$02AA with 1 KiB banks in order.

PRG_SIZES <- [0x8000, 0x10000, 0x20000, 0x40000, 0x80000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000];
CHR_ROM_ONLY <- 0xc0;
SOUND_OFF <- 0x40;
CHIP_RAM <- 0x80;

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "Namco 163 boards have no " + what + " of " + size + " bytes";
}

function each_prg_16k(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x2000; bank += 2) {
        cpu_write(d, 0xe000, SOUND_OFF | bank, 0xe800, CHR_ROM_ONLY | (bank + 1));
        step();
    }
}

// Maps 8 KiB of CHR ROM starting at 1 KiB bank `first` to $0000-$1FFF in order.
function map_chr(d, first)
{
    cpu_write(d, 0xe000, SOUND_OFF, 0xe800, CHR_ROM_ONLY);
    cpu_write(d, 0x8000, first, 0x8800, first + 1, 0x9000, first + 2, 0x9800, first + 3,
                 0xa000, first + 4, 0xa800, first + 5, 0xb000, first + 6, 0xb800, first + 7);
}

function each_chr_8k(d, chr_size, step)
{
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        map_chr(d, bank);
        step();
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    each_prg_16k(d, prg_size, function() { cpu_read(d, 0x8000, 0x4000); });
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        cpu_write(d, 0xe000, SOUND_OFF | (bank * 2), 0xe800, CHR_ROM_ONLY | (bank * 2 + 1));
        return 0x8000;
    });
    report_ram(d);
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    each_chr_8k(d, chr_size, function() { ppu_read(d, 0x0000, 0x2000); });
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        map_chr(d, bank * 8);
        return 0x0000;
    });
}

// Whether every byte of the 8 KiB at $6000 is the high byte of its address.
function no_ram_at_6000(d)
{
    foreach (i, byte in cpu_peek(d, 0x6000, 0x2000))
        if (byte != 0x60 + (i >> 8))
            return false;
    return true;
}

// For the dump's header: a board without RAM at $6000 has no work RAM, and
// keeps its save, when it keeps one, in the chip's 128 bytes. RAM at $6000
// tells nothing: reading cannot say whether it or the chip has the battery.
function report_ram(d)
{
    if (no_ram_at_6000(d))
        board_found(d, -1, 0, CHIP_RAM);
}

function ram_dump(d, ram_size, unused)
{
    cpu_write(d, 0xe000, SOUND_OFF);
    save_file_size(d, 0x2000 + CHIP_RAM);
    if (!no_ram_at_6000(d)) {
        cpu_write(d, 0xf800, 0x40);
        ram_read_write(d, 0x6000, 0x2000);
    } else if ("save_file_write" in getroottable()) {
        save_file_write(d, array(0x2000, 0));
    } else {
        save_file_read(d, 0x2000);
    }
    cpu_write(d, 0xf800, 0x80);
    ram_read_write(d, 0x4800, CHIP_RAM);
    cpu_write(d, 0xf800, 0x00);
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    cpu_write(d, 0xe000, SOUND_OFF);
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
    cpu_write(d, 0xe000, SOUND_OFF);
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
    each_prg_16k(d, prg_size, function() { prg_flash(d, 0x8000, 0x4000); });
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_chr_8k(d, chr_size, function() { chr_flash(d, 0x0000, 0x2000); });
}
