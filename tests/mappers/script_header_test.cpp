// The header comment of the mapper scripts, as the tools check it and the
// program reads it, and the table of supported mappers that
// docs/mapper-scripts.md shows from it.
#include "script_header.h"
#include "script_header_lines.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kHeader = "// mapper: 4\n"
                            "// board: Nintendo MMC3 (TxROM)\n"
                            "// prg: 32K 64K 512K\n"
                            "// chr: 0 8K 256K\n"
                            "// save: 8K\n"
                            "// flash: yes\n";

/// kHeader with the line of `field` replaced by `line` (removed when empty).
std::string with_line(const std::string &field, const std::string &line)
{
    std::istringstream in(kHeader);
    std::string text, current;
    while (std::getline(in, current)) {
        if (current.rfind("// " + field + ":", 0) == 0)
            current = line;
        if (!current.empty())
            text += current + "\n";
    }
    return text;
}

TEST(ScriptHeader, ReadsEveryField)
{
    ScriptHeader header;
    std::string error;
    ASSERT_TRUE(parse_script_header(
        kHeader + "//\n// free text: not a field\nfunction cpu_dump(d, s, c) {}\n", header, error))
        << error;
    EXPECT_EQ(header.mapper, 4);
    EXPECT_EQ(header.board, "Nintendo MMC3 (TxROM)");
    EXPECT_EQ(header.prg_sizes, (std::vector<int>{0x8000, 0x10000, 0x80000}));
    EXPECT_EQ(header.chr_sizes, (std::vector<int>{0, 0x2000, 0x40000}));
    EXPECT_EQ(header.save_sizes, std::vector<int>{0x2000});
    EXPECT_TRUE(header.flash);

    ASSERT_TRUE(parse_script_header(with_line("save", "// save: none"), header, error)) << error;
    EXPECT_TRUE(header.save_sizes.empty());
}

TEST(ScriptHeader, RefusesWhatThePanelCannotOfferWithTheFieldNamed)
{
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {with_line("flash", ""), "header field \"flash\" is missing"},
        {"\n" + kHeader, "header field \"mapper\" is missing"},
        {kHeader + "// prg: 32K\n", "header field \"prg\" appears twice"},
        {with_line("mapper", "// mapper: 256"),
         "header field \"mapper\" must be a number from 0 to 255: 256"},
        {with_line("mapper", "// mapper: four"),
         "header field \"mapper\" must be a number from 0 to 255: four"},
        {with_line("board", "// board:"), "header field \"board\" is empty"},
        {with_line("prg", "// prg: 8K"), "header field \"prg\" has a size the panel does not offer: 8K"},
        {with_line("prg", "// prg: 0 32K"), "header field \"prg\" has a size the panel does not offer: 0"},
        {with_line("prg", "// prg: 48K"), "header field \"prg\" has a size the panel does not offer: 48K"},
        {with_line("prg", "// prg: 4096K"),
         "header field \"prg\" has a size the panel does not offer: 4096K"},
        {with_line("prg", "// prg: 64K 32K"),
         "header field \"prg\" must list its sizes once each, smallest first"},
        {with_line("prg", "// prg:"), "header field \"prg\" lists no size"},
        {with_line("chr", "// chr: 2048K"),
         "header field \"chr\" has a size the panel does not offer: 2048K"},
        {with_line("save", "// save: 0"), "header field \"save\" has a size the panel does not offer: 0"},
        {with_line("save", "// save: 64K"), "header field \"save\" has a size the panel does not offer: 64K"},
        {with_line("flash", "// flash: maybe"), "header field \"flash\" must be yes or no: maybe"},
    };
    for (const auto &c : cases) {
        ScriptHeader header;
        std::string error;
        EXPECT_FALSE(parse_script_header(c.text, header, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(ScriptHeader, TableRowsShowChrRamAndNoSave)
{
    ScriptHeader mmc3, axrom;
    std::string error;
    ASSERT_TRUE(parse_script_header(kHeader, mmc3, error));
    ASSERT_TRUE(parse_script_header("// mapper: 7\n// board: AxROM\n// prg: 32K 256K\n// chr: 0\n"
                                    "// save: none\n// flash: no\n",
                                    axrom, error));
    EXPECT_EQ(supported_mappers_table({axrom, mmc3}),
              "| Mapper | Board | PRG | CHR | Save RAM | Flash |\n"
              "|---:|---|---|---|---|---|\n"
              "| 7 | AxROM | 32K 256K | RAM | none | no |\n"
              "| 4 | Nintendo MMC3 (TxROM) | 32K 64K 512K | RAM 8K 256K | 8K | yes |\n");
}

// The guide's table is printed by `kestra3-mapper-coverage --table mapper`
// and pasted between its two marker lines.
TEST(MapperScriptDocs, TableOfSupportedMappersFollowsTheScripts)
{
    std::vector<ScriptHeader> headers;
    for (const MapperScriptFile &file : find_mapper_scripts(KESTRA3_MAPPER_SOURCE_DIR)) {
        ScriptHeader header;
        std::string error;
        ASSERT_TRUE(read_script_header(file, header, error)) << error;
        headers.push_back(header);
    }
    ASSERT_FALSE(headers.empty());

    std::ifstream doc(KESTRA3_MAPPER_DOC);
    ASSERT_TRUE(doc) << KESTRA3_MAPPER_DOC;
    std::string line, table;
    bool inside = false;
    while (std::getline(doc, line)) {
        if (line == "<!-- supported mappers: end -->")
            inside = false;
        if (inside)
            table += line + "\n";
        if (line == "<!-- supported mappers: kestra3-mapper-coverage --table mapper -->")
            inside = true;
    }
    EXPECT_EQ(table, supported_mappers_table(headers))
        << "regenerate the table: build/bin/kestra3-mapper-coverage --table mapper";
}

// The checks above vouch for what the program reads: the board the panel
// shows and the sizes a job is checked against.
TEST(MapperScriptDocs, TheProgramReadsTheHeaderTheChecksPassed)
{
    const auto as_bytes = [](const std::vector<int> &sizes) {
        return std::vector<uint32_t>(sizes.begin(), sizes.end());
    };
    for (const MapperScriptFile &file : find_mapper_scripts(KESTRA3_MAPPER_SOURCE_DIR)) {
        ScriptHeader checked;
        std::string error;
        ASSERT_TRUE(read_script_header(file, checked, error)) << error;
        std::ifstream in(file.path, std::ios::binary);
        std::string start(kScriptHeaderBytes, '\0');
        in.read(start.data(), std::streamsize(start.size()));
        start.resize(size_t(in.gcount()));
        const std::optional<ScriptHeaderLines> read = parse_script_header_lines(start);
        ASSERT_TRUE(read) << file.path;
        EXPECT_EQ(read->board, checked.board) << file.path;
        EXPECT_EQ(read->prg_sizes, as_bytes(checked.prg_sizes)) << file.path;
        EXPECT_EQ(read->chr_sizes, as_bytes(checked.chr_sizes)) << file.path;
        EXPECT_EQ(read->save_sizes,
                  checked.save_sizes.empty() ? std::vector<uint32_t>{0} : as_bytes(checked.save_sizes))
            << file.path;
    }
}

} // namespace
