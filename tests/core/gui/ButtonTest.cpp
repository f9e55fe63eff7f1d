// Buttons under real taps: the click slop, press feedback, toggling, the
// disabled state, the sound and the caption.
#include "core/gui/components/Button.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "core/gui/components/NormalSprite.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/ostrel/SpriteOstrel.h"

namespace widgettest {
namespace {

// Puts buttons on a live interface and drives them with simulated pointer input, then checks
// scale, visibility, recorded clicks and played sounds. The fixture hangs a root element in the
// renderer's interface container, and the buttons from makeButton append an entry to a shared list
// when clicked. Input is queued on the device first and takes effect as frames run, so several
// tests stop between frames to look at the pressed state. The root must be released before the
// base fixture is torn down.
class ButtonTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so it has to be
        // checked here before the device and renderer are used.
        if (IsSkipped()) return;
        addPicture("big", 100, 100, {200, 200, 40, 255});
        setDpi(72);
        root = base::makeOwned<core::GuiElement>(&modules);
        root->addToContainer(renderer->uiContainer());
    }
    void TearDown() override {
        root = nullptr;
        WidgetFixture::TearDown();
    }
    // The screen is initialised again after the change so that the new density takes effect; the
    // click test calls this between presses on one and the same button.
    void setDpi(double p_dpi) {
        device->systemInfo().dpi = p_dpi;
        renderer->screen()->init(device->stage(), device->system());
    }
    core::Button* makeButton(const std::string& p_face = "big") {
        core::Button* button = root->addButton("button", p_face);
        button->setPosition(100, 100);
        // The entry depends on the selected flag at the moment of the call, which lets the toggle
        // test see whether the flag flipped before the listeners ran.
        button->signalOnMouseClick.add(&listener, [this](core::Button* p_button) {
            clicks.push_back(p_button->selected() ? "selected" : "click");
        });
        return button;
    }
    void press(double p_x, double p_y, double p_toX, double p_toY) {
        device->drag({{p_x, p_y}, {p_toX, p_toY}});
        device->runFrames(4);
    }
    base::Object listener;
    std::vector<std::string> clicks;
    base::Owned<core::GuiElement> root;
};

// The cases fit a limit of 5 at 72 dpi that grows with the density. At 320 dpi it is 5 * 320 / 72
// = 22.2, so 22 clicks and 22.3 does not.
TEST_F(ButtonTest, AReleaseWithinTheSlopOnBothAxesIsAClick) {
    makeButton();
    struct Case {
        double dpi;
        double dx, dy;
        bool click;
    };
    // Each axis is judged by itself: 3 across does not excuse 30 down, while 11 and 11 at 160 dpi
    // pass against a limit of 11.1 although the diagonal is about 15.6.
    const Case cases[] = {
        {72, 4, 0, true},   {72, 5, 0, false},     {72, 0, -4.9, true}, {72, 3, 30, false},
        {320, 22, 0, true}, {320, 22.3, 0, false}, {160, 11, 11, true},
    };
    for (const Case& c : cases) {
        setDpi(c.dpi);
        clicks.clear();
        press(100, 100, 100 + c.dx, 100 + c.dy);
        EXPECT_EQ(clicks.size(), c.click ? 1u : 0u) << c.dpi << " dpi, " << c.dx << ", " << c.dy;
    }
}

TEST_F(ButtonTest, AReleaseWithoutAPressOnTheButtonIsNoClick) {
    makeButton();
    press(250, 250, 100, 100);  // pressed beside it, released on it
    EXPECT_TRUE(clicks.empty());
}

// The clip follows the press like a face does: 0.5 * 1.1 = 0.55 while held, then back to 0.5 after
// the release.
TEST_F(ButtonTest, TheClipBehindTheFaceGrowsWithThePressAndGoesWithTheButton) {
    core::Button* button = makeButton();
    base::Owned<core::iPuppet> clip = renderSystem->createPuppet();
    clip->setBasicScaleX(0.5);
    clip->setBasicScaleY(0.5);
    clip->setScale(0.5, 0.5);
    button->setAnimation(clip.get());
    device->drag({{100, 100}, {101, 100}});
    device->runFrames(1);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 0.55);
    device->runFrames(3);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 0.5);
    // The button goes with the root and takes the clip along, although this test still holds its
    // own owning handle to it.
    root = nullptr;
    EXPECT_TRUE(clip->isDestroyed());
    clip = nullptr;  // its maker may let it go as well
}

TEST_F(ButtonTest, APressedFaceGrowsByATenthAndShrinksWhenThePointerLeaves) {
    core::Button* button = makeButton();
    button->setFaceScale(0.5, 0.5);
    EXPECT_EQ(button->width(), 50);
    // The pointer leaves the face and comes back to a point 1 unit from the press. That is inside
    // the slop of 5 at 72 dpi, so the excursion does not cost the click.
    device->drag({{100, 100}, {200, 200}, {100, 101}});
    device->runFrames(1);
    EXPECT_DOUBLE_EQ(button->face()->scaleX(), 0.55);
    device->runFrames(1);  // off the face
    EXPECT_DOUBLE_EQ(button->face()->scaleX(), 0.5);
    device->runFrames(3);  // back on it and released near the press
    EXPECT_DOUBLE_EQ(button->face()->scaleX(), 0.5);
    EXPECT_EQ(clicks, std::vector<std::string>{"click"});
}

