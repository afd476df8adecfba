#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The header of a mapper script: the "//" lines at the start of its text,
// up to the first empty comment line or line that is not a comment, for
// example
//
//   // mapper: 4
//   // board: Nintendo MMC3 (TxROM)
//   // prg: 32K 64K 128K 256K 512K
//   // chr: 0 8K 16K 32K 64K 128K 256K
//   // save: 8K
//   // flash: yes
//
// The program reads it leniently (a user's own script may say less); the
// mapper tools check the shipped scripts' headers field by field from the
// same lines.

/// One "name: value" line of the header, blanks trimmed; views into the text.
struct ScriptHeaderField {
    std::string_view name;
    std::string_view value;
};

/// The header's fields in the order they stand, repeats included; comment
/// lines without a colon are passed over.
std::vector<ScriptHeaderField> script_header_fields(std::string_view text);

/// What the program takes from a header. Sizes are in bytes; 0 stands for
/// none (CHR RAM, no save RAM).
struct ScriptHeaderLines {
    std::string board;
    std::optional<std::vector<uint32_t>> prg_sizes; ///< none when the header has no prg line
    std::optional<std::vector<uint32_t>> chr_sizes;
    std::optional<std::vector<uint32_t>> save_sizes;
};

/// Nullopt without a board line; a repeated field counts as its last line.
std::optional<ScriptHeaderLines> parse_script_header_lines(std::string_view text);

/// The most of a script's text, from its start, that its header may take;
/// the program reads this much of a script to find it.
constexpr std::size_t kScriptHeaderBytes = 4096;
