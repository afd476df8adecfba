#include "script_header_lines.h"

#include "size_text.h"

#include <sstream>

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

/// The sizes a field's value lists ("8K", "0", "none"); a word that is no
/// size is left out.
std::vector<uint32_t> sizes_of(std::string_view value)
{
    std::vector<uint32_t> sizes;
    std::istringstream stream{std::string(value)};
    std::string word;
    while (stream >> word) {
        if (const std::optional<uint32_t> size = parse_size_text(word))
            sizes.push_back(*size);
    }
    return sizes;
}

} // namespace

std::vector<ScriptHeaderField> script_header_fields(std::string_view text)
{
    std::vector<ScriptHeaderField> fields;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.substr(0, 2) != "//")
            break;
        const std::string_view body = trimmed(line.substr(2));
        // An empty comment line closes the header; free comments follow.
        if (body.empty())
            break;
        const size_t colon = body.find(':');
        if (colon != std::string_view::npos)
            fields.push_back({trimmed(body.substr(0, colon)), trimmed(body.substr(colon + 1))});
    }
    return fields;
}

std::optional<ScriptHeaderLines> parse_script_header_lines(std::string_view text)
{
    ScriptHeaderLines header;
    bool has_board = false;
    for (const ScriptHeaderField &field : script_header_fields(text)) {
        if (field.name == "board") {
            header.board = std::string(field.value);
            has_board = true;
        } else if (field.name == "prg") {
            header.prg_sizes = sizes_of(field.value);
        } else if (field.name == "chr") {
            header.chr_sizes = sizes_of(field.value);
        } else if (field.name == "save") {
            header.save_sizes = sizes_of(field.value);
        }
    }
    if (!has_board)
        return std::nullopt;
    return header;
}
