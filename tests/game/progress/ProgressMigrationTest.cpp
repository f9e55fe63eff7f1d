/*
 * Checks that progress saved by older versions is brought up to version 6. A save enters either
 * through loadProgress() or from the local store, and the steps newer than its version are
 * applied: boost grades become doctor training, capacity and bombs are cut, theory and experience
 * are exchanged for gems, and the calendar is rewritten. The results are read both from the live
 * progress and from what was stored. Old boxes are opened by definitions that come from a separate
 * XML text, which must be set before the save is loaded.
 */
#include "game/progress/ProgressMigration.h"

#include <gtest/gtest.h>

#include "EmbeddedFiles.h"
#include "core/Metadata.h"
#include "core/Session.h"
#include "game/boxes/OldBoxDefinition.h"
#include "game/progress/GameDataFixture.h"

namespace {

using base::json::Json;
using game::ProgressResources;

// A player of an older game: boosts of doctor 1 above grade 1, a roomier energy
// capacity, 7 bombs, level 16 done, retired amounts, and a calendar in them.
Json oldSave(int p_version) {
    // The fields feed different steps, so one save can show where each step stops: boosts change
    // below version 1, the energy capacity below 2, the bombs below 3, resources 6 and 7 below 5,
    // and the calendar below 6.
    return Json{{"version", p_version},
                {"last_level", 16},
                {"boosts", Json::parse(R"([{"id_boost":1,"level":3},{"id_boost":6,"level":2}])")},
                {"resources", Json::parse(R"([{"id_resource":1,"amount":3,"capacity":7,"collected_time":0},)"
                                          R"({"id_resource":2,"amount":4},{"id_resource":6,"amount":3},)"
                                          R"({"id_resource":7,"amount":11}])")},
                {"powerups", Json::parse(R"([{"id_powerup":2,"cnt":7}])")},
                {"daily", Json::parse(R"({"data":[{"type":"resource","type_id":7,"count":3},)"
                                      R"({"type":"resource","type_id":6,"count":5},)"
                                      R"({"type":"resource","type_id":3,"count":9}],"claimed_at":0,"generated_at":1})")}};
}

class ProgressMigrationTest : public gametest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        loadDefinitions();
    }
};

TEST_F(ProgressMigrationTest, EveryOlderVersionIsBroughtUpToTheCurrentOne) {
    // Version 6 is already current, so the last round shows that a current save keeps its values.
    for (int version = 0; version <= 6; ++version) {
        SCOPED_TRACE("from version " + std::to_string(version));
        // A new device and session per round keep the store written by one version from being read
        // by the next.
        core::Session::reset();
        support::VirtualDevice fresh;
        core::Session::init(fresh.system(), fresh.secureStore());
        game::Progress& progress = startProgress();
        progress.loadProgress(oldSave(version));

        EXPECT_EQ(progress.version(), 6);
        EXPECT_EQ(stored("version"), "6");
        const game::ProgressDoctor& doctor = *progress.doctors().getDoctor(1);
        // Grades above 1 turn into training: (3 - 1) + (2 - 1) = 3 essences, so the doctor goes
        // from level 1 to 4 and gains 3 damage for each, 10 + 9 = 19. The boosts fall back to
        // grade 1.
        if (version < 1) {
            EXPECT_EQ(progress.boosts().getBoost(1)->level(), 1);
            EXPECT_EQ(doctor.essences(), 3);
            EXPECT_EQ(doctor.level(), 4);
            EXPECT_EQ(doctor.damage(), 10 + 3 * 3);
            EXPECT_EQ(storedJson("heroes")[0]["level"], 4);
        } else {
            EXPECT_EQ(progress.boosts().getBoost(1)->level(), 3);
            EXPECT_EQ(doctor.level(), 1);
        }
        EXPECT_EQ(progress.resources().energy_capacity(), version < 2 ? 5 : 7);
        EXPECT_EQ(progress.powerUps().getPowerUpAmount(2), version < 3 ? 3 : 7);
        EXPECT_EQ(progress.store().getFlag(core::Metadata::NEWS_13_5), version < 4 ? "1" : "");
        EXPECT_EQ(progress.store().getFlag(core::Metadata::CHANGE_13_5), version < 4 ? "1" : "");
        // Theory and experience are emptied, and the flags keep "gems:amount" for the news. 11
        // theory at a fifth of a gem is 2.2 and gives 3; 3 experience at half a gem is 1.5 and
        // gives 2, so both round up.
        if (version < 5) {
            EXPECT_EQ(progress.resources().theory(), 0);
            EXPECT_EQ(progress.resources().exps(), 0);
            EXPECT_EQ(progress.store().getFlag(core::Metadata::NEWS_13_6), "1");
            EXPECT_EQ(progress.store().getFlag(core::Metadata::NEWS_13_6_GEMS_FOR_THEORY), "3:11");
            EXPECT_EQ(progress.store().getFlag(core::Metadata::NEWS_13_6_GEMS_FOR_EXPS), "2:3");
            EXPECT_EQ(progress.store().getFlag(core::Metadata::NEWS_13_6_GEMS_FROM_BOXES), "0:0");
            EXPECT_EQ(progress.resources().gems(), 4) << "the gems come later, with the news";
        } else {
            EXPECT_EQ(progress.resources().theory(), 11);
        }
        const auto& days = progress.daily().data();
        ASSERT_EQ(days.size(), 3u);
        // Calendar days are exchanged at the same rates but rounded down: 3 theory make 0.6, so 0
        // gems, and 5 experience make 2.5, so 2. A day emptied this way stays in the queue, which
        // keeps its three entries.
        if (version < 6) {
            EXPECT_EQ(days[0]->typeId(), 2);
            EXPECT_EQ(days[0]->count(), 0);
            EXPECT_EQ(days[1]->typeId(), 2);
            EXPECT_EQ(days[1]->count(), 2);
            EXPECT_EQ(storedJson("daily")["data"][1]["type_id"], 2);
        } else {
            EXPECT_EQ(days[0]->typeId(), 7);
        }
        EXPECT_EQ(days[2]->typeId(), 3);
        // The progress must go before the round's device does. The local reference hides the
        // member of the same name, hence this->.
        this->progress = nullptr;
    }
    // The session still points at the last round's device, which is gone; TearDown needs it back
    // on the fixture's own.
    core::Session::init(device.system(), device.secureStore());
}

