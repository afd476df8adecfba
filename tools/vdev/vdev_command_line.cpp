#include "vdev_command_line.h"

#include <cctype>
#include <cstdlib>

const char kVdevUsage[] =
    "usage: kestra3-vdev MOUNTPOINT (--cart IMAGE.nes | --empty) [options]\n"
    "  --save FILE     what the cartridge keeps without power (battery-backed RAM, EEPROM):\n"
    "                  loaded at start when FILE exists, written back at unmount\n"
    "  --flash         PRG and CHR are flash chips that can be erased and programmed\n"
    "  --erase-ms N    duration of a flash chip erase (default 1500)\n"
    "  --unstable      some reads of the cartridge come back with a flipped bit\n"
    "  --trace FILE    one line per executed command (FILE is replaced)\n"
    "  --key HEX16     the device key, 16 hexadecimal digits (default: random)\n"
    "  -f, --foreground  stay in the foreground\n"
    "  --version       print the version and exit\n"
    "Faults of a failing reader or cartridge, for tests:\n"
    "  --stuck-bit prg|chr:OFFSET:MASK  bits of MASK at that flash chip offset never program to 0\n"
    "  --flaky-data cpu|ppu:BIT  about one read in 64 of that bus comes back with data bit BIT\n"
    "                  (0-7) inverted (a dirty data contact)\n"
    "  --flaky-address cpu|ppu:BIT  about one read in 64 of that bus sees address bit BIT\n"
    "                  (CPU 0-14, PPU 0-13) as 0 (a dirty address contact)\n"
    "  --fail-commands-after N  CMD.CMD writes fail once N command sectors were accepted\n"
    "  --hang-after N  after N reads and writes of the reader's files, each later one blocks until\n"
    "                  the reader is stopped (a reader that stopped answering)\n"
    "  --fail-key-request  a CMD.CMD write holding a key request fails\n"
    "  --report-key HEX16  the key block shows this key, not the one the reader deciphers with\n"
    "Stop with Ctrl+C, SIGTERM or fusermount3 -u MOUNTPOINT.\n";

namespace {

bool parse_key(const std::string &text, std::array<uint8_t, 8> &key)
{
    if (text.size() != 16)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    for (size_t i = 0; i < 8; ++i)
        key[i] = uint8_t(std::strtoul(text.substr(2 * i, 2).c_str(), nullptr, 16));
    return true;
}

/// "prg:0x1234:0x01" or "chr:4660:1"; numbers in C notation.
bool parse_stuck_bits(const std::string &text, StuckBits &stuck)
{
    const size_t first = text.find(':');
    const size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos)
        return false;
    const std::string chip = text.substr(0, first);
    if (chip != "prg" && chip != "chr")
        return false;
    stuck.chr = chip == "chr";
    const std::string offset = text.substr(first + 1, second - first - 1);
    const std::string mask = text.substr(second + 1);
    char *end = nullptr;
    const unsigned long long at = std::strtoull(offset.c_str(), &end, 0);
    if (offset.empty() || *end != '\0' || offset[0] == '-' || at > 0xFFFFFFFFull)
        return false;
    const unsigned long bits = std::strtoul(mask.c_str(), &end, 0);
    if (mask.empty() || *end != '\0' || mask[0] == '-' || bits == 0 || bits > 0xFF)
        return false;
    stuck.offset = uint32_t(at);
    stuck.mask = uint8_t(bits);
    return true;
}

/// "cpu:5" or "ppu:12": a line of that bus whose bit is at most that bus's max_bit.
bool parse_bus_line(const std::string &text, unsigned cpu_max_bit, unsigned ppu_max_bit, BusLine &line)
{
    const size_t colon = text.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string bus = text.substr(0, colon);
    if (bus != "cpu" && bus != "ppu")
        return false;
    line.ppu = bus == "ppu";
    const std::string bit = text.substr(colon + 1);
    char *end = nullptr;
    const unsigned long value = std::strtoul(bit.c_str(), &end, 10);
    if (bit.empty() || *end != '\0' || !std::isdigit(static_cast<unsigned char>(bit[0])) ||
        value > (line.ppu ? ppu_max_bit : cpu_max_bit))
        return false;
    line.bit = uint8_t(value);
    return true;
}

} // namespace

