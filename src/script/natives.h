#pragma once

#include <squirrel.h>

// The natives a mapper script calls. Each takes d as its first script
// argument, checks its arguments with its own messages, returns 0 on
// success and a negative value (with a raised message, where there is one)
// on failure. Only the peeks and bank_is_new return a value to the script.

/// cpu_read(d, address, length): CPU space into the PRG area at prg_cursor.
/// Also the reading form of ram_read_write.
SQInteger native_cpu_read(HSQUIRRELVM v);
/// ppu_read(d, address, length): PPU space into the CHR area at chr_cursor.
SQInteger native_ppu_read(HSQUIRRELVM v);
/// cpu_peek(d, address, length): an array of the CPU bytes read, for the
/// script's own eyes; no cursor moves and the job buffer stays as it is.
SQInteger native_cpu_peek(HSQUIRRELVM v);
/// ppu_peek(d, address, length): the same for PPU space.
SQInteger native_ppu_peek(HSQUIRRELVM v);
/// save_file_read(d, length), Write RAM: an array of the save file's next
/// bytes at prg_cursor, which moves past them; for saves that are not
/// stored byte by byte at bus addresses (serial EEPROMs).
SQInteger native_save_file_read(HSQUIRRELVM v);
/// save_file_write(d, bytes), Read RAM: stores an array of byte values in the
/// save file at prg_cursor, which moves past them.
SQInteger native_save_file_write(HSQUIRRELVM v);
/// save_file_size(d, bytes), Read RAM and Write RAM, before any save byte
/// moves: the save file holds this many bytes (1 to the RAM size) instead
/// of the RAM size, for saves smaller than any size the panel offers.
SQInteger native_save_file_size(HSQUIRRELVM v);
/// ram_read_write(d, address, length), writing form: buffer at prg_cursor into save RAM.
SQInteger native_ram_write(HSQUIRRELVM v);
/// prg_flash(d, address, length): programs PRG flash from prg_cursor.
SQInteger native_prg_flash(HSQUIRRELVM v);
/// chr_flash(d, address, length): programs CHR flash from chr_cursor.
SQInteger native_chr_flash(HSQUIRRELVM v);
/// cpu_write(d, address, value, ...): 1 to 8 CPU register writes in one batch.
SQInteger native_cpu_write(HSQUIRRELVM v);
/// ppu_write(d, address, value, ...): 1 to 8 PPU writes in one batch.
SQInteger native_ppu_write(HSQUIRRELVM v);
/// cpu_write_flash(d, address, value, ...): 1 to 8 flash command writes in one batch.
SQInteger native_cpu_write_flash(HSQUIRRELVM v);
/// flash_configure(d, a, b, c, d): passes four values to the device's flash setup.
SQInteger native_flash_configure(HSQUIRRELVM v);
/// show_log(d, text): one log line.
SQInteger native_show_log(HSQUIRRELVM v);
/// mirroring_found(d, code), Dump: the mirroring wired on the cartridge as
/// the script found it (0 vertical, 1 horizontal, 4 four-screen), for the
/// image header of a job whose mirroring is AUTO.
SQInteger native_mirroring_found(HSQUIRRELVM v);
/// board_found(d, submapper, prg_ram, prg_nvram), Dump: the NES 2.0
/// submapper and the PRG RAM and NVRAM sizes (bytes) the script told apart
/// on the cartridge, each -1 where it told nothing. NVRAM is the RAM or
/// EEPROM that keeps the save of a board that keeps one.
SQInteger native_board_found(HSQUIRRELVM v);
/// flash_id_found(d, area, manufacturer, device), Flash: the JEDEC codes the
/// PRG (area 0) or CHR (area 1) chip gave, or -1, -1 when it did not answer.
SQInteger native_flash_id_found(HSQUIRRELVM v);
/// bank_is_new(d, area, address, length), Dump: reads the length bytes the
/// board shows at address (CPU for area 0, PRG; PPU for area 1, CHR) and
/// returns true when they equal none of the length-sized banks the area's
/// reads have filled so far: data past the size read. Always false in a
/// Flash's verification, which reads the image's size of a chip that may
/// hold more.
SQInteger native_bank_is_new(HSQUIRRELVM v);
