/*
 * Converts between doubles, ints and text, with a defined result for NaN and out-of-range values.
 * The int conversions end in truncateTo, which clamps instead of overflowing. Text is trimmed and
 * loses one leading plus before DecimalText reads it; textToInt tries that first and then settles
 * for leading digits.
 */
#include "base/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/DecimalText.h"

namespace base {

namespace {
template <class I>
I truncateTo(double p_value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(p_value)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
    // For int64 this rounds up from 2^63 - 1 to 2^63, so the test must be >=: casting 2^63 itself
    // would overflow.
    constexpr double hi = static_cast<double>(std::numeric_limits<I>::max());
    if (p_value <= lo) return std::numeric_limits<I>::min();
    if (p_value >= hi) return std::numeric_limits<I>::max();
    return static_cast<I>(p_value);
}

std::string_view trim(std::string_view p_text) {
    while (!p_text.empty() && std::isspace(static_cast<unsigned char>(p_text.front()))) p_text.remove_prefix(1);
    while (!p_text.empty() && std::isspace(static_cast<unsigned char>(p_text.back()))) p_text.remove_suffix(1);
    return p_text;
}
}  // namespace

int truncate(double p_value) { return truncateTo<int>(p_value); }
std::int64_t truncate64(double p_value) { return truncateTo<std::int64_t>(p_value); }

int roundHalfUp(double p_value) {
    if (std::isnan(p_value)) return 0;
    // Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
    return truncate(std::floor(p_value + 0.5));
}

std::string numberToText(double p_value) {
    if (std::isnan(p_value)) return "NaN";
    if (std::isinf(p_value)) return p_value > 0 ? "Infinity" : "-Infinity";
    return DecimalText::write(p_value);  // -0 too is "0"
}

std::optional<double> readNumber(std::string_view p_text) { return DecimalText::read(p_text); }

double textToNumber(std::string_view p_text, double p_fallback) {
    std::string_view text = trim(p_text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return p_fallback;
    return DecimalText::read(text).value_or(p_fallback);
}

int textToInt(std::string_view p_text, int p_fallback) {
    const double value = textToNumber(p_text, std::nan(""));
    if (std::isnan(value)) {
        // "12abc" reads as 12, like the definition files' lenient readers.
        std::string_view text = trim(p_text);
        int whole = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), whole);
        // An unmoved pointer means no digits were found at the start.
        return result.ptr != text.data() ? whole : p_fallback;
    }
    return truncate(value);
}

}  // namespace base
