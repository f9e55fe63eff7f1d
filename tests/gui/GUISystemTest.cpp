// The GUI controller's roads over the real game data: the start-up to the first
// map, a level file that cannot come, a retry from the failed screen, results
// that end inside their own signal, and the back key in a running level.
#include "gui/GUISystem.h"

#include <gtest/gtest.h>

#include "core/GfxLoader.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/server/stats/AppStatsSystem.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "game/progress/GameDataFixture.h"
#include "game/progress/ProgressLevels.h"
#include "gui/FakeMap.h"
#include "gui/controller/LevelStartFlow.h"
#include "gui/popups/InfoPopup.h"
#include "gui/popups/SelectBoostsPopup.h"
#include "gui/screens/iLevelScreens.h"
#include "gui/screens/iMenuScreen.h"

namespace {

using guitest::FakeMap;

// Stands in for the level screen. It draws nothing and keeps only the started level's id and a
// pause flag. The back-key test reads that flag to see which of the two pause handlers the
// controller called.
class FakeGameScreen : public gui::iGameScreen {
public:
    explicit FakeGameScreen(core::iGuiModules* p_modules) : iGameScreen(p_modules) {}
    void onStartGame(game::Game&, game::GameLevel& p_level, game::GraphicContainers*) override {
        startedLevel = p_level.id();
    }
    void setMoves(int) override {}
    void endGame() override {}
    bool isPowerUpsPopupActive() const override { return false; }
    void onClosePowerUpsBtn(gui::Popup*) override {}
    // The controller's view of the pause comes from the same flag its calls set. After onBtnPause
    // this answers true, so the next back key can lead to onClosePauseBtn instead of a second
    // pause.
    bool isPausePopupActive() const override { return paused; }
    void onClosePauseBtn(gui::Popup*) override { paused = false; }
    void onBtnPause(core::Button*) override { paused = true; }
    int startedLevel = 0;
    bool paused = false;
};

// Keeps what the controller passes to prepareShow, so that a test can check the name and result.
// It can also send the same definition back through signalOnRestart, as a retry does.
class FakeFailScreen : public gui::iFailRewardScreen {
public:
    explicit FakeFailScreen(gui::GuiRequirements* p_modules) : iFailRewardScreen(p_modules) {}
    void prepareShow(std::shared_ptr<game::LevelDefinition> p_definition, std::vector<int>,
                     const std::string& p_nameText, int, const std::string& p_result) override {
        definition = std::move(p_definition);
        nameText = p_nameText;
        result = p_result;
    }
    void onRestartConfirmed() override { ++confirmed; }

protected:
    void onAllLoaded() override {}
    void onCloseFinished() override {}

public:
    std::shared_ptr<game::LevelDefinition> definition;
    std::string nameText;
    std::string result;
    int confirmed = 0;
};

// The boost choice without its pictures: only its showing and its signals.
class FakeBoosts : public gui::SelectBoostsPopup {
public:
    using gui::SelectBoostsPopup::SelectBoostsPopup;
    // Goes straight to gui::Popup and passes over SelectBoostsPopup's own show, while the signals
    // and onBtnBack stay those of the real class.
    void show(core::iDisplayObject* p_parent) override { gui::Popup::show(p_parent); }
    void hide(bool p_withFade = false) override { gui::Popup::hide(p_withFade); }
    void localize() override {}
};

// Adds nothing but a constructor, so the opening and closing that the wheel test sees are
// iWheelPopup's own.
class FakeWheel : public gui::iWheelPopup {
public:
    explicit FakeWheel(core::iGuiModules* p_modules) : iWheelPopup(p_modules) {}
};

// The interface events the controller reports, as "action type" lines.
class RecordingStats : public core::AppStatsSystem {
public:
    using core::AppStatsSystem::addStats;
    using core::AppStatsSystem::AppStatsSystem;
    // The using declaration above keeps the base's other addStats overloads visible, which this
    // override would otherwise hide. Nothing is passed on to the base. The event must carry an
    // object under "data", because the const operator[] cannot add a missing key.
    void addStats(const std::string&, const nlohmann::ordered_json& p_data) override {
        const auto& data = p_data["data"];
        // A missing field becomes an empty string, but the space stays: an event with action "gui"
        // and no type would be recorded as "gui ".
        events.push_back(data.value("action", std::string()) + " " + data.value("type", std::string()));
    }
    std::vector<std::string> events;
};

// Builds a real GUISystem over the real definitions and progress, with screens replaced by fakes
// through the class factories. Tests act by dispatching the fakes' signals, let time pass with
// ticks(), then look at the fakes, the recorded events and the log.
class GUISystemTest : public gametest::GameDataFixture {
public:
    // The game system's side of the hand-over: it takes the level.
    void onPlay(base::Owned<game::GameLevel>& p_level, bool, int) {
        // The id is read first, because the move on the next line empties p_level.
        played.push_back(p_level->id());
        // The level lives on here until a test sets running to null, which the tests do after
        // endLevel, or until TearDown. A second hand-over replaces the first.
        running = std::move(p_level);
    }
    void onIntro() { ++intros; }

protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        serveRealLevels();
        // Must come before loadDefinitions: the handed-in level test sets Switches::LEVEL_DATA
        // here, and the definitions have to find it when they are read.
        beforeDefinitions();
        loadDefinitions();
        startProgress();
        core::GfxLoader::setDevice(device.http(), device.bitmaps(), nullptr);
        core::GfxLoader::init("http://assets.test/");
        gui::GuiScreenClasses classes;
        // Each factory that records a pointer takes it before the fake is moved into the Owned
        // handle of its interface. From then on the controller owns the object and the fixture
        // only looks at it.
        classes.menuScreen = [this](gui::GuiRequirements& p_bag, core::iDisplayObject*) {
            auto made = base::makeOwned<FakeMap>(&p_bag);
            map = made.get();
            return base::Owned<gui::iMenuScreen>(std::move(made));
        };
        classes.gameScreen = [this](core::iDisplayObject*, core::iDisplayObject*, gui::GuiRequirements& p_bag) {
            auto made = base::makeOwned<FakeGameScreen>(&p_bag);
            gameScreen = made.get();
            return base::Owned<gui::iGameScreen>(std::move(made));
        };
        classes.failScreen = [this](gui::GuiRequirements& p_bag) {
            auto made = base::makeOwned<FakeFailScreen>(&p_bag);
            failScreen = made.get();
            return base::Owned<gui::iFailRewardScreen>(std::move(made));
        };
        // No pointer is recorded here; tests reach the popup through
        // gui->levelStart().selectBoostsPopup().
        classes.selectBoosts = [](gui::GuiRequirements& p_bag) {
            return base::Owned<gui::SelectBoostsPopup>(base::makeOwned<FakeBoosts>(&p_bag));
        };
        classes.wheelPopup = [](gui::GuiRequirements& p_bag, game::iWheelSystem*) {
            return base::Owned<gui::iWheelPopup>(base::makeOwned<FakeWheel>(&p_bag));
        };
        gui = base::makeOwned<gui::GUISystem>(std::move(classes));
        stats = std::make_unique<RecordingStats>(device);
        core::AppServices app;
        // The services go in as raw pointers, so the definitions and the stats must outlive the
        // controller. TearDown keeps to that order.
        app.definitions = definitions.get();
        app.stats = stats.get();
        gui->initialize(app);
        gui->setProgress(progress.get());
        // Both signals are connected before the start-up calls below, so nothing dispatched during
        // the start-up can be missed.
        gui->signalOnPlay.add(this, &GUISystemTest::onPlay);
        gui->signalShowIntro().add(this, &GUISystemTest::onIntro);
        // These three calls bring the first map up without a single tick: the first test finds it
        // loaded and active straight after SetUp.
        gui->onAssetsInitialized();
        gui->onStartLoading();
        gui->onAppInitialized();
    }
    // What a test sets up before the game data is read.
    virtual void beforeDefinitions() {}
    void TearDown() override {
        // The order matters: the level goes first, then the controller, and only then the stats it
        // points to. The base fixture comes last, since the device, the definitions and the
        // progress are inherited from it.
        running = nullptr;
        gui = nullptr;
        // Covers a SetUp that ended before the stats were made; TearDown runs even then.
        if (stats) stats->destroy();
        stats.reset();
        core::GfxLoader::reset();
        GameDataFixture::TearDown();
    }
    // One application tick: the loader's frame, then the update and the tick.
    void ticks(int p_count) {
        for (int i = 0; i < p_count; ++i) {
            core::GfxLoader::onTick();
            definitions->onTick();
            gui->onUpdate(17);
            gui->onTick(17);
            // The device's frame closes the turn, so what it delivers here is met by the loader
            // and the definitions at the start of the next turn.
            device.runFrames(1);
        }
    }
    // A level that has just ended with the given result, as the game system reports it.
    void endLevel(int p_id, const std::string& p_result) {
        // Finds only definitions that are already loaded, so a test has to play the level before
        // it can end it.
        auto definition = levels().getLoadedDefinition(p_id);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(definition);
        // This is a separate level object, not the one in running, and it is destroyed when the
        // helper returns. The tests drop running themselves afterwards.
        auto level = base::makeOwned<game::GameLevel>(definition, *progress->levels().getLevel(p_id), *progress);
        gui->endGame(p_result, *level, 0, 0, 0);
    }

