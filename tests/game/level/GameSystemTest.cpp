/*
 * Drives a real game system headless, with the GUI and the moving parts of a level replaced by
 * fakes, through opening, winning, restarting and giving up levels and through buying packages. A
 * test acts as the GUI by dispatching signals the fake GUI inherits, or as the player by releasing
 * a chain on the current fake input, then advances time in frames of 17 ms. Results are read from
 * the player's progress, the recorded level events and the fake GUI's lists. A restart builds a
 * new level with new parts, so a test reaches the input through the shared parts object and not
 * through a kept pointer.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "base/Random.h"
#include "core/AppServices.h"
#include "core/gui/iGuiSystem.h"
#include "core/server/NetworkSystem.h"
#include "game/GameSystem.h"
#include "game/GraphicContainers.h"
#include "game/StatsSystem.h"
#include "game/iDevelopScreen.h"
#include "game/iGameGui.h"
#include "game/iGameSystemParts.h"
#include "game/iSolver.h"
#include "game/iTutorial.h"
#include "game/progress/ProgressLevel.h"
#include "game/progress/ProgressResources.h"

namespace leveltest {
namespace {

// The level events as the statistics get them, besides buffering them.
class RecordingStats : public game::StatsSystem {
public:
    using game::StatsSystem::StatsSystem;
    // Keeps the payload of events whose action is "level", then hands every event on so that the
    // real buffering still runs. A level event is expected to carry a "data" field; an event
    // without an action reads as an empty string and is only passed on.
    void addStats(const std::string& p_action, const nlohmann::ordered_json& p_data) override {
        if (p_data.value("action", "") == "level") levelEvents.push_back(p_data["data"]);
        game::StatsSystem::addStats(p_action, p_data);
    }
    std::vector<nlohmann::ordered_json> levelEvents;
};

// The GUI controller: it keeps each level's layers and notes what it is asked to show.
class FakeGui : public core::iGuiSystem, public game::iGameGui {
public:
    void setTargetBar(double) override {}
    void onAssetsInitialized() override {}
    void onStartLoading() override {}
    void onStartConnecting() override {}
    void onGetFriends() override {}
    void onConnectFBConfirmed(bool) override {}
    void onPackageConsumed(const std::string&) override {}
    void initialize(const core::AppServices&) override {}
    // The four argument-free accessors in this class share one signal object, so a dispatch on one
    // would reach the listeners of all four. The tests dispatch none of them: play, restart and
    // end go through signals inherited from the interfaces.
    base::Signal<>& signalOnFBLogin() override { return m_none; }
    base::Signal<>& signalOnFBLogout() override { return m_none; }
    base::Signal<>& signalOnReset() override { return m_none; }
    base::Signal<const std::vector<std::string>&>& signalOnInvite() override { return m_invite; }
    base::Signal<const std::vector<std::string>&, const std::vector<std::string>&>& signalOnSendGifts() override {
        return m_gifts;
    }
    base::Signal<>& signalShowIntro() override { return m_none; }

    // Each call replaces the layers of the level before. The returned reference holds only until
    // the next call or destroyContainers.
    game::GraphicContainers& createContainers() override {
        layers = base::makeOwned<game::GraphicContainers>();
        return *layers;
    }
    void destroyContainers() override { layers = nullptr; }
    void setGameSystem(game::GameSystem*) override {}
    void setTutorial(game::iTutorial*) override {}
    void setProgress(game::Progress*) override {}
    void startGame(game::Game& p_game) override { started.push_back(&p_game); }
    // Notes the result before dropping the layers, so a test can tell how a level ended once it is
    // gone. The list grows by one for each report, which is how a level ended twice would show up.
    void endGame(const std::string& p_result, game::GameLevel&, int, int, int) override {
        ended.push_back(p_result);
        destroyContainers();
    }
    bool consumePackage(int, const std::string&) override { return false; }
    void setLevelInstance(game::GameLevel*) override {}
    void playLevel(int) override {}
    void closeAll() override {}
    void hideMenuScreen() override {}
    void onResetProgress() override {}
    void onTick(int) override {}
    void onUpdate(int) override {}
    void onMouseUp(double, double) override {}
    void onMouseDown(double, double) override {}
    void onMouseMove(double, double) override {}
    void onKeyUp(unsigned) override {}
    void onResize() override {}
    void onAllLoaded() override {}
    void onAppInitialized() override {}
    void connectingFailed() override {}
    void hideLoading() override {}
    void onLoadProgress(bool, bool) override {}
    void onEndIntro() override {}
    void refreshFBState(bool) override {}

    base::Owned<game::GraphicContainers> layers;
    // Kept for counting. A level in this list may already be torn down, so the pointers must not
    // be followed.
    std::vector<game::Game*> started;
    std::vector<std::string> ended;

private:
    base::Signal<> m_none;
    base::Signal<const std::vector<std::string>&> m_invite;
    base::Signal<const std::vector<std::string>&, const std::vector<std::string>&> m_gifts;
};

class FakeSystemParts : public game::iGameSystemParts {
public:
    FakeSystemParts(FakeGui& p_gui, FakeParts& p_parts) : m_gui(&p_gui), m_parts(&p_parts) {}
    // Ignores the GUI system it is passed and returns the fake, which the test can then inspect.
    // Both pointers are borrowed: the fixture keeps the GUI and the parts alive until the system
    // is gone.
    game::iGameGui* gameGui(core::iGuiSystem&) override { return m_gui; }
    // Null from this and the similar methods below means the system runs without a tutorial,
    // develop screen, wheel, solver or flying resources.
    std::unique_ptr<game::iTutorial> createTutorial(const core::AppServices&) override { return nullptr; }
    std::unique_ptr<game::iDevelopScreen> createDevelopScreen() override { return nullptr; }
    std::unique_ptr<game::iWheelSystem> createWheelSystem() override { return nullptr; }
    std::unique_ptr<game::iSolver> createSolver() override { return nullptr; }
    game::iLevelParts& levelParts() override { return *m_parts; }
    game::iFlyingResources* flyingResources() override { return nullptr; }

private:
    FakeGui* m_gui;
    FakeParts* m_parts;
};

// One wave of 30 health, which a chain of three tiles kills exactly at ten damage a tile. The win
// pays 25 of resource 3, the gold that the first test looks for.
const std::string KILL_ONE = "<groups>" + wave(2, 30) +
                             "</groups><conditions><condition type=\"kill\" count=\"1\" id_group=\"2\"/></conditions>"
                             "<win><rewards><reward id_reward=\"3\" cnt=\"25\"/></rewards></win>";

class GameSystemTest : public LevelFixture {
protected:
    // The base fixture's progress is dropped because the game system makes its own, the one
    // player() returns. The rest follows the dependencies: the network takes the statistics, the
    // system takes the parts, and the services are filled in before initSystem receives them.
    // initProgress has to run before gameProgress() is dereferenced.
    void SetUp() override {
        LevelFixture::SetUp();
        progress = nullptr;
        stats = base::makeOwned<RecordingStats>(device);
        network = base::makeOwned<core::NetworkSystem>(stats.get(), device.http(), device.clock());
        systemParts = std::make_unique<FakeSystemParts>(gui, *parts);
        system = base::makeOwned<game::GameSystem>(*systemParts, gametest::GameDataFixture::services);
        appServices.definitions = definitions.get();
        appServices.stats = stats.get();
        appServices.network = network.get();
        appServices.renderSystem = &headless;
        appServices.device = &device;
        system->initSystem({}, &gui, appServices);
        system->initProgress();
        system->gameProgress()->loadFromLocalStore();
    }
    // Goes from user to used: the system first, then the layers its level drew on, then the
    // network before the statistics it points to. Collecting here finishes their release before
    // the base fixture gives up the parts.
    void TearDown() override {
        system = nullptr;
        gui.layers = nullptr;
        network = nullptr;
        stats = nullptr;
        base::Reaper::collect();
        LevelFixture::TearDown();
    }
    game::Progress& player() { return *system->gameProgress(); }
    // The GUI opens the level and hands it over.
    void open(int p_id, int p_moves) {
        // The record comes from the system's own progress, so win, exit and restart counts land
        // where the tests read them.
        auto definition = levelFile(p_id, p_moves, KILL_ONE);
        auto level = base::makeOwned<game::GameLevel>(definition, *player().levels().getLevel(p_id), player());
        level->initConditions();
        gui.signalOnPlay.dispatch(level, false, 0);
    }
    void update(int p_count) {
        for (int k = 0; k < p_count; ++k) system->onUpdate(FRAME);
    }
    // Updates until the level's input opens.
    void untilOpen() {
        // At most 200 frames, about 3.4 seconds, so a level that stays locked fails the test
        // instead of hanging it. The asserts return only from this helper; the calling test goes
        // on with its next line.
        for (int k = 0; k < 200 && system->game() != nullptr && system->game()->locked(); ++k) update(1);
        ASSERT_NE(system->game(), nullptr);
        ASSERT_FALSE(system->game()->locked());
    }
    int energy() { return player().resources().energy(); }
    // Amounts of the energy events in the order they were recorded. An event without an amount
    // counts as -1, so it cannot pass for a change of 0.
    std::vector<int> energyChanges() {
        std::vector<int> amounts;
        for (const auto& [action, data] : gametest::GameDataFixture::services.stats) {
            if (data.value("action", "") == "energy") amounts.push_back(data["data"].value("amount", -1));
        }
        return amounts;
    }

    FakeGui gui;
    base::Owned<RecordingStats> stats;
    base::Owned<core::NetworkSystem> network;
    std::unique_ptr<FakeSystemParts> systemParts;
    core::AppServices appServices;
    base::Owned<game::GameSystem> system;
};

// Follows a whole win: opening costs the level's 2 energy and books a start event, the win books
// one more event while the system locks the input, and the end reaches the GUI a second later.
TEST_F(GameSystemTest, AWonLevelIsBookedOnceAndStaysClosedForASecondBeforeItsScreen) {
    const int before = energy();
    open(4, 10);
    ASSERT_EQ(gui.started.size(), 1u);
    EXPECT_EQ(energy(), before - 2);
    ASSERT_EQ(stats->levelEvents.size(), 1u);
    EXPECT_EQ(stats->levelEvents[0]["action"], "start");
    EXPECT_EQ(stats->levelEvents[0]["moves"]["total"], 10);
    untilOpen();
    // Three tiles at ten damage each take the wave's 30 health, so the first move is also the
    // winning one.
    parts->input->release(3);
    for (int k = 0; k < 200 && !system->lockedInput(); ++k) update(1);
    ASSERT_TRUE(system->lockedInput());
    EXPECT_EQ(stats->levelEvents.back()["action"], "win");
    EXPECT_EQ(stats->levelEvents.back()["moves"]["done"], 1);
    // 1000 / 17 gives 58, so this runs 57 frames or 969 ms, just short of the second. The two
    // frames further down make it 1003 ms, and the end must be reported by then.
    update(1000 / FRAME - 1);
    EXPECT_TRUE(gui.ended.empty());
    EXPECT_EQ(stats->levelEvents.size(), 2u);
    update(2);
    EXPECT_EQ(gui.ended, (std::vector<std::string>{"win"}));
    EXPECT_EQ(system->game(), nullptr);
    EXPECT_FALSE(system->lockedInput());
    EXPECT_EQ(player().completed_level(), 4);
    EXPECT_EQ(player().levels().getLevel(4)->win_cnt, 1);
    EXPECT_EQ(player().resources().collected[game::ProgressResources::ID_GOLD], 25);
    // The win gives the level's energy back.
    EXPECT_EQ(energy(), before);
}

TEST_F(GameSystemTest, ARestartAskedFromInsideTheLevelBuildsAFreshOneAndAnUntouchedRestartIsFree) {
    open(4, 10);
    untilOpen();
    // Taken once the input is open, when the enemy phases of turn zero are over, so the listener
    // below first fires for the player's move. It hangs on this level alone, so the level built by
    // the restart does not restart itself again.
    game::Game* first = system->game();
    // The pause popup's click arrives while the level is dispatching its own signal.
    first->signalOnEnemyOrdersFinished.add(this, [this] { gui.signalOnRestart.dispatch(); });
    const int before = energy();
    // The chain's 30 damage would also kill the wave, yet the one end reported must be the
    // restart.
    parts->input->release(3);
    update(60);
    ASSERT_NE(system->game(), nullptr);
    // The old pointer is only compared, never followed, since its level has been torn down.
    EXPECT_NE(system->game(), first);
    EXPECT_EQ(gui.ended, (std::vector<std::string>{"restart"}));
    EXPECT_EQ(player().levels().getLevel(4)->restart_cnt, 1);
    // That restart came after a move: it cost the level's energy.
    EXPECT_EQ(energy(), before - 2);
    untilOpen();
    // No move was made in the new level, so this restart still books an energy change, but one of
    // 0.
    gui.signalOnRestart.dispatch();
    EXPECT_EQ(energy(), before - 2);
    EXPECT_EQ(energyChanges().back(), 0);
    EXPECT_EQ(system->game()->turn(), 0);
}

TEST_F(GameSystemTest, AGiveUpFromAKillInTheMiddleOfTheLevelsTickIsSafe) {
    open(4, 10);
    untilOpen();
    // The level is torn down inside its own battle watch, inside its own tick.
    system->game()->signalOnEnemyKilled.add(this, [this] { gui.signalOnEnd.dispatch("exit"); });
    // The 30 damage kills the wave, and the handler above ends the level while the tick that
    // noticed the kill is still on the stack.
    parts->input->release(3);
    update(5);
    EXPECT_EQ(system->game(), nullptr);
    EXPECT_EQ(gui.ended, (std::vector<std::string>{"exit"}));
    // Releases what the teardown left for later; after that a new level must still open normally.
    base::Reaper::collect();
    open(4, 10);
    untilOpen();
}

TEST_F(GameSystemTest, GivingUpTearsTheLevelDownAtOnce) {
    open(4, 10);
    untilOpen();
    // No frame runs between the signal and the checks, so the teardown has to happen inside the
    // dispatch.
    gui.signalOnEnd.dispatch("exit");
    EXPECT_EQ(system->game(), nullptr);
    EXPECT_EQ(gui.ended, (std::vector<std::string>{"exit"}));
    EXPECT_EQ(player().levels().getLevel(4)->exit_cnt, 1);
    EXPECT_EQ(stats->levelEvents.back()["moves"]["done"], 0);
    // A second end without a level changes nothing.
    gui.signalOnEnd.dispatch("exit");
    EXPECT_EQ(player().levels().getLevel(4)->exit_cnt, 1);
}

TEST_F(GameSystemTest, AGemPackagePaidWithItsExactGoldIsCreditedWithoutTheServer) {
    game::ProgressResources& resources = player().resources();
    // Package 6 costs 30 gold and gives 300 gems, so the purchase leaves no gold over and a second
    // one cannot be paid.
    resources.setResource(game::ProgressResources::ID_GOLD, 30);
    const int gems = resources.gems();
    // Compared after the purchase to show that it queues nothing for the server.
    const std::size_t queued = network->queued();
    std::vector<std::string> consumed;
    system->signalOnPackageConsumed().add(this, [&consumed](const std::string& p_id) { consumed.push_back(p_id); });
    system->onBuyPackage(6);
    EXPECT_EQ(resources.gold(), 0);
    EXPECT_EQ(resources.gems(), gems + 300);
    EXPECT_EQ(consumed, (std::vector<std::string>{"6"}));
    EXPECT_EQ(network->queued(), queued);
    // Without the gold, or for a package that does not exist, nothing changes.
    system->onBuyPackage(6);
    system->onBuyPackage(999);
    EXPECT_EQ(resources.gems(), gems + 300);
    EXPECT_EQ(consumed.size(), 1u);
}

TEST_F(GameSystemTest, AMoneyPackageIsCreditedOnceWhenTheStoreHasPaidAndTheServerConfirmsIt) {
    system->onAllLoaded();
    game::ProgressResources& resources = player().resources();
    const int gold = resources.gold();
    std::vector<std::string> consumed;
    system->signalOnPackageConsumed().add(this, [&consumed](const std::string& p_id) { consumed.push_back(p_id); });
    // The order alone changes nothing. One device frame then brings the 20 gold and one queued
    // message, and the frames after that must not credit the package again.
    system->onBuyPackage(1);
    EXPECT_EQ(resources.gold(), gold);
    // Read after the order, so the extra entry found later belongs to the frame that credits the
    // gold.
    const std::size_t queued = network->queued();
    device.runFrames(1);
    EXPECT_EQ(resources.gold(), gold + 20);
    EXPECT_EQ(consumed, (std::vector<std::string>{"1"}));
    EXPECT_EQ(network->queued(), queued + 1);
    device.runFrames(3);
    EXPECT_EQ(resources.gold(), gold + 20);
    EXPECT_EQ(consumed.size(), 1u);
}

TEST_F(GameSystemTest, SeededRandomPlayWithPausesRestartsAndGiveUpsNeverLeavesTheInputLocked) {
    // The fixed seed makes a failing sequence repeatable. Each release here has at least three
    // tiles and so deals the wave's 30 health, which mixes wins with the restarts, give-ups and
    // pauses.
    base::Random random(7);
    open(13, 6);
    for (int step = 0; step < 400; ++step) {
        // A level closed by an earlier step is replaced first, and the pointer is read after that.
        // Each step performs one action, so the pointer is not used again once a restart or an end
        // has torn its level down.
        if (system->game() == nullptr && !system->lockedInput()) open(13, 6);
        game::Game* level = system->game();
        switch (random.range(0, 9)) {
            case 0:
                if (level != nullptr) level->pause();
                break;
            case 1:
                if (level != nullptr) level->unPause();
                break;
            case 2:
                // Restart and end are sent only while the system takes input, so they do not reach
                // a level that is already closing after its result.
                if (level != nullptr && !system->lockedInput()) gui.signalOnRestart.dispatch();
                break;
            case 3:
                if (level != nullptr && !system->lockedInput()) gui.signalOnEnd.dispatch("exit");
                break;
            case 4:
            case 5:
                if (level == nullptr || level->locked()) break;
                // With no moves left the offer is open: the player declines it.
                if (level->level().current_moves() > 0) {
                    parts->input->release(random.range(3, 6));
                } else {
                    level->movesNotBought();
                }
                break;
            default:
                // At most 40 frames, or 680 ms, so the other actions fall into the middle of waits
                // as well as between them.
                update(random.range(1, 40));
        }
    }
    // Whatever came last, the level opens its input or ends within a few seconds.
    if (system->game() != nullptr) system->game()->unPause();
    // Up to 6.8 seconds of frames, stopping as soon as the level is gone, has opened or is closing
    // under the system's lock. A level out of moves waits for an answer, so the offer is declined
    // on the way.
    for (int k = 0; k < 400 && system->game() != nullptr && system->game()->locked() && !system->lockedInput(); ++k) {
        if (system->game()->level().current_moves() <= 0) system->game()->movesNotBought();
        update(1);
    }
    ASSERT_TRUE(system->game() == nullptr || !system->game()->locked() || system->lockedInput());
    // 117 frames, just under two seconds, outlast the one-second lock after a win, so a lock still
    // held here would be a stuck one.
    update(2000 / FRAME);
    EXPECT_FALSE(system->lockedInput());
}

}  // namespace
}  // namespace leveltest
