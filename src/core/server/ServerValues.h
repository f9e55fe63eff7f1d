// What of a game-server reply the game keeps: each value that reaches the
// store, the session files or the progress is taken only within the range and
// length the game can use, and anything else is dropped with a warning, so an
// absurd reply can neither fill the store nor hand out energy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace core::ServerValues {

using Json = nlohmann::ordered_json;

// The longest texts kept: a session token, a user type, an address.
constexpr std::size_t MAX_TOKEN_CHARS = 512;
constexpr std::size_t MAX_USER_TYPE_CHARS = 32;
constexpr std::size_t MAX_ADDRESS_CHARS = 2048;
constexpr std::size_t MAX_SELECTED_BOOSTS_CHARS = 64;

// Tells that a value of the reply is not kept (p_what names it) and shows its start.
void dropped(std::string_view p_what, const Json& p_value);
// A whole number from a number (its fraction dropped) or a numeric text; none for anything else.
std::optional<std::int64_t> wholeNumber(const Json& p_value);

// A text (or a number, read as text) of at most p_maxChars characters.
std::optional<std::string> text(const Json& p_value, std::string_view p_what, std::size_t p_maxChars);
// A player id: a whole number from 1 to 2^31 - 1, as text.
std::optional<std::string> playerId(const Json& p_value, std::string_view p_what);
// The payer rate: a finite number, 0 or more.
std::optional<double> rate(const Json& p_value, std::string_view p_what);
// An http or https address, or "".
std::optional<std::string> address(const Json& p_value, std::string_view p_what);
// A time on the server's clock that has passed: 1 to p_now epoch seconds.
std::optional<std::int64_t> pastTime(const Json& p_value, std::string_view p_what, std::int64_t p_now);

// The server's copy of the progress with every member that the progress could
// not hold in its own form replaced by p_current's (the progress as it is); a
// list of resources that brought entries and keeps none is p_current's too.
Json progressCopy(const Json& p_copy, const Json& p_current, std::int64_t p_now);
// The server's settings with what is not a setting's value left out; a
// refused setting keeps its value in p_current (the settings as they are).
Json settings(const Json& p_settings, const Json& p_current);

}  // namespace core::ServerValues
