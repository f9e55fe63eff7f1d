// The level's popups as a player sees them on a tall phone, a small phone and
// a tablet. The pictures go to <build>/screenshots/<popup>_<width>x<height>.png.
#include <gtest/gtest.h>

#include "game/Game.h"
#include "gui/LevelPopupFixture.h"
#include "gui/popups/BuyMovesPopup.h"
#include "gui/popups/PowerUpsPopup.h"
#include "gui/popups/SelectBoostsPopup.h"
#include "gui/popups/pause_popup/PausePopup.h"
#include "gui/tutorial/TutorialFixture.h"

namespace guitest {
namespace {

// Opens each level popup over a prepared level and saves its picture, once for every stage
// pictureStages() supplies. SetUp installs the baked pages and the ingame atlas and finishes
// loading before a test opens anything, so the art is there when a popup builds itself. Each test
// then sets progress and level, shows the popup and calls picture(). A few also check what the
// picture alone would not prove, such as a built clip or the guide's step.
class LevelPopupPicturesTest : public PopupPictures<LevelPopupFixture> {
protected:
    void SetUp() override {
        PopupPictures::SetUp();
        // A skip in the base only ends the base's own SetUp, so it is asked for again here before
        // art is loaded for a test that will not run.
        if (IsSkipped()) return;
        for (const char* page :
             {"UI/An_Failed_Screen/An_Failed_Screen", "UI/An_Ui/An_Ui", "POWERUPS/An_Powerup_Bomb/An_Powerup_Bomb"}) {
            installBaked(std::string("exports/ANIMATION/") + page);
        }
        loadAtlas("ingame");
        // The interface clips' page is in memory all through a run.
        core::GfxLoader::load("exports/ANIMATION/UI/An_Ui/An_Ui");
        finishLoading();
    }
    void showBoostSelection(game::GameLevel& p_level) {
        auto* select = open<gui::SelectBoostsPopup>();
        select->setLevel(p_level);
        select->show(guiLayer());
    }
};

TEST_P(LevelPopupPicturesTest, PowerUpPacks) {
    auto* packs = open<gui::PowerUpsPopup>();
    packs->setPowerUp(2);
    packs->show(guiLayer());
    picture("powerup_packs");
    for (gui::PowerUpWrap* row : packs->rows()) {
        EXPECT_TRUE(row->clip() != nullptr && row->clip()->built()) << row->pack().position;
    }
}

TEST_P(LevelPopupPicturesTest, OutOfMoves) {
    game::GameLevel& running = makeLevel();
    auto* offer = open<gui::BuyMovesPopup>();
    offer->setLevel(running);
    offer->show(guiLayer());
    picture("out_of_moves");
}

TEST_P(LevelPopupPicturesTest, BoostSelection) {
    progress->setCompleted_level(45);
    showBoostSelection(makeLevel(46, 24));
    picture("boost_selection");
}

TEST_P(LevelPopupPicturesTest, BoostSelectionWithOneGoal) {
    progress->setCompleted_level(45);
    showBoostSelection(makeLevel(46, 24, "<condition type=\"kill\" count=\"3\"/>"));
    picture("boost_selection_one_goal");
}

TEST_P(LevelPopupPicturesTest, BoostSelectionGuidedToStart) {
    // A new player's first choice: the guide's arrow shows Start, and the
    // selectors stay clear of it.
    progress->setCompleted_level(3);
    RecordingStats stats;
    // The guide is handed the address of the local stats, which is declared first and so outlives
    // it.
    auto guide = std::make_unique<gui::Tutorial>(renderSystem.get(), renderer->screen(), &stats, definitions.get());
    guide->setProgress(progress.get());
    renderer->tutorialContainer()->add(guide->container());
    guide->init();
    useGameTexts(guide.get());
    showBoostSelection(makeLevel(4, 20));
    picture("boost_selection_guided");
    EXPECT_EQ(guide->step(), gui::SelectBoostsPopup::TUTORIAL_STEP);
    // The popup is let go and collected before the guide is destroyed, so the guide is still there
    // while the popup goes away.
    popup = nullptr;
    base::Reaper::collect();
    guide->destroy();
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelPopupPicturesTest, pictureStages(), stageName);

}  // namespace
}  // namespace guitest
