/*
 * Cuts, trims and fills UTF-8 texts byte by byte, and decodes them to whole characters just for
 * the letter test. Results are new strings, so none of them depends on the text passed in. Two
 * notions of blank exist side by side: the trim family drops control characters too, while
 * trimLeft and trimRight drop plain whitespace alone.
 */
#include "core/utils/StringUtil.h"

#include <fmt/format.h>
#include "base/Utf8.h"

namespace core {

namespace {
// The cast matters: where char is signed, the bytes of a non-ASCII letter are negative and would
// count as blank, so trimming would cut into the letter.
bool isControlOrBlank(char p_c) { return static_cast<unsigned char>(p_c) <= 32; }
bool isSpace(char p_c) { return p_c == ' ' || p_c == '\t' || p_c == '\n' || p_c == '\r' || p_c == '\v' || p_c == '\f'; }
// Gives one part more than there are separators, so an empty text yields one empty part and a
// trailing separator yields an empty last part.
std::vector<std::string> split(std::string_view p_text, char p_at) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = p_text.find(p_at, start);
        parts.emplace_back(p_text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}
}  // namespace

std::vector<std::string> StringUtil::splitIntoLines(std::string_view p_text) { return split(p_text, '\n'); }

std::vector<std::string> StringUtil::splitIntoWords(std::string_view p_text) { return split(trim(p_text), ' '); }

std::string StringUtil::formatList(std::string p_text, const std::vector<std::string>& p_values) {
    for (std::size_t i = 0; i < p_values.size(); ++i) {
        // The triple braces format index 0 as "{0}". Values go in one after another, so a "{1}"
        // inside the first value is itself replaced in the next round.
        p_text = base::utf8::replaceAll(std::move(p_text), fmt::format("{{{}}}", i), p_values[i]);
    }
    return p_text;
}

std::string StringUtil::trimStart(std::string_view p_text) {
    std::size_t i = 0;
    while (i < p_text.size() && isControlOrBlank(p_text[i])) ++i;
    return std::string(p_text.substr(i));
}

std::string StringUtil::trimEnd(std::string_view p_text) {
    std::size_t n = p_text.size();
    while (n > 0 && isControlOrBlank(p_text[n - 1])) --n;
    return std::string(p_text.substr(0, n));
}

std::string StringUtil::trim(std::string_view p_text) { return trimEnd(trimStart(p_text)); }

std::string StringUtil::trimLeft(std::string_view p_text) {
    std::size_t i = 0;
    while (i < p_text.size() && isSpace(p_text[i])) ++i;
    return std::string(p_text.substr(i));
}

std::string StringUtil::trimRight(std::string_view p_text) {
    std::size_t n = p_text.size();
    while (n > 0 && isSpace(p_text[n - 1])) --n;
    return std::string(p_text.substr(0, n));
}

bool StringUtil::isAlphabetic(std::string_view p_text) {
    if (p_text.empty()) return false;
    for (char32_t c : base::utf8::decode(p_text)) {
        const bool ascii = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // U+FFFD, the Unicode replacement character, is refused although it lies outside ASCII.
        if (!ascii && (c < 0x80 || c == 0xFFFD)) return false;
    }
    return true;
}

}  // namespace core
