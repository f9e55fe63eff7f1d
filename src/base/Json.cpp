/*
 * Reads loosely typed JSON by testing a value's kind and giving the caller's fallback when no kind
 * fits. The readers that take a key look the member up with find and hand it to their single-value
 * counterpart, so an absent member and an unreadable one end in the same fallback. Nesting is
 * measured before parse builds a value, and no state is kept between calls.
 */
#include "base/Json.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Numbers.h"

namespace base::json {

const Json* find(const Json& p_value, std::string_view p_key) {
    if (!p_value.is_object()) return nullptr;
    const auto it = p_value.find(p_key);
    // Points into p_value itself. Json keeps its members in a vector, so adding or erasing a key
    // may leave the pointer dangling.
    return it == p_value.end() ? nullptr : &*it;
}

double toNumber(const Json& p_value, double p_fallback) {
    if (p_value.is_number()) return p_value.get<double>();
    if (p_value.is_boolean()) return p_value.get<bool>() ? 1 : 0;
    if (p_value.is_string()) return textToNumber(p_value.get_ref<const std::string&>(), p_fallback);
    return p_fallback;
}
double number(const Json& p_object, std::string_view p_key, double p_fallback) {
    const Json* v = find(p_object, p_key);
    return v != nullptr ? toNumber(*v, p_fallback) : p_fallback;
}

int toInt(const Json& p_value, int p_fallback) {
    // NaN marks a value without a number, since any int could be a real result. "12.9" becomes
    // 12.9 and then 12; null stays NaN and gives p_fallback.
    const double value = toNumber(p_value, std::nan(""));
    return std::isnan(value) ? p_fallback : truncate(value);
}
int integer(const Json& p_object, std::string_view p_key, int p_fallback) {
    const Json* v = find(p_object, p_key);
    return v != nullptr ? toInt(*v, p_fallback) : p_fallback;
}

std::string toText(const Json& p_value, std::string_view p_fallback) {
    if (p_value.is_string()) return p_value.get<std::string>();
    if (p_value.is_number_integer()) return std::to_string(p_value.get<std::int64_t>());
    if (p_value.is_number_unsigned()) return std::to_string(p_value.get<std::uint64_t>());
    if (p_value.is_number()) return numberToText(p_value.get<double>());
    if (p_value.is_boolean()) return p_value.get<bool>() ? "true" : "false";
    return std::string(p_fallback);
}
std::string text(const Json& p_object, std::string_view p_key, std::string_view p_fallback) {
    const Json* v = find(p_object, p_key);
    return v != nullptr ? toText(*v, p_fallback) : std::string(p_fallback);
}

bool toFlag(const Json& p_value, bool p_fallback) {
    if (p_value.is_boolean()) return p_value.get<bool>();
    if (p_value.is_number()) return p_value.get<double>() != 0;
    if (p_value.is_string()) {
        const auto& s = p_value.get_ref<const std::string&>();
        if (s == "true") return true;
        // Empty text is false whatever p_fallback says.
        if (s == "false" || s.empty()) return false;
        const double v = textToNumber(s, std::nan(""));
        return std::isnan(v) ? p_fallback : v != 0;
    }
    return p_fallback;
}
bool flag(const Json& p_object, std::string_view p_key, bool p_fallback) {
    const Json* v = find(p_object, p_key);
    return v != nullptr ? toFlag(*v, p_fallback) : p_fallback;
}

bool nestsDeeperThan(std::string_view p_text, int p_limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < p_text.size(); ++i) {
        const char c = p_text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so a quote after a backslash does not end the
                // string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Counts the bracket before comparing: with a limit of 256, level 256 passes and level
            // 257 ends the scan.
            if (++depth > p_limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::optional<Json> parse(std::string_view p_text, std::string* p_why) {
    if (nestsDeeperThan(p_text)) {
        if (p_why != nullptr) *p_why = fmt::format("nested deeper than {} levels", MAX_DEPTH);
        return std::nullopt;
    }
    if (p_why == nullptr) {
        Json value = Json::parse(p_text.begin(), p_text.end(), nullptr, false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    }
    try {
        return Json::parse(p_text.begin(), p_text.end());
    } catch (const Json::exception& p_error) {
        *p_why = p_error.what();
        return std::nullopt;
    }
}

// The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw.
std::string dump(const Json& p_value) { return p_value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json numberValue(double p_value) {
    // Below 2^53, about 9.007e15, a double holds every whole number exactly, and the cast fits. So
    // 3.0 becomes 3 and -0.0 becomes 0, while 2.5, 1e20 and NaN stay doubles.
    if (std::isfinite(p_value) && p_value == std::floor(p_value) && std::fabs(p_value) < 9.0e15) {
        return static_cast<std::int64_t>(p_value);
    }
    return p_value;
}

}  // namespace base::json
