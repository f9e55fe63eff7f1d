/*
 * Drives ProgressResources with services and a store that the tests can set and read, and checks
 * how amounts change, what listeners are told and what is saved. Each fixture test gets a new
 * object in SetUp. Time passes when a test moves services.now, and the tests then call onTick or
 * calculateEnergy to have it applied. Listeners on a resource's signal record what a display is
 * shown, which may differ from the amount held. ResourceTween is ticked by hand with a fake sprite
 * that exposes its scale and alpha.
 */
#include "game/progress/ProgressResources.h"

#include <gtest/gtest.h>

#include "game/progress/GameDataFixture.h"

namespace {

using base::json::Json;
using game::ProgressResources;

class ProgressResourcesTest : public gametest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        loadDefinitions();
        resources = std::make_unique<ProgressResources>(*definitions, &services, store);
    }
    // The amount goes in first and the time second, so the given time stands whatever setting the
    // amount does to it. A time of 0 means that no regeneration was started.
    void setEnergy(int p_energy, int p_collectedAt) {
        resources->setResource(ProgressResources::ID_ENERGY, p_energy);
        resources->setEnergyCollectedTime(p_collectedAt);
    }

    // Declared before resources, which is built on it: members are destroyed in reverse order, so
    // the store outlives the object.
    game::ProgressStore store;
    std::unique_ptr<ProgressResources> resources;
};

TEST_F(ProgressResourcesTest, EnergyRegeneratesFromTheLastGrantWithoutCarryingSeconds) {
    const int t = 1'700'000'000;
    setEnergy(3, t);
    // 1799 seconds are one short of two intervals of 900: one unit is granted, the time moves to
    // now and the other 899 seconds are dropped.
    services.now = t + 1799;
    resources->onTick(16);
    EXPECT_EQ(resources->energy(), 4);
    EXPECT_EQ(resources->energy_collected(), t + 1799);
    services.now = t + 2698;
    resources->onTick(1000);
    EXPECT_EQ(resources->energy(), 4);
    services.now = t + 2699;
    resources->onTick(1000);
    EXPECT_EQ(resources->energy(), 5);

    setEnergy(0, 0);
    resources->calculateEnergy(services.now);
    EXPECT_EQ(resources->energy(), 5) << "a regeneration never started fills the energy";
}

// The clock set back a day, or a save from a clock ten years ahead: the
// interval starts now, and so the energy comes again and the wait shown is
// never more than one interval.
TEST_F(ProgressResourcesTest, ARegenerationTimeAheadOfTheClockCountsFromNow) {
    for (const std::int64_t ahead : {std::int64_t{86400}, std::int64_t{10} * 365 * 86400}) {
        const std::int64_t now = services.now;
        setEnergy(2, static_cast<int>(now + ahead));
        // The wait is capped at one interval even before a tick; the tick below then replaces the
        // time ahead with the present one.
        EXPECT_EQ(resources->energyRemainingTime(), 900) << ahead;
        resources->onTick(1000);
        EXPECT_EQ(resources->energy_collected(), now) << ahead;
        EXPECT_EQ(storedJson("resources")[0]["collected_time"], now) << "it goes on counting after a restart";
        services.now = now + 899;
        resources->onTick(1000);
        EXPECT_EQ(resources->energy(), 2);
        EXPECT_EQ(resources->energyRemainingTime(), 1);
        services.now = now + 900;
        resources->onTick(1000);
        EXPECT_EQ(resources->energy(), 3) << ahead;
    }
    // Past due but not yet checked, or never started: due now, not a negative wait.
    setEnergy(3, static_cast<int>(services.now) - 5000);
    // 900 - 5000 would be -4100; the result is held at 0.
    EXPECT_EQ(resources->energyRemainingTime(), 0);
    setEnergy(0, 0);
    EXPECT_EQ(resources->energyRemainingTime(), 0);
}

TEST_F(ProgressResourcesTest, EnergyAboveTheCapacityWaitsAndSpendingStartsANewInterval) {
    // 7 is above the capacity of 5, so 5000 seconds add nothing and leave the time at 123.
    setEnergy(7, 123);
    services.now += 5000;
    resources->onTick(2000);
    EXPECT_EQ(resources->energy(), 7);
    EXPECT_EQ(resources->energy_collected(), 123);
    // 7 - 3 = 4 is below the capacity, which starts an interval now. Had 123 stayed, the next
    // check would find a unit long overdue and grant it at once.
    resources->addResource(ProgressResources::ID_ENERGY, -3, std::nullopt);
    EXPECT_EQ(resources->energy(), 4);
    EXPECT_EQ(resources->energy_collected(), services.now);
}

