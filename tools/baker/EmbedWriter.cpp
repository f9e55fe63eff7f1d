/*
 * Turns a list of baked files into one C++ source text that holds their bytes as string literals.
 * write takes the cleaned list from readList, emits one array per file, then a table of paths and
 * a table of byte views in the same order. The emitted look-up searches the paths by halving and
 * uses the position found as the index into the bytes, so it relies on readList returning sorted,
 * unique paths.
 */
#include "EmbedWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "BakeError.h"
#include "Files.h"

namespace baker {

namespace {

// A C++ string literal of any bytes: printable ASCII as it is, the rest as
// three-digit octal escapes (which never swallow a following digit).
void appendLiteral(std::string& p_out, std::string_view p_bytes) {
    constexpr size_t LINE = 100;
    p_out += '"';
    size_t column = 0;
    for (unsigned char c : p_bytes) {
        // The check comes before a character is written, so an escape is never cut in two and a
        // piece may run to 103 columns. The compiler joins the neighbouring literals again.
        if (column >= LINE) {
            p_out += "\"\n    \"";
            column = 0;
        }
        if (c == '\\' || c == '"') {
            p_out += '\\';
            p_out += char(c);
            column += 2;
        } else if (c >= 0x20 && c < 0x7f && c != '?') {
            p_out += char(c);
            column += 1;
        } else {
            // A question mark lands here too, as \077, so that two of them in a row cannot start a
            // trigraph.
            p_out += fmt::format("\\{:03o}", unsigned(c));
            column += 4;
        }
    }
    p_out += '"';
}

}  // namespace

std::vector<std::string> EmbedWriter::readList(const std::filesystem::path& p_list) {
    std::vector<std::string> paths;
    // No list means nothing to embed, not a failure.
    if (!std::filesystem::exists(p_list)) return paths;
    std::istringstream in(readFile(p_list));
    std::string line;
    while (std::getline(in, line)) {
        // A '#' anywhere starts a comment, so a listed path cannot contain one.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        const std::filesystem::path path(line);
        if (path.is_absolute() || line.find("..") != std::string::npos) {
            throw BakeError(p_list, "\"" + line + "\" must be a path inside the baked content");
        }
        paths.push_back(line);
    }
    // The emitted lower_bound needs sorted paths; unique drops only neighbours, so it must follow
    // the sort.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

std::string EmbedWriter::write(const std::filesystem::path& p_list, const std::filesystem::path& p_baked) {
    const std::vector<std::string> paths = readList(p_list);
    std::string out =
        "// Made by the content baker from content/embedded.txt: the files compiled into the program.\n"
        "#include \"EmbeddedFiles.h\"\n\n#include <algorithm>\n#include <array>\n\nnamespace {\n\n";
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::filesystem::path file = p_baked / paths[i];
        if (!std::filesystem::is_regular_file(file)) {
            throw BakeError(p_list, "\"" + paths[i] + "\" is not among the baked files");
        }
        out += fmt::format("// {}\nconstexpr char FILE_{}[] =\n    ", paths[i], i);
        appendLiteral(out, readFile(file));
        out += ";\n\n";
    }
    out += fmt::format("constexpr std::array<std::string_view, {}> PATHS{{{{\n", paths.size());
    for (const std::string& path : paths) {
        out += "    ";
        appendLiteral(out, path);
        out += ",\n";
    }
    out += "}};\n";
    out += fmt::format("constexpr std::array<std::string_view, {}> BYTES{{{{\n", paths.size());
    // The minus one leaves out the literal's closing zero; taking the length from sizeof keeps
    // zero bytes inside a file.
    for (size_t i = 0; i < paths.size(); ++i) out += fmt::format("    {{FILE_{0}, sizeof(FILE_{0}) - 1}},\n", i);
    out +=
        "}};\n\n}  // namespace\n\n"
        "std::optional<std::string_view> embeddedFile(std::string_view p_path) {\n"
        "    const auto found = std::lower_bound(PATHS.begin(), PATHS.end(), p_path);\n"
        "    if (found == PATHS.end() || *found != p_path) return std::nullopt;\n"
        "    return BYTES[size_t(found - PATHS.begin())];\n"
        "}\n\n"
        "std::span<const std::string_view> embeddedFilePaths() { return PATHS; }\n";
    return out;
}

}  // namespace baker
