-- Run by scripts/emulator-save-check.sh inside FCEUX, after it defines
-- BOARD (the case), SAVE (the save file the client's Read RAM wrote, which
-- FCEUX was given), KEEP (what the virtual cartridge kept, in the board's
-- own order) and OUT (where this writes one line, "ok ..." or "FAIL ...",
-- then "END"). Every read and write goes through the emulated board's
-- registers, as a game's would, and what it shows must be what the
-- cartridge kept.

local band, bor, rshift, lshift = bit.band, bit.bor, bit.rshift, bit.lshift

local function file_bytes(path)
    local f = assert(io.open(path, "rb"))
    local text = f:read("*a")
    f:close()
    local bytes = {}
    for i = 1, #text do bytes[i] = text:byte(i) end
    return bytes
end

local function reversed(value, count)
    local out = 0
    for i = 0, count - 1 do
        if band(rshift(value, i), 1) == 1 then out = bor(out, lshift(1, count - 1 - i)) end
    end
    return out
end

-- Compares `count` bytes that read(i) gives with want[first + i].
local function compare(what, count, read, want, first)
    for i = 0, count - 1 do
        local got = read(i)
        if got ~= want[first + i + 1] then
            return string.format("FAIL %s: byte %d reads $%02X, the file has $%02X", what, i, got, want[first + i + 1])
        end
    end
    return nil
end

local function mmc1_load(register, value)
    for i = 0, 4 do memory.writebyte(register, band(rshift(value, i), 1)) end
end

-- The main chunk has reset the shift register two frames before: FCEUX's
-- MMC1 ignores writes in the two cycles after a reset, and writes from
-- Lua in the frame of the reset and the next were seen to be ignored.
local function mmc1_ram(chr0)
    mmc1_load(0x8000, 0x0C)
    mmc1_load(0xA000, chr0)
    mmc1_load(0xE000, 0x00)
    return function(i) return memory.readbyte(0x6000 + i) end
end

-- The LZ93D50's EEPROM lines at $800D (bit 5 SCL, bit 6 SDA, bit 7 lets
-- go of SDA) and its answer in bit 4 of $6000, as the games drive them.
local function lines(scl, sda)
    local value = (scl and 0x20 or 0) + (sda == nil and 0xC0 or (sda and 0x40 or 0))
    memory.writebyte(0x800D, value)
end
local function start() lines(false, true) lines(true, true) lines(true, false) lines(false, false) end
local function stop() lines(false, false) lines(true, false) lines(true, true) end
local function send_bit(b) lines(false, b) lines(true, b) lines(false, b) end
local function receive_bit()
    lines(false, nil) lines(true, nil)
    local b = band(rshift(memory.readbyte(0x6000), 4), 1)
    lines(false, nil)
    return b
end
local function send_byte(value, low_first)
    for i = 0, 7 do
        local shift = low_first and i or 7 - i
        send_bit(band(rshift(value, shift), 1) == 1)
    end
    return receive_bit() == 0
end
local function receive_byte(low_first)
    local value = 0
    for i = 0, 7 do
        local shift = low_first and i or 7 - i
        value = bor(value, lshift(receive_bit(), shift))
    end
    return value
end

-- 24C02: device $A0, the word address, a repeated start, device $A1, one byte.
local function read_24c02(address)
    start()
    send_byte(0xA0, false)
    send_byte(address, false)
    start()
    send_byte(0xA1, false)
    local value = receive_byte(false)
    send_bit(true)
    stop()
    return value
end

-- X24C01 as Bandai's games drive it: seven address bits and the read bit,
-- then the data, all low bit first.
local function read_x24c01_game_order(address)
    start()
    send_byte(bor(address, 0x80), true)
    local value = receive_byte(true)
    send_bit(true)
    stop()
    return value
end

local checks = {}

checks.snrom = function(save, keep)
    return compare("SNROM $6000", 0x2000, mmc1_ram(0x00), keep, 0)
        or "ok SNROM: the 8 KiB .sav is the RAM at $6000"
end

checks.sorom = function(save, keep)
    local failed = compare("SOROM page with CHR bank 0 bit 3 set", 0x2000, mmc1_ram(0x08), keep, 0)
    if failed then return failed end
    if not compare("", 0x2000, mmc1_ram(0x00), keep, 0) then
        return "FAIL SOROM: the page with bit 3 clear shows the battery chip too"
    end
    return "ok SOROM (NES 2.0, 8 KiB PRG-RAM + 8 KiB PRG-NVRAM): the 8 KiB .sav is the page CHR bank 0 bit 3 selects"
end

checks.n163 = function(save, keep)
    if #save ~= 0x2000 + 128 then return "FAIL Namco 163: the .sav is " .. #save .. " bytes, not 8320" end
    -- The image's reset code has copied the chip's RAM to $0300.
    local failed = compare("Namco 163 chip RAM", 128, function(i) return memory.readbyte(0x0300 + i) end, keep, 0)
    return failed or "ok Namco 163 without RAM at $6000: the 8320-byte .sav puts the chip's 128 bytes in the chip"
end

checks.eeprom24c02 = function(save, keep)
    for i = 0, 8 do lines(false, nil) lines(true, nil) end
    stop()
    return compare("24C02", 256, read_24c02, keep, 0) or "ok 24C02: byte n of the .sav is word address n"
end

-- KEEP holds the chip's cells; the games' byte n is cell bitrev7(n) with
-- its bits reversed.
checks.x24c01 = function(save, keep)
    for i = 0, 8 do lines(false, nil) lines(true, nil) end
    stop()
    local game = {}
    for n = 0, 127 do game[n + 1] = reversed(keep[reversed(n, 7) + 1], 8) end
    return compare("X24C01, the games' order", 128, read_x24c01_game_order, game, 0)
        or "ok X24C01: the games read through FCEUX's chip what the cartridge's chip held"
end

-- The image is the client's dump of a cartridge whose 16 KiB banks start
-- with their numbers.
checks.action52 = function(save, keep)
    -- Chip select 3, page 0 at $8000: the image's bank stamps say where it comes from.
    memory.writebyte(0x8000 + lshift(3, 11), 0)
    local bank = memory.readbyte(0x8000) + 256 * memory.readbyte(0x8001)
    if bank ~= 64 then return string.format("FAIL Action 52: chip select 3 shows 16 KiB bank %d, not 64", bank) end
    memory.writebyte(0x8000 + lshift(1, 11) + lshift(4, 6), 0)
    bank = memory.readbyte(0x8000) + 256 * memory.readbyte(0x8001)
    if bank ~= 36 then return string.format("FAIL Action 52: chip select 1 page 4 shows bank %d, not 36", bank) end
    return "ok Action 52 (1536 KiB): chip select 3 is the image's third 512 KiB"
end

if BOARD == "snrom" or BOARD == "sorom" then memory.writebyte(0x8000, 0x80) end
emu.frameadvance()
emu.frameadvance()
local ok, result = pcall(function()
    return checks[BOARD](SAVE ~= "" and file_bytes(SAVE) or {}, KEEP ~= "" and file_bytes(KEEP) or {})
end)
local out = io.open(OUT, "w")
out:write((ok and result or ("FAIL " .. BOARD .. ": " .. tostring(result))) .. "\nEND\n")
out:close()
emu.exit()