TEST_F(ProgressResourcesTest, AmountsNeverGoBelowZeroAndTheStatisticKeepsTheRequest) {
    resources->setResource(ProgressResources::ID_GEMS, 30);
    services.counters = game::iProgressServices::LevelCounters{12, 4};
    // With 30 gems held the balance stops at 0, while the event carries the requested -50 and the
    // resulting total 0.
    resources->addResource(ProgressResources::ID_GEMS, -50, core::ReasonStat("buy_box", 3));
    EXPECT_EQ(resources->gems(), 0);
    ASSERT_EQ(services.stats.size(), 1u);
    const Json& event = services.stats[0].second;
    EXPECT_EQ(services.stats[0].first, "stats:act_client");
    EXPECT_EQ(event["action"], "gems");
    EXPECT_EQ(event["data"], Json::parse(R"({"category":"buy_box","item_id":3,"item_count":1,"action":"spent",)"
                                         R"("amount":-50,"total":0,"current_level":12,"moves":{"left":4}})"));
    resources->addResource(ProgressResources::ID_GOLD, 5, std::nullopt);
    EXPECT_EQ(services.stats.size(), 1u) << "no reason, no statistic";
    resources->addResource(12, 5, std::nullopt);
    EXPECT_EQ(resources->amount(12), 0) << "an id outside the table holds nothing";
}

TEST_F(ProgressResourcesTest, TheLevelBuffersShowTheBarTheAmountBeforeTheCredit) {
    resources->setResource(ProgressResources::ID_GEMS, 100);
    std::vector<int> values;
    resources->signal(ProgressResources::ID_GEMS)->add(this, [&values](int p_value) { values.push_back(p_value); });
    resources->collectResource(ProgressResources::ID_GEMS, 5);
    resources->collectResource(ProgressResources::ID_THEORY, 3);
    resources->collectBox(1, nullptr, 0, 0);
    resources->giveCollected(7);
    // 95 is 100 less the 5 collected, 105 is the balance after the credit, and 100 is that balance
    // less the 5 still buffered. Listeners see 100 last although gems() is 105, until
    // removeCollected drops the buffered part.
    EXPECT_EQ(values, (std::vector<int>{95, 105, 100}));
    EXPECT_EQ(resources->gems(), 105);
    EXPECT_EQ(resources->theory(), 0) << "theory is never credited by a level";
    EXPECT_EQ(resources->boxes().at(1), 1);
    resources->removeCollected(ProgressResources::ID_GEMS);
    EXPECT_EQ(values.back(), 105);
    resources->flushCollected(7, false);
    // at() throws for a missing key, so the flush has to leave the box's entry in place with a
    // count of 0.
    EXPECT_EQ(resources->collectedBoxes.at(1), 0);
}

TEST_F(ProgressResourcesTest, StoredBoxesAreCountedAndSavedEvenWhenEmptied) {
    // Box 9 was not held before: its count stays at 0 instead of going negative, and the entry is
    // still written.
    resources->removeBox(9);
    EXPECT_EQ(Json::parse(store.get("boxes")), Json::parse(R"([{"id_box":9,"amount":0}])"));
    resources->addBox(3, 2, false, core::ReasonStat("level_win"));
    EXPECT_EQ(resources->boxes_cnt(), 2);
    EXPECT_EQ(services.stats.back().second["action"], "box");
    EXPECT_EQ(services.stats.back().second["data"]["total"], 2);
}

