// Trimming, splitting and numbered placeholders for texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Numbers.h"

namespace core {

class StringUtil {
public:
    static std::vector<std::string> splitIntoLines(std::string_view p_text);
    // trim, then split at every blank: two blanks give an empty word.
    static std::vector<std::string> splitIntoWords(std::string_view p_text);
    // {0}, {1}... replaced by the further arguments as text.
    template <class... A>
    static std::string format(std::string p_text, const A&... p_args) {
        std::vector<std::string> values{toText(p_args)...};
        return formatList(std::move(p_text), values);
    }
    static std::string formatList(std::string p_text, const std::vector<std::string>& p_values);
    // An independent copy.
    static std::string clean(std::string_view p_text) { return std::string(p_text); }
    // Characters of code 32 or less.
    static std::string trimStart(std::string_view p_text);
    static std::string trimEnd(std::string_view p_text);
    static std::string trim(std::string_view p_text);
    // Whitespace: blank, tab, line breaks, vertical tab and form feed.
    static std::string trimLeft(std::string_view p_text);
    static std::string trimRight(std::string_view p_text);
    // Letters only (ASCII or any non-ASCII character), and not empty.
    static bool isAlphabetic(std::string_view p_text);

private:
    static std::string toText(const std::string& p_v) { return p_v; }
    static std::string toText(const char* p_v) { return p_v; }
    static std::string toText(std::string_view p_v) { return std::string(p_v); }
    static std::string toText(double p_v) { return base::numberToText(p_v); }
};

}  // namespace core
