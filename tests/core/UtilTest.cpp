/*
 * Checks the small static helpers for numbers, random picks, time texts, lists, web pages,
 * addresses, strings and day starts. Tables of cases stream their input into the assertion, so a
 * failure names the value that caused it. State shared between tests is set where it matters:
 * random tests seed the shared generator, page tests point SystemUtil at a recording device, and
 * the clock test resets Now at its end.
 */
#include <gtest/gtest.h>

#include <set>

#include "CoreFixture.h"
#include "base/Json.h"
#include "base/Random.h"
#include "core/Now.h"
#include "core/utils/MathUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/UrlUtil.h"

namespace {

using core::MathUtil;
using core::SystemUtil;

TEST(MathUtil, RoundsTowardZeroAndFindsPowersOfTwo) {
    struct Case {
        double v;
        int floor, ceil;
    };
    // Negative values lose their fraction in both functions: -2.5 gives -2 from floor as well as
    // from ceil, unlike std::floor, which gives -3.
    for (const Case& c : {Case{2.7, 2, 3}, Case{-2.5, -2, -2}, Case{-0.5, 0, 0}, Case{3, 3, 3}, Case{2.1, 2, 3}}) {
        EXPECT_EQ(MathUtil::floor(c.v), c.floor) << c.v;
        EXPECT_EQ(MathUtil::ceil(c.v), c.ceil) << c.v;
    }
    // A power of two is its own answer, while anything above it moves to the next: 64 stays 64 and
    // 64.5 gives 128. Zero gives 1.
    for (auto [n, p] : {std::pair{0.0, 1}, {1.0, 1}, {5.0, 8}, {64.0, 64}, {64.5, 128}}) {
        EXPECT_EQ(MathUtil::getNextPowerOfTwo(n), p) << n;
    }
    EXPECT_NEAR(MathUtil::radToDeg(MathUtil::degToRad(90)), 90, 1e-12);
}

TEST(MathUtil, RandomRangesIncludeBothEnds) {
    base::Random::shared().seed(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = MathUtil::intervalRandomInt(-10, 10);
        ASSERT_GE(v, -10);
        ASSERT_LE(v, 10);
        seen.insert(v);
    }
    // From -10 to 10 there are 21 values. With 2000 draws each is expected about 95 times, so a
    // missing end would mean that the range excludes it.
    EXPECT_EQ(seen.size(), 21u);
    // A range whose end lies below its start, and an empty list, both give 0 here.
    EXPECT_EQ(MathUtil::intervalRandomInt(0, -1), 0);
    EXPECT_EQ(MathUtil::getRandomFromArray(std::vector<int>{}), 0);
}

TEST(MathUtil, WeightedChoiceNeverPicksAZeroWeight) {
    base::Random::shared().seed(5);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(MathUtil::randomIndexByWeights({0, 5, 0}), 1);
    // With no weight to choose by, the last index is returned; an empty list has no index and
    // gives -1.
    EXPECT_EQ(MathUtil::randomIndexByWeights({0, 0}), 1);
    EXPECT_EQ(MathUtil::randomIndexByWeights({}), -1);
}

TEST(SystemUtil, CountDownTexts) {
    struct Case {
        double seconds;
        const char* text;
    };
    // At most two units are shown and the rest is dropped: 604799 seconds give "6d 23h" without
    // their 59 minutes. From 604800 on only days are shown, rounded up, so one second more already
    // reads "8 days". A negative time reads like its positive counterpart.
    for (const Case& c : {Case{0, "0 secs"}, Case{1, "1 sec"}, Case{59, "59 secs"}, Case{60, "1m"}, Case{61, "1m 1s"},
                          Case{3600, "1h"}, Case{3660, "1h 1m"}, Case{90000, "1d 1h"}, Case{604799, "6d 23h"},
                          Case{604800, "7 days"}, Case{604801, "8 days"}, Case{-61, "1m 1s"}}) {
        EXPECT_EQ(SystemUtil::convertTime(c.seconds), c.text) << c.seconds;
    }
    EXPECT_EQ(SystemUtil::convertTime2(65), "1:05");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; this form drops the hour, while
    // convertTime3 keeps it.
    EXPECT_EQ(SystemUtil::convertTime2(3725), "2:05");
    EXPECT_EQ(SystemUtil::convertTime3(3725), "1:02:05");
    EXPECT_EQ(SystemUtil::convertTime3(59), "0:59");
    // Whole days are dropped here, so 25 hours read as 1. formatTime and convertTimeWithDays let
    // the hours run past 24 instead.
    EXPECT_EQ(SystemUtil::convertTime3(25 * 3600), "1:00:00");
    EXPECT_EQ(SystemUtil::formatTime(5 * 3600 + 7 * 60 + 9), "05:07:09");
    EXPECT_EQ(SystemUtil::formatTime(71 * 3600), "71:00:00");
    EXPECT_EQ(SystemUtil::formatTime(65, "mm-ss mm"), "01-05 mm");
    // A count-down past a day keeps its days as hours.
    EXPECT_EQ(SystemUtil::convertTimeWithDays(3725), "1:02:05");
    EXPECT_EQ(SystemUtil::convertTimeWithDays(59), "0:59");
    EXPECT_EQ(SystemUtil::convertTimeWithDays(86400), "24:00:00");
    EXPECT_EQ(SystemUtil::convertTimeWithDays(27 * 3600 + 65), "27:01:05");
}

TEST(SystemUtil, ListHelpers) {
    std::vector<int> list{1, 2, 1};
    // With true as third argument a value already in the list is refused. Without it the 2 is
    // appended, giving 1, 2, 1, 2, of which the removal takes just the first 1.
    EXPECT_FALSE(SystemUtil::addObjToArray(list, 2, true));
    EXPECT_TRUE(SystemUtil::addObjToArray(list, 2));
    EXPECT_EQ(SystemUtil::removeObjFromArray(&list, 1), 1);
    EXPECT_EQ(list, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(SystemUtil::removeObjFromArray(&list, 9), -1);
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(SystemUtil::removeObjFromArray<int>(nullptr, 1), -1);
}

// Records the form fields a page is opened with.
struct FormDevice : support::VirtualDevice {
    std::vector<SystemUtil::FormFields> forms;
    bool openUrlWithForm(const std::string& p_url, const SystemUtil::FormFields& p_form) override {
        forms.push_back(p_form);
        // Passes the address on to openUrl, so openedUrls() counts pages with and without a form
        // alike.
        return openUrl(p_url);
    }
};

struct Opener : coretest::CoreFixture {
    void SetUp() override {
        CoreFixture::SetUp();
        // Done after the base SetUp, so formDevice is the last device handed to SystemUtil. The
        // inherited device still supplies the system information.
        SystemUtil::init(formDevice);
    }
    FormDevice formDevice;
};

TEST_F(Opener, SupportPageFromTheServerMustBeAWebAddress) {
    SystemUtil::openSupport();  // nothing from the server yet: the default page
    ASSERT_EQ(formDevice.openedUrls().size(), 1u);
    EXPECT_EQ(formDevice.openedUrls()[0], core::Session::FRESH_DESK_URL);

    core::Session::setFresh_desk_url("https://help.example/ticket");
    core::Session::setFresh_desk_data(base::json::Json{{"name", "Ana"}, {"level", 12}});
    SystemUtil::openSupport();
    ASSERT_EQ(formDevice.forms.size(), 1u);
    // Form fields are text, so the number 12 arrives as "12".
    EXPECT_EQ(formDevice.forms[0], (SystemUtil::FormFields{{"name", "Ana"}, {"level", "12"}}));

    // None of these is a web address with a host; the last has the right scheme but nothing behind
    // it. A refused address opens no page at all, not even the default, so the count stays at 2.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "calc.exe", "; rm -rf ~", "https://"}) {
        core::Session::setFresh_desk_url(bad);
        SystemUtil::openSupport();
    }
    EXPECT_EQ(formDevice.openedUrls().size(), 2u);
}

TEST_F(Opener, StoreOnlyOnAndroidAndRateEverywhere) {
    // Opens nothing before the platform is Android, which is why the first recorded page below
    // belongs to openRate().
    SystemUtil::openStore();
    SystemUtil::openRate();
    device.systemInfo().runtimeVersion = "AND 13";
    restartProcess();
    SystemUtil::openStore();
    ASSERT_EQ(formDevice.openedUrls().size(), 2u);
    EXPECT_EQ(formDevice.openedUrls()[0], core::Session::GOOGLE_RATE_URL + "#details-reviews");
    EXPECT_EQ(formDevice.openedUrls()[1], core::Session::GOOGLE_RATE_URL);
    EXPECT_EQ(SystemUtil::getDevicePlatform(), "android");
}

TEST(UrlUtil, AddsParamsAfterQuestionMarkOrAmpersand) {
    const base::json::Json params{{"compressed", true}, {"packet_time", 1700000000}};
    EXPECT_EQ(core::UrlUtil::addParams("http://h/stats.php", params),
              "http://h/stats.php?compressed=true&packet_time=1700000000");
    EXPECT_EQ(core::UrlUtil::addParams("http://h/s?a=1", params),
              "http://h/s?a=1&compressed=true&packet_time=1700000000");
    // With no parameters the address stays as it is, without a trailing question mark.
    EXPECT_EQ(core::UrlUtil::addParams("http://h/s", base::json::Json::object()), "http://h/s");
}

TEST(StringUtil, TrimsSplitsAndFormats) {
    EXPECT_EQ(core::StringUtil::trim("\t a b \n"), "a b");
    // Outer spaces are trimmed first, then every single space separates, so the double space
    // leaves an empty word.
    EXPECT_EQ(core::StringUtil::splitIntoWords(" a  b "), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(core::StringUtil::splitIntoLines("x\ny"), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(core::StringUtil::format("{0} of {1}, {0}", "3", 5), "3 of 5, 3");
    EXPECT_EQ(core::StringUtil::trimLeft("\f\v x "), "x ");
    EXPECT_EQ(core::StringUtil::trimRight(" x \r\n"), " x");
    // The first letter takes more than one byte in UTF-8, so a test of single ASCII bytes would
    // reject this word.
    EXPECT_TRUE(core::StringUtil::isAlphabetic("Žofia"));
    EXPECT_FALSE(core::StringUtil::isAlphabetic("a1"));
}

TEST(Now, DaysBeginAtUtcMidnight) {
    // 86399 is the last second of the first day and falls back to 0, while 86400 is already a
    // midnight.
    EXPECT_EQ(core::Now::toMidnight(86399), 0);
    EXPECT_EQ(core::Now::toMidnight(86400), 86400);
    support::VirtualClock clock;
    clock.setEpoch(86400 * 3 + 5.9);
    core::Now::init(clock);
    EXPECT_EQ(core::Now::timestamp(), 86400 * 3 + 5);
    EXPECT_EQ(core::Now::midnight(), 86400 * 3);
    // The clock is a local variable, so Now is reset before it goes out of scope.
    core::Now::reset();
}

}  // namespace
