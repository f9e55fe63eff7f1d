// Texts are UTF-8; these cut and count them by character (code point), never by byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace base::utf8 {

std::size_t length(std::string_view p_text);
// Characters [p_start, p_start + p_count) of the text; out-of-range parts are dropped.
std::string substr(std::string_view p_text, std::size_t p_start, std::size_t p_count = std::string::npos);
// The code points; malformed bytes read as U+FFFD.
std::vector<char32_t> decode(std::string_view p_text);
std::string encode(char32_t p_codePoint);
std::string encode(const std::vector<char32_t>& p_codePoints);
std::string toUpper(std::string_view p_text);  // ASCII and Latin letters used by the game's languages
std::string replaceAll(std::string p_text, std::string_view p_from, std::string_view p_to);

}  // namespace base::utf8
