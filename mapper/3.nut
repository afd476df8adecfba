// mapper: 3
// board: CNROM
// prg: 16K 32K
// chr: 8K 16K 32K 64K 128K
// save: none
// flash: yes
//
// PRG is fixed (16 KiB appears twice); any write at $8000-$FFFF selects the
// 8 KiB CHR bank. CNROM latches two bank bits (32 KiB); oversize boards latch
// more, such as Family Trainer 4: Jogging Race with 128 KiB. The board has
// bus conflicts (the latch gets the value ANDed with the ROM byte at the
// written address), so each bank number goes to an address whose byte keeps
// it, found in the PRG, which no write moves.
// Boards of up to 32 KiB latch bits 0-1 for CHR A13-A14 and bits 4-5 for
// the security diodes of some Japanese boards: diode 2 between bit 4 and
// CHR A12, diode 1 between bit 5 and CHR A10, each soldered one way or the
// other. A bit of the wrong level makes its diode conduct and hold the
// address line; a reader that loses that fight reads the same 4 KiB at
// $0000 and $1000 (A12 held) or each 1 KiB twice (A10 held), and both reads
// agree. Some of these boards also mount a CHR ROM that decodes its upper
// address pins as chip selects, so that only some banks answer: a 16 KiB
// chip that answers at banks 2-3 and leaves 0-1 as open bus (on this
// reader the low byte of the address), or an 8 KiB one at a single bank.
// So a dump of up to 32 KiB first finds the banks that answer, in order,
// and dumps the first ones of them that the CHR size takes; then, on the
// first of them, tries bits 5-4 = 00, 01, 10 and 11 and keeps the first
// setting under which no line is held: a 1 KiB block equal to its
// neighbour across A10 in all four pairs, or the two 4 KiB halves equal,
// shows a held line. When every setting shows held lines the bank itself
// repeats that way; the next bank that answers decides, and failing that
// the setting with the fewest. The oversize boards have neither.
// Flash chips decode their command cycles on A0-A10 only.

PRG_SIZES <- [0x4000, 0x8000];
CHR_SIZES <- [0x2000, 0x4000, 0x8000, 0x10000, 0x20000];
const CNROM_CHR = 0x8000;

// Any other size would only repeat banks in the image.
function check_size(what, size, sizes)
{
    if (sizes.find(size) == null)
        throw "CNROM boards have no " + what + " of " + size + " bytes";
}

function each_chr_bank(d, chr_size, step)
{
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        conflict_free_write(d, 0x8000, 0x8000, bank);
        step();
    }
}

// True when some byte of the 1 KiB at PPU address differs from open bus.
// Reading a KiB costs no more than a few bytes (the reader moves 2 KiB for
// any shorter read), and a whole KiB cannot match open bus by chance.
function chr_answers_at(d, address)
{
    foreach (i, byte in ppu_peek(d, address, 0x400))
        if (byte != ((address + i) & 0xFF))
            return true;
    return false;
}

function answering_banks(d)
{
    local banks = [];
    for (local bank = 0; bank < 4; bank++) {
        conflict_free_write(d, 0x8000, 0x8000, bank);
        if (chr_answers_at(d, 0x0000) && chr_answers_at(d, 0x1000))
            banks.push(bank);
    }
    return banks;
}

function same_range(bytes, a, b, length)
{
    for (local i = 0; i < length; i++)
        if (bytes[a + i] != bytes[b + i])
            return false;
    return true;
}

// How many CHR address lines the 8 KiB read shows held: A10 when every
// 1 KiB block equals its neighbour across A10, A12 when the halves are equal.
function held_lines(chr)
{
    local a10 = true;
    for (local block = 0; block < 8 && a10; block += 2)
        a10 = same_range(chr, block * 0x400, (block + 1) * 0x400, 0x400);
    return (a10 ? 1 : 0) + (same_range(chr, 0x0000, 0x1000, 0x1000) ? 1 : 0);
}

// Bits 5-4 for the security diodes, as described above.
function diode_bits(d, banks)
{
    local best = null;
    foreach (bank in banks) {
        for (local diodes = 0; diodes < 4; diodes++) {
            conflict_free_write(d, 0x8000, 0x8000, diodes << 4 | bank);
            local held = held_lines(ppu_peek(d, 0x0000, 0x2000));
            if (held == 0)
                return diodes;
            if (best == null || held < best.held)
                best = {diodes = diodes, held = held};
        }
    }
    return best.diodes;
}

function bank_list(banks)
{
    return banks.map(@(bank) bank.tostring()).reduce(@(a, b) a + ", " + b);
}

// The latch values that show the dump's banks in order.
function dump_values(d, chr_size)
{
    local count = chr_size / 0x2000;
    if (chr_size > CNROM_CHR) {
        local values = [];
        for (local bank = 0; bank < count; bank++)
            values.push(bank);
        return values;
    }
    local banks = answering_banks(d);
    if (banks.len() < count)
        throw "only " + banks.len() + " of the four CHR banks answer (" +
              (banks.len() == 0 ? "none" : "banks " + bank_list(banks)) +
              "), fewer than the " + count + " that " + (chr_size / 1024) + " KiB of CHR take; the others read as open bus";
    banks.resize(count);
    local diodes = diode_bits(d, banks);
    show_log(d, "CHR read from bank" + (count > 1 ? "s " : " ") + bank_list(banks) +
                " (the first that answer), with latch bits 5-4 at " + ((diodes >> 1) & 1) + (diodes & 1));
    return banks.map(@(bank) diodes << 4 | bank);
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_size("PRG", prg_size, PRG_SIZES);
    report_soldered_mirroring(d);
    cpu_read(d, 0x8000, prg_size);
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        return 0x8000 + bank * 0x4000;
    });
}

function ppu_dump(d, chr_size, cart_crc)
{
    check_size("CHR", chr_size, CHR_SIZES);
    local values = dump_values(d, chr_size);
    foreach (value in values) {
        conflict_free_write(d, 0x8000, 0x8000, value);
        ppu_read(d, 0x0000, 0x2000);
    }
    // Past the banks read: the next banks that answer, in the order the dump
    // takes them, where the CNROM latch reaches; beyond it the oversize
    // boards' bank numbers. The diodes keep the setting the dump found.
    local order = chr_size > CNROM_CHR ? null : answering_banks(d);
    local diodes = values[0] & 0x30;
    check_nothing_past(d, 1, chr_size, 0x2000, CHR_SIZES, function(bank) {
        local number = order != null && bank < 4 ? order[bank % order.len()] : bank;
        conflict_free_write(d, 0x8000, 0x8000, diodes | number);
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
    chr_flash_id(d, 0x0000, 0x0555, 0x02aa);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    prg_flash(d, 0x8000, prg_size);
}

function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    each_chr_bank(d, chr_size, function() { chr_flash(d, 0x0000, 0x2000); });
}
