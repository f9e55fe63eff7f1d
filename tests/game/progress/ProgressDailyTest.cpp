/*
 * Checks the daily reward calendar against a clock the tests set by hand. Rewards wait in a queue:
 * generating appends a cycle, claiming removes the head and stamps the time, and the claim and
 * generation stamps decide whether the calendar is open or has to restart. The queue is saved as
 * JSON under "daily" and read back through parse(), which drops entries it cannot resolve. The
 * item factory, which turns a day's definition into a reward or refuses it, is tested on its own.
 */
#include "game/daily/ProgressDaily.h"

#include <gtest/gtest.h>

#include "core/Now.h"
#include "game/daily/DailyItemFactory.h"
#include "game/progress/GameDataFixture.h"

namespace {

using base::json::Json;

constexpr int DAY = 86400;
// 19700 * 86400 = 1702080000, which still fits a 32-bit int, as do the few days the tests add.
constexpr int MIDNIGHT = 19700 * DAY;  // a UTC midnight

class ProgressDailyTest : public gametest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        loadDefinitions();
        daily = std::make_unique<game::ProgressDaily>(*definitions, store);
        // One in the morning, so that both today's midnight and yesterday lie a known distance
        // back.
        at(MIDNIGHT + 3600);
    }
    void at(int p_time) { device.setEpoch(p_time); }
    // Replaces the calendar with p_items resource rewards whose counts run 1, 2, 3, and sets both
    // stamps directly, so a test can place a claim to the second.
    void load(int p_items, int p_claimed, int p_generated) {
        Json items = Json::array();
        for (int i = 0; i < p_items; ++i) items.push_back({{"type", "resource"}, {"type_id", 3}, {"count", i + 1}});
        daily->parse({{"data", items}, {"claimed_at", p_claimed}, {"generated_at", p_generated}},
                     definitions->powerUpsDefinitions());
    }

    // Declared before daily, which is built on it, so that it is destroyed after it.
    game::ProgressStore store;
    std::unique_ptr<game::ProgressDaily> daily;
};

TEST_F(ProgressDailyTest, TheCalendarOpensOncePerDayAndRestartsAfterAMissedDay) {
    load(3, MIDNIGHT, MIDNIGHT - 3 * DAY);
    EXPECT_TRUE(daily->isActive()) << "a claim exactly at midnight";
    load(3, MIDNIGHT + 1, MIDNIGHT - 3 * DAY);
    EXPECT_FALSE(daily->isActive());

    // Nothing was ever claimed here, so the generation stamp alone holds off the restart, and it
    // does so just for the day it falls in.
    load(3, 0, MIDNIGHT + 5);
    EXPECT_FALSE(daily->resetNeeded()) << "generated today";
    at(MIDNIGHT + DAY + 10);
    EXPECT_TRUE(daily->resetNeeded());

    at(MIDNIGHT + 3600);
    // The generation is three days old in both loads, so the claim decides: ten seconds into
    // yesterday keeps the streak, one second before yesterday began breaks it.
    load(3, MIDNIGHT - DAY + 10, MIDNIGHT - 3 * DAY);
    EXPECT_FALSE(daily->resetNeeded()) << "claimed yesterday";
    load(3, MIDNIGHT - DAY - 1, MIDNIGHT - 3 * DAY);
    EXPECT_TRUE(daily->resetNeeded());
    daily->setVisited(true);
    EXPECT_FALSE(daily->isActive());
}

