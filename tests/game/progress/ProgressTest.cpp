/*
 * Takes a whole Progress through starts, restarts, imports, editor runs and resets, and checks
 * both what it reports and what it leaves in the store. A test that changes the store by hand lets
 * go of progress first and restarts afterwards. play() gives several tests a common state that
 * differs from a new player's defaults, so a lost part shows up in a comparison. Session and
 * Switches are static and outlive a Progress, which is why tests turn Session to another device or
 * reset flags between steps.
 */
#include "game/progress/Progress.h"

#include <gtest/gtest.h>

#include "core/Metadata.h"
#include "core/Session.h"
#include "core/SessionData.h"
#include "core/Switches.h"
#include "game/progress/GameDataFixture.h"

namespace {

using base::json::Json;
using game::ProgressResources;

class ProgressTest : public gametest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        loadDefinitions();
    }
    // The export without the field that counts down with the clock.
    Json saved(game::Progress& p_progress) {
        Json data = p_progress.exportData();
        data.erase("time_to_full_energy");
        return data;
    }
    // Plays a little: what a player's progress holds after a few levels.
    void play(game::Progress& p_progress) {
        // From a new player's state this leaves 40 gems, 5 - 2 = 3 energy, two boxes of id 3, 3 -
        // 1 = 2 of power-up 2 and level 8 unlocked. The tests below rely on these numbers.
        p_progress.setCompleted_level(7);
        p_progress.resources().addResource(ProgressResources::ID_GEMS, 40, core::ReasonStat("level_win"));
        p_progress.resources().addResource(ProgressResources::ID_ENERGY, -2, core::ReasonStat("level_start"));
        p_progress.resources().addBox(3, 2, false, core::ReasonStat("level_win"));
        p_progress.doctors().updateLevel(2);
        p_progress.boosts().updateLevel(6);
        p_progress.powerUps().addPowerUp(2, -1, false, core::ReasonStat("use_powerup"));
        // win_cnt is set on the object directly, so the save() below is what brings it to the
        // store.
        p_progress.levels().getLevel(7)->win_cnt = 1;
        p_progress.levels().save();
        p_progress.cards().addCard(1);
        p_progress.rewards().setMoves_to_gem(12);
        p_progress.setWheel_spin(1'700'010'000);
        p_progress.unlockLevel(8);
        p_progress.setSelectedBoosts({1, 4, 7, 10, 13});
    }
};

TEST_F(ProgressTest, ANewPlayerStartsWithTheDefaults) {
    game::Progress& progress = startProgress();
    EXPECT_EQ(core::SessionData::read("store_initialized"), "1");
    EXPECT_EQ(progress.version(), 6);
    EXPECT_EQ(progress.resources().energy(), 5);
    EXPECT_EQ(progress.resources().energy_capacity(), 5);
    EXPECT_EQ(progress.resources().gold(), 29);
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(progress.powerUps().getPowerUpAmount(id), 3);
    EXPECT_EQ(progress.rewards().grade(1), 1000);
    EXPECT_EQ(progress.doctors().doctors().size(), 5u);
    EXPECT_EQ(progress.settings()["gfx"], 1);
    EXPECT_TRUE(services.music);
    // Three of the eight resources are stored. Energy also has its capacity, and its time is 0
    // because no regeneration has started.
    EXPECT_EQ(storedJson("resources"), Json::parse(R"([{"id_resource":1,"amount":5,"capacity":5,"collected_time":0},)"
                                                   R"({"id_resource":2,"amount":0},{"id_resource":3,"amount":29}])"));
    EXPECT_EQ(stored("version"), "6");
    EXPECT_EQ(progress.current_disease(), 1);

    restartGame();
    EXPECT_EQ(core::SessionData::read("store_initialized"), "2");
}

TEST_F(ProgressTest, ProgressSurvivesARestart) {
    play(startProgress());
    const Json before = saved(*progress);
    game::Progress& again = restartGame();
    EXPECT_EQ(saved(again), before);
    EXPECT_EQ(again.completed_level(), 7);
    EXPECT_EQ(again.resources().boxes_cnt(), 2);
    EXPECT_EQ(again.getSelectedBoosts(), "1,4,7,10,13");
    EXPECT_EQ(again.doctors().getDoctor(2)->level(), 2);
}

