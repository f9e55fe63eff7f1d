// The level screen over a level of each disease, and the pause popup over it,
// on a tall phone, a small phone and a tablet: the background over the whole
// window, and the screen's buttons and goals drawn inside it. The pictures go to
// <build>/screenshots/game_screen_<disease>_<w>x<h>.png and pause_<w>x<h>.png.
#include <gtest/gtest.h>

#include "game/GraphicContainers.h"
#include "game/level/LevelFixture.h"
#include "gui/LevelPopupFixture.h"
#include "gui/popups/pause_popup/PausePopup.h"
#include "gui/screens/GameScreen.h"

namespace guitest {
namespace {

// The share of a popup panel's width its rim takes at each side.
constexpr double PANEL_RIM_SHARE = 0.05;

class GameScreenPictureTest : public LevelPopupFixture, public ::testing::WithParamInterface<Stage> {
protected:
    GameScreenPictureTest() {
        stageWidth = GetParam().width;
        stageHeight = GetParam().height;
    }
    void TearDown() override {
        screen = nullptr;
        played = nullptr;
        stageLayers = nullptr;
        base::Reaper::collect();
        parts.reset();
        LevelPopupFixture::TearDown();
    }
    std::string size() const { return std::to_string(stageWidth) + "x" + std::to_string(stageHeight); }
    // The picture shows the level's background over the window, the screen's
    // panel and buttons, and each goal's icon.
    void expectScreen() {
        EXPECT_TRUE(support::drawnInside(shot(), wholeStage())) << "the background";
        // The two corner panels are the screen's frame, hung from its top corners.
        edgeArt = {screen->leftPanel(), screen->rightPanel()};
        expectShows(*screen, *screen->container());
        for (const core::iSprite* icon : screen->conditionSprites()) {
            EXPECT_TRUE(drawn(*icon)) << "a goal's icon";
        }
    }

    // A level of that disease on the screen; the headless level keeps its own
    // layers, the screen draws into layers of the stage.
    void start(int p_disease, const std::string& p_waves = "") {
        screen = nullptr;
        played = nullptr;
        stageLayers = nullptr;
        base::Reaper::collect();
        game::GameLevel& running =
            makeLevel(12 + p_disease, 20, std::string(kGoals) + "<condition type=\"mud\" count=\"12\" icon=\"105\"/>",
                      p_disease, p_waves);
        played = base::makeOwned<game::Game>();
        game::Game::Setup setup;
        setup.context.renderSystem = &headless;
        setup.context.definitions = definitions.get();
        setup.context.progress = progress.get();
        setup.context.level = &running;
        setup.context.containers = &containers;
        setup.parts = parts.get();
        played->initialize(setup);
        stageLayers = base::makeOwned<game::GraphicContainers>(*renderSystem, guiLayer(), nullptr);
        stageLayers->initialize(*renderer->screen());
        // As the level places them: the game area's foot on the screen's.
        stageLayers->container->setPosition(0, -renderer->screen()->gameOffsetY());
        renderer->gameContainer()->add(stageLayers->backgroundContainer);
        renderer->gameContainer()->add(stageLayers->container);
        screen = base::makeOwned<gui::GameScreen>(guiLayer(), nullptr, bag.get());
        screen->init();
        screen->onStartGame(*played, running, stageLayers.get());
        screen->setMoves(running.current_moves());
        screen->show(guiLayer());
        finishLoading();
        device->runFrames(3);
    }

    core::DummyRenderSystem headless;
    game::GraphicContainers containers;
    std::unique_ptr<leveltest::FakeParts> parts;
    base::Owned<game::Game> played;
    base::Owned<gui::GameScreen> screen;
    base::Owned<game::GraphicContainers> stageLayers;
};

TEST_P(GameScreenPictureTest, EachDiseaseAndThePause) {
    progress->setCompleted_level(45);
    for (const char* atlas : {"ingame", "ingame01", "ingame02", "ingame03", "ingame04"}) loadAtlas(atlas);
    for (int disease = 1; disease <= 4; ++disease) {
        const std::string clip = "An_Ingame_Background_" + std::to_string(disease);
        const std::string page = "INGAME/" + clip + "/" + clip;
        installBaked(core::GfxLoader::ANIMATION_FOLDER + page);
        core::GfxLoader::loadAnimationGfx(page);
    }
    // The level's own set: the power-up clips' pages.
    for (const char* clip : {"An_Powerup_Bomb", "An_Powerup_Damage", "An_Powerup_Recolor"}) {
        const std::string page = std::string("POWERUPS/") + clip + "/" + clip;
        installBaked(core::GfxLoader::ANIMATION_FOLDER + page);
        core::GfxLoader::loadAnimationGfx(page);
    }
    installBaked("exports/ANIMATION/UI/An_Ui/An_Ui");
    finishLoading();
    parts = std::make_unique<leveltest::FakeParts>(*definitions);
    // The fifth disease, never on the map, borrows the fourth's background and art.
    for (int disease = 1; disease <= 5; ++disease) {
        start(disease);
        savePicture("game_screen_" + std::to_string(disease) + "_" + size());
        expectReadable(*screen->container(), "level screen");
        EXPECT_EQ(screen->conditionLabels().size(), 4u);
        EXPECT_NE(screen->backgroundAnimation(), nullptr) << disease;
        expectScreen();
    }
    // A chain long enough for the banner over a germ: the banner keeps clear of
    // the slot row that replaces the power-ups while the chain is drawn.
    start(1, "<groups>" + leveltest::wave(1, 500) + "</groups>");
    screen->showBoosts(1.5, 5);
    screen->showComboLbl(1.5);
    device->runFrames(3);
    savePicture("game_screen_combo_" + size());
    expectScreen();

    screen->onBtnPause();
    base::TweenClock::shared().advance(1);
    device->runFrames(3);
    savePicture("pause_" + size());
    EXPECT_TRUE(screen->isPausePopupActive());
    ASSERT_NE(screen->pausePopup(), nullptr);
    expectShows(*screen->pausePopup(), *screen->pausePopup()->panel());
    // Give up and restart keep clear of the panel's rim on both sides.
    const auto panel = support::drawnRect(*screen->pausePopup()->panel());
    ASSERT_TRUE(panel);
    const double rim = PANEL_RIM_SHARE * panel->width();
    for (const core::Button* button : {screen->pausePopup()->giveUpButton(), screen->pausePopup()->restartButton()}) {
        const auto box = support::drawnRect(*button->container());
        ASSERT_TRUE(box);
        EXPECT_GE(box->left, panel->left + rim) << button->name();
        EXPECT_LE(box->right, panel->right - rim) << button->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GameScreenPictureTest, pictureStages(), stageName);

}  // namespace
}  // namespace guitest
