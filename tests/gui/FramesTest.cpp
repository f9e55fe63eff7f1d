// The passive panels and pictures screens are dressed with: how the framed
// boxes stretch and report their size, when their taps are heard, and the
// pictures that arrive only when the owner starts the loader.
#include <gtest/gtest.h>

#include "gui/BlueBox.h"
#include "gui/DarkBlueBubble.h"
#include "gui/GameArtFixture.h"
#include "gui/ImageFrame.h"
#include "gui/LockedLevelImageFrame.h"
#include "gui/components/DoctorBubble.h"
#include "gui/components/TextCube.h"

namespace guitest {
namespace {

// Adds small frame pictures to the game art: ends 20 high and a centre of 8, all 280 wide. ownArt
// is set in the constructor so that it already holds when the base SetUp runs.
class FramesTest : public GameArtFixture {
protected:
    FramesTest() { ownArt = true; }
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        addPicture("bg_frame_blue_top.png", 280, 20, {20, 40, 90, 255});
        addPicture("bg_frame_blue_center.png", 280, 8, {20, 40, 90, 255});
        addPicture("bg_frame_blue_bottom.png", 280, 20, {20, 40, 90, 255});
    }
    template <class T, class... A>
    T* make(A&&... p_args) {
        auto element = base::makeOwned<T>(bag.get(), std::forward<A>(p_args)...);
        T* raw = element.get();
        keep.push_back(base::Owned<core::GuiElement>(std::move(element)));
        return raw;
    }
    void TearDown() override {
        // The elements were built over the bag, so they go before the fixture does.
        keep.clear();
        GameArtFixture::TearDown();
    }
    // Sprites are placed by their centre, so an edge lies half a height from y.
    static double topEdge(const core::iSprite& p_sprite) { return p_sprite.y() - p_sprite.height() / 2.0; }
    static double bottomEdge(const core::iSprite& p_sprite) { return p_sprite.y() + p_sprite.height() / 2.0; }

