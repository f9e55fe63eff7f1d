// Lenient readers for JSON from the server and the store: a field may be absent,
// null, text or number, and each reader takes what it can. Headers that only pass
// JSON around include <nlohmann/json_fwd.hpp>; this one is for code that reads it.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace base::json {

// Insertion-ordered, so exports and clip files keep their key order.
using Json = nlohmann::ordered_json;

// The member p_key of an object, or nullptr when p_value is no object or lacks it.
const Json* find(const Json& p_value, std::string_view p_key);

// Numbers read from numbers, numeric text and booleans; anything else is the fallback.
double toNumber(const Json& p_value, double p_fallback = 0);
double number(const Json& p_object, std::string_view p_key, double p_fallback = 0);
int toInt(const Json& p_value, int p_fallback = 0);  // truncated toward zero
int integer(const Json& p_object, std::string_view p_key, int p_fallback = 0);
// Text from text, numbers (shortest form) and booleans; null and absent give the fallback.
std::string toText(const Json& p_value, std::string_view p_fallback = "");
std::string text(const Json& p_object, std::string_view p_key, std::string_view p_fallback = "");
// Flags from true/false, 1/0 and "1"/"0"/"true"/"false"; absent is the fallback.
bool toFlag(const Json& p_value, bool p_fallback = false);
bool flag(const Json& p_object, std::string_view p_key, bool p_fallback = false);

// The deepest nesting of arrays and objects a text from outside may have. The
// value's copy, comparison and printing recurse once a level, so a deeper text
// would end the game on the stack; none of ours comes near it.
constexpr int MAX_DEPTH = 256;

// Whether arrays and objects nest more than p_limit deep, counted outside
// strings. Exact for well-formed text; text it misreads does not parse anyway.
bool nestsDeeperThan(std::string_view p_text, int p_limit = MAX_DEPTH);

// Parses without throwing; nullopt on malformed text, text nested deeper than
// MAX_DEPTH included, with the reason in p_why when given.
std::optional<Json> parse(std::string_view p_text, std::string* p_why = nullptr);
// Compact text, whole numbers without ".0", key order as stored.
std::string dump(const Json& p_value);
// A number as JSON: whole values become integers so they print without ".0".
Json numberValue(double p_value);

}  // namespace base::json