TEST_F(ProgressResourcesTest, OpeningABoxDrawsItsRewardsAndItsGradesPowerUps) {
    const auto& boxes = definitions->boxDefinitions()->all();
    for (const auto& box : boxes) {
        SCOPED_TRACE("box " + std::to_string(box->id_def()));
        // The rewards are drawn, so each box is opened 20 times and the checks state what must
        // hold for any draw.
        for (int round = 0; round < 20; ++round) {
            base::Owned<game::BoxInstance> opened = resources->createBox(box->id_def());
            int filled = 0;
            for (std::size_t slot = 0; slot < 3; ++slot) {
                if (!opened->reward_definition[slot]) continue;
                ++filled;
                const int id = opened->reward_definition[slot]->id_def();
                EXPECT_TRUE(id == ProgressResources::ID_GEMS || id == ProgressResources::ID_ENERGY);
            }
            if (box->type == "lost") {
                EXPECT_LE(filled, 1);
                EXPECT_TRUE(opened->powerUps.empty());
            }
            if (box->box_grade == 1) {
                EXPECT_TRUE(opened->powerUps.empty());
            }
        }
    }
    EXPECT_FALSE(resources->createBox(999)->box_definition) << "an unknown box opens empty";
}

TEST_F(ProgressResourcesTest, AnImportReadsOnlyTheIdsItHoldsAndExportsAllEight) {
    std::vector<int> energy;
    resources->signal(ProgressResources::ID_ENERGY)->add(this, [&energy](int p_value) { energy.push_back(p_value); });
    // Ids 9 and -2 lie outside the table of eight and are passed over; id 7 is theory. The energy
    // listener hears one value, 4.
    resources->parse(Json::parse(R"([{"id_resource":1,"amount":4},{"id_resource":9,"amount":50},)"
                                 R"({"id_resource":-2,"amount":50},{"id_resource":7,"amount":6}])"));
    EXPECT_EQ(energy, (std::vector<int>{4}));
    EXPECT_EQ(resources->theory(), 6);
    EXPECT_EQ(resources->energy_capacity(), 5) << "an absent capacity keeps the old one";
    const Json exported = resources->exportData();
    ASSERT_EQ(exported.size(), 8u);
    EXPECT_EQ(exported[1], Json::parse(R"({"id_resource":1,"amount":4,"capacity":5,"collected_time":0})"));
    resources->saveResources();
    EXPECT_EQ(Json::parse(store.get("resources")).size(), 3u) << "the retired amounts are not stored locally";
}

}  // namespace

namespace {

struct FakeSprite : game::iTweenSprite {
    double scale() const override { return m_scale; }
    void setScale(double p_scale) override { m_scale = p_scale; }
    double alpha() const override { return m_alpha; }
    void setAlpha(double p_alpha) override { m_alpha = p_alpha; }
    double m_scale = 0;
    double m_alpha = 1;
};

// Hands the sprite over to the caller and keeps a plain pointer in made, which is valid for as
// long as the tween holds on to the sprite.
struct SpriteEffects : game::iResourceEffects {
    void showCollectedBox(core::iDisplayObject&, const game::BoxDefinition&, double, double) override {}
    void showRewardCount(core::iDisplayObject&, const game::RewardDefinition&, int, double, double, double,
                         double) override {}
    std::unique_ptr<game::iTweenSprite> createTweenSprite(core::iDisplayObject*, const std::string&, double, double,
                                                          double p_scale) override {
        auto sprite = std::make_unique<FakeSprite>();
        sprite->m_scale = p_scale;
        made = sprite.get();
        return sprite;
    }
    FakeSprite* made = nullptr;
};

TEST(ResourceTweenTest, GrowsToTwiceItsSizeThenFadesOutAndSaysSo) {
    SpriteEffects effects;
    game::ResourceTween tween;
    tween.initialize(effects, nullptr, 10, 20, "Gr_Gem.png", 0.5);
    int completed = 0;
    tween.signalOnCompleted.add(&tween, [&completed](game::ResourceTween*) { ++completed; });
    int ticks = 0;
    // 0.5 * 1.08^9 is about 0.9995, still below 1, and the tenth factor gives about 1.08. The
    // limit of 100 ends the loop if the scale does not grow.
    while (effects.made->m_scale < 1 && ticks < 100) {
        tween.onTick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 10) << "8 % a tick from 0.5 passes 1 on the tenth";
    EXPECT_DOUBLE_EQ(effects.made->m_alpha, 1);
    // Thirty ticks are enough for the whole fade; alpha must land on exactly 0, and the completion
    // is signalled once however many ticks are left.
    for (int i = 0; i < 30; ++i) tween.onTick();
    EXPECT_EQ(effects.made->m_alpha, 0);
    EXPECT_EQ(completed, 1);
}

}  // namespace
