// The level screen's own heads-up display over a level, on a tall phone, a
// small phone and a tablet: <build>/screenshots/game_screen_<w>x<h>.png.
#include <gtest/gtest.h>

#include "game/GraphicContainers.h"
#include "game/level/LevelFixture.h"
#include "gui/LevelPopupFixture.h"
#include "gui/screens/GameScreen.h"

namespace guitest {
namespace {

struct Stage {
    int width;
    int height;
};

class GameScreenPictureTest : public LevelPopupFixture, public ::testing::WithParamInterface<Stage> {
protected:
    GameScreenPictureTest() {
        stageWidth = GetParam().width;
        stageHeight = GetParam().height;
    }
    void TearDown() override {
        screen = nullptr;
        played = nullptr;
        base::Reaper::collect();
        parts.reset();
        LevelPopupFixture::TearDown();
    }
    core::DummyRenderSystem headless;
    game::GraphicContainers containers;
    std::unique_ptr<leveltest::FakeParts> parts;
    base::Owned<game::Game> played;
    base::Owned<gui::GameScreen> screen;
};

TEST_P(GameScreenPictureTest, GoalsMovesAndPause) {
    loadAtlas("ingame");
    progress->setCompleted_level(45);
    parts = std::make_unique<leveltest::FakeParts>(*definitions);
    game::GameLevel& running = makeLevel(12, 20, std::string(kGoals) + "<condition type=\"mud\" count=\"12\"/>");
    played = base::makeOwned<game::Game>();
    game::Game::Setup setup;
    setup.context.renderSystem = &headless;
    setup.context.definitions = definitions.get();
    setup.context.progress = progress.get();
    setup.context.level = &running;
    setup.context.containers = &containers;
    setup.parts = parts.get();
    played->initialize(setup);
    screen = base::makeOwned<gui::GameScreen>(guiLayer(), nullptr, bag.get());
    screen->init();
    screen->onStartGame(*played, running, &containers);
    screen->setMoves(running.current_moves());
    screen->show(guiLayer());
    device->runFrames(3);
    savePicture("game_screen_" + std::to_string(stageWidth) + "x" + std::to_string(stageHeight));
    EXPECT_EQ(screen->conditionLabels().size(), 4u);

    // The pause popup over it, with the first doctor's panel.
    installBaked("exports/ANIMATION/UI/An_Ui/An_Ui");
    screen->onBtnPause();
    base::TweenClock::shared().advance(1);
    device->runFrames(3);
    savePicture("pause_" + std::to_string(stageWidth) + "x" + std::to_string(stageHeight));
    EXPECT_TRUE(screen->isPausePopupActive());
}

INSTANTIATE_TEST_SUITE_P(Screens, GameScreenPictureTest,
                         ::testing::Values(Stage{459, 814}, Stage{360, 640}, Stage{768, 1024}),
                         [](const ::testing::TestParamInfo<Stage>& p_info) {
                             return std::to_string(p_info.param.width) + "x" + std::to_string(p_info.param.height);
                         });

}  // namespace
}  // namespace guitest
