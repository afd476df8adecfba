// kestra3-mkcart: writes a synthetic cartridge image for demos and for the
// virtual device. The image holds no game: stamped, pseudo-random banks and
// a reset stub that halts the CPU.
#include "board_registry.h"
#include "cart_image.h"
#include "save_file.h"
#include "size_text.h"
#include "test_image.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

const char kUsage[] =
    "usage: kestra3-mkcart OUT.nes [--mapper N] [--submapper N] [--prg SIZE] [--chr SIZE]\n"
    "                      [--mirroring h|v|4] [--battery] [--prg-ram SIZE] [--seed N]\n"
    "       kestra3-mkcart --version | --help\n"
    "  sizes:     128K or bytes (131072), any case; none for no CHR ROM or no PRG RAM\n"
    "  mirroring: h or horizontal, v or vertical, 4 or four-screen (4-screen)\n"
    "  defaults:  mapper 0, 32K PRG, 8K CHR (none: 8K of CHR RAM), vertical mirroring\n"
    "  example:   kestra3-mkcart sample-mmc1.nes --mapper 1 --prg 128K --chr 32K --battery\n";

// The largest counts of 16 KiB PRG and 8 KiB CHR units a NES 2.0 header holds.
constexpr uint32_t kMaxUnits = 0xFFF;

bool parse_number(const char *text, long max, long &out)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > max)
        return false;
    out = value;
    return true;
}

/// A size the image can hold: a whole number of units from min_units up to
/// kMaxUnits of them; false with the reason for any other.
bool parse_chip_size(const char *text, uint32_t unit, uint32_t min_units, uint32_t &size, std::string &why)
{
    const std::optional<uint32_t> bytes = parse_size_text(text);
    if (!bytes) {
        why = "is not a size (128K, or bytes)";
        return false;
    }
    if (*bytes % unit != 0 || *bytes / unit < min_units || *bytes / unit > kMaxUnits) {
        why = "is not a whole number of " + size_text(unit) + " units from " + size_text(min_units * unit) +
              " to " + size_text(kMaxUnits * unit);
        return false;
    }
    size = *bytes;
    return true;
}

/// PRG RAM as NES 2.0 byte 10 says it: none, or a power of two from 128
/// bytes to 1024K.
bool parse_ram_size(const char *text, uint32_t &size, std::string &why)
{
    const std::optional<uint32_t> bytes = parse_size_text(text);
    const bool power_of_two = bytes && *bytes >= 128 && *bytes <= 0x100000 && (*bytes & (*bytes - 1)) == 0;
    if (!bytes || (*bytes != 0 && !power_of_two)) {
        why = "is not none or a power of two from 128 to 1024K";
        return false;
    }
    size = *bytes;
    return true;
}

bool parse_mirroring(const std::string &word, HeaderMirroring &mirroring)
{
    std::string m;
    for (char c : word)
        m += char(std::tolower(static_cast<unsigned char>(c)));
    if (m == "h" || m == "horizontal")
        mirroring = HeaderMirroring::Horizontal;
    else if (m == "v" || m == "vertical")
        mirroring = HeaderMirroring::Vertical;
    else if (m == "4" || m == "four-screen" || m == "4-screen")
        mirroring = HeaderMirroring::FourScreen;
    else
        return false;
    return true;
}

std::string mapper_list()
{
    std::string list;
    for (int mapper : supported_mappers())
        list += (list.empty() ? "" : " ") + std::to_string(mapper);
    return list;
}

/// A reset stub at the end of every 16 KiB bank, so whichever bank a board
/// maps at $C000-$FFFF at power-on, the vectors lead to it:
/// $FFF0 SEI; CLD; loop: JMP loop; $FFF5 RTI; vectors NMI/IRQ $FFF5, RESET $FFF0.
void add_reset_stubs(std::vector<uint8_t> &image, uint32_t prg_size)
{
    static const uint8_t kStub[16] = {0x78, 0xD8, 0x4C, 0xF2, 0xFF, 0x40, 0x00, 0x00,
                                      0x00, 0x00, 0xF5, 0xFF, 0xF0, 0xFF, 0xF5, 0xFF};
    for (uint32_t bank_end = 0x4000; bank_end <= prg_size; bank_end += 0x4000)
        std::memcpy(image.data() + kInesHeaderSize + bank_end - sizeof kStub, kStub, sizeof kStub);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("kestra3-mkcart %s\n", KESTRA3_VERSION);
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc < 2 || argv[1][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string out = argv[1];
    TestImageLayout layout;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        long number = 0;
        bool ok = true;
        std::string why;
        if (option == "--battery") {
            layout.battery = true;
            continue;
        }
        if (!value) {
            ok = false;
        } else if (option == "--mapper") {
            const std::vector<int> mappers = supported_mappers();
            ok = parse_number(value, 4095, number) &&
                 std::find(mappers.begin(), mappers.end(), int(number)) != mappers.end();
            if (!ok)
                why = "is not a mapper the virtual reader emulates: " + mapper_list();
            layout.mapper = int(number);
        } else if (option == "--submapper") {
            ok = parse_number(value, 15, number);
            layout.submapper = int(number);
        } else if (option == "--prg") {
            ok = parse_chip_size(value, 0x4000, 1, layout.prg_size, why);
        } else if (option == "--chr") {
            ok = parse_chip_size(value, 0x2000, 0, layout.chr_size, why);
        } else if (option == "--prg-ram") {
            ok = parse_ram_size(value, layout.prg_ram_size, why);
        } else if (option == "--seed") {
            ok = parse_number(value, 0xFFFFFFFFL, number);
            layout.seed = uint32_t(number);
        } else if (option == "--mirroring") {
            ok = parse_mirroring(value, layout.mirroring);
        } else {
            ok = false;
        }
        if (!ok && !why.empty()) {
            std::fprintf(stderr, "kestra3-mkcart: %s: '%s' %s\n", option.c_str(), value, why.c_str());
            return 2;
        }
        if (!ok) {
            std::fprintf(stderr, "kestra3-mkcart: bad option %s%s%s\n%s", option.c_str(), value ? " " : "",
                         value ? value : "", kUsage);
            return 2;
        }
        ++i;
    }

    struct stat st {};
    if (::stat(out.c_str(), &st) == 0) {
        std::fprintf(stderr, "kestra3-mkcart: %s already exists; not overwritten\n", out.c_str());
        return 1;
    }
    std::vector<uint8_t> image = make_test_image(layout);
    CartImage parsed;
    std::string error;
    if (!parse_ines(image.data(), image.size(), parsed, error)) {
        std::fprintf(stderr, "kestra3-mkcart: %s\n", error.c_str());
        return 1;
    }
    const uint32_t prg_size = uint32_t(parsed.prg.size());
    add_reset_stubs(image, prg_size);
    if (!write_file_atomically(out, image.data(), image.size(), error)) {
        std::fprintf(stderr, "kestra3-mkcart: %s\n", error.c_str());
        return 1;
    }
    std::printf("kestra3-mkcart: wrote %s (mapper %d, PRG %u KiB, CHR %u KiB%s)\n", out.c_str(),
                layout.mapper, prg_size / 1024, uint32_t(parsed.chr.size()) / 1024,
                layout.battery ? ", battery" : "");
    return 0;
}