    std::unique_ptr<RecordingStats> stats;
    base::Owned<gui::GUISystem> gui;
    // These three pointers do not own anything and are not cleared when the controller drops a
    // screen. That is why the tests search gui->elements() to see whether the failed screen has
    // gone, instead of asking failScreen.
    FakeMap* map = nullptr;
    FakeGameScreen* gameScreen = nullptr;
    FakeFailScreen* failScreen = nullptr;
    base::Owned<game::GameLevel> running;
    std::vector<int> played;
    int intros = 0;
};

TEST_F(GUISystemTest, TheFirstMapComesUpAtTheCurrentLevelAndTheIntroIsAskedForOnce) {
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->loads.size(), 1u);
    // The pair is the disease and a flag that is false on this first load; the later tests expect
    // true when the map comes back after a level.
    EXPECT_EQ(map->loads[0], std::make_pair(1, false)) << "a new player's disease";
    EXPECT_EQ(map->unlocked, 1);
    EXPECT_EQ(map->state, gui::GUISystem::STATE_INITIALIZE);
    EXPECT_TRUE(map->active());
    EXPECT_TRUE(gui->initialized());

    map->signalShowIntro.dispatch();
    map->signalShowIntro.dispatch();
    EXPECT_EQ(intros, 1);
    // The loading's end is reported once, the map's disease before the preloader.
    EXPECT_EQ(stats->events, (std::vector<std::string>{"assets_disease start", "assets_disease end", "preloader end"}));

    // A level out of reach is no level tap at all.
    map->signalOnSelectLevel.dispatch(1, 2, true);
    // Still the three start-up events: level 2 is not open to a new player, so the tap left no
    // trace. The same signal for level 1 adds "gui level".
    EXPECT_EQ(stats->events.size(), 3u);
    map->signalOnSelectLevel.dispatch(1, 1, true);
    EXPECT_EQ(stats->events.back(), "gui level");
}

