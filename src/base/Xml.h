// Lenient readers for the definition, level, atlas and text files: an attribute
// or child may be absent or malformed, and each reader falls back quietly.
// Whole numbers truncate ("9.9" is 9; "" and "x" are 0), never by locale.
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace base::xml {

int integer(const pugi::xml_node& p_node, const char* p_attribute, int p_fallback = 0);
double number(const pugi::xml_node& p_node, const char* p_attribute, double p_fallback = 0);
std::string text(const pugi::xml_node& p_node, const char* p_attribute, std::string_view p_fallback = "");
// "1", "true" (any case) are true; "0", "false", "" are false; absent is the fallback.
bool flag(const pugi::xml_node& p_node, const char* p_attribute, bool p_fallback = false);
bool has(const pugi::xml_node& p_node, const char* p_attribute);

// Parses a whole document; nullopt and a readable reason on malformed text.
struct ParseResult {
    bool ok = false;
    std::string error;
};
ParseResult parse(pugi::xml_document& p_document, std::string_view p_text);

}  // namespace base::xml
