// mapper: 185
// board: CNROM with protected CHR ROM
// prg: 16K 32K
// chr: 8K
// save: none
// flash: yes
//
// PRG (16 or 32 KiB) is not banked. The 8 KiB CHR ROM sits where CNROM has
// CHR A13/A14 on two chip-select inputs, wired to bits 0-1 of the latch
// written at $8000-$FFFF: it answers only while they hold the value the chip
// was made for, one of 0-3 per game, and reads as open bus otherwise (on
// this reader the low byte of the address).
// Bits 4-5 drive the board's security diodes: diode 2 sits between bit 4
// and CHR A12, diode 1 between bit 5 and CHR A10, each soldered one way or
// the other. A bit of the wrong level makes its diode conduct and hold the
// address line; a reader that loses that fight reads the same 4 KiB at
// $0000 and $1000 (A12 held) or each 1 KiB twice (A10 held), and both reads
// of the dump agree. The games write, per the catalogue's releases:
//   $0F Bird Week, $33 B-Wings, $FF Sansuu 3 Nen (chip select 3),
//   $11 Mighty Bomb Jack, $21 Spy vs. Spy (1),
//   $22 Sansuu 1 Nen, Sansuu 2 Nen, Othello (2),
//   $20 Seicross, second version (0).
// So the script tells the release from the PRG's CRC-32 and tries its
// value first, then the other games' values, then every other setting of
// bits 0-1 and 4-5. It keeps the first value under which both pattern
// tables answer and no address line is held: a 1 KiB block equal to its
// neighbour across A10 in all four pairs, or the two 4 KiB halves equal,
// shows a held line. When every value that enables the chip shows the same
// held lines, the CHR itself repeats that way, every such value reads the
// same bytes, and the one with the fewest is kept. No value that enables
// the chip means no CHR chip answers, and nothing is read.
// The board has bus conflicts (the latch gets the value ANDed with the ROM
// byte at the written address), so each value goes to an address whose PRG
// byte keeps it; the PRG does not move with the write. Only bits 0-1 and
// 4-5 are latched, so the value written is the game's with the others clear.
// Flash chips decode their command cycles on A0-A10 only.

PRG_SIZES <- [0x4000, 0x8000];
LATCHED_BITS <- 0x33;

// The catalogue's releases, by the CRC-32 and size of the whole PRG.
RELEASES <- [
    {crc = 0x2A629F7D, size = 0x4000, value = 0x0F, title = "Bird Week"},
    {crc = 0x725D5CC4, size = 0x8000, value = 0x33, title = "B-Wings"},
    {crc = 0xAA755715, size = 0x8000, value = 0x11, title = "Mighty Bomb Jack"},
    {crc = 0x49FF2E0B, size = 0x8000, value = 0x11, title = "Mighty Bomb Jack (Rev A)"},
    {crc = 0x87A3F91E, size = 0x8000, value = 0x22, title = "Sansuu 1 Nen"},
    {crc = 0xDAADEBFA, size = 0x8000, value = 0x22, title = "Sansuu 2 Nen"},
    {crc = 0x73DE64AD, size = 0x8000, value = 0xFF, title = "Sansuu 3 Nen"},
    {crc = 0x81A743F5, size = 0x8000, value = 0x22, title = "Othello"},
    {crc = 0xB36457C7, size = 0x8000, value = 0x21, title = "Spy vs. Spy"},
    {crc = 0xA03C98A7, size = 0x8000, value = 0x20, title = "Seicross (second version)"},
];
GAME_VALUES <- [0x0F, 0x33, 0x11, 0x21, 0x22, 0x20];

function check_prg_size(prg_size)
{
    if (PRG_SIZES.find(prg_size) == null)
        throw "CNROM boards with protected CHR hold 16 or 32 KiB of PRG, not " + prg_size + " bytes";
}

function check_chr_size(chr_size)
{
    if (chr_size != 0x2000)
        throw "CNROM boards with protected CHR hold 8 KiB of CHR, not " + chr_size + " bytes";
}

// The release whose PRG the CPU window shows, or null. A 16 KiB PRG
// appears twice in $8000-$FFFF.
function find_release(d)
{
    local window = cpu_peek(d, 0x8000, 0x8000);
    local whole = crc32(window, 0);
    local upper = crc32(window.slice(0x4000), 0);
    foreach (release in RELEASES) {
        if (release.crc == (release.size == 0x8000 ? whole : upper))
            return release;
    }
    return null;
}

