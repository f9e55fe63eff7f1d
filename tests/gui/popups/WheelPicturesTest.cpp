// The wheel of fortune and the kit wheel as a player sees them on each screen:
// ready, turning and, for the wheel of fortune, counting down to the next spin.
// The pictures go to <build>/screenshots/.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/WheelSystem.h"
#include "gui/popups/WheelFixture.h"
#include "gui/popups/buy_box_popup/ButtonBuy.h"
#include "gui/popups/buy_box_popup/BuyBoxPopup.h"
#include "gui/popups/wheel_popup/WheelPopup.h"

namespace guitest {
namespace {

class WheelPicturesTest : public PopupPictures<WheelFixture<gui::WheelPopup>> {
protected:
    void SetUp() override {
        PopupPictures::SetUp();
        if (IsSkipped()) return;
        wheelSystem.init();
        make(base::makeOwned<gui::WheelPopup>(bag.get(), &wheelSystem));
    }
    game::WheelSystem wheelSystem;
};

TEST_P(WheelPicturesTest, ReadyTurningAndWaiting) {
    open();
    picture("wheel_ready");
    const std::vector<std::uint8_t> ready = m_pixels;
    tapUi(popup->wheelX(), popup->wheelY());
    run(2.5);
    picture("wheel_turning");
    // The wheel turned: part of the panel, where it stands, changed.
    const auto panel = support::drawnRect(*popup->panel());
    ASSERT_TRUE(panel);
    EXPECT_GT(changedShare(ready, m_pixels, shot(), *panel), 0.02);
    run(6);
    picture("wheel_waiting");
}

class KitWheelPicturesTest : public PopupPictures<WheelFixture<gui::BuyBoxPopup>> {
protected:
    void SetUp() override {
        PopupPictures::SetUp();
        if (IsSkipped()) return;
        makeBoxWheel();
    }
};

TEST_P(KitWheelPicturesTest, ReadyAndTurning) {
    progress->setCompleted_level(8);
    progress->resources().addResource(2, 500, std::nullopt);
    open();
    picture("buy_box_ready");
    const std::vector<std::uint8_t> ready = m_pixels;
    const gui::ButtonBuy& buy = *popup->buyButton();
    tapUi(popup->width() / 2 + buy.container()->x(), popup->panel()->y() + buy.container()->y());
    run(2);
    picture("buy_box_turning");
    const auto panel = support::drawnRect(*popup->panel());
    ASSERT_TRUE(panel);
    EXPECT_GT(changedShare(ready, m_pixels, shot(), *panel), 0.02) << "the wheel turned";
}

INSTANTIATE_TEST_SUITE_P(Screens, WheelPicturesTest, pictureStages(), stageName);
INSTANTIATE_TEST_SUITE_P(Screens, KitWheelPicturesTest, pictureStages(), stageName);

}  // namespace
}  // namespace guitest
