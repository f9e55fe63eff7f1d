/*
 * Covers the traffic between game and page, which travels as JSON text. Outgoing arguments are
 * joined into one list and can be split back unchanged, function names are checked, and incoming
 * calls are queued by add until take hands them over in order.
 */
#include "runtime/web/PageCalls.h"

#include <gtest/gtest.h>

using runtime::web::PageCalls;
using Texts = std::vector<std::string>;

TEST(PageCalls, TheGamesArgumentsReachThePageAsOneListAndComeBackAsTheyWere) {
    // Each text is one complete JSON value, so strings carry their own quotes: "5550001" in quotes
    // stays a string, while 42 stays a number.
    const Texts sent = {R"("5550001")", R"("a \"token\" ü")", "42", R"({"data":[{"id":"1","name":"Ann"}]})", "null"};
    const auto list = PageCalls::list(sent);
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, R"(["5550001","a \"token\" ü",42,{"data":[{"id":"1","name":"Ann"}]},null])");
    EXPECT_EQ(PageCalls::arguments(*list), sent);
    EXPECT_EQ(PageCalls::list({}), "[]");
    // An argument that is no JSON is not sent at all, rather than sent cut.
    EXPECT_FALSE(PageCalls::list({R"("ok")", "not json"}));
    for (const char* notAList : {"", "{}", R"("text")", "[1,", "null"}) {
        EXPECT_FALSE(PageCalls::arguments(notAList)) << notAList;
    }
}

TEST(PageCalls, OnlyPlainNamesAndTheirMembersAreCalled) {
    // Names may be dotted paths, but each part must be a plain identifier; calls, indexes and
    // empty parts are refused.
    for (const char* name : {"fromAsLogin", "console.log", "a.b.c", "_x1", "$"}) {
        EXPECT_TRUE(PageCalls::isFunctionName(name)) << name;
    }
    for (const char* name : {"", ".", "console.", ".log", "a..b", "1a", "eval(1)", "a b", "a[0]", "a;b"}) {
        EXPECT_FALSE(PageCalls::isFunctionName(name)) << name;
    }
}

TEST(PageCalls, ThePagesCallsOfRegisteredNamesWaitForTheFrameInTheirOrder) {
    PageCalls calls;
    EXPECT_FALSE(calls.add("toAsLogin", R"(["1","t"])")) << "not registered yet";
    calls.registerName("toAsLogin");
    calls.registerName("toAsGifts");
    // Registering a name twice changes nothing: its call below is still queued once.
    calls.registerName("toAsLogin");
    EXPECT_TRUE(calls.add("toAsLogin", R"(["1","t"])"));
    EXPECT_FALSE(calls.add("toAsLogin", "no list")) << "a call that is no list is dropped";
    EXPECT_FALSE(calls.add("toAsInvite", "[]")) << "a name never registered";
    EXPECT_TRUE(calls.add("toAsGifts", R"([{"request":"r1","to":["2"]}])"));
    // take empties the queue, so a call added afterwards belongs to the next take.
    const auto first = calls.take();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].first, "toAsLogin");
    EXPECT_EQ(first[0].second, (Texts{R"("1")", R"("t")"}));
    EXPECT_EQ(first[1].first, "toAsGifts");
    EXPECT_EQ(first[1].second, (Texts{R"({"request":"r1","to":["2"]})"}));
    // A call made while the frame's calls are handled waits for the next one.
    EXPECT_TRUE(calls.add("toAsGifts", "[]"));
    EXPECT_EQ(calls.take().size(), 1u);
    EXPECT_TRUE(calls.take().empty());
}