bool parse_vdev_command_line(int argc, char **argv, VdevCommandLine &out, std::string &error)
{
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string &into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "-h" || arg == "--help") {
            out.help = true;
            return true;
        } else if (arg == "--version") {
            out.version = true;
            return true;
        } else if (arg == "-f" || arg == "--foreground") {
            out.foreground = true;
        } else if (arg == "--empty") {
            out.empty = true;
        } else if (arg == "--flash") {
            out.flash = true;
        } else if (arg == "--unstable") {
            out.unstable = true;
        } else if (arg == "--cart") {
            if (!value(out.cart))
                return false;
        } else if (arg == "--save") {
            if (!value(out.save))
                return false;
        } else if (arg == "--trace") {
            if (!value(out.trace))
                return false;
        } else if (arg == "--erase-ms") {
            if (!value(text))
                return false;
            char *end = nullptr;
            const unsigned long ms = std::strtoul(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || ms > 600000) {
                error = "--erase-ms takes milliseconds from 0 to 600000";
                return false;
            }
            out.erase_ms = uint32_t(ms);
        } else if (arg == "--key") {
            if (!value(text))
                return false;
            std::array<uint8_t, 8> key{};
            if (!parse_key(text, key)) {
                error = "--key takes 16 hexadecimal digits";
                return false;
            }
            out.key = key;
        } else if (arg == "--report-key") {
            if (!value(text))
                return false;
            std::array<uint8_t, 8> key{};
            if (!parse_key(text, key)) {
                error = "--report-key takes 16 hexadecimal digits";
                return false;
            }
            out.reported_key = key;
        } else if (arg == "--fail-key-request") {
            out.fail_key_request = true;
        } else if (arg == "--fail-commands-after") {
            if (!value(text))
                return false;
            char *end = nullptr;
            const unsigned long long sectors = std::strtoull(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-') {
                error = "--fail-commands-after takes a count of command sectors";
                return false;
            }
            out.fail_commands_after = sectors;
        } else if (arg == "--hang-after") {
            if (!value(text))
                return false;
            char *end = nullptr;
            const unsigned long long operations = std::strtoull(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-') {
                error = "--hang-after takes a count of reads and writes";
                return false;
            }
            out.hang_after = operations;
        } else if (arg == "--stuck-bit") {
            if (!value(text))
                return false;
            StuckBits stuck;
            if (!parse_stuck_bits(text, stuck)) {
                error = "--stuck-bit takes prg|chr:OFFSET:MASK, MASK from 1 to 0xFF";
                return false;
            }
            out.stuck_bits.push_back(stuck);
        } else if (arg == "--flaky-data" || arg == "--flaky-address") {
            if (!value(text))
                return false;
            const bool data = arg == "--flaky-data";
            BusLine line;
            if (!parse_bus_line(text, data ? 7 : 14, data ? 7 : 13, line)) {
                error = data ? "--flaky-data takes cpu|ppu:BIT, BIT from 0 to 7"
                             : "--flaky-address takes cpu:BIT with BIT from 0 to 14, or ppu:BIT with BIT "
                               "from 0 to 13";
                return false;
            }
            (data ? out.flaky_data : out.flaky_address) = line;
        } else if (!arg.empty() && arg[0] == '-') {
            error = "unknown option " + arg;
            return false;
        } else if (out.mountpoint.empty()) {
            out.mountpoint = arg;
        } else {
            error = "more than one mount point given";
            return false;
        }
    }
    if (out.mountpoint.empty()) {
        error = "no mount point given";
        return false;
    }
    if (out.empty == !out.cart.empty()) {
        error = "give either --cart IMAGE.nes or --empty";
        return false;
    }
    if (out.empty && !out.stuck_bits.empty()) {
        error = "--stuck-bit needs a cartridge";
        return false;
    }
    if (out.empty && (out.flaky_data || out.flaky_address)) {
        error = "--flaky-data and --flaky-address need a cartridge";
        return false;
    }
    if (out.empty && !out.save.empty()) {
        error = "--save needs a cartridge";
        return false;
    }
    return true;
}