TEST_F(ProgressDailyTest, ClaimsTakeTheHeadAndAShortQueueGetsAWholeCycle) {
    daily->generateWithReset(1);
    ASSERT_EQ(daily->data().size(), 5u);
    EXPECT_EQ(daily->getFirst()->typeId(), 3);
    EXPECT_EQ(daily->getFirst()->count(), 3);
    EXPECT_EQ(daily->data()[1]->type(), "power_up");
    EXPECT_EQ(daily->data()[1]->count(), 1);
    EXPECT_EQ(daily->getActualDay(), 1);
    // This is exactly the next midnight, yet still day 1: days are counted in spans of 24 hours
    // from the generation at 01:00, not by the calendar. The second day starts at 01:00.
    at(MIDNIGHT + 3600 + 23 * 3600);
    EXPECT_EQ(daily->getActualDay(), 1);
    at(MIDNIGHT + 3600 + DAY);
    EXPECT_EQ(daily->getActualDay(), 2);
    daily->claim();
    EXPECT_EQ(daily->data().size(), 4u);
    EXPECT_TRUE(daily->generationNeeded());
    // The new cycle of five goes behind the four rewards left, 4 + 5 = 9, so unclaimed days are
    // not lost.
    daily->generate(1);
    EXPECT_EQ(daily->data().size(), 9u);
    EXPECT_EQ(daily->getNFeatured().size(), 4u);
    EXPECT_EQ(daily->getNFeatured(2).size(), 2u);
    const Json saved = Json::parse(store.get("daily"));
    EXPECT_EQ(saved["data"].size(), 9u);
    EXPECT_EQ(saved["data"][0]["type"], "power_up") << "a random power-up is fixed when generated";

    daily->reset();
    EXPECT_EQ(daily->getFirst(), nullptr);
    // Claiming from an empty queue does not fail and still stamps the time.
    daily->claim();
    EXPECT_EQ(daily->claimedAt(), core::Now::timestamp());
    EXPECT_TRUE(daily->getNFeatured().empty());
}

TEST_F(ProgressDailyTest, ABoxDayMustNameAnEntryThatPays) {
    const game::DailyItemFactory factory(1, definitions->boxDefinitions(), definitions->powerUpsDefinitions());
    game::DailyDefinition day;
    day.setId_def(6);
    day.type = game::DailyDefinition::TYPE_BOX_RESOURCE;
    day.grade = 1;
    // Box 1's entries 1 to 4 pay nothing; 5 and 6 gems, 7 energy.
    day.reward_id = 5;
    const auto gems = factory.create(day);
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->typeId(), 2);
    day.reward_id = 3;
    EXPECT_FALSE(factory.create(day));
    EXPECT_TRUE(logged("gives no resource. id: 6"));
    day.reward_id = 40;
    EXPECT_FALSE(factory.create(day));
    EXPECT_TRUE(logged("reward_id 40 is past the"));
    // reward_id is still 40 here, but with no box for grade 9 it is the missing box that gets
    // reported.
    day.grade = 9;
    EXPECT_FALSE(factory.create(day));
    EXPECT_TRUE(logged("chyba definicia box pre disease_id: 1, grade: 9 id: 6"));

    game::DailyDefinition random;
    random.type = game::DailyDefinition::TYPE_RANDOM_POWER_UP;
    random.count = 7;
    // A random power-up day pays one piece whatever its count says, here 7.
    EXPECT_EQ(factory.create(random)->count(), 1);
    game::DailyDefinition missing;
    missing.type = game::DailyDefinition::TYPE_POWER_UP;
    missing.type_id = 9;
    missing.count = 2;
    EXPECT_FALSE(factory.create(missing));
}

TEST_F(ProgressDailyTest, ASavedPowerUpThatNoLongerExistsIsDropped) {
    daily->parse(Json::parse(R"({"data":[{"type":"power_up","type_id":2,"count":2},{"type":"power_up","type_id":8},)"
                             R"({"type":"gift","type_id":1}],"claimed_at":5})"),
                 definitions->powerUpsDefinitions());
    // Power-up 8 and the unknown type "gift" are both dropped without losing the valid entry; the
    // absent generated_at reads as 0.
    ASSERT_EQ(daily->data().size(), 1u);
    EXPECT_EQ(daily->getFirst()->count(), 2);
    EXPECT_EQ(daily->generatedAt(), 0);
    // A null import is logged and leaves the loaded calendar as it was.
    daily->parse(Json(), definitions->powerUpsDefinitions());
    EXPECT_TRUE(logged("ProgressDaily.parse"));
    EXPECT_EQ(daily->data().size(), 1u);
}

}  // namespace
