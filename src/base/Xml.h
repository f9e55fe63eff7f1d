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

// The deepest nesting of elements a file from outside may have. Parsing does
// not recurse, but readers of a tree may; none of our files comes near it.
constexpr int MAX_DEPTH = 256;

// Whether nodes nest more than p_limit deep below p_root (its children are at 1).
bool nestsDeeperThan(const pugi::xml_node& p_root, int p_limit = MAX_DEPTH);

// Parses a whole document; not ok and a readable reason on malformed text, a
// document nested deeper than MAX_DEPTH included (the document is then emptied).
struct ParseResult {
    bool ok = false;
    std::string error;
};
ParseResult parse(pugi::xml_document& p_document, std::string_view p_text);

}  // namespace base::xml