TEST_F(ProgressTest, TheExportImportsIntoAnotherDeviceUnchanged) {
    play(startProgress());
    const Json exported = progress->exportData();
    EXPECT_EQ(exported["resources"].size(), 8u);
    EXPECT_EQ(exported["metadata"]["11"], "8");
    const std::string text = base::json::dump(exported);
    EXPECT_EQ(text.find(".0,"), std::string::npos) << "whole numbers are written without a fraction";

    // A fresh install that receives the server's copy.
    progress = nullptr;
    device.memoryStore().commit();
    support::VirtualDevice other;
    // Session is static: from here on reads and writes go to the other device, whose empty store
    // makes startProgress begin with defaults, hence 0 gems.
    core::Session::init(other.system(), other.secureStore());
    game::Progress& copy = startProgress();
    EXPECT_EQ(copy.resources().gems(), 0);
    copy.loadProgress(Json::parse(text));
    EXPECT_EQ(saved(copy), saved(*progress)) << "every part reads back what it wrote";
    EXPECT_EQ(copy.resources().gems(), 40);
    EXPECT_EQ(copy.boosts().getBoost(6)->level(), 2);
    EXPECT_EQ(base::json::parse(core::Session::getS("levels"))->at(0)["win_cnt"], 1)
        << "after an import every key holds the imported state";
    // other is destroyed when this body ends while Session lives on, so Session must be turned
    // back to the fixture's device first.
    core::Session::init(device.system(), device.secureStore());
}

TEST_F(ProgressTest, AStoreKeyThatIsNoJsonKeepsItsTextAsideAndUsesItsDefault) {
    play(startProgress());
    // The object is let go first, so that it cannot write over the broken text set below.
    progress = nullptr;
    core::Session::setS("powerups", "[{\"id_powerup\":1,");
    core::Session::setS("settings", "{oops");
    game::Progress& again = restartGame();
    EXPECT_TRUE(logged("the stored \"powerups\" is no JSON"));
    // The broken text moves unchanged to a key with the suffix .unreadable, so the defaults
    // written under the real key do not destroy it.
    EXPECT_EQ(stored("powerups.unreadable"), "[{\"id_powerup\":1,");
    EXPECT_EQ(stored("settings.unreadable"), "{oops");
    // play() had left 2 of this power-up, so a 3 shows that the defaults were used.
    EXPECT_EQ(again.powerUps().getPowerUpAmount(2), 3) << "the new player's power-ups";
    EXPECT_EQ(again.resources().gems(), 40) << "the other keys are read as before";
    EXPECT_EQ(again.settings()["music"], 1);
    printed.clear();
    restartGame();
    EXPECT_FALSE(logged("no JSON")) << "the key was written again whole";
}

TEST_F(ProgressTest, ARunWithAStartLevelNeverWritesOverTheRealSave) {
    play(startProgress());
    progress = nullptr;
    // The snapshot comes from committed(), so what play() wrote has to be committed first, or the
    // comparison would start from an older state.
    device.memoryStore().commit();
    const auto before = device.memoryStore().committed();

    core::Switches::LEVEL_DATA = gametest::sourceFile("content/levels/001/level_001_001.xml");
    core::Switches::isEditor = true;
    restartProcess();
    game::Progress& editor = startProgress();
    EXPECT_TRUE(editor.editorMode());
    EXPECT_EQ(editor.resources().gold(), game::Progress::EDITOR_GOLD);
    EXPECT_EQ(editor.resources().gems(), game::Progress::EDITOR_GEMS);
    EXPECT_EQ(editor.resources().boxes_cnt(), 0);
    EXPECT_EQ(editor.completed_level(), 7) << "the copy starts from the player's progress";
    EXPECT_FALSE(services.music);
    // Writes by four ways: a setter, the resources, the metadata and a reset. Dropping the object
    // and committing afterwards brings out late writes too, so the comparison would show them.
    editor.setCompleted_level(30);
    editor.resources().addResource(ProgressResources::ID_GOLD, -500, core::ReasonStat("buy"));
    editor.unlockLevel(31);
    editor.reset();
    progress = nullptr;
    device.memoryStore().commit();
    EXPECT_EQ(device.memoryStore().committed(), before);
    EXPECT_EQ(core::SessionData::read("store_initialized"), "1") << "the start marker is left alone too";

    // The switches are static and would make the next start an editor run as well.
    core::Switches::reset();
    game::Progress& player = restartGame();
    EXPECT_EQ(player.resources().gems(), 40);
    EXPECT_EQ(player.resources().gold(), 29);
    EXPECT_EQ(player.resources().boxes_cnt(), 2);
    EXPECT_EQ(core::Metadata::getItem(core::Metadata::LEVEL_UNLOCKED), "8");
}

