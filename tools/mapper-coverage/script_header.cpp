#include "script_header.h"

#include "param_lists.h"
#include "script_header_lines.h"
#include "size_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

const char *const kFields[] = {"mapper", "board", "prg", "chr", "save", "flash"};

bool is_field(std::string_view name)
{
    return std::find(std::begin(kFields), std::end(kFields), name) != std::end(kFields);
}

/// The header's fields by name, each once; the program reads the same lines.
std::map<std::string, std::string> header_fields(const std::string &text, std::string &error)
{
    std::map<std::string, std::string> fields;
    for (const ScriptHeaderField &field : script_header_fields(text)) {
        if (!is_field(field.name))
            continue;
        const std::string name(field.name);
        if (fields.count(name) != 0) {
            error = "header field \"" + name + "\" appears twice";
            return {};
        }
        fields[name] = std::string(field.value);
    }
    return fields;
}

/// A size as the program reads it; -1 for a word that is no size.
int parse_size(const std::string &token)
{
    const std::optional<uint32_t> size = parse_size_text(token);
    return size && *size <= uint32_t(INT32_MAX) ? int(*size) : -1;
}

/// A list of sizes, each one the panel's list offers (0 only where
/// zero_allowed), in ascending order.
bool parse_sizes(const std::string &name, const std::string &value, ParamList panel, bool zero_allowed,
                 std::vector<int> &sizes, std::string &error)
{
    std::istringstream tokens(value);
    std::string token;
    while (tokens >> token) {
        const int size = parse_size(token);
        const bool offered =
            size > 0 && std::any_of(panel.begin(), panel.end(),
                                    [&](const ParamEntry &entry) { return entry.value == size; });
        const bool valid = (size == 0 && zero_allowed) || offered;
        if (!valid) {
            error = "header field \"" + name + "\" has a size the panel does not offer: " + token;
            return false;
        }
        if (!sizes.empty() && size <= sizes.back()) {
            error = "header field \"" + name + "\" must list its sizes once each, smallest first";
            return false;
        }
        sizes.push_back(size);
    }
    if (sizes.empty()) {
        error = "header field \"" + name + "\" lists no size";
        return false;
    }
    return true;
}

bool parse_mapper(const std::string &value, int &mapper)
{
    if (value.empty() || value.size() > 3 || !std::all_of(value.begin(), value.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        return false;
    mapper = std::stoi(value);
    return mapper <= 255;
}

std::string size_list(const std::vector<int> &sizes)
{
    std::string text;
    for (const int size : sizes) {
        if (!text.empty())
            text += ' ';
        text += size == 0 ? std::string("RAM") : std::to_string(size / 1024) + "K";
    }
    return text;
}

} // namespace

bool parse_script_header(const std::string &text, ScriptHeader &header, std::string &error)
{
    error.clear();
    std::map<std::string, std::string> fields = header_fields(text, error);
    if (!error.empty())
        return false;
    for (const char *name : kFields) {
        if (fields.count(name) == 0) {
            error = std::string("header field \"") + name + "\" is missing";
            return false;
        }
    }

    ScriptHeader parsed;
    if (!parse_mapper(fields["mapper"], parsed.mapper)) {
        error = "header field \"mapper\" must be a number from 0 to 255: " + fields["mapper"];
        return false;
    }
    parsed.board = fields["board"];
    if (parsed.board.empty()) {
        error = "header field \"board\" is empty";
        return false;
    }
    if (!parse_sizes("prg", fields["prg"], kPrgList, false, parsed.prg_sizes, error) ||
        !parse_sizes("chr", fields["chr"], kChrList, true, parsed.chr_sizes, error))
        return false;
    if (fields["save"] != "none" &&
        !parse_sizes("save", fields["save"], kRamList, false, parsed.save_sizes, error))
        return false;
    if (fields["flash"] != "yes" && fields["flash"] != "no") {
        error = "header field \"flash\" must be yes or no: " + fields["flash"];
        return false;
    }
    parsed.flash = fields["flash"] == "yes";
    header = parsed;
    return true;
}

bool read_script_header(const MapperScriptFile &file, ScriptHeader &header, std::string &error)
{
    std::ifstream in(file.path, std::ios::binary);
    if (!in) {
        error = file.path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parse_script_header(text.str(), header, error)) {
        error = file.path + ": " + error;
        return false;
    }
    if (header.mapper != file.mapper) {
        error = file.path + ": header says mapper " + std::to_string(header.mapper);
        return false;
    }
    return true;
}

std::vector<MapperScriptFile> find_mapper_scripts(const std::string &directory)
{
    namespace fs = std::filesystem;
    std::vector<MapperScriptFile> scripts;
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path &path = it->path();
        const std::string stem = path.stem().string();
        int mapper = -1;
        if (path.extension() == ".nut" && parse_mapper(stem, mapper) && std::to_string(mapper) == stem)
            scripts.push_back({mapper, path.string()});
    }
    std::sort(scripts.begin(), scripts.end(),
              [](const MapperScriptFile &a, const MapperScriptFile &b) { return a.mapper < b.mapper; });
    return scripts;
}

std::string supported_mappers_table(const std::vector<ScriptHeader> &headers)
{
    std::string table = "| Mapper | Board | PRG | CHR | Save RAM | Flash |\n"
                        "|---:|---|---|---|---|---|\n";
    for (const ScriptHeader &h : headers) {
        table += "| " + std::to_string(h.mapper) + " | " + h.board + " | " + size_list(h.prg_sizes) + " | " +
                 size_list(h.chr_sizes) + " | " + (h.save_sizes.empty() ? "none" : size_list(h.save_sizes)) +
                 " | " + (h.flash ? "yes" : "no") + " |\n";
    }
    return table;
}
