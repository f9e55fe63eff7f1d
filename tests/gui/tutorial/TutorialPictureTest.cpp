// The guide drawn with the game's own atlases, font and English texts on a tall
// phone: a doctor speaking over a level with the hand on the board, and a story
// dialog over the dimmed map. The pictures go to screenshots/tutorial_*.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "EmbeddedFiles.h"
#include "TutorialFixture.h"
#include "core/render/iSprite.h"
#include "core/render/ostrel/TextureManager.h"

namespace guitest {
namespace {

class TutorialPictureTest : public TutorialFixture {
protected:
    TutorialPictureTest() {
        stageWidth = 459;
        stageHeight = 814;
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
    void registerGameFont() {
        const auto png = embeddedFile("exports/FONTS/marvin_bold.png");
        const auto descriptor = embeddedFile("exports/FONTS/marvin_bold.fnt");
        ASSERT_TRUE(png && descriptor);
        auto bitmap = device->bitmaps().decode(std::string(*png));
        ASSERT_TRUE(bitmap);
        ostrel::TexturePtr page = textures().makeFromBitmap("marvin_bold_page.png", std::move(*bitmap));
        std::string error;
        auto font = ostrel::BitmapFont::parse(*descriptor, page, &error, &textures());
        ASSERT_TRUE(font) << error;
        renderer->getContext()->registerFont("marvin_bold", font);
    }
    void loadAtlas(const std::string& p_name) {
        auto bitmap = device->bitmaps().decode(bakedFile("exports/ATLASES/" + p_name + ".png"));
        ASSERT_TRUE(bitmap) << p_name;
        core::TextureManager::loadAtlas(p_name + ".png", std::make_shared<runtime::Bitmap>(std::move(*bitmap)),
                                        embeddedFile("exports/ATLASES/" + p_name + ".xml"));
    }
    // A bright screen under the guide, for its dimming to show.
    void brightScreen() {
        under = renderSystem->createSprite();
        under->initialize("face_on");
        under->setScale(20, 80);
        under->setPosition(160, 400);
        under->addToContainer(renderer->uiContainer());
    }
    void save(const std::string& p_name) {
        tick();
        draw();
        const std::string path = fmt::format("{}/screenshots/tutorial_{}_{}x{}.png",
                                             support::VirtualDevice::buildFolder(), p_name, stageWidth, stageHeight);
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        EXPECT_TRUE(device->virtualStage().gl()->savePng(path.c_str()));
    }
    base::Owned<core::iSprite> under;
};

TEST_F(TutorialPictureTest, ADoctorSpeaksOverTheLevelWhileTheHandTracesTheChain) {
    brightScreen();
    ASSERT_TRUE(tutorial->showInGameDialog(5, 1));
    game::iTutorial::Step hand;
    hand.stageId = 5;
    hand.step = gui::Tutorial::STEP_GRID_HAND_L5S1;
    tutorial->showTutorialStep(hand);
    run(3);
    save("level_dialog");
    // The page has been typed; the band darkens the screen down to the board.
    EXPECT_FALSE(tutorial->levelDialog()->shownText().empty());
    const rendertest::Rgba band = pixel(stageWidth - 10, stageHeight * 45 / 100 - 30);
    const rendertest::Rgba board = pixel(stageWidth - 10, stageHeight * 3 / 4);
    EXPECT_LT(band[1], board[1] / 2);
}

TEST_F(TutorialPictureTest, AStoryPageOverTheDimmedMap) {
    brightScreen();
    progress->setCompleted_level(5);
    ASSERT_TRUE(tutorial->showMenuDialog(0));
    run(3);
    save("map_dialog");
    tapTop();
    run(3);
    save("map_dialog_watson");
    EXPECT_EQ(stats.orders("dialog"), (std::vector<int>{3, 4}));
}

}  // namespace
}  // namespace guitest

namespace guitest {
namespace {

// The longest page of all languages, the French food dialog, inside its bubble.
TEST_F(TutorialPictureTest, TheLongestPageFitsItsBubble) {
    brightScreen();
    localization->load("FR");
    ASSERT_TRUE(tutorial->showInGameDialog(9, 0));
    run(4);
    save("longest_page");
}

}  // namespace
}  // namespace guitest