TEST_F(GUISystemTest, ALevelFileThatCannotComeFreesTheMapAndSaysThereIsNoConnection) {
    // Only the first three level files are served; a tester may jump further.
    map->signalOnSelectLevel.dispatch(1, 5, false);
    // The overlay is up as soon as the tap is dispatched, before any tick, so its removal below
    // can only come from the failed load.
    EXPECT_EQ(map->overlay, "black");
    ticks(200);
    EXPECT_EQ(map->overlay, "") << "the map is no longer locked under its overlay";
    ASSERT_NE(gui->infoPopup(), nullptr);
    EXPECT_TRUE(gui->infoPopup()->isActive());
    EXPECT_TRUE(played.empty());
}

TEST_F(GUISystemTest, ARetryOfAFirstLevelStartsItAloneWithTheMapStillHidden) {
    // Level 1 runs; it fails.
    map->signalOnSelectLevel.dispatch(1, 1, true);
    ticks(200);
    ASSERT_EQ(played, std::vector<int>{1});
    // The Game is a temporary that lives only to the end of this statement; the fake screen
    // ignores it.
    gui->startGame(*base::makeOwned<game::Game>());
    ASSERT_NE(gameScreen, nullptr);
    endLevel(1, "fail");
    running = nullptr;
    ASSERT_NE(failScreen, nullptr);
    EXPECT_TRUE(failScreen->active());
    // Only the number and the separator are compared, so the test does not depend on the level's
    // name.
    EXPECT_EQ(failScreen->nameText.substr(0, 3), "1: ");

    // The retry sets the map's return and the level's start going on the same ticks.
    const std::size_t loadsBefore = map->loads.size();
    failScreen->signalOnRestart.dispatch(failScreen->definition, std::vector<int>{});
    ticks(300);
    EXPECT_EQ(played, (std::vector<int>{1, 1})) << "the level started once more";
    EXPECT_EQ(map->loads.size(), loadsBefore) << "the map did not come back over the level";
    EXPECT_FALSE(map->active());
    // The failed screen ended inside its own signal and left the list.
    for (const auto& element : gui->elements()) EXPECT_FALSE(dynamic_cast<FakeFailScreen*>(element.get()));
    EXPECT_FALSE(gui->menuScreenLoading());
    // The loader prints this phrase when graphics are released that nobody holds. Its absence
    // means that the retry released nothing twice.
    for (const auto& line : printed) EXPECT_EQ(line.find("without a claim"), std::string::npos) << line;
}

