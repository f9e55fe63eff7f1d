/*
 * Exercises the separate parts of a player's progress: doctors, boosts, power-ups, reward
 * counters, levels and cards, and the level conditions that read them. Most tests build one part
 * directly on the fixture's store, change it, and compare the live object with the JSON it wrote;
 * the reward and condition tests go through a whole Progress instead. Several also feed a part an
 * import with unknown, repeated or absent entries, since such data must not break the records
 * already held.
 */
#include <gtest/gtest.h>

#include "game/PrerequisitesSystem.h"
#include "game/definitions/cards/CardQueries.h"
#include "game/progress/GameDataFixture.h"

namespace {

using base::json::Json;

class ProgressPartsTest : public gametest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        loadDefinitions();
    }
    // Belongs to the parts a test builds itself; a Progress made by startProgress() has its own,
    // read through storedJson().
    game::ProgressStore store;
};

TEST_F(ProgressPartsTest, TrainingRaisesADoctorAndImportsSkipUnknownDoctors) {
    game::ProgressDoctors doctors(*definitions, store);
    ASSERT_EQ(doctors.doctors().size(), 5u);
    EXPECT_EQ(doctors.getDoctor(2)->damage(), doctors.getDoctor(2)->start_damage());
    // Doctor 3 comes without a level and reads as level 1; doctor 9 is not in the catalogue and
    // adds no record.
    doctors.parse(Json::parse(R"([{"id_hero":2,"level":2,"damage":13,"essences":1},{"id_hero":3},{"id_hero":9}])"));
    EXPECT_EQ(doctors.doctors().size(), 5u);
    EXPECT_EQ(doctors.getDoctor(3)->level(), 1);
    // One training adds a level, 3 damage and an essence: from 2, 13 and 1 to 3, 16 and 2.
    doctors.updateLevel(2);
    const game::ProgressDoctor& trained = *doctors.getDoctor(2);
    EXPECT_EQ(trained.level(), 3);
    EXPECT_EQ(trained.damage(), 16);
    EXPECT_EQ(trained.essences(), 2);
    // The stored list is in doctor order, so index 1 is doctor 2.
    EXPECT_EQ(Json::parse(store.get("heroes"))[1]["damage"], 16);
    EXPECT_EQ(doctors.numberOfDoctorsWithDamage(0, 16), 1);

    // The unlocked damage comes with the first slot's level, unless trained before.
    doctors.reset();
    doctors.refreshDamage(5);
    EXPECT_EQ(doctors.getDoctor(2)->damage(), 10) << "doctor 2's first slot opens at level 6, the next to play";
    EXPECT_EQ(doctors.getDoctor(3)->damage(), 5);
}

TEST_F(ProgressPartsTest, BoostGradesStopAtTheTypesLastGradeAndReadsMakeRecords) {
    game::ProgressBoosts boosts(*definitions, store);
    game::ProgressBoost* boost = boosts.getBoost(1);
    ASSERT_NE(boost, nullptr);
    const int top = boost->boostDefinition()->maxLevel();
    int heard = 0;
    boost->signalOnChangeLevel.add(this, [&heard](int p_level) { heard = p_level; });
    // Listeners are told the grade actually set, not the one asked for.
    boost->setLevel(top + 2);
    EXPECT_EQ(boost->level(), top);
    EXPECT_EQ(heard, top);
    boosts.updateLevel(1);
    EXPECT_EQ(boost->level(), top);
    EXPECT_FALSE(store.get("boosts").empty());
    // An id without a definition gives null and makes no record, so the count stays at one.
    EXPECT_EQ(boosts.getBoost(999), nullptr);
    EXPECT_EQ(boosts.boosts().size(), 1u);

    // Boost 6 is missing from the import below, so its grade 4 must not survive; reading it again
    // gives grade 1.
    boosts.getBoost(6)->setLevel(4);
    boosts.parse(Json::parse(R"([{"id_boost":1,"level":3,"bought":0},{"id_boost":2,"level":0}])"));
    EXPECT_EQ(boosts.getBoost(6)->level(), 1);
    // The import updates the record in place, so pointers taken earlier, and the listeners on
    // them, remain valid.
    EXPECT_EQ(boost->level(), 3) << "a held record stays the live one";
    // The two are boosts 1 and 6; boost 2 came with level 0 and is not kept.
    EXPECT_EQ(boosts.boosts().size(), 2u);
}

TEST_F(ProgressPartsTest, SpendingAPowerUpIsReportedAndReadingOneMakesItsEntry) {
    game::ProgressPowerUps powerUps(&services, store);
    // This first addition carries no reason and is not reported: the single entry checked below is
    // the spending.
    powerUps.addPowerUp(2, 1, true, std::nullopt);
    int changed = 0;
    powerUps.signalOnChange.add(this, [&changed](int p_id) { changed = p_id; });
    powerUps.addPowerUp(2, -1, false, core::ReasonStat("use_powerup"));
    EXPECT_EQ(powerUps.getPowerUpAmount(2), 0);
    EXPECT_EQ(changed, 2);
    ASSERT_EQ(services.stats.size(), 1u);
    const Json& data = services.stats[0].second["data"];
    EXPECT_EQ(services.stats[0].second["action"], "powerup");
    EXPECT_EQ(data["action"], "spent");
    EXPECT_EQ(data["amount"], -1);
    EXPECT_EQ(data["total"], 0);
    // Asking for an amount is not a pure read: it appends an entry with count 0, which is then
    // exported.
    EXPECT_EQ(powerUps.getPowerUpAmount(4), 0);
    EXPECT_EQ(powerUps.exportData().back(), Json::parse(R"({"id_powerup":4,"cnt":0})"));
}