    std::vector<base::Owned<core::GuiElement>> keep;
};

TEST_F(FramesTest, ABlueBoxHangsFromItsOriginAndNeverGetsShorterThanItsEnds) {
    struct Case {
        double asked;
        double height;
        int centre;
    };
    // The end slices are 48 high each.
    for (const Case& c : {Case{200, 200, 104}, Case{97, 97, 1}, Case{50, 96, 0}}) {
        auto* box = make<gui::BlueBox>(false, c.asked);
        box->init();
        EXPECT_EQ(box->height(), c.height) << c.asked;
        EXPECT_EQ(box->width(), 300) << c.asked;
        EXPECT_DOUBLE_EQ(topEdge(*box->top()), 0) << c.asked;
        EXPECT_EQ(box->center()->height(), c.centre) << c.asked;
        EXPECT_EQ(box->center()->visible(), c.centre > 0) << c.asked;
        // Each slice starts a unit above the end of the one before.
        EXPECT_DOUBLE_EQ(bottomEdge(*box->bottom()), c.height - 2) << c.asked;
        // Without a centre the bottom follows the top directly and keeps both units of overlap: it
        // starts at 46 and ends at 94, again 2 less than the reported 96.
        const double under = c.centre > 0 ? bottomEdge(*box->center()) : bottomEdge(*box->top());
        EXPECT_DOUBLE_EQ(topEdge(*box->bottom()), under - (c.centre > 0 ? 1 : 2)) << c.asked;
    }
}

TEST_F(FramesTest, BoxSizesFollowTheirScaleButTheBubbleKeepsItsHeight) {
    auto* box = make<gui::BlueBox>(true, 200.0, false, true);
    box->init();
    box->setScale(0.5, 2);
    // Both sizes include the scale: 200 * 2 = 400 high, 280 * 0.5 = 140 wide, and the top slice 20
    // * 2 = 40.
    EXPECT_EQ(box->height(), 400);
    EXPECT_EQ(box->width(), 140);
    EXPECT_EQ(box->topHeight(), 40);
    EXPECT_DOUBLE_EQ(box->top()->red(), 0.7);
    EXPECT_DOUBLE_EQ(box->bottom()->red(), 1);

    auto* bubble = make<gui::DarkBlueBubble>(10.0);
    // Too short: the ends alone, with the middle covering their joint.
    EXPECT_EQ(bubble->height(), 40);
    // The middle reaches 6 further than the gap between the ends: 0 + 6 at the least height of 40,
    // and 100 - 40 + 6 = 66 further down.
    EXPECT_EQ(bubble->middle()->height(), 6);
    EXPECT_DOUBLE_EQ(bottomEdge(*bubble->top()), 0);
    bubble->setHeight(100);
    bubble->setScale(2, 2);
    // Unlike the box, the bubble reports its height without the scale, while its width doubles to
    // 280. It is also centred on its origin, from -50 to 50, where the box hangs below it.
    EXPECT_EQ(bubble->height(), 100);
    EXPECT_EQ(bubble->width(), 280);
    EXPECT_EQ(bubble->middle()->height(), 66);
    EXPECT_DOUBLE_EQ(topEdge(*bubble->top()), -50);
    EXPECT_DOUBLE_EQ(bottomEdge(*bubble->bottom()), 50);
}

TEST_F(FramesTest, ABoxIsTappableOnlyWhenSwitchedOnAfterItsSlicesExist) {
    base::Object listener;
    int clicks = 0;
    auto* early = make<gui::BlueBox>(false, 120.0);
    // Called before init there are no slices yet to switch on, and init does not make up for it,
    // so this box stays deaf.
    early->mouseEnabled(true);
    early->init();
    auto* late = make<gui::BlueBox>(false, 120.0);
    late->init();
    for (gui::BlueBox* box : {early, late}) {
        box->signalOnMouseClick.add(&listener, [&clicks] { ++clicks; });
        box->addToContainer(guiLayer());
    }
    early->setPosition(160, 40);
    late->setPosition(160, 300);
    // A box hangs 120 down from its position, so y 100 is the middle of the early one (40 to 160)
    // and y 360 that of the late one (300 to 420). Both taps hit, and a missing click is not a
    // miss of aim.
    tapUi(160, 100);
    EXPECT_EQ(clicks, 0);
    tapUi(160, 360);
    EXPECT_EQ(clicks, 0);
    late->mouseEnabled(true);
    tapUi(160, 360);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FramesTest, OnDemandPicturesWaitForTheOwnerToStartTheLoader) {
    for (const char* path : gui::ImageFrame::PATHS) installBaked(path);
    installBaked(gui::LockedLevelImageFrame::SCREENSHOT);
    installBaked(gui::TextCube::CUBE);
    auto* locked = make<gui::LockedLevelImageFrame>();
    auto* first = make<gui::TextCube>();
    auto* second = make<gui::TextCube>();
    // Frames alone must not load anything: every size stays 0 until finishLoading.
    device->runFrames(3);
    EXPECT_EQ(locked->screenshot()->width(), 0);
    EXPECT_EQ(locked->frame()->top()->width(), 0);
    EXPECT_EQ(first->cube()->width(), 0);

    finishLoading();
    const gui::ImageFrame& frame = *locked->frame();
    EXPECT_GT(locked->screenshot()->width(), 0);
    // The sides stand outside the top's width, top and bottom flush with their ends.
    EXPECT_DOUBLE_EQ(frame.left()->x() + frame.left()->width() / 2.0, -frame.top()->width() / 2.0);
    EXPECT_DOUBLE_EQ(frame.right()->x() - frame.right()->width() / 2.0, frame.top()->width() / 2.0);
    EXPECT_DOUBLE_EQ(topEdge(*frame.top()), topEdge(*frame.left()));
    EXPECT_DOUBLE_EQ(bottomEdge(*frame.bottom()), bottomEdge(*frame.right()));
    // The glimpse fits the frame's inside exactly.
    EXPECT_EQ(locked->screenshot()->width(), frame.top()->width());
    // The height inside is the side's height less the top's height twice, once for each end.
    EXPECT_EQ(locked->screenshot()->height(), frame.left()->height() - 2 * frame.top()->height());

    // Both cubes show the one shared picture, which either one's end disposes.
    EXPECT_GT(first->cube()->width(), 0);
    EXPECT_EQ(second->cube()->width(), first->cube()->width());
    EXPECT_NE(core::GfxLoader::getTexture(gui::TextCube::CUBE), nullptr);
    // Entry 0 is the locked picture, so this ends the first cube, and first dangles from here on.
    // The shared texture goes with it although the second cube is still alive.
    keep.erase(keep.begin() + 1);
    EXPECT_EQ(core::GfxLoader::getTexture(gui::TextCube::CUBE), nullptr);
}

// Holds the bubble by itself, so that it can go before the art and the bag it was built over.
class DoctorBubbleTest : public GameArtFixture {
protected:
    void TearDown() override {
        bubble = nullptr;
        GameArtFixture::TearDown();
    }
    base::Owned<gui::DoctorBubble> bubble;
};

TEST_F(DoctorBubbleTest, ADoctorStandsAtThePopupsLeftEdgeAndItsTextFillsTheBubble) {
    // Art and definitions come before the bubble, whose portrait must have its size as soon as it
    // is constructed.
    loadGameArt();
    loadDefinitions();
    bubble = base::makeOwned<gui::DoctorBubble>(bag.get(), 1, "Your doctors need a rest. Come back soon.", 300.0);
    core::iSprite& portrait = *bubble->portrait();
    ASSERT_GT(portrait.width(), 0);
    // The popup is 300 wide and centred on 0, so its left edge is at -150; the doctor stands 10
    // inside it, feet on y 0.
    EXPECT_DOUBLE_EQ(portrait.x() - portrait.width() / 2.0, -150 + 10);
    EXPECT_DOUBLE_EQ(portrait.y() + portrait.height() / 2.0, 0);

    core::iSprite& speech = *bubble->bubble();
    const core::Label& text = *bubble->text();
    // The text leaves 10 free on either side and shares the centre of the speech bubble.
    EXPECT_EQ(text.width(), speech.width() - 20);
    EXPECT_DOUBLE_EQ(text.x() + text.width() / 2.0, speech.x());
    EXPECT_DOUBLE_EQ(text.y() + text.height() / 2.0, speech.y());

    // The level-locked popup's set-up: the offsets count from the base x on both axes.
    bubble->rotateDoctor(0.785);
    bubble->setDoctorScale(1.25);
    bubble->setDoctorOffset(-40, -30);
    bubble->setBubbleScale(1.25);
    EXPECT_DOUBLE_EQ(portrait.x(), bubble->baseX() - 40);
    EXPECT_DOUBLE_EQ(portrait.y(), bubble->baseX() - 30);
    // The given scale multiplies the portrait's own 0.5: 1.25 * 0.5 = 0.625.
    EXPECT_DOUBLE_EQ(portrait.scaleX(), 0.625);
    const int wrap = text.width();
    EXPECT_GT(speech.width() - 20, wrap);  // wrapped for the old width until told again
    // Setting the text again is what wraps it for the bubble's new width.
    bubble->setBubbleText("Cure them all!");
    EXPECT_EQ(text.width(), speech.width() - 20);
    bubble->addToContainer(guiLayer());
    bubble->setPosition(160, 300);
    savePicture("doctor_bubble");
    // The checks so far concern the layout only; these two ask whether the bubble and its words
    // really appear.
    EXPECT_TRUE(drawn(speech)) << "the bubble";
    EXPECT_TRUE(drawn(*text.textObject())) << "its words";
}

}  // namespace
}  // namespace guitest