TEST_F(GUISystemTest, TheMapReturningUnderARetrysBoostChoiceStaysStillUntilTheChoiceCloses) {
    // Level 4 is not among the level files served by SetUp, so its real file is added here. Unlike
    // level 1, it opens the boost choice before it starts.
    const std::string path = game::LevelDefinitions::levelPath(1, 4);
    serve(path, support::sourceFile("content/" + path));
    map->signalOnSelectLevel.dispatch(1, 4, false);
    ticks(50);
    gui::SelectBoostsPopup* boosts = gui->levelStart().selectBoostsPopup();
    ASSERT_NE(boosts, nullptr);
    ASSERT_TRUE(boosts->active());
    EXPECT_FALSE(map->mapActive);
    // Parentheses matter here: this is five entries of 1, while braces would make the two entries
    // 5 and 1.
    boosts->signalOnPlay.dispatch(std::vector<int>(5, 1));
    ticks(200);
    ASSERT_EQ(played, std::vector<int>{4});
    gui->startGame(*base::makeOwned<game::Game>());
    endLevel(4, "fail");
    running = nullptr;
    ASSERT_NE(failScreen, nullptr);

    // The retry opens the boost choice at once; the map comes back beneath it.
    failScreen->signalOnRestart.dispatch(failScreen->definition, std::vector<int>{});
    // Checked before any tick, and through the pointer taken before the first play: the controller
    // uses the same popup object again.
    ASSERT_TRUE(boosts->active());
    ticks(300);
    ASSERT_FALSE(map->loads.empty());
    EXPECT_EQ(map->loads.back(), std::make_pair(1, true)) << "the map is back";
    EXPECT_FALSE(map->mapActive) << "a drag on the boost choice must not scroll the map";

    boosts->onBtnBack();
    EXPECT_TRUE(map->mapActive);
    EXPECT_EQ(map->state, gui::GUISystem::STATE_BACK);
}

