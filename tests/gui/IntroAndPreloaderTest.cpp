// The first-run intro between its bars, its end (also when its clip cannot
// be had), and the preloader's page that always fills the screen's height.
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "core/Renderer.h"
#include "gui/IntroScreenMC.h"
#include "gui/PreLoaderScreen.h"
#include "support/RecordingDisplayList.h"
#include "support/VirtualStage.h"

namespace guitest {
namespace {

class IntroTest : public GuiFixture {
public:
    void onEnd() { ++ended; }

protected:
    void TearDown() override {
        intro = nullptr;
        GuiFixture::TearDown();
    }
    void startIntro() {
        intro = base::makeOwned<gui::IntroScreenMC>();
        intro->signalEnd().add(this, &IntroTest::onEnd);
        intro->init(renderer.get(), renderSystem.get());
    }
    base::Owned<gui::IntroScreenMC> intro;
    int ended = 0;
};

TEST_F(IntroTest, TheBandBetweenTheBarsFitsAPictureShownAtTheScreensWidth) {
    EXPECT_EQ(gui::IntroScreenMC::bandFor(320), 222);
    install("exports/ANIMATION/" + gui::IntroScreenMC::pageName(),
            "exports/ANIMATION/" + gui::IntroScreenMC::pageName() + ".png");
    const std::vector<std::string> texturesBefore = textures().ids();
    startIntro();
    ASSERT_TRUE(intro->playing());
    const double appHeight = renderer->screen()->appHeight();
    const double bar = (appHeight - gui::IntroScreenMC::bandFor(320)) / 2;
    EXPECT_NEAR(intro->blackTop()->height(), bar, 1);
    // The open band is the band plus what the bars leave past the edges.
    const double topEdge = intro->blackTop()->y() + intro->blackTop()->height() / 2.0;
    const double bottomEdge = intro->blackBottom()->y() - intro->blackBottom()->height() / 2.0;
    EXPECT_NEAR(bottomEdge - topEdge, 232, 2);
    // No taller than the picture as drawn: nothing past its edges peeks out.
    const double picture =
        gui::IntroScreenMC::PICTURE_HEIGHT * gui::IntroScreenMC::CLIP_SCALE * renderer->screen()->assetsScale();
    EXPECT_LE(bottomEdge - topEdge, picture + 1e-9);
    EXPECT_EQ(ended, 0);

    intro->onEndAnimation();
    intro->onEndAnimation();
    EXPECT_EQ(ended, 2) << "each end is reported";
    intro = nullptr;
    EXPECT_FALSE(core::GfxLoader::getAnimationGfx(gui::IntroScreenMC::pageName(), false)) << "its page is let go";
    EXPECT_EQ(textures().ids(), texturesBefore) << "and its clip's pictures with it";
}

TEST_F(IntroTest, AnIntroWhoseClipCannotBeHadEndsAtOnce) {
    startIntro();  // nothing installed: the page's download fails, and the loader reports it done
    for (int i = 0; i < 20 && ended == 0; ++i) {
        device->runFrames(1);
        core::GfxLoader::onTick();
    }
    EXPECT_FALSE(intro->playing());
    EXPECT_EQ(ended, 1);
}

TEST(PreLoaderScreen, ItsPageFillsTheStageAndItsPillsHop) {
    support::VirtualStage stage(400, 900, false);
    auto preloader = base::makeOwned<gui::PreLoaderScreen>();
    preloader->init(stage);
    EXPECT_DOUBLE_EQ(preloader->scale(), 900 / gui::PreLoaderScreen::DESIGN_HEIGHT);
    support::RecordingDisplayList list;
    preloader->draw(list);
    auto first = list.items();
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[0].width, 400);
    EXPECT_EQ(first[0].height, 900);
    EXPECT_EQ(first[0].colour, gui::PreLoaderScreen::DEFAULT_BG_COLOR);
    for (int i = 0; i < gui::PreLoaderScreen::HOP_FRAMES / 4; ++i) {
        list.clear();
        preloader->draw(list);
    }
    EXPECT_NE(list.items().back().y, first.back().y) << "the pills move from frame to frame";

    preloader->resizeBGWithStage();
    list.clear();
    preloader->draw(list);
    EXPECT_EQ(list.items()[0].height, 900 + gui::PreLoaderScreen::BG_EXTRA_HEIGHT);
}

}  // namespace
}  // namespace guitest
