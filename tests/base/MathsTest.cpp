// The game's own maths functions: the special values C gives, correctly
// rounded results where C libraries differ, results within an ulp or two of
// the C library's over sweeps, and the recorded table that every build must
// print bit for bit.
#include "base/Maths.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "base/MathsTable.h"
#include "base/Random.h"

namespace {

namespace maths = base::maths;

constexpr double INF = std::numeric_limits<double>::infinity();
// The trailing underscore keeps the name clear of the NAN macro that <cmath> defines.
const double NAN_ = std::nan("");

// Comparing bits tells -0.0 from 0.0, which == takes for equal.
std::uint64_t bitsOf(double p_value) { return std::bit_cast<std::uint64_t>(p_value); }

// Doubles between a and b on the number line; 0 for equal values and for two NaNs.
std::uint64_t ulpsApart(double p_a, double p_b) {
    // Two NaNs can differ in sign and payload, so their bits say nothing here. A NaN against a
    // number goes on to the subtraction.
    if (std::isnan(p_a) && std::isnan(p_b)) return 0;
    const auto ordered = [](double p_value) {
        const auto bits = std::bit_cast<std::int64_t>(p_value);
        // A negative double has its sign bit set and its bits grow away from zero, so they are
        // mirrored to run downwards. -0.0 holds the minimum itself and maps to 0, like 0.0;
        // -5e-324 maps to -1 and 5e-324 to 1, two steps apart across zero.
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    const std::int64_t a = ordered(p_a);
    const std::int64_t b = ordered(p_b);
    return a > b ? static_cast<std::uint64_t>(a - b) : static_cast<std::uint64_t>(b - a);
}

// A result against the double it must be, bit for bit.
struct Case {
    // Only labels a failure. The result is computed while the table is built, so every call has
    // been made before the first check.
    const char* name;
    double result;
    double expected;
};

TEST(Maths, SpecialValuesAreThoseOfC) {
    // Written in hex to fix every bit; halving it below changes only the exponent and so stays
    // exact.
    const double pi = 0x1.921fb54442d18p+1;
    // Signed zeros count: the sign of a zero x decides between 0 and pi in atan2. The hypot rows
    // guard against plain squaring: 1e308 squared overflows although the result, about 1.414e308,
    // still fits, and 5e-324 squared vanishes. exp2(-1074) is the smallest double, while
    // exp2(-1076) is a quarter of it and rounds to 0.
    const Case cases[] = {
        {"sin(-0)", maths::sin(-0.0), -0.0},
        {"sin(inf)", maths::sin(INF), NAN_},
        {"sin(nan)", maths::sin(NAN_), NAN_},
        {"sin(1e-20)", maths::sin(1e-20), 1e-20},
        {"cos(0)", maths::cos(0), 1},
        {"cos(-inf)", maths::cos(-INF), NAN_},
        {"atan2(0, -0)", maths::atan2(0, -0.0), pi},
        {"atan2(-0, -0)", maths::atan2(-0.0, -0.0), -pi},
        {"atan2(-0, 0)", maths::atan2(-0.0, 0), -0.0},
        {"atan2(-0, -1)", maths::atan2(-0.0, -1), -pi},
        {"atan2(1, 0)", maths::atan2(1, 0), pi / 2},
        {"atan2(-1, -0)", maths::atan2(-1, -0.0), -pi / 2},
        {"atan2(inf, -inf)", maths::atan2(INF, -INF), 0x1.2d97c7f3321d2p+1},
        {"atan2(-inf, inf)", maths::atan2(-INF, INF), -0x1.921fb54442d18p-1},
        {"atan2(1, -inf)", maths::atan2(1, -INF), pi},
        {"atan2(-1, inf)", maths::atan2(-1, INF), -0.0},
        {"atan2(nan, 1)", maths::atan2(NAN_, 1), NAN_},
        {"exp(0)", maths::exp(0), 1},
        {"exp(-inf)", maths::exp(-INF), 0},
        {"exp(inf)", maths::exp(INF), INF},
        {"exp(710)", maths::exp(710), INF},
        {"exp(-746)", maths::exp(-746), 0},
        {"exp(1)", maths::exp(1), 0x1.5bf0a8b145769p+1},
        {"exp2(10)", maths::exp2(10), 1024},
        {"exp2(-1074)", maths::exp2(-1074), 5e-324},
        {"exp2(-1076)", maths::exp2(-1076), 0},
        {"exp2(1024)", maths::exp2(1024), INF},
        {"exp2(0.5)", maths::exp2(0.5), 0x1.6a09e667f3bcdp+0},
        {"hypot(3, -4)", maths::hypot(3, -4), 5},
        {"hypot(inf, nan)", maths::hypot(INF, NAN_), INF},
        {"hypot(nan, 1)", maths::hypot(NAN_, 1), NAN_},
        {"hypot(1e308, 1e308)", maths::hypot(1e308, 1e308), 0x1.92c80954c51f5p+1023},
        {"hypot(5e-324, 5e-324)", maths::hypot(5e-324, 5e-324), 5e-324},
        {"hypot(0, -0)", maths::hypot(0, -0.0), 0},
    };
    for (const Case& c : cases) {
        // NaN equals nothing, itself included, and has many bit patterns, so any NaN will do.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(c.result)) << c.name;
        } else {
            EXPECT_EQ(bitsOf(c.result), bitsOf(c.expected)) << c.name << " = " << std::hexfloat << c.result;
        }
    }
}

// Correctly rounded results, checked to many more digits elsewhere; among them
// the angles of the units' formations and a reduction that cancels 61 bits.
TEST(Maths, RoundsCorrectlyWhereCLibrariesDiffer) {
    // The arguments are themselves rounded, so the tidy textbook values would be wrong. The double
    // for 60 degrees lies just below pi/3, which puts its cosine one step above 0.5; sin(pi) gives
    // the distance from the double to the true pi, about 1.22e-16.
    const Case cases[] = {
        {"sin(60 degrees)", maths::sin(60 * (3.141592653589793 / 180)), 0x1.bb67ae8584caap-1},
        {"cos(60 degrees)", maths::cos(60 * (3.141592653589793 / 180)), 0x1.0000000000001p-1},
        {"cos(120 degrees)", maths::cos(120 * (3.141592653589793 / 180)), -0x1.ffffffffffffcp-2},
        {"sin(pi)", maths::sin(3.141592653589793), 0x1.1a62633145c07p-53},
        {"cos(pi/2)", maths::cos(0x1.921fb54442d18p+0), 0x1.1a62633145c07p-54},
        {"cos(6381956970095103 2^797)", maths::cos(6381956970095103.0 * 0x1p797), -0x1.14ae72e6ba22fp-61},
        {"sin(1e22)", maths::sin(1e22), -0x1.b453ab76bf397p-1},
        {"cos(1e300)", maths::cos(1e300), -0x1.2699022adc4c1p-1},
        {"atan2(1, 3)", maths::atan2(1, 3), 0x1.4978fa3269ee1p-2},
        {"exp(-0.5)", maths::exp(-0.5), 0x1.368b2fc6f960ap-1},
        {"exp(100)", maths::exp(100), 0x1.3494a9b171bf5p+144},
        {"exp2(-3.5)", maths::exp2(-3.5), 0x1.6a09e667f3bcdp-4},
        {"hypot(0.1, 0.2)", maths::hypot(0.1, 0.2), 0x1.c9f25c5bfeddap-3},
    };
    // No row expects NaN, so the bits are compared directly.
    for (const Case& c : cases)
        EXPECT_EQ(bitsOf(c.result), bitsOf(c.expected)) << c.name << " = " << std::hexfloat << c.result;
}

// Ours are correctly rounded almost always; a C library is within an ulp of
// that, so the two never lie further apart than this.
constexpr std::uint64_t LIBRARY_ULPS = 2;

TEST(Maths, StaysWithinAnUlpOrTwoOfTheCLibrary) {
    // All sweeps and the loop after them draw from this one generator, so a sweep added or resized
    // shifts the arguments of whatever follows it.
    base::Random random(30);
    struct Sweep {
        const char* name;
        // Both sides take two arguments so that one table holds every function; those of a single
        // argument ignore the second.
        std::function<double(double, double)> ours;
        std::function<double(double, double)> library;
        double from;
        double to;
    };
    // The exp range reaches down to subnormal results, which begin below about -708.4, and stops
    // short of the overflow near 709.8. exp2 is measured against pow with base 2.
    const Sweep sweeps[] = {
        {"sin", [](double x, double) { return maths::sin(x); }, [](double x, double) { return std::sin(x); }, -20, 20},
        {"sin wide", [](double x, double) { return maths::sin(x); }, [](double x, double) { return std::sin(x); }, -1e7,
         1e7},
        {"cos", [](double x, double) { return maths::cos(x); }, [](double x, double) { return std::cos(x); }, -20, 20},
        {"atan2", [](double y, double x) { return maths::atan2(y, x); },
         [](double y, double x) { return std::atan2(y, x); }, -600, 600},
        {"exp", [](double x, double) { return maths::exp(x); }, [](double x, double) { return std::exp(x); }, -740,
         705},
        {"exp2", [](double x, double) { return maths::exp2(x); }, [](double x, double) { return std::pow(2.0, x); },
         -12, 12},
        {"hypot", [](double x, double y) { return maths::hypot(x, y); },
         [](double x, double y) { return std::hypot(x, y); }, -600, 600},
    };
    for (const Sweep& sweep : sweeps) {
        for (int i = 0; i < 20000; ++i) {
            const double a = random.between(sweep.from, sweep.to);
            const double b = random.between(sweep.from, sweep.to);
            // The first miss ends the whole test, so one bad function does not print thousands of
            // lines, but later sweeps then go unchecked.
            ASSERT_LE(ulpsApart(sweep.ours(a, b), sweep.library(a, b)), LIBRARY_ULPS)
                << sweep.name << std::hexfloat << " " << a << " " << b;
        }
    }
    // Any double at all, huge arguments included.
    for (int i = 0; i < 20000; ++i) {
        // Raw bits can also form infinities and NaNs; where both libraries answer NaN, ulpsApart
        // counts 0. exp and exp2 are left to the bounded sweeps above.
        const double x = std::bit_cast<double>(random.nextBits());
        const double y = std::bit_cast<double>(random.nextBits());
        ASSERT_LE(ulpsApart(maths::sin(x), std::sin(x)), LIBRARY_ULPS) << std::hexfloat << x;
        ASSERT_LE(ulpsApart(maths::cos(x), std::cos(x)), LIBRARY_ULPS) << std::hexfloat << x;
        ASSERT_LE(ulpsApart(maths::atan2(y, x), std::atan2(y, x)), LIBRARY_ULPS) << std::hexfloat << y << " " << x;
        ASSERT_LE(ulpsApart(maths::hypot(x, y), std::hypot(x, y)), LIBRARY_ULPS) << std::hexfloat << x << " " << y;
    }
}

TEST(Maths, PrintsTheRecordedTable) {
    // Without the variable the path is relative, so the test must then run from the source root.
    const char* root = std::getenv("QUILLOMAR_SOURCE_DIR");
    std::ifstream in(std::string(root != nullptr ? root : ".") + "/tests/base/fixtures/maths-table.txt");
    // Stops here, as an unopened file would otherwise show up as a mismatch against an empty text.
    ASSERT_TRUE(in) << "the recorded table is missing";
    std::ostringstream recorded;
    recorded << in.rdbuf();
    // The whole text is compared at once, so a changed digit, layout or row order fails just as a
    // changed result does.
    EXPECT_EQ(base::mathsTable(), recorded.str());
}

}  // namespace
