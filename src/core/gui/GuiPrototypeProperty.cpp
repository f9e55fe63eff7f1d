/*
 * Converts the text of a typed property into a Value and holds the table of enumerations.
 * setStringValue looks first for a parameter, then at the reference-getter bit, and only then at
 * the type's name. Texts of "E:" types are checked against enumerations(), so that table must be
 * filled before they are converted.
 */
#include "core/gui/GuiPrototypeProperty.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "base/ProcessState.h"
#include "base/Utf8.h"

namespace core {

namespace {

constexpr const char* ARRAY_PREFIX = "Array:";
constexpr const char* ENUM_PREFIX = "E:";

bool startsWith(const std::string& p_text, const char* p_prefix) { return p_text.rfind(p_prefix, 0) == 0; }

// The whole number the text begins with (hexadecimal after "0x"), or none.
GuiPrototypeProperty::Value leadingInt(const std::string& p_text) {
    const bool hex = startsWith(p_text, "0x") || startsWith(p_text, "0X");
    const char* begin = p_text.c_str() + (hex ? 2 : 0);
    char* end = nullptr;
    // strtoll sets errno only on failure, so a stale ERANGE would make a good number look out of
    // range.
    errno = 0;
    const long long value = std::strtoll(begin, &end, hex ? 16 : 10);
    if (end == begin || errno == ERANGE) return std::monostate{};
    // The number is read as a long long and then narrowed: "0xFFFFFFFF" is read as 4294967295 and
    // becomes -1.
    return static_cast<int>(value);
}

// Ignores what follows the number, so "1.5px" gives 1.5; text that starts with no number gives
// NaN, not none.
double leadingReal(const std::string& p_text) {
    const char* begin = p_text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    return end == begin ? std::nan("") : value;
}

// Drops the first and last characters, whatever they are, and cuts the rest at commas without
// trimming: "[a, b]" gives "a" and " b". "[]" gives one empty text, while a text shorter than two
// characters gives an empty list.
std::vector<std::string> splitList(const std::string& p_text) {
    std::vector<std::string> pieces;
    if (p_text.size() < 2) return pieces;
    const std::string inner = p_text.substr(1, p_text.size() - 2);
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = inner.find(',', start);
        pieces.push_back(inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return pieces;
}

}  // namespace

std::map<std::string, std::vector<std::string>>& GuiPrototypeProperty::enumerations() {
    static std::map<std::string, std::vector<std::string>> table;
    return table;
}

namespace {
const base::ProcessState::Part ENUMERATIONS_STATE{"core::GuiPrototypeProperty",
                                                  [] { GuiPrototypeProperty::enumerations().clear(); }};
}  // namespace

void GuiPrototypeProperty::setStringValue(const std::string& p_text) {
    if (startsWith(p_text, "$")) {
        isParameter = true;
        value = p_text.substr(1);
        return;
    }
    if ((extras & REFERENCE_GETTER) != 0) {
        value = p_text == "null" ? Value{} : Value{p_text};
    } else if (type == "Bool") {
        // Any text but "false" and "0" counts as true, even an empty one.
        value = !(p_text == "false" || p_text == "0");
    } else if (type == "Int") {
        value = leadingInt(p_text);
    } else if (type == "Float") {
        value = leadingReal(p_text);
    } else if (type == "String" || type == "Dynamic") {
        value = p_text;
    } else if (startsWith(type, ARRAY_PREFIX)) {
        value = p_text == "null" ? Value{} : Value{splitList(p_text)};
    } else if (startsWith(type, ENUM_PREFIX)) {
        // None stays the result for "null", for an enumeration the table lacks and for a name the
        // enumeration does not list.
        value = std::monostate{};
        if (p_text == "null") return;
        const auto found = enumerations().find(type.substr(2));
        if (found == enumerations().end()) return;
        for (const std::string& name : found->second) {
            if (name == p_text) value = p_text;
        }
    } else {
        value = std::monostate{};
    }
}

}  // namespace core
