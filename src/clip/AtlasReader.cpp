/*
 * Splits a text into lines once, in the constructor, and hands them out through one forward
 * cursor. readLine moves that cursor and the value and tuple readers both go through it, so the
 * order of calls decides which line each one gets. The lines are views into the caller's text,
 * which must stay alive and unchanged as long as the reader is used.
 */
#include "clip/AtlasReader.h"

#include <climits>

#include "clip/ClipErrors.h"

namespace clip {

namespace {

constexpr std::string_view BLANKS = " \t\n\r\f\v";
constexpr int MAX_TUPLE = 4;

}  // namespace

AtlasReader::AtlasReader(std::string_view p_text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < p_text.size(); ++i) {
        const char c = p_text[i];
        if (c != '\r' && c != '\n') continue;
        m_lines.push_back(p_text.substr(start, i - start));
        // CR LF is one break, so the LF is skipped here; otherwise every such line would be
        // followed by an empty one. "a\r\n\nb" gives "a", "" and "b".
        if (c == '\r' && i + 1 < p_text.size() && p_text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Only a last line without a break is added here, so a text that ends in a break gets no extra
    // empty line.
    if (start < p_text.size()) m_lines.push_back(p_text.substr(start));
}

std::string AtlasReader::trim(std::string_view p_value) {
    const std::size_t first = p_value.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    const std::size_t last = p_value.find_last_not_of(BLANKS);
    return std::string(p_value.substr(first, last - first + 1));
}

int AtlasReader::toInt(std::string_view p_value) {
    std::size_t i = 0;
    while (i < p_value.size() && BLANKS.find(p_value[i]) != std::string_view::npos) ++i;
    bool negative = false;
    if (i < p_value.size() && (p_value[i] == '-' || p_value[i] == '+')) negative = p_value[i++] == '-';
    long long value = 0;
    for (; i < p_value.size() && p_value[i] >= '0' && p_value[i] <= '9'; ++i) {
        value = value * 10 + (p_value[i] - '0');
        if (value > INT_MAX) value = INT_MAX;  // an absurd number clamps instead of wrapping
    }
    // The size is clamped before the sign is applied, so the lowest result is -INT_MAX and the
    // cast always fits.
    return static_cast<int>(negative ? -value : value);
}

std::optional<std::string> AtlasReader::readLine() {
    if (m_next >= m_lines.size()) return std::nullopt;
    return std::string(m_lines[m_next++]);
}

std::string AtlasReader::readValue() {
    const std::optional<std::string> line = readLine();
    if (!line) throw GClipError("Null line pointer on AtlasReader");
    const std::size_t colon = line->find(':');
    if (colon == std::string::npos) throw DataError("Invalid line: " + *line);
    return trim(std::string_view(*line).substr(colon + 1));
}

int AtlasReader::readTuple(std::array<std::string, 4>& p_tuple) {
    const std::optional<std::string> line = readLine();
    // A blank line counts as missing here and has already been consumed. In readValue it would
    // raise DataError instead, as it has no colon.
    if (!line || trim(*line).empty()) throw GClipError("Null line pointer on AtlasReader");
    const std::size_t colon = line->find(':');
    if (colon == std::string::npos) throw DataError("Invalid line: " + *line);
    std::string_view rest = std::string_view(*line).substr(colon + 1);
    int count = 0;
    // At most three commas split, so a fourth place takes all that is left: "1,2,3,4,5" gives "1",
    // "2", "3" and "4,5". "64, 32" stops at count 1 and returns 2.
    for (; count < MAX_TUPLE - 1; ++count) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) break;
        p_tuple[count] = trim(rest.substr(0, comma));
        rest = rest.substr(comma + 1);
    }
    p_tuple[count] = trim(rest);
    return count + 1;
}

}  // namespace clip
