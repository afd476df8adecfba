// mapper: 16
// board: Bandai FCG-1/2, LZ93D50 with 24C02 EEPROM
// prg: 32K 64K 128K 256K
// chr: 8K 16K 32K 64K 128K 256K
// save: 8K
// flash: yes
//
// The registers repeat every 16 bytes, at $6000-$7FFF on the FCG-1/2 and at
// $8000-$FFFF on the LZ93D50. Registers 0-7 are the 1 KiB CHR banks at
// $0000-$1C00, register 8 the 16 KiB PRG bank at $8000; the last bank is
// fixed at $C000, so the dump reads every bank through $8000.
// Bank writes go to the LZ93D50's copy at $8000 and, for the FCG-1/2, to
// the one at $6000, which the other chip ignores; but the $6000 copy only
// after a read of $6000-$7FFF finds nothing there except what these boards
// show: open bus (the high byte of each address) and, on the LZ93D50 with
// an EEPROM, the chip's answer in bit 4. Anything else is RAM: the LZ93D50
// board of Famicom Jump II (mapper 153) keeps its battery save in 8 KiB at
// $6000, enabled by register D bit 5, which may be set at power-up. An
// FCG-1/2, which needs the $6000 copy, never has RAM there, so such a board
// gets only the $8000 copy and its save is never written; RAM that reads as
// open bus is disabled and takes no write either.
// The save is the 24C02 serial EEPROM (256 bytes) of the LZ93D50 boards:
// register D ($800D) drives its lines, bit 5 SCL and bit 6 SDA, and bit 7
// set lets go of SDA so that the chip's answer can be read in bit 4 of
// $6000-$7FFF (the other bits are open bus). The script reads that bit at
// $7000, whose open bus has bit 4 set, so a board without the chip (FCG-1/2,
// an LZ93D50 without EEPROM) reads as a chip that never acknowledges and
// the job fails instead of saving a file of nothing. A board with RAM at
// $6000-$7FFF, where the chip's bit would be a bit of a RAM byte, fails
// too, before any byte moves: the bus reset that starts the job leaves SCL,
// register D bit 5, set, which enables Famicom Jump II's RAM, and then
// $6000-$7FFF is read as for the bank writes. The save jobs write nothing
// but register D. The save file holds the 256 bytes in address order.
// Writes go out four bytes at a time, aligned, which never crosses a page
// of any 24C02 (4, 8 or 16 bytes), each page waiting with acknowledge
// polling for the write cycle of the one before; then the whole EEPROM is
// read back and compared. Any RAM size on the panel will do (Info selects
// 8K): the save file is always the 256 bytes.
// Flash chips decode their command cycles on A0-A10 only: $8555/$82AA reach
// $555/$2AA from any bank, PPU $0555/$02AA with 1 KiB banks in order.

PRG_SIZES <- [0x8000, 0x10000, 0x20000, 0x40000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000];

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "Bandai FCG boards have no " + what + " of " + size + " bytes";
}

const ANSWER_BIT = 0x10; // the EEPROM's SDA, in reads of $6000-$7FFF

// Whether $6000-$7FFF shows anything but open bus and the EEPROM's bit.
function ram_at_6000(d)
{
    foreach (i, byte in cpu_peek(d, 0x6000, 0x2000))
        if ((byte | ANSWER_BIT) != ((0x60 + (i >> 8)) | ANSWER_BIT))
            return true;
    return false;
}

// The start addresses of the register copies that bank writes go to.
function quiet_register_copies(d)
{
    return ram_at_6000(d) ? [0x8000] : [0x6000, 0x8000];
}

// The same, saying so in the log when RAM keeps the $6000 copy from being written.
function register_copies(d)
{
    local copies = quiet_register_copies(d);
    if (copies.len() == 2)
        return copies;
    show_log(d, "RAM answers at $6000-$7FFF, so only the LZ93D50's registers at $8000 are written; " +
                "Famicom Jump II, whose board keeps 8 KiB of RAM there, is mapper 153");
    return copies;
}

function each_prg_16k(d, prg_size, step)
{
    local copies = register_copies(d);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        foreach (regs in copies)
            cpu_write(d, regs + 8, bank);
        step();
    }
}

// Maps 8 KiB of CHR starting at 1 KiB bank `first` to $0000-$1FFF in order.
function map_chr(d, copies, first)
{
    foreach (regs in copies) {
        cpu_write(d, regs, first, regs + 1, first + 1, regs + 2, first + 2, regs + 3, first + 3,
                     regs + 4, first + 4, regs + 5, first + 5, regs + 6, first + 6, regs + 7, first + 7);
    }
}

function each_chr_8k(d, chr_size, step)
{
    local copies = register_copies(d);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        map_chr(d, copies, bank);
        step();
    }
}