TEST_F(ProgressPartsTest, RewardCountersKeepUnknownKeysAndGrowWithSpentGems) {
    game::Progress& progress = startProgress();
    game::ProgressRewards& rewards = progress.rewards();
    rewards.parse(Json::parse(R"({"gems":2,"grade3":4,"legacy":"kept"})"));
    EXPECT_EQ(rewards.moves_to_gem(), 0);
    // A counter that was never set is left out of the export instead of being written as 0.
    EXPECT_EQ(rewards.exportData().count("moves_to_gem"), 0u);
    // 49 is too little for a gem, but the call still draws the missing move counter, somewhere
    // from 15 to 35.
    progress.updateGemsReward(49);
    EXPECT_EQ(rewards.gems(), 2);
    EXPECT_GE(rewards.moves_to_gem(), 15);
    EXPECT_LE(rewards.moves_to_gem(), 35);
    // 12 lies outside the drawn range, so finding it unchanged after the next call proves that a
    // counter already set is not drawn again. The 150 gems spent add three: 2 + 3 = 5.
    rewards.setMoves_to_gem(12);
    progress.updateGemsReward(150);
    EXPECT_EQ(rewards.gems(), 5);
    EXPECT_EQ(rewards.moves_to_gem(), 12);
    EXPECT_EQ(storedJson("rewards")["legacy"], "kept");
    int signals = 0;
    rewards.signalChangeGems.add(this, [&signals] { ++signals; });
    // reset() puts the defaults back without telling the listeners, so a view that shows the gems
    // has to refresh itself.
    rewards.reset();
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(rewards.grade(1), 1000);
    EXPECT_EQ(rewards.grade(3), 0);
    rewards.parse(Json());
    EXPECT_TRUE(logged("Rewards.parse - p_value is null"));
}

TEST_F(ProgressPartsTest, LevelRecordsAreMadeOnFirstReadAndImportsMergeById) {
    game::ProgressLevels levels(store);
    EXPECT_EQ(levels.getLevel(9)->result, "");
    EXPECT_EQ(levels.extractData().size(), 1u);
    // The second entry for level 5 replaces the first whole, so its win count is lost, and the
    // record made for level 9 goes with the import.
    levels.parse(Json::parse(R"([{"id_level":5,"win_cnt":1},{"id_level":5,"fail_cnt":2}])"));
    ASSERT_EQ(levels.levels().size(), 1u);
    EXPECT_EQ(levels.getLevel(5)->win_cnt, 0);
    EXPECT_EQ(levels.getLevel(5)->fail_cnt, 2);
    levels.reset();
    EXPECT_EQ(store.get("levels"), "[]");
}

TEST_F(ProgressPartsTest, CardsAreOwnedOnceAndAnImportWithoutThemOwnsNone) {
    game::ProgressCards cards(store);
    cards.parse(Json::parse("[1,2]"));
    cards.addCard(5);
    EXPECT_EQ(store.get("cards"), "[1,2,5]");
    // A marker in place of the real value: it would be overwritten if adding an owned card saved
    // anything.
    store.set("cards", "untouched");
    cards.addCard(2);
    EXPECT_EQ(store.get("cards"), "untouched");
    // Unlike the calendar and the reward counters, cards treat a null import as an empty list.
    cards.parse(Json());
    EXPECT_TRUE(cards.cards().empty());
    cards.reset();
    EXPECT_EQ(store.get("cards"), "[]");

    const game::CardDefinitions& catalogue = *definitions->cardDefinitions();
    EXPECT_EQ(game::CardQueries::getDefinitionByLevel(catalogue, 5, cards), nullptr);
    // Card 1 is offered at level 6 for as long as it is not owned; after addCard(1) the same query
    // gives null.
    const auto first = game::CardQueries::getDefinitionByLevel(catalogue, 6, cards);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id_def(), 1);
    cards.addCard(1);
    EXPECT_EQ(game::CardQueries::getDefinitionByLevel(catalogue, 6, cards), nullptr);
    EXPECT_EQ(game::CardQueries::getNumberOfCardsInSet(catalogue, 999), 0);
    EXPECT_EQ(game::CardQueries::getLastCard(catalogue, 999), 0);
    EXPECT_EQ(game::CardQueries::getNumberOfCompleted(catalogue, 1, 8), 2);
}

TEST_F(ProgressPartsTest, LevelConditionsAskForTrainedDoctorsButLockNothing) {
    game::Progress& progress = startProgress();
    game::PrerequisitesSystem prerequisites(*definitions);
    prerequisites.setProgress(&progress);
    prerequisites.init();
    // The second init() must not add the conditions twice; the count of two for level 22 below
    // would show it.
    prerequisites.init();
    EXPECT_TRUE(prerequisites.isLockedByDoctorConditions(12, 2));
    EXPECT_FALSE(prerequisites.isLockedByDoctorConditions(12, 3));
    EXPECT_FALSE(prerequisites.isLockedByDoctorConditions(13, 2));
    // The level itself stays open although its condition on doctor 2 is unmet; one training then
    // satisfies that condition.
    EXPECT_FALSE(prerequisites.isLocked(12));
    progress.doctors().updateLevel(2);
    EXPECT_FALSE(prerequisites.isLockedByDoctorConditions(12, 2));
    const auto* list = prerequisites.getForLevel(22);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->doctor_id, 3);
    EXPECT_EQ((*list)[1]->doctor_id, 4);
    // A level without conditions gives null rather than an empty list, so callers have to check
    // before iterating.
    EXPECT_EQ(prerequisites.getForLevel(13), nullptr);
    game::PrerequisiteDefinition other;
    other.type = "coins";
    // A condition of an unknown type counts as not met and is logged.
    EXPECT_FALSE(prerequisites.check(other));
    EXPECT_TRUE(logged("Undefined prerequisite type: coins"));
}

}  // namespace
