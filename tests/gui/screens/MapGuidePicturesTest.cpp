// The guide's arrows over the map, drawn with the real guide on each window
// the game's pictures are looked at on: the arrow at the next level rides with
// the scrolled room, and the arrow at the cards button covers no level button
// of the room. The pictures go to screenshots/map_guide_*.png.
#include <gtest/gtest.h>

#include "base/Tween.h"
#include "gui/GuideWindows.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/MapFixture.h"
#include "gui/tutorial/Tutorial.h"
#include "gui/tutorial/TutorialFixture.h"
#include "support/ShownOnStage.h"

namespace guitest {
namespace {

using gui::TutorialSteps;

class MapGuidePicturesTest : public MapFixture, public ::testing::WithParamInterface<GuideWindow> {
protected:
    MapGuidePicturesTest() {
        stageWidth = GetParam().width;
        stageHeight = GetParam().height;
    }
    void SetUp() override {
        MapFixture::SetUp();
        if (IsSkipped()) return;
        guide = std::make_unique<gui::Tutorial>(renderSystem.get(), renderer->screen(), &stats, definitions.get());
        guide->setProgress(progress.get());
        renderer->tutorialContainer()->add(guide->container());
        guide->init();
        useGameTexts(guide.get());
        bag->parsePopupsUI();
    }
    void TearDown() override {
        map = nullptr;
        guide.reset();
        MapFixture::TearDown();
    }
    // Frames of the map with the guide's own tick.
    void play(double p_seconds) {
        for (double left = p_seconds; left > 1e-9; left -= 0.017) {
            step();
            guide->onTick(17);
            base::TweenClock::shared().advance(0.017);
        }
    }
    void save(const std::string& p_name) {
        savePicture(fmt::format("map_guide_{}_{}x{}", p_name, stageWidth, stageHeight));
    }
    support::StageRect arrow() const {
        const std::optional<support::StageRect> box = support::drawnRect(*guide->arrowSprite());
        EXPECT_TRUE(box) << "the arrow is shown";
        return box.value_or(support::StageRect{});
    }

    RecordingStats stats;
    std::unique_ptr<gui::Tutorial> guide;
};

// The arrow rides in the scrolled room: it stands over the next level's
// button and points down at it, at both ends of its bob.
TEST_P(MapGuidePicturesTest, TheArrowPointsDownAtTheNextLevel) {
    makeMap(2);
    build(1);
    map->show(guiLayer());
    map->scrollToLevel(false);
    play(1.5);
    ASSERT_EQ(guide->step(), TutorialSteps::STEP_BTN_LEVEL2);
    save("next_level");
    const std::optional<support::StageRect> button = support::drawnRect(*map->levelButton(3)->container());
    ASSERT_TRUE(button);
    for (int half = 0; half < 2; ++half) {
        const support::StageRect shown = arrow();
        const double middle = (shown.left + shown.right) / 2;
        EXPECT_TRUE(middle > button->left && middle < button->right)
            << "the arrow " << boxText(shown) << " over the button " << boxText(*button);
        EXPECT_LT(shown.bottom, (button->top + button->bottom) / 2) << "the arrow stands above the button";
        play(gui::Tutorial::ARROW_SPEED);
    }
}

TEST_P(MapGuidePicturesTest, TheArrowAtTheCardsButtonCoversNoLevel) {
    // Back from the level that cured the first patient: the banner names
    // him, and the cards introduction follows.
    makeMap(6);
    build(1);
    map->setShowState("back");
    map->show(guiLayer());
    for (int frame = 0; frame < 10 * 60 && guide->step() != TutorialSteps::STEP_BTN_CARDS; ++frame) play(0.017);
    play(0.5);
    ASSERT_EQ(guide->step(), TutorialSteps::STEP_BTN_CARDS);
    save("cards");
    for (int half = 0; half < 2; ++half) {
        for (const auto& level : map->levelButtons()) {
            const std::optional<support::StageRect> face = support::drawnRect(*level->face());
            if (!face) continue;
            EXPECT_FALSE(arrow().overlaps(*face))
                << "the arrow " << boxText(arrow()) << " over the button " << boxText(*face) << " of level "
                << std::any_cast<int>(level->userData());
        }
        play(gui::Tutorial::ARROW_SPEED);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MapGuidePicturesTest, guideWindows(), guideWindowName);

}  // namespace
}  // namespace guitest