// The release's value first, then the games', then every other setting of
// the latched bits, each once.
function candidate_values(release)
{
    local values = [];
    local add = function(value) {
        value = value & LATCHED_BITS;
        if (values.find(value) == null)
            values.push(value);
    };
    if (release != null)
        add(release.value);
    foreach (value in GAME_VALUES)
        add(value);
    for (local diodes = 0; diodes < 4; diodes++)
        for (local select = 0; select < 4; select++)
            add(diodes << 4 | select);
    return values;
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

function same_range(bytes, a, b, length)
{
    for (local i = 0; i < length; i++)
        if (bytes[a + i] != bytes[b + i])
            return false;
    return true;
}

// The CHR address lines that the 8 KiB read shows held: "A10" when every
// 1 KiB block equals its neighbour across A10, "A12" when the 4 KiB halves
// are equal.
function held_lines(chr)
{
    local held = [];
    local a10 = true;
    for (local block = 0; block < 8 && a10; block += 2)
        a10 = same_range(chr, block * 0x400, (block + 1) * 0x400, 0x400);
    if (a10)
        held.push("A10");
    if (same_range(chr, 0x0000, 0x1000, 0x1000))
        held.push("A12");
    return held;
}

function describe(value)
{
    return "$" + hex_text(value, 2) + " (chip select " + (value & 3) + ", diode bits 5-4 " +
           ((value >> 5) & 1) + ((value >> 4) & 1) + ")";
}

// Leaves the latch at the value chosen as described above and returns it.
function enable_chr(d)
{
    local release = find_release(d);
    if (release != null)
        show_log(d, "The PRG is " + release.title + "'s: its latch value $" + hex_text(release.value, 2) +
                    " is tried first");
    local best = null;
    foreach (value in candidate_values(release)) {
        conflict_free_write(d, 0x8000, 0x8000, value);
        if (!chr_answers_at(d, 0x0000) || !chr_answers_at(d, 0x1000))
            continue;
        local held = held_lines(ppu_peek(d, 0x0000, 0x2000));
        if (held.len() == 0) {
            show_log(d, "CHR ROM answers with the latch at " + describe(value));
            return value;
        }
        if (best == null || held.len() < best.held.len())
            best = {value = value, held = held};
    }
    if (best == null)
        throw "the CHR ROM reads as open bus under every latch value: " +
              "no chip answers, so nothing is read from it";
    conflict_free_write(d, 0x8000, 0x8000, best.value);
    show_log(d, "CHR ROM answers with the latch at " + describe(best.value) + "; its CHR repeats across " +
                best.held.reduce(@(a, b) a + " and " + b) + " under every value that enables it");
    return best.value;
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
    report_soldered_mirroring(d);
    cpu_read(d, 0x8000, prg_size);
    check_nothing_past(d, 0, prg_size, 0x4000, PRG_SIZES, function(bank) {
        return 0x8000 + bank * 0x4000;
    });
}

// The chip select value that enables the CHR ROM is the NES 2.0 submapper
// less 4, which the dump's header then gives.
function ppu_dump(d, chr_size, cart_crc)
{
    check_chr_size(chr_size);
    local value = enable_chr(d);
    board_found(d, 4 + (value & 3), -1, -1);
    ppu_read(d, 0x0000, chr_size);
}

function cpu_erase(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
    cpu_write_flash(d, 0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x80,
                       0x8555, 0xaa, 0x82aa, 0x55, 0x8555, 0x10);
}

function ppu_erase(d, chr_size, unused)
{
    check_chr_size(chr_size);
    enable_chr(d);
    ppu_write(d, 0x0555, 0xaa, 0x02aa, 0x55, 0x0555, 0x80,
                 0x0555, 0xaa, 0x02aa, 0x55, 0x0555, 0x10);
}

// The JEDEC software-ID of the chips the image fills, read where the erase
// sends its commands; flash_id_found tells the job before anything is erased.
function flash_id(d, prg_size, chr_size)
{
    check_prg_size(prg_size);
    prg_flash_id(d, 0x8000, 0x8555, 0x82aa);
    if (chr_size == 0)
        return;
    check_chr_size(chr_size);
    enable_chr(d);
    chr_flash_id(d, 0x0000, 0x0555, 0x02aa);
}

function cpu_flash(d, prg_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    prg_flash(d, 0x8000, prg_size);
}

// The PRG was programmed since the erase: the latch is written again, at an
// address found in the new bytes.
function ppu_flash(d, chr_size, unused)
{
    flash_configure(d, 0x8555, 0x82aa, 0x0555, 0x02aa);
    enable_chr(d);
    chr_flash(d, 0x0000, chr_size);
}
