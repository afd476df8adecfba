// Built into the client and run in every job's machine before the mapper
// script, so that every script can call these functions.

function hex_text(value, digits)
{
    local text = "";
    for (local i = digits - 1; i >= 0; i--)
        text += "0123456789ABCDEF"[(value >> (4 * i)) & 15].tochar();
    return text;
}

// An address in the CPU window start .. start + size - 1 ($8000-$FFFF)
// whose ROM byte keeps every bit of value, so that a latch written there
// receives value unchanged on a board whose ROM drives the data bus during
// writes (bus conflicts: the latch gets value AND the ROM byte). Reads the
// window with cpu_peek 1 KiB at a time from start until a byte is found, so
// a search usually costs one 1 KiB read. The window must not change with
// the write: the board's fixed bank, or the bank the write leaves.
// Raises when no byte in the window keeps the value.
function conflict_free_address(d, start, size, value)
{
    value = value & 0xFF;
    for (local at = start; at < start + size; at += 0x400) {
        local chunk = start + size - at < 0x400 ? start + size - at : 0x400;
        local bytes = cpu_peek(d, at, chunk);
        foreach (i, byte in bytes)
            if ((byte & value) == value)
                return at + i;
    }
    throw "no ROM byte in $" + hex_text(start, 4) + "-$" + hex_text(start + size - 1, 4) +
          " keeps the value $" + hex_text(value, 2) +
          ": the board's bus conflicts would change it, so nothing is read with it";
}

// cpu_write of the value's low byte at an address that conflict_free_address
// found in the window; returns that address.
function conflict_free_write(d, start, size, value)
{
    value = value & 0xFF;
    local address = conflict_free_address(d, start, size, value);
    cpu_write(d, address, value);
    return address;
}

// The nametable arrangement wired on the board, as a mirroring code: 0
// vertical, 1 horizontal, 4 four-screen. Writes one byte into each of the
// four nametables ($2000, $2400, $2800, $2C00) with ppu_write and reads the
// four back with one ppu_peek: a table written later shows through the
// earlier one it shares RAM with. Two rounds with other values must agree.
// Null when the nametable RAM answers as none of the three (one-screen
// mirroring, CHR mapped there, no RAM): a dump does not read nametables, so
// only these bytes change.
function nametable_mirroring(d)
{
    local found = null;
    foreach (round, values in [[0x11, 0x22, 0x33, 0x44], [0xEE, 0xDD, 0xCC, 0xBB]]) {
        ppu_write(d, 0x23F0, values[0], 0x27F0, values[1], 0x2BF0, values[2], 0x2FF0, values[3]);
        local window = ppu_peek(d, 0x2000, 0x1000);
        local read = [window[0x3F0], window[0x7F0], window[0xBF0], window[0xFF0]];
        local code = null;
        if (read[0] == values[1] && read[1] == values[1] && read[2] == values[3] && read[3] == values[3])
            code = 1;
        else if (read[0] == values[2] && read[1] == values[3] && read[2] == values[2] && read[3] == values[3])
            code = 0;
        else if (read[0] == values[0] && read[1] == values[1] && read[2] == values[2] && read[3] == values[3])
            code = 4;
        if (code == null || (round > 0 && code != found))
            return null;
        found = code;
    }
    return found;
}

// For boards whose mirroring is soldered: tells the job the arrangement
// nametable_mirroring finds, which a dump with AUTO mirroring writes into
// the image header. Dump jobs only.
function report_soldered_mirroring(d)
{
    local code = nametable_mirroring(d);
    if (code != null)
        mirroring_found(d, code);
}

CRC32_TABLE <- array(256);
for (local n = 0; n < 256; n++) {
    local c = n;
    for (local k = 0; k < 8; k++)
        c = (c & 1) ? (0xEDB88320 ^ (c >> 1)) : (c >> 1);
    CRC32_TABLE[n] = c;
}

// The CRC-32 (the zip and software-list checksum) of the bytes, an array of
// integers such as a peek returns, continuing `previous`, the CRC-32 of the
// bytes before them (0 for none). Squirrel integers here are 64 bits wide,
// so the result is never negative.
function crc32(bytes, previous)
{
    local table = CRC32_TABLE;
    local crc = previous ^ 0xFFFFFFFF;
    foreach (byte in bytes)
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFF;
}

// The JEDEC software-ID of a flash chip, for the flash_id entry of Flash
// jobs: $AA to $555, $55 to $2AA and $90 to $555 (first and second are the
// bus addresses the board's banking gives those chip offsets), then the
// manufacturer and device codes at the chip's addresses 0 and 1, which at
// must reach, and $F0 to leave ID mode. Bytes that read the same in ID mode
// as before it mean that no flash answered (mask ROM, open bus, no
// cartridge): the job is told -1 and -1.
function report_flash_id(d, area, plain, id)
{
    if (plain[0] == id[0] && plain[1] == id[1])
        flash_id_found(d, area, -1, -1);
    else
        flash_id_found(d, area, id[0], id[1]);
}

function prg_flash_id(d, at, first, second)
{
    local plain = cpu_peek(d, at, 2);
    cpu_write_flash(d, first, 0xAA, second, 0x55, first, 0x90);
    local id = cpu_peek(d, at, 2);
    cpu_write_flash(d, at, 0xF0);
    report_flash_id(d, 0, plain, id);
}

function chr_flash_id(d, at, first, second)
{
    local plain = ppu_peek(d, at, 2);
    ppu_write(d, first, 0xAA, second, 0x55, first, 0x90);
    local id = ppu_peek(d, at, 2);
    ppu_write(d, at, 0xF0);
    report_flash_id(d, 1, plain, id);
}

// The panel's and the command line's word for a size: 16K, 1024K.
function size_word(bytes)
{
    return (bytes / 1024) + "K";
}

// For a dump entry that has read `size` bytes of its area (0 PRG, 1 CHR) in
// banks of `bank` bytes: stops the dump when the cartridge holds more.
// show(n) maps bank n of the area and returns the address where it shows.
// A board's address lines wrap past the end of its chip, so on a cartridge
// of exactly `size` bank size / bank is a bank already read (bank 0); a bank
// there that is none of those read is data the image would leave out. Only
// the sizes in `sizes` (the script's list) are probed, none past the
// largest, which the board cannot address beyond; each larger listed size
// is probed the same way to name the size to choose.
function check_nothing_past(d, area, size, bank, sizes, show)
{
    local larger = sizes.filter(@(i, listed) listed > size);
    if (larger.len() == 0 || !bank_is_new(d, area, show(size / bank), bank))
        return;
    local choose = larger.top();
    foreach (listed in larger) {
        if (listed < choose && !bank_is_new(d, area, show(listed / bank), bank)) {
            choose = listed;
            break;
        }
    }
    local name = area == 0 ? "PRG" : "CHR";
    throw "the cartridge holds more than the " + size_word(size) + " of " + name + " read: choose " + name +
          " " + size_word(choose) + " and dump again. Nothing was saved";
}