TEST_F(ProgressMigrationTest, AStoreWithoutAVersionIsMigratedFromTheStart) {
    // Marks the store as used but leaves "version" unset, so the migration has to start from the
    // first step.
    core::SessionData::save("store_initialized", "2");
    core::Session::setS("boosts", R"([{"id_boost":19,"level":4,"bought":0}])");
    core::Session::setS("last_level", "12");
    game::Progress& progress = startProgress();
    EXPECT_EQ(progress.version(), 6);
    EXPECT_EQ(progress.boosts().getBoost(19)->level(), 1);
    const game::ProgressDoctor& doctor = *progress.doctors().getDoctor(2);
    // Grade 4 is three above the first, so doctor 2 gets 3 essences and 3 * 3 = 9 damage.
    EXPECT_EQ(doctor.essences(), 3);
    EXPECT_EQ(doctor.damage(), 10 + 9) << "a doctor past its first slot counts from its unlocked damage";
    EXPECT_EQ(progress.store().getFlag(core::Metadata::CHANGE_13_5), "1");
    // The two flags do not go together: the save of level 16 in the test above raises both, this
    // one of level 12 just the change.
    EXPECT_EQ(progress.store().getFlag(core::Metadata::NEWS_13_5), "");
}

TEST_F(ProgressMigrationTest, StoredOldBoxesAreOpenedAndTheirTheoryAndExperienceBecomeGems) {
    // The text stays in force for later loads until TearDown sets it back to nullopt.
    game::ProgressMigration::setOldBoxesText(R"(<config><boxes>
        <box id="1" box_grade="1"><reward id="6" cnt="2">1</reward><reward id="9" cnt="50">99</reward></box>
        <box id="2" box_grade="1"><reward id="1" cnt="4">1.9</reward></box>
        <box id="3" box_grade="2"><reward id="3" cnt="3">1</reward></box></boxes></config>)");
    game::Progress& progress = startProgress();
    Json save = oldSave(4);
    // With no resources in the save, the gems counted below can come from the boxes alone.
    save["resources"] = Json::array();
    save["boxes"] = Json::parse(R"([{"id_box":1,"amount":1},{"id_box":2,"amount":1},{"id_box":3,"amount":1},)"
                                R"({"id_box":4,"amount":2}])");
    // Drops whatever was reported while starting, so that the loop below sees the migration's
    // entries.
    services.stats.clear();
    progress.loadProgress(save);
    EXPECT_TRUE(logged("Unknown box reward definition id: 9"));
    // 6 gems; 9 experience make 4.5 more; 12 theory make 2.4 more: 6 -> 10 -> 12.
    EXPECT_EQ(progress.store().getFlag(core::Metadata::NEWS_13_6_GEMS_FROM_BOXES), "12:3");
    EXPECT_EQ(progress.resources().theory(), 0);
    EXPECT_EQ(progress.resources().exps(), 0);
    EXPECT_EQ(progress.resources().boxes_cnt(), 0);
    EXPECT_EQ(storedJson("boxes"), Json::array());
    int credited = 0;
    for (const auto& [action, data] : services.stats) {
        if (data["data"].value("category", "") == "migration") {
            EXPECT_EQ(data["data"]["item_id"], 5);
            ++credited;
        }
    }
    EXPECT_EQ(credited, 2) << "theory and experience are credited before they are retired";
}

TEST_F(ProgressMigrationTest, AnUnreadableOldBoxFileStopsTheMigration) {
    game::ProgressMigration::setOldBoxesText("<config><boxes>");
    game::Progress& progress = startProgress();
    progress.loadProgress(oldSave(4));
    EXPECT_TRUE(logged("problem s parsovanim XML boxes.15.5.xml"));
    // The version stays at 4, so the save is not marked as migrated when the boxes could not be
    // read.
    EXPECT_EQ(progress.version(), 4);
}

TEST_F(ProgressMigrationTest, TheCompiledInOldBoxFileHoldsItsTwentyNineBoxes) {
    const auto bytes = embeddedFile(game::OldBoxDefinition::FILE_PATH);
    ASSERT_TRUE(bytes);
    const auto boxes = game::OldBoxDefinition::readAll(*bytes);
    ASSERT_TRUE(boxes);
    EXPECT_EQ(boxes->size(), 29u);
    const auto& fifth = (*boxes)[4];
    EXPECT_EQ(fifth.id, 5);
    std::vector<int> chances;
    for (const auto& reward : fifth.rewards) chances.push_back(reward.chance);
    // The chances of a box need not add up to 100; these make 96.
    EXPECT_EQ(chances, (std::vector<int>{36, 4, 14, 2, 36, 4}));
    // Resource 7 is theory, 6 experience and 2 gems, the ones the box migration exchanges or pays.
    EXPECT_EQ(fifth.rewards[1].resourceId, 7);
    EXPECT_EQ(fifth.rewards[3].resourceId, 6);
    EXPECT_EQ(fifth.rewards[5].resourceId, 2);
}

}  // namespace