const EEPROM_SIZE = 256;
const WRITE_PAGE = 4;
const DEVICE_WRITE = 0xa0; // 1010, chip address 000, write
const DEVICE_READ = 0xa1;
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

// Sends a byte, most significant bit first; true when the chip acknowledged it.
function send_byte(d, value)
{
    for (local i = 7; i >= 0; i--)
        send_bit(d, (value >> i) & 1);
    return receive_bit(d) == 0;
}

function eeprom_send(d, value, what)
{
    if (!send_byte(d, value)) {
        eeprom_stop(d);
        throw "the EEPROM did not acknowledge " + what;
    }
}

// Reads a byte, most significant bit first, and acknowledges it when more follow.
function receive_byte(d, more)
{
    local value = 0;
    for (local i = 0; i < 8; i++)
        value = (value << 1) | receive_bit(d);
    send_bit(d, more ? 0 : 1);
    return value;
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

// A start condition and the device byte, repeated while the chip does not
// acknowledge it (acknowledge polling: it ignores its address during a
// write cycle). False when it never did.
function eeprom_select(d, device, tries)
{
    for (local i = 0; i < tries; i++) {
        eeprom_start(d);
        if (send_byte(d, device))
            return true;
        eeprom_stop(d);
    }
    return false;
}

function no_answer(done)
{
    return "the 24C02 EEPROM does not acknowledge its address, so nothing was " + done +
           ": the board has no EEPROM, or the chip does not answer";
}

// The whole EEPROM from address 0, in one sequential read. The device
// address is tried `tries` times (acknowledge polling after a write);
// `silent` is the error when it never answers.
function eeprom_read_all(d, tries, silent)
{
    if (!eeprom_select(d, DEVICE_WRITE, tries))
        throw silent;
    eeprom_send(d, 0x00, "the word address $00");
    eeprom_start(d);
    eeprom_send(d, DEVICE_READ, "its address for reading");
    local bytes = [];
    for (local i = 0; i < EEPROM_SIZE; i++)
        bytes.push(receive_byte(d, i < EEPROM_SIZE - 1));
    eeprom_stop(d);
    return bytes;
}

// Page by page; each page waits for the write cycle of the one before.
function eeprom_write_all(d, bytes)
{
    for (local at = 0; at < EEPROM_SIZE; at += WRITE_PAGE) {
        if (at == 0 && !eeprom_select(d, DEVICE_WRITE, FIRST_TRIES))
            throw no_answer("written");
        if (at > 0 && !eeprom_select(d, DEVICE_WRITE, POLL_TRIES))
            throw "the EEPROM did not come back from the write cycle before $" + hex_text(at, 2) +
                  ": the save is only partly written";
        eeprom_send(d, at, "the word address $" + hex_text(at, 2));
        for (local i = at; i < at + WRITE_PAGE; i++)
            eeprom_send(d, bytes[i], "the byte for $" + hex_text(i, 2));
        eeprom_stop(d);
    }
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    each_prg_16k(d, prg_size, function() { cpu_read(d, 0x8000, 0x4000); });
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        foreach (regs in quiet_register_copies(d))
            cpu_write(d, regs + 8, bank);
        return 0x8000;
    });
    report_eeprom(d);
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    each_chr_8k(d, chr_size, function() { ppu_read(d, 0x0000, 0x2000); });
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        map_chr(d, quiet_register_copies(d), bank * 8);
        return 0x0000;
    });
}

// For the dump's header: a 24C02 that acknowledges its address makes the
// board an LZ93D50 (NES 2.0 submapper 5) whose save is those 256 bytes. The
// address alone starts no write. Without an answer, or with RAM at $6000,
// the board tells nothing.
function report_eeprom(d)
{
    eeprom_reset(d);
    if (ram_at_6000(d) || !eeprom_select(d, DEVICE_WRITE, FIRST_TRIES))
        return;
    eeprom_stop(d);
    board_found(d, 5, 0, EEPROM_SIZE);
}

// Read RAM has save_file_write, Write RAM save_file_read.
function ram_dump(d, ram_size, unused)
{
    save_file_size(d, EEPROM_SIZE);
    local reading = "save_file_write" in getroottable();
    eeprom_reset(d);
    // The reset leaves SCL high, so register D bit 5 is set: RAM at $6000
    // that this bit enables answers now.
    if (ram_at_6000(d))
        throw "RAM answers at $6000-$7FFF, where an EEPROM board shows only the chip's bit, so nothing was " +
              (reading ? "read" : "written") + ": choose mapper 153 for Famicom Jump II, whose save is that RAM";
    if (reading) {
        save_file_write(d, eeprom_read_all(d, FIRST_TRIES, no_answer("read")));
        return;
    }
    local bytes = save_file_read(d, EEPROM_SIZE);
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
    map_chr(d, register_copies(d), 0);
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
    map_chr(d, register_copies(d), 0);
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
