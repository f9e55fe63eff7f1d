// What of the server's copy the game takes in: each entry of its lists must
// name a doctor, boost, box, power-up, card or level of the real catalogues,
// with numbers the game's own rules can give; a list left with nothing keeps
// the player's own.
#include "game/progress/ServerCopyCheck.h"

#include <gtest/gtest.h>

#include "game/progress/GameDataFixture.h"

namespace {

using base::json::Json;

class ServerCopyCheckTest : public gametest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        loadDefinitions();
    }
    // Builds a new checker for each call, so the checker itself carries nothing over. p_current
    // supplies what stands in for refused parts of the copy.
    Json check(const Json& p_copy, const Json& p_current) const {
        return game::ServerCopyCheck(*definitions).check(p_copy, p_current);
    }
};

// One row of the parameter table. Rows often sit on both sides of a limit: doctor 2 at level 3 may
// have 10 + 2 * 3 = 16 damage but not 17, and doctor 1 at level 61 may have 10 + 60 * 3 = 190.
struct Entry {
    // A JSON pointer, so "/daily/data" reaches a list nested in another object.
    const char* list;  // where the list stands in the copy
    Json entry;
    bool kept;
};

// GoogleTest finds this function by its name and argument type and prints a test's parameter with
// it; without it the struct would be shown as raw bytes.
void PrintTo(const Entry& p_entry, std::ostream* p_out) { *p_out << p_entry.list << " " << p_entry.entry.dump(); }

// The shipped catalogues: doctors 1 to 5 (doctor 2 starts at 5 damage, 10 once
// unlocked), training to level 61, boosts 1 to 35 of five grades, boxes 1 to
// 28, power-ups 1 to 3, levels 1 to 120.
const Entry ENTRIES[] = {
    {"/heroes", {{"id_hero", 2}, {"level", 3}, {"damage", 16}, {"essences", 2}}, true},
    {"/heroes", {{"id_hero", 2}, {"level", 3}, {"damage", 17}, {"essences", 2}}, false},
    {"/heroes", {{"id_hero", 1}, {"level", 61}, {"damage", 190}}, true},
    {"/heroes", {{"id_hero", 1}, {"level", 62}, {"damage", 10}}, false},
    {"/heroes", {{"id_hero", 1}, {"damage", 10}}, true},
    {"/heroes", {{"id_hero", 1}, {"level", 2147483647}, {"damage", -2147483648LL}, {"essences", 0}}, false},
    {"/heroes", {{"id_hero", 3}, {"level", 1}, {"damage", 5}, {"essences", -1}}, false},
    {"/heroes", {{"id_hero", 6}, {"level", 1}, {"damage", 5}}, false},
    {"/heroes", "doctor", false},
    {"/boosts", {{"id_boost", 6}, {"level", 5}, {"bought", 1}}, true},
    {"/boosts", {{"id_boost", 6}, {"level", 6}, {"bought", 0}}, false},
    {"/boosts", {{"id_boost", 1}, {"level", 0}, {"bought", 0}}, false},
    {"/boosts", {{"id_boost", 1}, {"level", 2}, {"bought", 2}}, false},
    {"/boosts", {{"id_boost", 36}, {"level", 1}, {"bought", 0}}, false},
    {"/boxes", {{"id_box", 3}, {"amount", 2}}, true},
    {"/boxes", {{"id_box", 3}, {"amount", -1}}, false},
    {"/boxes", {{"id_box", 99999}, {"amount", 2147483647}}, false},
    {"/powerups", {{"id_powerup", 2}, {"cnt", 0}}, true},
    {"/powerups", {{"id_powerup", 1}, {"cnt", -7}}, false},
    {"/powerups", {{"id_powerup", 4}, {"cnt", 1}}, false},
    {"/cards", 1, true},
    {"/cards", 0, false},
    {"/cards", "first", false},
    {"/levels", {{"id_level", 120}, {"win_cnt", 1}, {"result", "win"}}, true},
    {"/levels", {{"id_level", 7}, {"fail_cnt", 3}, {"result", "fail_stuck"}}, true},
    {"/levels", {{"id_level", 121}, {"win_cnt", 1}}, false},
    {"/levels", {{"id_level", 2147483647}, {"moves", -1}, {"win_cnt", -1}, {"fail_cnt", 2147483647}}, false},
    {"/levels", {{"id_level", 4}, {"moves", -1}}, false},
    {"/levels", {{"id_level", 4}, {"result", "cheat"}}, false},
    {"/daily/data", {{"type", "resource"}, {"type_id", 3}, {"count", 5}}, true},
    {"/daily/data", {{"type", "resource"}, {"type_id", -1}, {"count", 3}}, true},
    {"/daily/data", {{"type", "resource"}, {"type_id", 8}, {"count", 3}}, false},
    {"/daily/data", {{"type", "resource"}, {"type_id", 3}, {"count", -5}}, false},
    {"/daily/data", {{"type", "power_up"}, {"type_id", 2}, {"count", 1}}, true},
    {"/daily/data", {{"type", "power_up"}, {"type_id", 9}, {"count", 1}}, false},
    {"/daily/data", {{"type", "box"}, {"type_id", 1}, {"count", 1}}, false},
};

