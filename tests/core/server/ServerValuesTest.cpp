// What the game keeps of a server reply: values within their range and length
// are taken, the rest is dropped and the game goes on with its own.
#include "core/server/ServerValues.h"

#include <gtest/gtest.h>

#include "base/Json.h"

namespace {

using base::json::Json;
namespace values = core::ServerValues;

// A fixed present handed to every time check, so the results do not depend on when the test runs:
// NOW - 60 is past and NOW + 1 is future.
constexpr std::int64_t NOW = 1'700'000'000;

// The reading functions hand back either the accepted value or nothing. EXPECT_EQ therefore proves
// that a value was taken, and EXPECT_FALSE that none was.
TEST(ServerValuesTest, SingleValuesAreKeptOnlyWithinTheirBounds) {
    const std::string long1000(1000, 'u');
    EXPECT_EQ(values::text("vip", "user_type", values::MAX_USER_TYPE_CHARS), "vip");
    EXPECT_FALSE(values::text(long1000, "user_type", values::MAX_USER_TYPE_CHARS));
    EXPECT_FALSE(values::text(Json::object(), "user_type", values::MAX_USER_TYPE_CHARS));

    struct Case {
        Json value;
        std::optional<std::string> kept;
    };
    // A number and its text form give the same text id. 2147483648 is one above the largest signed
    // 32-bit value, 2147483647, so it is refused although it is a positive whole number.
    const Case ids[] = {{77, "77"},
                        {"77", "77"},
                        {0, std::nullopt},
                        {-3, std::nullopt},
                        {1.5, std::nullopt},
                        {"abc", std::nullopt},
                        {2147483648LL, std::nullopt},
                        {Json::array(), std::nullopt}};
    // Printing the input tells a failing row apart from the other seven.
    for (const Case& c : ids) EXPECT_EQ(values::playerId(c.value, "pid"), c.kept) << c.value.dump();

    EXPECT_EQ(values::rate(2.5, "rate"), 2.5);
    EXPECT_FALSE(values::rate(-1, "rate"));
    EXPECT_FALSE(values::rate("lots", "rate"));

    EXPECT_EQ(values::address("https://pictures.test/me.png", "avatar"), "https://pictures.test/me.png");
    EXPECT_EQ(values::address("", "avatar"), "");
    EXPECT_FALSE(values::address("javascript:alert(1)", "avatar"));
    // This address begins like the accepted one but runs to 3008 characters.
    EXPECT_FALSE(values::address("https://" + std::string(3000, 'a'), "avatar"));

    // A time base of 0 would refill the energy, one in the future would stop it.
    EXPECT_EQ(values::pastTime(NOW - 60, "collectedTime", NOW), NOW - 60);
    EXPECT_FALSE(values::pastTime(0, "collectedTime", NOW));
    // One unit past NOW is enough to be refused, so there is no allowance for a clock that runs
    // ahead.
    EXPECT_FALSE(values::pastTime(NOW + 1, "collectedTime", NOW));
}

// The fallback works field by field: one bad value costs only itself, not the rest of the server's
// copy.
TEST(ServerValuesTest, AProgressCopyKeepsTheGamesOwnValueWhereItsOwnDoesNotFit) {
    const Json current = {
        {"last_level", 24},
        {"heroes", Json::array({{{"id_hero", 1}}})},
        {"resources", Json::array({{{"id_resource", 1}, {"amount", 3}, {"capacity", 5}, {"collected_time", NOW - 100}},
                                   {{"id_resource", 3}, {"amount", 40}}})}};
    // Each entry takes a different path: text for a number, a bad value with no counterpart in
    // current, a number for a list, and a good list that current lacks.
    const Json copy = {
        {"last_level", "lost"},
        {"energy_1", -5},
        {"heroes", 7},
        {"levels", Json::array()},
        {"resources",
         Json::array({{{"id_resource", 1}, {"amount", 2}, {"capacity", -1}, {"collected_time", NOW + 9999}},
                      {{"id_resource", 3}, {"amount", -50}},
                      {{"id_resource", 99}, {"amount", 1}},
                      "gold"})}};
    const Json kept = values::progressCopy(copy, current, NOW);
    EXPECT_EQ(kept["last_level"], 24);
    EXPECT_FALSE(kept.contains("energy_1")) << "the game has none of its own to put there";
    EXPECT_EQ(kept["heroes"], current["heroes"]);
    // The game has no levels of its own here, yet the list stays: the own value matters only when
    // the server's is refused.
    EXPECT_EQ(kept["levels"], Json::array());
    // Resource 1 is a mix: amount 2 comes from the server, capacity -1 falls back to 5 and the
    // future collected_time to NOW - 100. Resource 3 falls back to 40, while id 99 and the bare
    // text disappear.
    const Json expected =
        Json::array({{{"id_resource", 1}, {"amount", 2}, {"capacity", 5}, {"collected_time", NOW - 100}},
                     {{"id_resource", 3}, {"amount", 40}}});
    EXPECT_EQ(kept["resources"], expected);
}

TEST(ServerValuesTest, SettingsKeepOnlyTheSettingsValues) {
    // With no own settings to fall back on, a refused value leaves no key at all: music 7 and the
    // 1000-character lang go, as does the unknown name.
    const Json settings = {{"gfx", 1},
                           {"music", 7},
                           {"push_notifications_on", true},
                           {"lang", std::string(1000, 'E')},
                           {"selected_boosts", "1,4,7,10,13"},
                           {"evil", "x"}};
    EXPECT_EQ(values::settings(settings, Json::object()),
              Json({{"gfx", 1}, {"push_notifications_on", true}, {"selected_boosts", "1,4,7,10,13"}}));
    EXPECT_EQ(values::settings({{"lang", "ES"}}, Json::object()), Json({{"lang", "ES"}}));
    EXPECT_EQ(values::settings({{"lang", ""}}, Json::object()), Json({{"lang", ""}}));
    // XX has two letters like ES, so it is refused for what it names and not for its length.
    EXPECT_EQ(values::settings({{"lang", "XX"}}, Json::object()), Json::object());

    // A refused setting keeps the player's own; one the player never had stays out.
    const Json own = {{"gfx", 0}, {"music", 0}, {"lang", "ES"}};
    // The outcome equals own exactly: gfx -4 returns to 0, music to 0 and lang to ES, while evil
    // has nothing to return to.
    EXPECT_EQ(values::settings({{"gfx", -4}, {"music", "loud"}, {"lang", "XX"}, {"evil", 1}}, own), own);
}

TEST(ServerValuesTest, AResourceListWithNothingUsableKeepsTheGamesOwn) {
    const Json current = {
        {"resources", Json::array({{{"id_resource", 1}, {"amount", 4}}, {{"id_resource", 3}, {"amount", 40}}})}};
    // Neither entry can be used, which would leave an empty list. That case is told apart from a
    // list that arrived empty, which is accepted as it is.
    const Json copy = {{"resources", Json::array({{{"id_resource", 99}, {"amount", 1}}, "gold"})}};
    EXPECT_EQ(values::progressCopy(copy, current, NOW)["resources"], current["resources"])
        << "reading it would leave the player no energy, gems or gold";
    EXPECT_EQ(values::progressCopy({{"resources", Json::array()}}, current, NOW)["resources"], Json::array())
        << "an empty list is the server's to send";
}

}  // namespace
