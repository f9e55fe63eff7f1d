// Numbers to text and back: the game's own conversion must print exactly what
// it always printed and read what the loaders read, on every build.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "base/DecimalText.h"
#include "base/Numbers.h"
#include "base/Random.h"

namespace {

std::uint64_t bitsOf(double p_value) { return std::bit_cast<std::uint64_t>(p_value); }

TEST(NumberText, WritesTheShortestTextInTheShorterForm) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, const char*> cases[] = {
        {2, "2"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.30000000000000004"},  // 17 digits
        {1.0 / 3, "0.3333333333333333"},
        {0.7071067811865476, "0.7071067811865476"},
        {4.35, "4.35"},
        {123456789.125, "123456789.125"},
        {299792458, "299792458"},
        // Plain up to as long as with an exponent, then with it.
        {10000, "10000"},
        {100000, "1e+05"},
        {123456, "123456"},
        {1e16, "1e+16"},
        {1e21, "1e+21"},
        {1e22, "1e+22"},
        {1e23, "1e+23"},
        {1e100, "1e+100"},
        {0.001, "0.001"},
        {0.000123, "0.000123"},
        {0.0001, "1e-04"},
        {5e-5, "5e-05"},
        {1.5e-7, "1.5e-07"},
        {1.0 / 7 * 1e-10, "1.4285714285714285e-11"},
        // Whole numbers written plainly show the double's own digits.
        {9007199254740992.0, "9007199254740992"},
        {1152921504606846976.0, "1152921504606846976"},
        {0x1.56a95319d63e1p+63, "12345678901234567168"},
        {0x1.ac53a7e04bcdap+66, "123456789012345683968"},
        // The ends of the doubles.
        {DBL_MAX, "1.7976931348623157e+308"},
        {DBL_MIN, "2.2250738585072014e-308"},
        {0x0.fffffffffffffp-1022, "2.225073858507201e-308"},
        {5e-324, "5e-324"},
        {-1e-300, "-1e-300"},
        {std::nan(""), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(base::numberToText(value), text) << std::hexfloat << value;
}

TEST(NumberText, ReadsWhatTheLoadersRead) {
    const std::pair<const char*, double> cases[] = {
        {"1.5", 1.5},
        {" 12 ", 12},
        {"+3", 3},
        {"-0.25", -0.25},
        {".5", 0.5},
        {"5.", 5},
        {"00012", 12},
        {"1e-3", 0.001},
        {"1E5", 100000},
        {"12.5e-1", 1.25},
        {"0.30000000000000004", 0.1 + 0.2},
        {"0.1000000000000000055511151231257827", 0.1},
        {"9007199254740993", 9007199254740992.0},  // halfway: to even
        {"9007199254740995", 9007199254740996.0},
        {"1.7976931348623158e308", DBL_MAX},
        {"4.9406564584124654e-324", 5e-324},
        {"2.4703282292062328e-324", 5e-324},
        {"1e-320", 1e-320},
        {"123456789012345683968", 0x1.ac53a7e04bcdap+66},
        // Not a number, or beyond the doubles: the fallback.
        {"", -1},
        {"abc", -1},
        {"1,5", -1},
        {"1.5.", -1},
        {"0x10", -1},
        {"1e", -1},
        {"e5", -1},
        {".", -1},
        {"-", -1},
        {"1e400", -1},
        {"1.7976931348623159e308", -1},
        {"1e-400", -1},
        {"2.4703282292062327e-324", -1},
    };
    for (auto [text, value] : cases) EXPECT_EQ(bitsOf(base::textToNumber(text, -1)), bitsOf(value)) << text;
    EXPECT_TRUE(std::signbit(base::textToNumber("-0")));
    EXPECT_EQ(base::textToNumber("-inf"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(base::textToNumber("nan")));
    // A very long text still rounds by all of its digits.
    EXPECT_EQ(base::textToNumber("0." + std::string(500, '0') + "1", -1), -1);
    EXPECT_EQ(base::textToNumber("1" + std::string(300, '0') + "." + std::string(900, '0') + "1"), 1e300);
    EXPECT_EQ(base::textToNumber("4.9406564584124654417656879286822137236505980" + std::string(700, '0') + "e-324"),
              5e-324);
    // The strict reading of parameters takes no blank and no "+".
    EXPECT_EQ(base::readNumber("2.5"), 2.5);
    EXPECT_FALSE(base::readNumber(" 2.5").has_value());
    EXPECT_FALSE(base::readNumber("+2.5").has_value());
}

TEST(NumberText, EveryDoubleReadsBackFromItsText) {
    base::Random random(20);
    for (int i = 0; i < 4000; ++i) {
        const double value = std::bit_cast<double>(random.nextBits());
        if (!std::isfinite(value)) continue;
        const std::string text = base::numberToText(value);
        ASSERT_EQ(bitsOf(base::textToNumber(text)), bitsOf(value == 0 ? 0.0 : value)) << text;
        // One digit fewer never reads back as the same double.
        const base::DecimalText::Digits digits = base::DecimalText::shortest(std::fabs(value));
        if (value == 0 || digits.digits.size() < 2) continue;
        const std::string shorter = digits.digits.substr(0, digits.digits.size() - 1);
        for (int last = 0; last <= 1; ++last) {
            std::string candidate = shorter;
            if (last == 1) candidate.back() = static_cast<char>(candidate.back() + 1);
            if (candidate.back() > '9') continue;
            const std::string text2 = "0." + candidate + "e" + std::to_string(digits.exponent + 1);
            EXPECT_NE(bitsOf(base::textToNumber(text2)), bitsOf(std::fabs(value))) << text << " " << text2;
        }
    }
}

#if defined(__cpp_lib_to_chars)
// Where the C++ library converts doubles itself, ours agrees with it to the
// character and to the bit.
TEST(NumberText, AgreesWithTheLibraryWhereItHasOne) {
    base::Random random(21);
    for (int i = 0; i < 6000; ++i) {
        const std::uint64_t bits = random.nextBits();
        // Any double, and doubles of every size with short mantissas.
        for (double value :
             {std::bit_cast<double>(bits), std::ldexp(static_cast<double>(bits >> 40), random.range(-1100, 1000)),
              static_cast<double>(random.range(-1000000, 1000000)) / 1000}) {
            if (!std::isfinite(value) || value == 0) continue;
            char buffer[400];
            const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
            const std::string expected(buffer, written.ptr);
            ASSERT_EQ(base::numberToText(value), expected);
            char longer[64];
            const int size = std::snprintf(longer, sizeof longer, "%.25e", value);
            double read = 0;
            std::from_chars(longer, longer + size, read);
            ASSERT_EQ(bitsOf(base::textToNumber(std::string(longer, static_cast<std::size_t>(size)))), bitsOf(read))
                << longer;
        }
    }
}
#endif

}  // namespace
