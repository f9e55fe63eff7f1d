/*
 * Checks the small value helpers of base: number conversion, lenient JSON and XML readers, UTF-8
 * text and the seeded random source. Every case feeds literal input or a fixed seed and compares
 * the outcome at once, so nothing carries over between tests. In the lenient readers, text that is
 * no number counts as 0, while the fallback argument serves a value that is absent or, in JSON,
 * null.
 */
#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Json.h"
#include "base/Random.h"
#include "base/Utf8.h"
#include "base/Xml.h"

namespace {

TEST(Numbers, TruncateAndRoundHalfUp) {
    EXPECT_EQ(base::truncate(std::nan("")), 0);
    EXPECT_EQ(base::truncate(-2.7), -2);
    // 1e30 does not fit an int, and a plain cast of it would be undefined, so the result stops at
    // the largest int.
    EXPECT_EQ(base::truncate(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(base::roundHalfUp(2.5), 3);
    // A half goes up, not away from zero: floor(-2.5 + 0.5) is -2, while floor(-2.6 + 0.5) is -3.
    EXPECT_EQ(base::roundHalfUp(-2.5), -2);
    EXPECT_EQ(base::roundHalfUp(-2.6), -3);
}

TEST(Numbers, TextIsShortestAndLocaleFree) {
    const std::pair<double, const char*> cases[] = {{2, "2"},       {1.25, "1.25"},  {0.1, "0.1"},         {-0.0, "0"},
                                                    {22.5, "22.5"}, {1e21, "1e+21"}, {std::nan(""), "NaN"}};
    for (auto [value, text] : cases) EXPECT_EQ(base::numberToText(value), text) << value;
    EXPECT_EQ(base::textToInt("9.9"), 9);
    EXPECT_EQ(base::textToInt(""), 0);
    EXPECT_EQ(base::textToInt("x"), 0);
    EXPECT_EQ(base::textToInt(" -3 "), -3);
    EXPECT_DOUBLE_EQ(base::textToNumber("1.5"), 1.5);
}

TEST(Json, LenientReadersTakeAbsentNullTextAndNumber) {
    const auto value = base::json::parse(R"({"n":"12","f":2.0,"t":null,"b":"0","s":5})").value();
    EXPECT_EQ(base::json::integer(value, "n"), 12);
    EXPECT_EQ(base::json::integer(value, "missing", 7), 7);
    EXPECT_EQ(base::json::text(value, "t", "none"), "none");
    EXPECT_EQ(base::json::text(value, "s"), "5");
    EXPECT_FALSE(base::json::flag(value, "b", true));
    EXPECT_EQ(base::json::dump(base::json::numberValue(2.0)), "2");
    EXPECT_FALSE(base::json::parse("{oops").has_value());
}

TEST(Xml, AttributesTruncateAndFallBack) {
    pugi::xml_document doc;
    ASSERT_TRUE(base::xml::parse(doc, R"(<a i="9.9" e="" x="x" f="true"/>)").ok);
    const auto a = doc.child("a");
    EXPECT_EQ(base::xml::integer(a, "i"), 9);
    // An empty attribute is present, so it reads as 0 and the fallback 5 is left for the absent
    // one.
    EXPECT_EQ(base::xml::integer(a, "e", 5), 0);
    EXPECT_EQ(base::xml::integer(a, "x", 5), 0);
    EXPECT_EQ(base::xml::integer(a, "absent", 5), 5);
    EXPECT_TRUE(base::xml::flag(a, "f"));
    EXPECT_FALSE(base::xml::parse(doc, "<a><b></a>").ok);
}

TEST(Utf8, CountsAndCutsByCharacter) {
    const std::string name = "Žofia Čermáková";
    EXPECT_EQ(base::utf8::length(name), 15u);
    EXPECT_EQ(base::utf8::substr(name, 0, 5), "Žofia");
    EXPECT_EQ(base::utf8::toUpper("žltá ľúbosť"), "ŽLTÁ ĽÚBOSŤ");
    EXPECT_EQ(base::utf8::length("\xC3"), 1u) << "a cut sequence counts as one replacement";
}

TEST(Random, SeededSourceReplaysAndStaysInRange) {
    base::Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const int v = a.range(-3, 3);
        EXPECT_EQ(v, b.range(-3, 3));
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 3);
        const double d = a.next();
        // The result is unused, but b must draw as often as a or the next range() comparison would
        // be out of step.
        b.next();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
}

}  // namespace
