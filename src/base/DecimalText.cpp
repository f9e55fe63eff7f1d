#include "base/DecimalText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/BigInteger.h"
#include "base/BitCast.h"

namespace base {

namespace {

constexpr int MANTISSA_BITS = 52;
constexpr std::uint64_t HIDDEN_BIT = std::uint64_t{1} << MANTISSA_BITS;
constexpr int EXPONENT_BIAS = 1075;  // of the whole-number mantissa
constexpr int LOWEST_EXPONENT = -1074;
constexpr int MAX_BIASED = 2047;
constexpr double TWO_TO_53 = 9007199254740992.0;
constexpr double LOG10_OF_2 = 0.30102999566398114;
// Beyond this many significant digits a text only needs to say whether more
// follow: 767 digits tell any two doubles' halfway points apart.
constexpr std::size_t KEPT_DIGITS = 800;
// Exponents are read up to this size; anything larger is far out of range.
constexpr int EXPONENT_CAP = 100000;
// Texts whose digits, as a whole number, fit a double exactly and whose power
// of ten is exact too are read with one multiplication or division.
constexpr std::size_t EXACT_DIGITS = 15;
constexpr double EXACT_POWERS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int EXACT_POWER_MAX = 22;
// Digits of the quotient when a text with a negative power of ten is divided
// out: two more than a double keeps, to round it.
constexpr int QUOTIENT_BITS = 55;

struct Parts {
    std::uint64_t mantissa = 0;  // whole number
    int exponent = 0;            // of its lowest bit
    int biased = 0;
};

Parts partsOf(double p_value) {
    const std::uint64_t bits = base::bitCast<std::uint64_t>(p_value);
    Parts parts;
    parts.biased = static_cast<int>((bits >> MANTISSA_BITS) & 0x7FF);
    const std::uint64_t fraction = bits & (HIDDEN_BIT - 1);
    if (parts.biased == 0) {
        parts.mantissa = fraction;
        parts.exponent = LOWEST_EXPONENT;
    } else {
        parts.mantissa = fraction | HIDDEN_BIT;
        parts.exponent = parts.biased - EXPONENT_BIAS;
    }
    return parts;
}

int bitLength(std::uint64_t p_value) { return 64 - std::countl_zero(p_value); }

// The shortest digits by the free-format method: scaled whole numbers for
// the value (r / s), and the halves of the gaps to its neighbours (m+ / s and
// m- / s), with the gap's own end included when the mantissa is even, as
// halves round to even when the text is read.
DecimalText::Digits freeFormatDigits(double p_value) {
    const Parts parts = partsOf(p_value);
    const bool even = (parts.mantissa & 1) == 0;
    // The gap below a power of two is half the one above it.
    const bool unequalGaps = parts.mantissa == HIDDEN_BIT && parts.biased > 1;
    const int e = parts.exponent;
    BigInteger r(parts.mantissa);
    BigInteger s(1);
    BigInteger plus(1);
    BigInteger minus(1);
    if (e >= 0) {
        r.shiftLeft(e + (unequalGaps ? 2 : 1));
        s = BigInteger(unequalGaps ? 4 : 2);
        plus.shiftLeft(e + (unequalGaps ? 1 : 0));
        minus.shiftLeft(e);
    } else {
        r.shiftLeft(unequalGaps ? 2 : 1);
        s.shiftLeft((unequalGaps ? 2 : 1) - e);
        if (unequalGaps) plus = BigInteger(2);
    }
    // The power of ten of the first digit, from the top bit; at most one low.
    const double topBit = static_cast<double>(e + bitLength(parts.mantissa) - 1);
    int k = static_cast<int>(topBit * LOG10_OF_2 - 1e-10);
    if (topBit * LOG10_OF_2 - 1e-10 > k) ++k;  // the ceiling
    if (k >= 0) {
        s.multiplyByPowerOfTen(k);
    } else {
        r.multiplyByPowerOfTen(-k);
        plus.multiplyByPowerOfTen(-k);
        minus.multiplyByPowerOfTen(-k);
    }
    const auto reachesTop = [&](const BigInteger& p_rest) {
        BigInteger high = p_rest;
        high.add(plus);
        const int order = BigInteger::compare(high, s);
        return even ? order >= 0 : order > 0;
    };
    if (reachesTop(r)) {
        s.multiply(10);
        ++k;
    }
    DecimalText::Digits out;
    out.exponent = k - 1;
    for (;;) {
        r.multiply(10);
        plus.multiply(10);
        minus.multiply(10);
        int digit = 0;
        while (BigInteger::compare(r, s) >= 0) {
            r.subtract(s);
            ++digit;
        }
        const int low = BigInteger::compare(r, minus);
        const bool belowOk = even ? low <= 0 : low < 0;
        const bool aboveOk = reachesTop(r);
        if (!belowOk && !aboveOk) {
            out.digits += static_cast<char>('0' + digit);
            continue;
        }
        if (belowOk && aboveOk) {
            BigInteger twice = r;
            twice.shiftLeft(1);
            const int half = BigInteger::compare(twice, s);
            if (half > 0 || (half == 0 && digit % 2 == 1)) ++digit;
        } else if (aboveOk) {
            ++digit;
        }
        out.digits += static_cast<char>('0' + digit);
        break;
    }
    // A last digit rounded up to ten carries into the ones before it.
    while (!out.digits.empty() && out.digits.back() == '0' + 10) {
        out.digits.pop_back();
        if (out.digits.empty()) {
            out.digits.assign(1, '1');
            ++out.exponent;
            break;
        }
        ++out.digits.back();
    }
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    return out;
}

std::string exponentText(int p_exponent) {
    std::string text = p_exponent < 0 ? "e-" : "e+";
    const int size = p_exponent < 0 ? -p_exponent : p_exponent;
    if (size < 10) text += '0';
    return text + std::to_string(size);
}

// value = mantissa x 2^p_lowest, rounded to the nearest double, halves to
// even; p_sticky says that something below the mantissa was cut off. None
// when it is too large for a double or rounds to 0.
std::optional<double> nearestDouble(const BigInteger& p_mantissa, bool p_sticky, int p_lowest) {
    const int length = p_mantissa.bitLength();
    if (length == 0) return std::nullopt;
    const int top = p_lowest + length - 1;
    int lowest = std::max(top - MANTISSA_BITS, LOWEST_EXPONENT);
    const int shift = lowest - p_lowest;
    std::uint64_t mantissa = 0;
    if (shift <= 0) {
        mantissa = p_mantissa.low64() << -shift;
    } else {
        BigInteger kept = p_mantissa;
        kept.shiftRight(shift);
        mantissa = kept.low64();
        const bool half = p_mantissa.bit(shift - 1);
        const bool beyondHalf = p_sticky || p_mantissa.anyBitBelow(shift - 1);
        if (half && (beyondHalf || (mantissa & 1) != 0)) ++mantissa;
    }
    if (mantissa == HIDDEN_BIT << 1) {
        mantissa >>= 1;
        ++lowest;
    }
    if (mantissa == 0) return std::nullopt;
    if (mantissa < HIDDEN_BIT) return base::bitCast<double>(mantissa);
    const int biased = lowest + EXPONENT_BIAS;
    if (biased >= MAX_BIASED) return std::nullopt;
    return base::bitCast<double>((static_cast<std::uint64_t>(biased) << MANTISSA_BITS) | (mantissa - HIDDEN_BIT));
}

char lower(char p_c) { return p_c >= 'A' && p_c <= 'Z' ? static_cast<char>(p_c - 'A' + 'a') : p_c; }

bool startsWithWord(std::string_view p_text, std::string_view p_word) {
    if (p_text.size() < p_word.size()) return false;
    for (std::size_t i = 0; i < p_word.size(); ++i) {
        if (lower(p_text[i]) != p_word[i]) return false;
    }
    return true;
}

bool isDigit(char p_c) { return p_c >= '0' && p_c <= '9'; }

std::optional<double> readWord(std::string_view p_text, bool p_negative) {
    if (startsWithWord(p_text, "infinity") && p_text.size() == 8) {
        return p_negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (startsWithWord(p_text, "inf") && p_text.size() == 3) {
        return p_negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (!startsWithWord(p_text, "nan")) return std::nullopt;
    std::string_view rest = p_text.substr(3);
    if (!rest.empty()) {
        // "nan(" letters, digits and "_" ")".
        if (rest.front() != '(' || rest.back() != ')') return std::nullopt;
        for (char c : rest.substr(1, rest.size() - 2)) {
            if (!isDigit(c) && !(lower(c) >= 'a' && lower(c) <= 'z') && c != '_') return std::nullopt;
        }
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return p_negative ? -nan : nan;
}

}  // namespace

DecimalText::Digits DecimalText::shortest(double p_value) {
    // A whole number below 2^53 needs all its digits but the zeros at the end.
    if (p_value < TWO_TO_53 && p_value == static_cast<double>(static_cast<std::uint64_t>(p_value))) {
        Digits out;
        out.digits = std::to_string(static_cast<std::uint64_t>(p_value));
        out.exponent = static_cast<int>(out.digits.size()) - 1;
        while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
        return out;
    }
    return freeFormatDigits(p_value);
}

std::string DecimalText::write(double p_value) {
    if (p_value == 0) return "0";
    const bool negative = std::signbit(p_value);
    const double size = negative ? -p_value : p_value;
    const Digits shortestDigits = shortest(size);
    const std::string& digits = shortestDigits.digits;
    const int count = static_cast<int>(digits.size());
    const int exponent = shortestDigits.exponent;
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
    const bool whole = exponent >= 0 && count <= exponent + 1;
    const int plainLength = exponent >= 0 ? (whole ? exponent + 1 : count + 1) : count + 1 - exponent;
    // Appended piece by piece: GCC 12 warns wrongly of overlapping copies in
    // some concatenations of temporaries.
    std::string text;
    if (negative) text += '-';
    if (plainLength > scientificLength) {
        text += digits[0];
        if (count > 1) {
            text += '.';
            text.append(digits, 1);
        }
        return text.append(exponentText(exponent));
    }
    if (whole) {
        if (size < TWO_TO_53) return text.append(digits).append(static_cast<std::size_t>(exponent + 1 - count), '0');
        // Every digit of the double itself, not the shortest ones padded.
        const Parts parts = partsOf(size);
        return text.append(BigInteger(parts.mantissa).shiftLeft(parts.exponent).decimal());
    }
    if (exponent >= 0) {
        text.append(digits, 0, static_cast<std::size_t>(exponent + 1));
        text += '.';
        return text.append(digits, static_cast<std::size_t>(exponent + 1));
    }
    text += "0.";
    return text.append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
}

std::optional<double> DecimalText::read(std::string_view p_text) {
    std::size_t at = 0;
    const bool negative = !p_text.empty() && p_text.front() == '-';
    if (negative) ++at;
    if (at < p_text.size() && !isDigit(p_text[at]) && p_text[at] != '.') {
        return readWord(p_text.substr(at), negative);
    }
    // value = digits x 10^exponent, the digits without leading zeros.
    std::string digits;
    int exponent = 0;
    bool sticky = false;
    bool anyDigit = false;
    for (; at < p_text.size() && isDigit(p_text[at]); ++at) {
        anyDigit = true;
        const char c = p_text[at];
        if (digits.empty() && c == '0') continue;
        if (digits.size() < KEPT_DIGITS) {
            digits += c;
        } else {
            ++exponent;
            sticky = sticky || c != '0';
        }
    }
    if (at < p_text.size() && p_text[at] == '.') {
        for (++at; at < p_text.size() && isDigit(p_text[at]); ++at) {
            anyDigit = true;
            const char c = p_text[at];
            if (digits.empty() && c == '0') {
                --exponent;
            } else if (digits.size() < KEPT_DIGITS) {
                digits += c;
                --exponent;
            } else {
                sticky = sticky || c != '0';
            }
        }
    }
    if (!anyDigit) return std::nullopt;
    if (at < p_text.size() && (p_text[at] == 'e' || p_text[at] == 'E')) {
        ++at;
        const bool below = at < p_text.size() && p_text[at] == '-';
        if (at < p_text.size() && (p_text[at] == '-' || p_text[at] == '+')) ++at;
        if (at >= p_text.size() || !isDigit(p_text[at])) return std::nullopt;
        int written = 0;
        for (; at < p_text.size() && isDigit(p_text[at]); ++at) {
            written = std::min(EXPONENT_CAP, written * 10 + (p_text[at] - '0'));
        }
        exponent += below ? -written : written;
    }
    if (at != p_text.size()) return std::nullopt;
    if (digits.empty()) return negative ? -0.0 : 0.0;
    if (sticky) {
        // Any digit cut off only needs to lift the value above the kept ones.
        digits += '1';
        --exponent;
    }
    const int count = static_cast<int>(digits.size());
    // Surely beyond the largest double, or nearer to 0 than to the smallest.
    if (count + exponent - 1 > std::numeric_limits<double>::max_exponent10 + 1) return std::nullopt;
    if (count + exponent < std::numeric_limits<double>::min_exponent10 - 17) return std::nullopt;

    std::optional<double> value;
    if (digits.size() <= EXACT_DIGITS && exponent >= -EXACT_POWER_MAX && exponent <= EXACT_POWER_MAX) {
        std::uint64_t number = 0;
        for (char c : digits) number = number * 10 + static_cast<std::uint64_t>(c - '0');
        const double whole = static_cast<double>(number);
        value = exponent >= 0 ? whole * EXACT_POWERS[exponent] : whole / EXACT_POWERS[-exponent];
    } else {
        BigInteger number;
        for (char c : digits) number.multiply(10).add(BigInteger(static_cast<std::uint64_t>(c - '0')));
        if (exponent >= 0) {
            value = nearestDouble(number.multiplyByPowerOfTen(exponent), false, 0);
        } else {
            BigInteger divisor = BigInteger::powerOfTen(-exponent);
            const int shift = QUOTIENT_BITS - number.bitLength() + divisor.bitLength();
            if (shift >= 0) {
                number.shiftLeft(shift);
            } else {
                divisor.shiftLeft(-shift);
            }
            const std::uint64_t quotient = BigInteger::divideSmallQuotient(number, divisor);
            value = nearestDouble(BigInteger(quotient), !number.isZero(), -shift);
        }
    }
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

}  // namespace base
