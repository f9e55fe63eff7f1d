// The game's one way to cut, round and print numbers. Game logic keeps doubles;
// these are the only conversions to whole numbers and to text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// Toward zero; NaN gives 0, infinities and huge values clamp to the int range.
int truncate(double p_value);
std::int64_t truncate64(double p_value);
// Halves go up: 2.5 -> 3, -2.5 -> -2 (floor(x + 0.5)); NaN gives 0.
int roundHalfUp(double p_value);
// Shortest text that reads back as the same double, locale-free: 2 -> "2",
// 0.1 -> "0.1", 1.25 -> "1.25". NaN prints "NaN", infinities "Infinity"/"-Infinity".
std::string numberToText(double p_value);
// The whole text as a number, strictly: an optional "-", digits with at most
// one point and an optional exponent, or inf, infinity, nan; no blanks, no "+".
// None for anything else and for a number beyond the doubles.
std::optional<double> readNumber(std::string_view p_text);
// Lenient text to number: leading/trailing blanks allowed; anything else gives
// p_fallback. Never depends on the locale.
double textToNumber(std::string_view p_text, double p_fallback = 0);
// Text to whole number as the definition files mean it: "9.9" -> 9, "" or "x" -> 0.
int textToInt(std::string_view p_text, int p_fallback = 0);

}  // namespace base