TEST_F(GUISystemTest, AfterAFailureTheMapReturnsOnceItsRoomIsBuilt) {
    map->signalOnSelectLevel.dispatch(1, 1, true);
    ticks(200);
    gui->startGame(*base::makeOwned<game::Game>());
    // Leaving a level with "exit" also leads to the failed screen, which receives the result
    // unchanged.
    endLevel(1, "exit");
    running = nullptr;
    ASSERT_NE(failScreen, nullptr);
    EXPECT_EQ(failScreen->result, "exit");
    failScreen->signalOnClose.dispatch();
    ticks(300);
    ASSERT_FALSE(map->loads.empty());
    EXPECT_EQ(map->loads.back(), std::make_pair(1, true)) << "reloaded";
    EXPECT_TRUE(map->active());
    EXPECT_TRUE(map->mapActive);
    EXPECT_EQ(gui->gameScreen(), nullptr) << "the level screen went with the return";
    for (const auto& element : gui->elements()) EXPECT_FALSE(dynamic_cast<FakeFailScreen*>(element.get()));
}

TEST_F(GUISystemTest, ALevelGivesBackTheGraphicsItLoadedThoughTheMapMovedToAnotherDisease) {
    map->signalOnSelectLevel.dispatch(1, 1, true);
    ticks(200);
    ASSERT_EQ(played, std::vector<int>{1});
    // Progress reloaded from the server during the level puts the map in the next ward.
    map->loadDisease(2, true);
    endLevel(1, "exit");
    running = nullptr;
    ASSERT_NE(failScreen, nullptr);
    failScreen->signalOnClose.dispatch();
    ticks(300);
    // Must stand before the probe below, which itself makes the loader print this phrase.
    EXPECT_FALSE(logged("without a claim")) << "nothing of the second ward was given back";
    // The first ward's background went with the level: nobody holds it any more.
    core::GfxLoader::unloadInGame(1);
    EXPECT_TRUE(logged("An_Ingame_Background_1 let go without a claim"));
}

// A level handed in at start, played from the editor's tool button while the
// map shows the first ward.
class GUISystemHandedInLevelTest : public GUISystemTest {
protected:
    void beforeDefinitions() override {
        core::Switches::LEVEL_DATA = support::sourceFile("content/levels/002/level_002_016.xml");
    }
    void TearDown() override {
        // The controller and the definitions are gone before the switches are reset. The switches
        // are static, so a value left in them would reach the next tests in the same process.
        GUISystemTest::TearDown();
        core::Switches::LEVEL_DATA.clear();
        core::Switches::isEditor = false;
    }
};

TEST_F(GUISystemHandedInLevelTest, AHandedInLevelOfAnotherWardLoadsThatWardsPictures) {
    ASSERT_TRUE(levels().loaded_level());
    // Level 0 stands for the handed-in level here: the tap is made on ward 1, yet the level that
    // is played is 16, from the second ward's file.
    map->signalOnSelectLevel.dispatch(1, 0, false);
    ticks(50);
    gui::SelectBoostsPopup* boosts = gui->levelStart().selectBoostsPopup();
    ASSERT_TRUE(boosts != nullptr && boosts->active());
    boosts->signalOnPlay.dispatch(std::vector<int>(5, 1));
    ticks(200);
    ASSERT_EQ(played, std::vector<int>{16});
    // The same probe, used both ways: ward 2 still has the level's claim, so its release is
    // silent, while ward 1 has none and is reported.
    core::GfxLoader::unloadInGame(2);
    EXPECT_FALSE(logged("An_Ingame_Background_2 let go without a claim")) << "the level's own ward was loaded";
    core::GfxLoader::unloadInGame(1);
    EXPECT_TRUE(logged("An_Ingame_Background_1 let go without a claim")) << "the map's ward was not";
}

