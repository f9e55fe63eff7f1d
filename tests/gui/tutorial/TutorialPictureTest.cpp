// The guide drawn with the game's own atlases, font and English texts on the
// desktop window and a narrow phone: a doctor speaking over a level with the
// hand on the board, and a story dialog over the dimmed map, each with its
// portrait, bubble and page drawn inside the window. The pictures go to
// screenshots/tutorial_*.png.
#include <gtest/gtest.h>

#include "EmbeddedFiles.h"
#include "TutorialFixture.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "core/render/iText.h"

namespace guitest {
namespace {

struct Window {
    int width;
    int height;
};
std::string windowName(const ::testing::TestParamInfo<Window>& p_info) {
    return fmt::format("{}x{}", p_info.param.width, p_info.param.height);
}

class TutorialPictureTest : public TutorialFixture, public ::testing::WithParamInterface<Window> {
protected:
    TutorialPictureTest() {
        stageWidth = GetParam().width;
        stageHeight = GetParam().height;
        ownArt = false;
    }
    void SetUp() override {
        TutorialFixture::SetUp();
        if (IsSkipped()) return;
        registerGameFont();
        for (const char* atlas : {"global", "ui"}) loadAtlas(atlas);
        localization->dispose();
        localization = base::makeOwned<core::LocalizationSystem>(
            [](std::string_view p_path) { return embeddedFile(std::string(p_path)); });
        localization->load("EN");
        // The guide textures itself at init: made again now that the art is in.
        tutorial.reset();
        makeTutorial();
    }
    void TearDown() override {
        under = nullptr;
        TutorialFixture::TearDown();
    }
    // A bright screen under the guide, for its dimming to show.
    void brightScreen() {
        under = renderSystem->createSprite();
        under->initialize("face_on");
        under->setScale(20, 80);
        under->setPosition(160, 400);
        under->addToContainer(renderer->uiContainer());
    }
    // The sum of a pixel's colours, from a fresh picture when asked.
    int brightness(int p_x, int p_y, bool p_draw = false) {
        if (p_draw) draw();
        const rendertest::Rgba c = pixel(p_x, p_y);
        return c[0] + c[1] + c[2];
    }
    void save(const std::string& p_name) {
        savePicture(fmt::format("tutorial_{}_{}x{}", p_name, stageWidth, stageHeight));
    }
    // The picture shows the dialog's portrait and bubble inside the window,
    // and its page typed inside the bubble.
    void expectDialog(const gui::HeroDialog* p_dialog) {
        ASSERT_NE(p_dialog, nullptr);
        EXPECT_GT(support::coloursIn(shot(), wholeStage()), 8u) << "the picture is blank";
        EXPECT_TRUE(drawn(*p_dialog->portrait())) << "the portrait";
        EXPECT_TRUE(drawn(*p_dialog->bubble())) << "the bubble";
        EXPECT_FALSE(p_dialog->shownText().empty());
        const auto bubble = support::drawnRect(*p_dialog->bubble());
        const auto page = support::drawnRect(*p_dialog->textLabel()->textObject());
        ASSERT_TRUE(bubble && page) << "the page is shown";
        EXPECT_TRUE(page->left >= bubble->left && page->right <= bubble->right && page->top >= bubble->top &&
                    page->bottom <= bubble->bottom)
            << "the page (" << page->left << ", " << page->top << ")-(" << page->right << ", " << page->bottom
            << ") inside the bubble (" << bubble->left << ", " << bubble->top << ")-(" << bubble->right << ", "
            << bubble->bottom << ")";
    }
    base::Owned<core::iSprite> under;
};

TEST_P(TutorialPictureTest, ADoctorSpeaksOverTheLevelWhileTheHandTracesTheChain) {
    brightScreen();
    ASSERT_TRUE(tutorial->showInGameDialog(5, 1));
    game::iTutorial::Step hand;
    hand.stageId = 5;
    hand.step = gui::Tutorial::STEP_GRID_HAND_L5S1;
    tutorial->showTutorialStep(hand);
    run(3);
    save("level_dialog");
    expectDialog(tutorial->levelDialog());
    // The page has been typed; the band darkens the top behind the doctor and
    // clears towards the board, where the hand draws.
    EXPECT_FALSE(tutorial->levelDialog()->shownText().empty());
    const int board = brightness(stageWidth - 10, stageHeight * 3 / 4);
    EXPECT_LT(brightness(stageWidth - 10, stageHeight * 5 / 100), board * 6 / 10);
    EXPECT_GT(brightness(stageWidth - 10, stageHeight * 45 / 100 - 5), board * 8 / 10);
}

// Level 2's doctor points at the goals: they stay bright at the top while the
// band, turned over, dims the board below them.
TEST_P(TutorialPictureTest, TheGoalsDialogDimsTheBoardAndLeavesTheGoalsBright) {
    brightScreen();
    const int bright = brightness(20, 20, true);
    ASSERT_TRUE(tutorial->showInGameDialog(2, 1));
    run(3);
    save("goals_dialog");
    EXPECT_GT(brightness(20, stageHeight * 6 / 100), bright * 9 / 10) << "the goals' corner";
    EXPECT_LT(brightness(20, stageHeight * 80 / 100), bright * 6 / 10) << "the board";
    EXPECT_LT(brightness(stageWidth - 20, stageHeight * 95 / 100), bright * 6 / 10) << "the board's foot";
}

TEST_P(TutorialPictureTest, AStoryPageOverTheDimmedMap) {
    brightScreen();
    progress->setCompleted_level(5);
    ASSERT_TRUE(tutorial->showMenuDialog(0));
    run(3);
    save("map_dialog");
    expectDialog(tutorial->menuDialog());
    tapTop();
    run(3);
    save("map_dialog_watson");
    expectDialog(tutorial->menuDialog());
    EXPECT_EQ(stats.orders("dialog"), (std::vector<int>{3, 4}));
}

}  // namespace
}  // namespace guitest

namespace guitest {
namespace {

// The longest page of all languages, the French food dialog, inside its bubble.
TEST_P(TutorialPictureTest, TheLongestPageFitsItsBubble) {
    brightScreen();
    localization->load("FR");
    ASSERT_TRUE(tutorial->showInGameDialog(9, 0));
    run(6);
    save("longest_page");
    // Typed to its last sign.
    EXPECT_EQ(tutorial->levelDialog()->shownText(), core::LocalizationSystem::trans("main41"));
    expectDialog(tutorial->levelDialog());
}

// The desktop window and a narrow phone.
INSTANTIATE_TEST_SUITE_P(Windows, TutorialPictureTest, ::testing::Values(Window{459, 814}, Window{360, 800}),
                         windowName);

}  // namespace
}  // namespace guitest