TEST_F(ProgressTest, ARunWhoseStartLevelWasRefusedStillLeavesTheSaveAlone) {
    play(startProgress());
    progress = nullptr;
    device.memoryStore().commit();
    const auto before = device.memoryStore().committed();

    // This flag is enough for editor mode, without a level set in LEVEL_DATA here.
    core::Switches::LEVEL_GIVEN = true;  // handed in, but it did not unpack
    restartProcess();
    game::Progress& run = startProgress();
    EXPECT_TRUE(run.editorMode());
    run.setCompleted_level(30);
    run.resources().addResource(ProgressResources::ID_GOLD, -5, core::ReasonStat("buy"));
    progress = nullptr;
    device.memoryStore().commit();
    EXPECT_EQ(device.memoryStore().committed(), before);
}

TEST_F(ProgressTest, ACopyFromANewerGameChangesNothing) {
    game::Progress& progress = startProgress();
    const Json before = saved(progress);
    // Versions compare part by part as numbers: 13.10 is above 13.9 although it sorts below it as
    // text. 13.9.6 is refused while 13.9.5, in the last loop, is not newer, so the limit lies
    // between the two.
    for (const char* version : {"13.9.6", "13.10", "14"}) {
        // The flag is static, so it is cleared before each copy; otherwise the first refusal would
        // answer for the later ones.
        core::Session::setNeedUpdate(false);
        progress.loadProgress(Json{{"min_version", version}, {"last_level", 50}});
        EXPECT_TRUE(core::Session::needUpdate()) << version;
    }
    core::Session::setNeedUpdate(false);
    // The save's own version has a limit too: 7 is above the 6 of a new player's progress, and no
    // min_version is needed for the refusal.
    progress.loadProgress(Json{{"version", 7}, {"last_level", 50}});
    EXPECT_TRUE(core::Session::needUpdate());
    EXPECT_EQ(saved(progress), before);
    for (const char* version : {"13.9.5", "13.9", "12.99.99", ""}) {
        EXPECT_FALSE(game::Progress::isNewerVersion(version)) << version;
    }
}

TEST_F(ProgressTest, SettersClampAndTheExportCountsTheTimeToFullEnergy) {
    game::Progress& progress = startProgress();
    int unlocked = -1;
    progress.signalOnUnlockLevel.add(this, [&unlocked](int p_level) { unlocked = p_level; });
    // -3 is stored as 0, and the level announced as unlocked is the one after it, 1.
    progress.setCompleted_level(-3);
    EXPECT_EQ(stored("last_level"), "0");
    EXPECT_EQ(unlocked, 1);
    progress.setWheel_spin(-5);
    EXPECT_EQ(stored("wheel_spin"), "0");
    progress.setCompleted_level(120);
    EXPECT_EQ(progress.current_disease(), 4);

    // 5 - 3 = 2 energy starts an interval now. After 600 seconds 900 - 600 = 300 of it remain,
    // then two full intervals for the other two units: 2100 in all.
    progress.resources().addResource(ProgressResources::ID_ENERGY, -3, std::nullopt);
    services.now += 600;
    EXPECT_EQ(progress.exportData()["time_to_full_energy"], 300 + 2 * 900);
    // With this time still 100 seconds ahead the export reports 0, although energy is 2 of 5.
    progress.setEnergy_1(static_cast<int>(services.now) + 100);
    EXPECT_EQ(progress.exportData()["time_to_full_energy"], 0);
    EXPECT_EQ(progress.getSelectedBoost(7), 1);
}

