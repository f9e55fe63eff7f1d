// A doctor's speech scene on its own: the delayed slide-in before any text, the
// typing, icons in the bubble, clicks that turn pages without finishing them,
// the end signalled once, mirrored layouts and the running page count.
#include <gtest/gtest.h>

#include <cmath>

#include "TutorialFixture.h"
#include "core/render/iSprite.h"
#include "core/render/ostrel/NodeHandle.h"
#include "gui/tutorial/HeroDialog.h"

namespace guitest {
namespace {

using gui::DialogPage;
using gui::HeroDialog;

DialogPage page(const char* p_text) {
    DialogPage made;
    made.text = p_text;
    return made;
}

class HeroDialogTest : public TutorialFixture {
protected:
    void TearDown() override {
        dialog = nullptr;
        TutorialFixture::TearDown();
    }
    HeroDialog& open(std::vector<DialogPage> p_pages, int p_type = 1, double p_delay = 0, int p_textID = 0) {
        dialog = base::makeOwned<HeroDialog>(4, HeroDialog::TYPE_SCENE, &stats, renderSystem.get(), renderer->screen(),
                                             std::move(p_pages), p_type, p_textID);
        dialog->initDialog(p_delay);
        renderer->tutorialContainer()->add(dialog->container());
        dialog->signalOnEnd.add(&listener, [this] { ++ends; });
        return *dialog;
    }
    void advance(double p_seconds) {
        for (double left = p_seconds; left > 1e-9; left -= 0.01) {
            dialog->onUpdate(10);
            base::TweenClock::shared().advance(0.01);
        }
    }
    base::Owned<HeroDialog> dialog;
    base::Object listener;
    int ends = 0;
};

TEST_F(HeroDialogTest, PagesTypeTurnAndEndOnce) {
    DialogPage withIcons = page("a#b#c");
    withIcons.icons = {"face", "face_on"};
    HeroDialog& scene = open({page("A"), withIcons, page("xyz1234567")}, 1, 0.5);
    advance(0.4);
    EXPECT_FALSE(scene.container()->visible());
    // It shows, the portrait slides in, and only then the text.
    advance(0.15);
    EXPECT_TRUE(scene.container()->visible());
    EXPECT_FALSE(scene.initialized());
    advance(0.2);
    EXPECT_TRUE(scene.initialized());
    // A one-character page is complete at once.
    EXPECT_EQ(scene.shownText(), "A");
    scene.onMouseUp();
    EXPECT_EQ(scene.iconCount(), 2u);
    EXPECT_DOUBLE_EQ(scene.fontSize(), 0.8);
    advance(0.2);
    EXPECT_EQ(scene.shownText(), "abc");
    // A click while typing moves on; the abandoned page never completes.
    scene.onMouseUp();
    EXPECT_EQ(scene.iconCount(), 0u);
    EXPECT_DOUBLE_EQ(scene.fontSize(), 1);
    advance(0.05);
    EXPECT_LT(scene.shownText().size(), 10u);
    EXPECT_FALSE(scene.hasTexts());
    // The last page: a fade, then one end however many clicks.
    scene.onMouseUp();
    scene.onMouseUp();
    advance(0.3);
    scene.onMouseUp();
    advance(0.3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(stats.orders("dialog"), (std::vector<int>{1, 2, 3}));
    // A dialog that continues the count reports on from there.
    open({page("next")}, 1, 0, HeroDialog::textID);
    advance(0.25);
    EXPECT_EQ(stats.orders("dialog").back(), 4);
}

TEST_F(HeroDialogTest, MirroredLayoutsStandAtTheRightAndDoNotEndOnAClick) {
    for (int type : {3, 7}) {
        SCOPED_TRACE(type);
        ends = 0;
        HeroDialog& scene = open({page("hello")}, type);
        scene.setMouseEnabled(true);
        advance(0.3);
        const double width = renderer->screen()->appWidth() * g();
        EXPECT_LT(scene.bubble()->scaleX(), 0);
        EXPECT_LT(scene.portrait()->scaleX(), 0);
        EXPECT_GT(scene.portrait()->x(), width / 2);
        EXPECT_GT(scene.bubble()->x(), width / 2);
        scene.onMouseUp();
        advance(0.5);
        EXPECT_EQ(ends, 0);
        EXPECT_TRUE(scene.container()->visible());
        // Its guided step lifted a control that may lie under it: taps go through.
        EXPECT_FALSE(core::nodeOf(scene.bubble())->mouseEnabled());
        EXPECT_FALSE(core::nodeOf(scene.portrait())->mouseEnabled());
    }
    // Layouts 1 and 6 end on a click after their last page.
    for (int type : {1, 6}) {
        ends = 0;
        HeroDialog& scene = open({page("hello")}, type);
        advance(0.3);
        scene.onMouseUp();
        advance(0.3);
        EXPECT_EQ(ends, 1) << type;
    }
}

// A phone narrower than the layout's 9:16 moves the bubble in rather than
// cutting its words off at the screen's edge.
using NarrowHeroDialogTest = OnANarrowPhone<HeroDialogTest>;

TEST_F(NarrowHeroDialogTest, EveryLayoutKeepsTheBubbleOnTheScreen) {
    const double width = renderer->screen()->appWidth() * g();
    for (int type : {1, 3, 5, 6, 7}) {
        HeroDialog& scene = open({page("hello")}, type);
        advance(0.3);
        const double half = std::abs(scene.bubble()->width()) / 2;
        EXPECT_GE(scene.bubble()->x() - half, 0) << type;
        EXPECT_LE(scene.bubble()->x() + half, width) << type;
    }
}

TEST_F(HeroDialogTest, ADestroyedDialogRunsNoPendingStep) {
    open({page("hello there")}, 1, 0.5);
    dialog = nullptr;
    base::TweenClock::shared().advance(1);
    EXPECT_TRUE(stats.orders("dialog").empty());
}

}  // namespace
}  // namespace guitest
