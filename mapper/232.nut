// mapper: 232
// board: Camerica BF9096 (Quattro)
// prg: 256K
// chr: 0
// save: none
// flash: yes
//
// Two registers in the chip, without bus conflicts: a write at $8000-$BFFF
// selects the 64 KiB block (bits 3-4), a write at $C000-$FFFF the 16 KiB
// page of that block at $8000-$BFFF (bits 0-1); $C000-$FFFF holds the
// block's last page. CHR is 8 KiB of RAM.
// The Aladdin Deck Enhancer's variant (NES 2.0 submapper 1) swaps the two
// block bits: bit 3 drives PRG A17 and bit 4 A16, so block value 1 shows
// the chip's block 2. Reads alone cannot tell the wirings apart, and a
// dump through the wrong one has blocks 1 and 2 swapped. So the dump first
// reads the four blocks with peeks and looks up the CRC-32 of the whole PRG
// in both block orders among the software lists' releases (Quattro
// Adventure and Quattro Sports were sold both ways, with the same chips);
// the wiring whose order gives a known release is used, and otherwise the
// Camerica wiring is assumed. The log says which wiring the dump used and
// why.
// Flash chips decode their command cycles on A0-A10 only.

PRG_SIZES <- [0x40000];
// The lists' releases on this board, by the CRC-32 of the whole PRG.
RELEASES <- {
    [0xB89888C9] = "Quattro Adventure",
    [0x792070A9] = "Quattro Arcade",
    [0xCCCAF368] = "Quattro Sports",
};
CAMERICA_BLOCKS <- [0, 1, 2, 3];
ALADDIN_BLOCKS <- [0, 2, 1, 3];

// Any other size would only repeat banks in the image.
function check_prg_size(prg_size)
{
    if (PRG_SIZES.find(prg_size) == null)
        throw "Camerica BF9096 boards have no PRG of " + prg_size + " bytes";
}

// Maps each 16 KiB of PRG to $8000-$BFFF, the blocks in the order of the
// register values `blocks`, and calls step() for each.
function each_prg_16k(d, blocks, step)
{
    foreach (block in blocks) {
        for (local page = 0; page < 4; page++) {
            cpu_write(d, 0x8000, block << 3, 0xC000, page);
            step();
        }
    }
}

// The CRC-32 of the PRG read with the blocks in the order of `blocks`.
function prg_crc(block_bytes, blocks)
{
    local crc = 0;
    foreach (block in blocks)
        crc = crc32(block_bytes[block], crc);
    return crc;
}

// The block order of the wiring the dump uses, logged with the reason.
function wiring_blocks(d)
{
    local block_bytes = [];
    foreach (block in CAMERICA_BLOCKS) {
        local bytes = [];
        each_prg_16k(d, [block], function() { bytes.extend(cpu_peek(d, 0x8000, 0x4000)); });
        block_bytes.push(bytes);
    }
    local camerica = prg_crc(block_bytes, CAMERICA_BLOCKS);
    if (camerica in RELEASES) {
        show_log(d, "Camerica BF9096 wiring: the PRG is " + RELEASES[camerica] + "'s");
        return CAMERICA_BLOCKS;
    }
    local aladdin = prg_crc(block_bytes, ALADDIN_BLOCKS);
    if (aladdin in RELEASES) {
        show_log(d, "Aladdin Deck Enhancer wiring (block bits swapped): with blocks 1 and 2 swapped back, " +
                    "the PRG is " + RELEASES[aladdin] + "'s");
        return ALADDIN_BLOCKS;
    }
    show_log(d, "Camerica BF9096 wiring assumed (block bits in order): the PRG matches no known release " +
                "either way; through an Aladdin Deck Enhancer's wiring, blocks 1 and 2 would be swapped");
    return CAMERICA_BLOCKS;
}

function cpu_dump(d, prg_size, cart_crc)
{
    check_prg_size(prg_size);
    report_soldered_mirroring(d);
    each_prg_16k(d, wiring_blocks(d), function() { cpu_read(d, 0x8000, 0x4000); });
}

// The panel's CHR size is for CHR ROM; RAM holds nothing of the game.
function ppu_dump(d, chr_size, cart_crc)
{
    throw "Camerica BF9096 boards keep CHR in RAM, which is not dumped: choose CHR 0";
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
    each_prg_16k(d, CAMERICA_BLOCKS, function() { prg_flash(d, 0x8000, 0x4000); });
}