// The seconds the server is told lie from 0 to a whole refill, whatever the
// regeneration time holds.
TEST_F(ProgressTest, TheTimeToFullEnergyLiesWithinOneRefill) {
    game::Progress& progress = startProgress();
    const auto now = static_cast<int>(services.now);
    // toFull is the wait for the next unit plus 900 for each further one missing. With 0 energy
    // and 100 seconds gone that is 800 + 4 * 900 = 4400; a whole refill is 5 * 900 = 4500.
    struct Case {
        int energy;
        int collectedAt;
        int toFull;
    };
    const Case cases[] = {
        {0, 0, 0},                              // never started: filled at the next check
        {0, now - 100, 800 + 4 * 900},          // under way
        {4, now + 86400, 900},                  // the clock set back a day
        {2, now + 315'360'000, 900 + 2 * 900},  // a save ten years ahead
        {5, now - 100, 0},                      // full
        {7, 0, 0},                              // above the capacity
    };
    for (const Case& c : cases) {
        progress.resources().setResource(ProgressResources::ID_ENERGY, c.energy);
        progress.resources().setEnergyCollectedTime(c.collectedAt);
        EXPECT_EQ(progress.exportData()["time_to_full_energy"], c.toFull) << c.energy << " " << c.collectedAt - now;
    }
}

TEST_F(ProgressTest, ACompletedLevelAtTheEndOfTheNumberRangeStillUnlocksANextOne) {
    startProgress();
    progress = nullptr;
    // 7e11 is a valid JSON number but far beyond an int, so the start has to cope with a stored
    // level it cannot hold as it is.
    core::Session::setS("last_level", "7e11");
    game::Progress& again = restartGame();
    int unlocked = 0;
    again.signalOnUnlockLevel.add(this, [&unlocked](int p_level) { unlocked = p_level; });
    // Adding 1 to 2147483647 would overflow an int; the completed level must be held low enough
    // for the unlocked one to be greater.
    again.loadProgress(Json{{"version", 6}, {"last_level", 2147483647}});
    EXPECT_GT(unlocked, again.completed_level());
    EXPECT_EQ(stored("last_level"), std::to_string(again.completed_level()));
}

TEST_F(ProgressTest, OpenedBoxesAreCutIntoPilesAndResetRefillsTheBasics) {
    game::Progress& progress = startProgress();
    base::Owned<game::BoxInstance> box(new game::BoxInstance());
    box->box_definition = definitions->boxDefinitions()->get(1);
    box->reward_definition[0] = definitions->rewardDefinitions()->get(2);
    box->reward_cnt[0] = 13;
    box->reward_definition[2] = definitions->rewardDefinitions()->get(1);
    box->reward_cnt[2] = 2;
    services.stats.clear();
    const auto piles = progress.giveRewardsFromBox(*box);
    // A multiset keeps equal piles and ignores their order: 13 gems become 6 + 6 + 1, and 2 energy
    // become two piles of 1.
    std::multiset<std::pair<int, int>> got;
    for (const auto& pile : piles) got.insert({pile.id_def, pile.cnt});
    EXPECT_EQ(got, (std::multiset<std::pair<int, int>>{{2, 6}, {2, 6}, {2, 1}, {1, 1}, {1, 1}}));
    // One event for each filled slot, with the uncut amount 13, not one for each of the five
    // piles.
    ASSERT_EQ(services.stats.size(), 2u);
    EXPECT_EQ(services.stats[0].second["data"]["amount"], 13);
    EXPECT_EQ(services.stats[0].second["data"]["category"], "open_box");

    EXPECT_EQ(progress.getRandomBox({}), nullptr);
    progress.resources().addResource(ProgressResources::ID_GOLD, 11, std::nullopt);
    progress.resources().addResource(ProgressResources::ID_ENERGY, -3, std::nullopt);
    // The reset sets the amounts instead of adding to them: gold raised by 11 returns to 29 and
    // the energy to 5.
    progress.reset();
    EXPECT_EQ(progress.resources().energy(), 5);
    EXPECT_EQ(progress.resources().gold(), 29);
    EXPECT_EQ(progress.rewards().grade(1), 1000);
}

}  // namespace