// After setScaleContainer the press scales the button itself: 0.75 * 1.1 = 0.825. The growth is
// relative to the scale already set, and the release restores that scale instead of 1.
TEST_F(ButtonTest, TheWholeButtonGrowsWhenAskedTo) {
    core::Button* button = makeButton();
    button->setScale(0.75, 0.75);
    button->setScaleContainer();
    device->drag({{100, 100}, {101, 100}});
    device->runFrames(1);
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.825);
    device->runFrames(3);
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.75);
}

TEST_F(ButtonTest, AToggleFlipsBeforeItsListenersHearTheClick) {
    core::Button* button = makeButton();
    button->addFaceSelected("face_on");
    button->setToggle(true);
    tapAt(100, 100);
    EXPECT_TRUE(button->faceSelectedContainer()->visible());
    EXPECT_FALSE(button->faceContainer()->visible());
    tapAt(100, 100);
    // The first tap was recorded as "selected", so the flag had already changed when the listener
    // read it; the second tap cleared it again.
    EXPECT_EQ(clicks, (std::vector<std::string>{"selected", "click"}));
    EXPECT_FALSE(button->selected());
    EXPECT_TRUE(button->faceContainer()->visible());

    core::Button* plain = root->addButton("plain", "face");
    plain->setSelected(true);  // without a selected face only the flag changes
    EXPECT_TRUE(plain->selected());
    EXPECT_TRUE(plain->faceContainer()->visible());
}

TEST_F(ButtonTest, ADisabledButtonIsGreyAndIgnoresTheTap) {
    core::Button* button = makeButton();
    button->setEnabled(false);
    // The grey filter sits on the sprite inside the concrete face class, hence the cast. The
    // assertion stops the test before a null face is used.
    auto* face = dynamic_cast<core::SpriteOstrel*>(button->face());
    ASSERT_NE(face, nullptr);
    EXPECT_NE(face->sprite()->filter(), nullptr);
    device->drag({{100, 100}, {100, 100}});
    // One frame in, an enabled button would already show its pressed scale; the disabled one stays
    // at 1.
    device->runFrames(1);
    EXPECT_DOUBLE_EQ(button->face()->scaleX(), 1);
    device->runFrames(2);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(played().empty());

    button->setEnabled(true);
    EXPECT_EQ(face->sprite()->filter(), nullptr);
    tapAt(100, 100);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonTest, AClickPlaysItsSoundAfterItsListenersUnlessSwitchedOff) {
    core::Button* button = makeButton();
    tapAt(100, 100);
    EXPECT_EQ(played(), std::vector<std::string>{"sfx_ui_button_click_01"});
    button->setSoundEnabled(false);
    tapAt(100, 100);
    EXPECT_EQ(clicks.size(), 2u);
    // The list of sounds is not cleared between the taps, so a size of 1 means that the second
    // click was heard by the listener but added no sound.
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(ButtonTest, AButtonDestroyedByItsOwnClickStillSoundsTheTap) {
    auto owner = base::makeOwned<core::GuiElement>(&modules);
    owner->addToContainer(renderer->uiContainer());
    core::Button* button = owner->addButton("close", "big");
    button->setPosition(100, 100);
    // Releasing the owner destroys the button while its own click signal is still being
    // dispatched. The sound must therefore not depend on the button surviving its listeners.
    button->signalOnMouseClick.add(&listener, [&owner] { owner = nullptr; });
    tapAt(100, 100);
    EXPECT_FALSE(owner);
    EXPECT_EQ(played(), std::vector<std::string>{"sfx_ui_button_click_01"});
    base::Reaper::collect();
}

TEST_F(ButtonTest, TheCaptionHasItsOwnFontUnitAndIsMadeOnce) {
    core::Button* button = makeButton();
    button->setText("AB");  // before the caption: nothing
    button->setLabelOffsetY(5);
    EXPECT_EQ(button->caption(), nullptr);
    button->setLabel();
    button->setFontSize(1.1);
    // A button caption counts 0.3 per font unit, so 1.1 gives 0.33; the offset set before the
    // caption existed has been kept.
    EXPECT_DOUBLE_EQ(button->caption()->front()->size(), 0.33);
    EXPECT_EQ(button->labelY(), 5);
    core::ShadowLabel* caption = button->caption();
    // A second call keeps the existing caption, and its size argument of 2 leaves the size at
    // 0.33.
    button->setLabel("again", "other", 2);
    EXPECT_EQ(button->caption(), caption);
    EXPECT_DOUBLE_EQ(button->caption()->front()->size(), 0.33);
    button->setText("AB");
    EXPECT_EQ(caption->text(), "AB");
}

TEST_F(ButtonTest, ElementsHungOnTheButtonGoBeforeTheContainersThatHoldThem) {
    core::Button* button = makeButton();
    base::Ref<core::GuiElement> badge = button->addLabel("badge");
    core::NormalSprite* sign = button->addSprite("sign", "face");
    // The sign belongs to the button as an element but is displayed inside the face container. If
    // that container went first, the sign would be disposed of twice, which the log check below
    // looks for.
    sign->addToContainer(button->faceContainer());
    button->setLabel("AB");
    root = nullptr;
    EXPECT_TRUE(badge.isDestroyed());
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("already disposed"), std::string::npos) << line;
}

}  // namespace
}  // namespace widgettest