TEST_F(GUISystemTest, TheBackKeyPausesARunningLevelAndResumesIt) {
    map->signalOnSelectLevel.dispatch(1, 1, true);
    ticks(200);
    gui->startGame(*base::makeOwned<game::Game>());
    ASSERT_NE(gameScreen, nullptr);
    EXPECT_EQ(gameScreen->startedLevel, 1);
    gui->onKeyUp(gui::GUISystem::KEY_ESCAPE);
    EXPECT_TRUE(gameScreen->paused);
    gui->onKeyUp(gui::GUISystem::KEY_BACKSPACE);
    EXPECT_FALSE(gameScreen->paused);
    // The level is running again at this point, so a key wrongly taken for a back key would show
    // by setting the flag.
    gui->onKeyUp(65);
    EXPECT_FALSE(gameScreen->paused) << "other keys leave it";
}

TEST_F(GUISystemTest, ANewlyWonLevelAsksTheReturningMapForItsGuidance) {
    map->signalOnSelectLevel.dispatch(1, 1, true);
    ticks(200);
    // Set after the level has started and before it ends, because endGame reads the mark, passes
    // it to the map as showTutorial and clears it. Both are checked before any tick.
    progress->was_new_level = true;
    endLevel(1, "win");
    running = nullptr;
    EXPECT_TRUE(map->showTutorial);
    EXPECT_FALSE(progress->was_new_level) << "the mark is read once";
    ticks(300);
    EXPECT_EQ(map->state, gui::GUISystem::STATE_WIN);
    EXPECT_TRUE(map->active());
}

TEST_F(GUISystemTest, TheWheelBringsTheMapBackOnlyWhenItCoveredIt) {
    ASSERT_TRUE(map->active());
    map->signalOnWheel.dispatch();
    ASSERT_NE(gui->wheelPopup(), nullptr);
    EXPECT_TRUE(gui->wheelPopup()->isActive());
    EXPECT_FALSE(map->active());
    gui->onKeyUp(gui::GUISystem::KEY_BACK_DEVICE);
    EXPECT_FALSE(gui->wheelPopup()->isActive());
    EXPECT_TRUE(map->active());
    EXPECT_EQ(map->state, gui::GUISystem::STATE_BACK);

    // From the energy shop over a running level: the map was unloaded for it.
    map->signalOnSelectLevel.dispatch(1, 1, true);
    ticks(200);
    // The condition the second half rests on: the started level has put the map away, so closing
    // the wheel must not bring it back.
    ASSERT_FALSE(map->active());
    gui->showWheel();
    gui->wheelPopup()->onBtnClose();
    EXPECT_FALSE(gui->wheelPopup()->isActive());
    EXPECT_FALSE(map->active()) << "no unloaded map under the level";
}

TEST_F(GUISystemTest, ANoticeThatMustStayCannotBeClosed) {
    core::Session::setNeedUpdate(true);
    gui->onLoadProgress();
    ASSERT_NE(gui->infoPopup(), nullptr);
    EXPECT_TRUE(gui->infoPopup()->storeMode()) << "the update notice leads to the store";
    // The close signal is sent as the button would send it, and the popup must still be active
    // afterwards.
    gui->infoPopup()->signalOnClose.dispatch(gui->infoPopup());
    EXPECT_TRUE(gui->infoPopup()->isActive());
    // Cleared before the second half, so that only GAME_ENABLED can hold the next notice open.
    core::Session::setNeedUpdate(false);

    gui->showNoInternetPopup();
    core::Switches::GAME_ENABLED = false;
    gui->infoPopup()->signalOnClose.dispatch(gui->infoPopup());
    EXPECT_TRUE(gui->infoPopup()->isActive()) << "a disabled game keeps its notice";
    core::Switches::GAME_ENABLED = true;
    // The same signal as before now closes the notice, which shows that the switch alone was
    // holding it.
    gui->infoPopup()->signalOnClose.dispatch(gui->infoPopup());
    EXPECT_FALSE(gui->infoPopup()->isActive());
}

}  // namespace
