// The combo banner: its centred text with a shadow, the reset on hiding, and
// the endless pulse in size and colour that grows faster and redder.
#include <gtest/gtest.h>

#include "gui/GuiFixture.h"
#include "gui/screens/game_screen/DamageBar.h"

namespace guitest {
namespace {

class DamageBarTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // banner would be built on a fixture that is not ready.
        if (IsSkipped()) return;
        banner = base::makeOwned<gui::DamageBar>(bag.get());
        banner->init();
    }
    void TearDown() override {
        // The clock is shared by the whole process and a pulse never ends by itself, so tweens are
        // stopped while the banner they drive still exists.
        base::TweenClock::shared().stopAll();
        banner = nullptr;
        GuiFixture::TearDown();
    }
    base::Owned<gui::DamageBar> banner;
};

TEST_F(DamageBarTest, TheTextIsCentredWithItsShadowBelowAndRight) {
    banner->setText("AB");
    const core::Label& text = *banner->label();
    // With a width of 0 the centring check below would pass on an empty label.
    ASSERT_GT(text.width(), 0);
    // A text 41 wide starts at -20.5, and its shadow at -18.5.
    EXPECT_DOUBLE_EQ(text.x(), -text.width() / 2.0);
    EXPECT_DOUBLE_EQ(banner->labelShadow()->x(), text.x() + 2);
    EXPECT_DOUBLE_EQ(banner->labelShadow()->y(), 2);
    EXPECT_EQ(banner->labelShadow()->text(), "AB");
}

TEST_F(DamageBarTest, HidingForgetsTheMultiplierAndTheSwell) {
    banner->setMultiplier(1.5);
    banner->setScale(1.2, 1.2);
    banner->setVisible(true);
    EXPECT_EQ(banner->multiplier(), 1.5);
    banner->setVisible(false);
    EXPECT_EQ(banner->multiplier(), 0);
    EXPECT_EQ(banner->scaleX(), 1);
    EXPECT_EQ(banner->scaleY(), 1);
    EXPECT_FALSE(banner->visible());
}

// One leg is half a pulse, from rest to full swell, in the clock's units. Colours are given from 0
// to 255 while the banner reports 0 to 1, so a green of 220 is expected as about 0.863.
struct PulseCase {
    double multiplier;
    double scale;
    double leg;
    double red, green, blue;
};

class DamageBarPulseTest : public DamageBarTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(DamageBarPulseTest, SwellsToTheScaleAndColourAndBackWithoutEnd) {
    const PulseCase pulse = GetParam();
    banner->setText("AB");
    // Starting from dark grey makes the white found after startTween proof of a reset.
    banner->label()->setFontColor(0.2, 0.2, 0.2);
    base::Ref<core::QMActuator> tween = banner->startTween(pulse.multiplier, pulse.scale);
    ASSERT_TRUE(tween.live());
    // The text starts white, whatever it was.
    EXPECT_EQ(banner->red(), 1);
    base::TweenClock::shared().advance(pulse.leg);
    EXPECT_NEAR(banner->scaleX(), pulse.scale, 1e-9);
    EXPECT_NEAR(banner->scaleY(), pulse.scale, 1e-9);
    EXPECT_NEAR(banner->red(), pulse.red / 255, 1e-9);
    EXPECT_NEAR(banner->green(), pulse.green / 255, 1e-9);
    EXPECT_NEAR(banner->blue(), pulse.blue / 255, 1e-9);
    base::TweenClock::shared().advance(pulse.leg);
    EXPECT_NEAR(banner->scaleX(), 1, 1e-9);
    // Green stands for the colour's return because red stays at 255 in every case.
    EXPECT_NEAR(banner->green(), 1, 1e-9);
    // Twenty more legs are ten full pulses; a tween with an end would no longer be live.
    for (int leg = 0; leg < 20; ++leg) base::TweenClock::shared().advance(pulse.leg);
    EXPECT_TRUE(tween.live());
    tween->remove();
}

INSTANTIATE_TEST_SUITE_P(Multipliers, DamageBarPulseTest,
                         ::testing::Values(PulseCase{1.25, 1.1, 0.55, 255, 255, 255},
                                           PulseCase{1.5, 1.15, 0.5, 255, 220, 100},
                                           PulseCase{1.75, 1.2, 0.45, 255, 150, 80},
                                           PulseCase{2, 1.25, 0.4, 255, 80, 80}));

// Without init() or a text, setting red to 0.3 leaves the reading at 1.
TEST(DamageBarWithoutText, ReadsFullColour) {
    auto banner = base::makeOwned<gui::DamageBar>(nullptr);
    banner->setRed(0.3);
    EXPECT_EQ(banner->red(), 1);
    EXPECT_EQ(banner->green(), 1);
    EXPECT_EQ(banner->blue(), 1);
}

}  // namespace
}  // namespace guitest
