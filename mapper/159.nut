// mapper: 159
// board: Bandai LZ93D50 with 24C01 EEPROM
// prg: 32K 64K 128K 256K
// chr: 8K 16K 32K 64K 128K 256K
// save: 8K
// flash: yes
//
// The registers repeat every 16 bytes at $8000-$FFFF. Registers 0-7 are the
// 1 KiB CHR banks at $0000-$1C00, register 8 the 16 KiB PRG bank at $8000;
// the last bank is fixed at $C000, so the dump reads every bank through $8000.
// The save is Xicor's X24C01 serial EEPROM (128 bytes), on the lines of
// register D ($800D): bit 5 SCL, bit 6 SDA, bit 7 set lets go of SDA so
// that the chip's answer can be read in bit 4 of $6000-$7FFF (the other
// bits are open bus). The script reads that bit at $7000, whose open bus has
// bit 4 set, so a board without the chip reads as a chip that never
// acknowledges. The X24C01 has no device address: a start condition, seven
// address bits and the read/write bit, then the data. Bandai's games send
// the address and the data low bit first while the chip takes them high bit
// first, so a game's byte n is stored elsewhere in the chip, bit-reversed;
// the chip's own address counter would therefore step through the game's
// bytes out of order. The script moves every byte on its own with the
// game's bit order, and the save file is in the chip's own order, the
// 128-byte file FCEUX loads for these boards: file byte c is the chip's
// cell c with its bits as the chip stores them, so the game's byte n is
// file byte bitrev7(n) with its bits reversed. A write is one byte and
// its write cycle, so it never meets the chip's 4-byte page boundaries; the
// next byte's address waits with acknowledge polling for the cycle to end,
// and the whole EEPROM is read back and compared at the end. Any RAM size
// on the panel will do (Info selects 8K): the file is always 128 bytes.
// Flash chips decode their command cycles on A0-A10 only: $8555/$82AA reach
// $555/$2AA from any bank, PPU $0555/$02AA with 1 KiB banks in order.

REGISTERS <- [0x8000];
PRG_SIZES <- [0x8000, 0x10000, 0x20000, 0x40000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000];

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "Bandai LZ93D50 boards have no " + what + " of " + size + " bytes";
}

function each_prg_16k(d, prg_size, step)
{
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        foreach (regs in REGISTERS)
            cpu_write(d, regs + 8, bank);
        step();
    }
}

// Maps 8 KiB of CHR starting at 1 KiB bank `first` to $0000-$1FFF in order.
function map_chr(d, first)
{
    foreach (regs in REGISTERS) {
        cpu_write(d, regs, first, regs + 1, first + 1, regs + 2, first + 2, regs + 3, first + 3,
                     regs + 4, first + 4, regs + 5, first + 5, regs + 6, first + 6, regs + 7, first + 7);
    }
}

function each_chr_8k(d, chr_size, step)
{
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        map_chr(d, bank);
        step();
    }
}

const EEPROM_SIZE = 128;
const EEPROM_LINES = 0x800d;
const EEPROM_ANSWER = 0x7000;
const SCL = 0x20;
const SDA = 0x40;
const SDA_RELEASED = 0xc0; // bit 7 lets go of SDA; bit 6 stays high for boards that ignore bit 7
// A chip in its write cycle ignores its address for up to 10 ms. A poll is a
// few device commands, so this many cover the cycle with room to spare on
// any reader; a chip that is not there at all fails after FIRST_TRIES.
const POLL_TRIES = 200;
const FIRST_TRIES = 3;

// Register D writes wait here and leave eight to a cpu_write.
LINE_WRITES <- [];

function send_lines(d)
{
    if (LINE_WRITES.len() == 0)
        return;
    local call = [this, d];
    call.extend(LINE_WRITES);
    cpu_write.acall(call);
    LINE_WRITES.resize(0);
}

// SCL and SDA as 0 or 1; SDA null lets the chip drive it.
function lines(d, scl, sda)
{
    LINE_WRITES.push(EEPROM_LINES);
    LINE_WRITES.push((scl ? SCL : 0) | (sda == null ? SDA_RELEASED : sda ? SDA : 0));
    if (LINE_WRITES.len() == 16)
        send_lines(d);
}

// A start condition from SCL low (or from the idle bus): SDA falls while SCL is high.
function eeprom_start(d)
{
    lines(d, 0, 1);
    lines(d, 1, 1);
    lines(d, 1, 0);
    lines(d, 0, 0);
}

// A stop condition: SDA rises while SCL is high; the bus is then idle.
function eeprom_stop(d)
{
    lines(d, 0, 0);
    lines(d, 1, 0);
    lines(d, 1, 1);
    send_lines(d);
}

function send_bit(d, bit)
{
    lines(d, 0, bit);
    lines(d, 1, bit);
    lines(d, 0, bit);
}

// One clock with SDA released; the bit the chip drives while SCL is high.
function receive_bit(d)
{
    lines(d, 0, null);
    lines(d, 1, null);
    send_lines(d);
    local bit = (cpu_peek(d, EEPROM_ANSWER, 1)[0] >> 4) & 1;
    lines(d, 0, null);
    return bit;
}

