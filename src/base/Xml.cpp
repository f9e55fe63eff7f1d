#include "base/Xml.h"

#include <fmt/format.h>

#include "base/Numbers.h"

namespace base::xml {

bool has(const pugi::xml_node& p_node, const char* p_attribute) {
    return static_cast<bool>(p_node.attribute(p_attribute));
}

int integer(const pugi::xml_node& p_node, const char* p_attribute, int p_fallback) {
    const pugi::xml_attribute a = p_node.attribute(p_attribute);
    return a ? textToInt(a.value(), 0) : p_fallback;
}

double number(const pugi::xml_node& p_node, const char* p_attribute, double p_fallback) {
    const pugi::xml_attribute a = p_node.attribute(p_attribute);
    return a ? textToNumber(a.value(), 0) : p_fallback;
}

std::string text(const pugi::xml_node& p_node, const char* p_attribute, std::string_view p_fallback) {
    const pugi::xml_attribute a = p_node.attribute(p_attribute);
    return a ? std::string(a.value()) : std::string(p_fallback);
}

bool flag(const pugi::xml_node& p_node, const char* p_attribute, bool p_fallback) {
    const pugi::xml_attribute a = p_node.attribute(p_attribute);
    if (!a) return p_fallback;
    std::string v = a.value();
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (v == "true") return true;
    if (v == "false" || v.empty()) return false;
    return textToNumber(v, 0) != 0;
}

ParseResult parse(pugi::xml_document& p_document, std::string_view p_text) {
    const pugi::xml_parse_result result = p_document.load_buffer(p_text.data(), p_text.size());
    if (result) return {true, {}};
    return {false, fmt::format("{} at byte {}", result.description(), result.offset)};
}

}  // namespace base::xml
