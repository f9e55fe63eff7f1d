/*
 * Reads typed attributes from pugixml nodes and parses whole documents with a limit on nesting.
 * The readers share one rule: the caller's fallback is for an absent attribute, not for one that
 * is present but unreadable.
 */
#include "base/Xml.h"

#include <fmt/format.h>

#include "base/Numbers.h"

namespace base::xml {

bool has(const pugi::xml_node& p_node, const char* p_attribute) {
    return static_cast<bool>(p_node.attribute(p_attribute));
}

int integer(const pugi::xml_node& p_node, const char* p_attribute, int p_fallback) {
    const pugi::xml_attribute a = p_node.attribute(p_attribute);
    // A present attribute is converted with 0 as its default, so "x" gives 0 even when p_fallback
    // is 5.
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
    // The cast matters: tolower is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (v == "true") return true;
    if (v == "false" || v.empty()) return false;
    // Other numbers count too, so "2" is true.
    return textToNumber(v, 0) != 0;
}

bool nestsDeeperThan(const pugi::xml_node& p_root, int p_limit) {
    // Walked without recursion, so the check itself holds at any depth.
    pugi::xml_node node = p_root.first_child();
    int depth = 1;
    while (node) {
        if (depth > p_limit) return true;
        if (const pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        // Climbs until an ancestor has a next sibling. Reaching p_root ends the walk before its
        // own siblings could be visited. With a limit of 1, a child inside a top-level element is
        // at depth 2 and fails.
        while (!node.next_sibling()) {
            node = node.parent();
            --depth;
            if (!node || node == p_root) return false;
        }
        node = node.next_sibling();
    }
    return false;
}

ParseResult parse(pugi::xml_document& p_document, std::string_view p_text) {
    const pugi::xml_parse_result result = p_document.load_buffer(p_text.data(), p_text.size());
    if (!result) return {false, fmt::format("{} at byte {}", result.description(), result.offset)};
    if (nestsDeeperThan(p_document)) {
        // Emptied so that no recursive reader can be handed the deep tree.
        p_document.reset();
        return {false, fmt::format("elements nested deeper than {} levels", MAX_DEPTH)};
    }
    return {true, {}};
}

}  // namespace base::xml