class ServerCopyEntryTest : public ServerCopyCheckTest, public ::testing::WithParamInterface<Entry> {};

// An entry alone in its list: kept, or the player's own list stays.
TEST_P(ServerCopyEntryTest, AnEntryIsKeptOnlyWhenItNamesWhatTheGameHoldsWithinItsRanges) {
    const Json::json_pointer where(GetParam().list);
    // Text is refused as a doctor or a card in the table above, yet this must come back whole: the
    // player's list is taken over without the checks made on the copy.
    const Json own = Json::array({"the player's own"});
    // Version 6 is recent enough for the limits to apply; with an older one an entry could be kept
    // for a migration.
    Json copy = {{"version", 6}};
    Json current = Json::object();
    copy[where] = Json::array({GetParam().entry});
    current[where] = own;
    const Json kept = check(copy, current)[where];
    EXPECT_EQ(kept, GetParam().kept ? Json::array({GetParam().entry}) : own);
    // The log line must appear exactly when the entry is refused, so a silent loss fails as well.
    EXPECT_EQ(logged("entry is not kept"), !GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Lists, ServerCopyEntryTest, ::testing::ValuesIn(ENTRIES));

TEST_F(ServerCopyCheckTest, AListKeepsItsGoodEntriesAndAnEmptyOneStaysEmpty) {
    const Json copy = {{"levels", Json::array({{{"id_level", 1}, {"win_cnt", 1}, {"result", "win"}},
                                               {{"id_level", 500}, {"win_cnt", 1}},
                                               {{"id_level", 2}, {"fail_cnt", 1}, {"result", "fail"}}})},
                       {"cards", Json::array()}};
    const Json current = {{"levels", Json::array({{{"id_level", 9}}})}, {"cards", Json::array({1, 2})}};
    const Json kept = check(copy, current);
    // Level 500 is beyond the last one, 120, and drops out. The others keep their order, and the
    // player's level 9 is not mixed in.
    EXPECT_EQ(kept["levels"], Json::array({copy["levels"][0], copy["levels"][2]}));
    // Differs from a list emptied by the check, which would fall back to the player's 1 and 2.
    EXPECT_EQ(kept["cards"], Json::array()) << "an empty list is the server's to send";
}

TEST_F(ServerCopyCheckTest, ACounterOrTimeOutOfRangeKeepsThePlayersOwn) {
    // Each field is judged by itself: -3 and a text fall back to the player's 4 and 12, 1000
    // replaces 900, and 2147483648 is one past the int range.
    const Json copy = {
        {"rewards", {{"gems", -3}, {"moves_to_gem", "soon"}, {"grade1", 1000}, {"grade2", 2147483648LL}}},
        {"daily", {{"data", Json::array()}, {"claimed_at", -1}, {"generated_at", 1'700'000'000}}}};
    const Json current = {{"rewards", {{"gems", 4}, {"moves_to_gem", 12}, {"grade1", 900}}},
                          {"daily", {{"data", Json::array()}, {"claimed_at", 1'699'990'000}, {"generated_at", 5}}}};
    const Json kept = check(copy, current);
    EXPECT_EQ(kept["rewards"], Json({{"gems", 4}, {"moves_to_gem", 12}, {"grade1", 1000}}))
        << "a counter the player never had stays out";
    // The refused claimed_at takes the player's time, while generated_at beside it still comes
    // from the copy.
    EXPECT_EQ(kept["daily"]["claimed_at"], 1'699'990'000);
    EXPECT_EQ(kept["daily"]["generated_at"], 1'700'000'000);
}

// The migrations rework what an older game stored: the first retrains the
// doctors, the fifth opens the boxes of the old box file and clears them all.
TEST_F(ServerCopyCheckTest, AnOlderCopyKeepsWhatItsMigrationsRework) {
    // 40 damage is too much for level 1 and box 34 lies beyond the last, 28, so a recent copy
    // loses both.
    const Json strong = {{"id_hero", 1}, {"level", 1}, {"damage", 40}};
    const Json oldBox = {{"id_box", 34}, {"amount", 2}};
    const Json current = {{"heroes", Json::array({"own"})}, {"boxes", Json::array({"own"})}};
    // At version 0 both migrations are still to come and need the old values as input; falling
    // back here would leave them nothing to rework.
    const Json old =
        check({{"version", 0}, {"heroes", Json::array({strong})}, {"boxes", Json::array({oldBox})}}, current);
    EXPECT_EQ(old["heroes"], Json::array({strong}));
    EXPECT_EQ(old["boxes"], Json::array({oldBox}));
    // At version 6 the same lists have no such migration ahead, so the ordinary limits apply and
    // the player's lists stay.
    const Json recent =
        check({{"version", 6}, {"heroes", Json::array({strong})}, {"boxes", Json::array({oldBox})}}, current);
    EXPECT_EQ(recent["heroes"], current["heroes"]);
    EXPECT_EQ(recent["boxes"], current["boxes"]);
}

}  // namespace