// Sends count bits of value, low bit first, as the games do; true when the
// chip acknowledged them.
function send_low_first(d, value, count)
{
    for (local i = 0; i < count; i++)
        send_bit(d, (value >> i) & 1);
    return receive_bit(d) == 0;
}

// Nine clocks with SDA released end whatever the chip was sending when the
// board was last switched off or reset; a stop condition then leaves it idle.
function eeprom_reset(d)
{
    for (local i = 0; i < 9; i++) {
        lines(d, 0, null);
        lines(d, 1, null);
    }
    eeprom_stop(d);
}

// A start condition, the address and the read/write bit, repeated while the
// chip does not acknowledge them (acknowledge polling: it ignores them
// during a write cycle). False when it never did.
function eeprom_address(d, address, read, tries)
{
    for (local i = 0; i < tries; i++) {
        eeprom_start(d);
        if (send_low_first(d, address | (read ? 0x80 : 0), 8))
            return true;
        eeprom_stop(d);
    }
    return false;
}

function no_answer(done)
{
    return "the X24C01 EEPROM does not acknowledge an address, so nothing was " + done +
           ": the board has no EEPROM, or the chip does not answer";
}

// Every byte with a read of its own. The first address is tried `tries`
// times (acknowledge polling after a write); `silent` is the error when
// it never answers.
function eeprom_read_all(d, tries, silent)
{
    local bytes = [];
    for (local address = 0; address < EEPROM_SIZE; address++) {
        if (!eeprom_address(d, address, true, address == 0 ? tries : FIRST_TRIES))
            throw address == 0 ? silent : "the EEPROM stopped answering at $" + hex_text(address, 2);
        local value = 0;
        for (local i = 0; i < 8; i++)
            value = value | (receive_bit(d) << i);
        send_bit(d, 1); // no acknowledge: this byte is the last one
        eeprom_stop(d);
        bytes.push(value);
    }
    return bytes;
}

// Byte by byte; each address waits for the write cycle of the byte before.
function eeprom_write_all(d, bytes)
{
    foreach (address, byte in bytes) {
        if (address == 0 && !eeprom_address(d, address, false, FIRST_TRIES))
            throw no_answer("written");
        if (address > 0 && !eeprom_address(d, address, false, POLL_TRIES))
            throw "the EEPROM did not come back from the write cycle before $" + hex_text(address, 2) +
                  ": the save is only partly written";
        if (!send_low_first(d, byte, 8)) {
            eeprom_stop(d);
            throw "the EEPROM did not acknowledge the byte for $" + hex_text(address, 2);
        }
        eeprom_stop(d);
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    each_prg_16k(d, prg_size, function() { cpu_read(d, 0x8000, 0x4000); });
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        foreach (regs in REGISTERS)
            cpu_write(d, regs + 8, bank);
        return 0x8000;
    });
    report_eeprom(d);
}

// For the dump's header: an X24C01 that acknowledges an address is the
// board's 128-byte save. The address alone starts no write.
function report_eeprom(d)
{
    eeprom_reset(d);
    if (!eeprom_address(d, 0, false, FIRST_TRIES))
        return;
    eeprom_stop(d);
    board_found(d, -1, 0, EEPROM_SIZE);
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

function reversed_bits(value, count)
{
    local reversed = 0;
    for (local i = 0; i < count; i++)
        reversed = reversed | (((value >> i) & 1) << (count - 1 - i));
    return reversed;
}

// The game's bytes in the chip's order, or back: each byte moves to the
// cell of its bit-reversed address with its own bits reversed, and doing it
// twice gives the bytes back.
function chip_order(bytes)
{
    local moved = array(EEPROM_SIZE, 0);
    foreach (n, byte in bytes)
        moved[reversed_bits(n, 7)] = reversed_bits(byte, 8);
    return moved;
}

// Read RAM has save_file_write, Write RAM save_file_read.
function ram_dump(d, ram_size, unused)
{
    save_file_size(d, EEPROM_SIZE);
    eeprom_reset(d);
    if ("save_file_write" in getroottable()) {
        save_file_write(d, chip_order(eeprom_read_all(d, FIRST_TRIES, no_answer("read"))));
        return;
    }
    local bytes = chip_order(save_file_read(d, EEPROM_SIZE));
    eeprom_write_all(d, bytes);
    local stored = eeprom_read_all(d, POLL_TRIES, "the EEPROM did not come back from its last write cycle");
    foreach (i, byte in bytes) {
        if (stored[i] != byte)
            throw "the EEPROM holds $" + hex_text(stored[i], 2) + " at $" + hex_text(i, 2) +
                  " after the write, not $" + hex_text(byte, 2);
    }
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
    each_prg_16k(d, prg_size, function() { prg_flash(d, 0x8000, 0x4000); });
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_chr_8k(d, chr_size, function() { chr_flash(d, 0x0000, 0x2000); });
}
