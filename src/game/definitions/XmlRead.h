// Lenient reading of the definition files' child elements: an absent element
// reads as "" or 0, whole numbers truncate, and no reading depends on the locale.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "base/Numbers.h"

namespace game::xmlread {

inline std::string childText(const pugi::xml_node& p_node, const char* p_child) {
    return p_node.child(p_child).child_value();
}
inline int childInt(const pugi::xml_node& p_node, const char* p_child) {
    return base::textToInt(p_node.child(p_child).child_value());
}
inline double childNumber(const pugi::xml_node& p_node, const char* p_child) {
    return base::textToNumber(p_node.child(p_child).child_value());
}
// "4,5, 6" gives 4, 5, 6; an empty text gives nothing.
inline std::vector<int> splitInts(std::string_view p_text) {
    std::vector<int> out;
    if (p_text.empty()) return out;
    std::size_t start = 0;
    while (start <= p_text.size()) {
        const std::size_t comma = p_text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? p_text.size() : comma;
        out.push_back(base::textToInt(p_text.substr(start, end - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

}  // namespace game::xmlread
