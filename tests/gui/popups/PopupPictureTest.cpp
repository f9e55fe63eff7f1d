// A popup drawn with the game's own atlases and font, as a player sees it on
// phones and a tablet: the dimmed screen, the panel, its title, a text and a
// button, and the resource bar above. The pictures go to
// screenshots/popup_with_button_<width>x<height>.png.
#include <gtest/gtest.h>

#include "core/gui/components/ShadowLabel.h"
#include "gui/GameArtFixture.h"
#include "gui/popups/Popup.h"

namespace guitest {
namespace {

// Asks the player to wait for energy; the text and the button sit on the panel,
// the resource bar above it.
class EnergyPopup : public gui::Popup {
public:
    explicit EnergyPopup(core::iGuiModules* p_modules) : Popup(p_modules) { m_showGems = true; }

protected:
    void _init() override {
        m_popupWidth = 290;
        m_popupHeight = 260;
        Popup::_init();
        m_text = addLabel("text");
        m_text->addToContainer(m_panelContainer.get());
        m_text->setFontSize(1.1);
        m_text->setWidth(m_popupWidth - 60);
        m_text->setPosition(0, -20);
        m_ok = addButton("ok", "btn_green_mid.png", m_panelContainer.get());
        m_ok->setFaceScale(0.5, 0.5);
        m_ok->setLabel();
        m_ok->setFontSize(1.3);
        m_ok->setPosition(0, m_popupHeight / 2 - 60);
    }
    void localize() override {
        if (m_ok == nullptr) return;
        setTitle("No energy left");
        m_text->setText("Your doctors need a rest. Wait for a refill or buy more energy.");
        m_ok->setText("Continue");
    }

private:
    core::ShadowLabel* m_text = nullptr;
    core::Button* m_ok = nullptr;
};

// Stage sizes of a tall phone, a short phone and a tablet.
class PopupPictureTest : public GameArtFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    PopupPictureTest() {
        stageWidth = GetParam().first;
        stageHeight = GetParam().second;
    }
    void TearDown() override {
        popup = nullptr;
        GameArtFixture::TearDown();
    }
    base::Owned<EnergyPopup> popup;
};

TEST_P(PopupPictureTest, APopupWithATextAndAButtonOverTheDimmedScreen) {
    loadGameArt();
    // A bright screen under the popup, for the backdrop to dim.
    base::Owned<core::iSprite> screenUnder = renderSystem->createSprite();
    screenUnder->initialize("face_on");
    screenUnder->setScale(20, 80);
    screenUnder->setPosition(160, 400);
    screenUnder->addToContainer(guiLayer());
    popup = base::makeOwned<EnergyPopup>(bag.get());
    popup->init();
    progress->resources().setResource(game::ProgressResources::ID_GOLD, 1250);
    progress->resources().setResource(game::ProgressResources::ID_GEMS, 35);
    progress->resources().setResource(game::ProgressResources::ID_ENERGY, 3);
    progress->resources().setEnergyCollectedTime(static_cast<int>(services.now - 655));
    popup->show(guiLayer());
    popup->onUpdate(16);
    base::TweenClock::shared().advance(1);
    savePicture(fmt::format("popup_with_button_{}x{}", stageWidth, stageHeight));

    // The screen around the panel is dimmed to 30 %, the panel is lit.
    EXPECT_TRUE(near(pixel(5, stageHeight - 5), {12, 60, 12, 255}, 4));
    const rendertest::Rgba centre = pixel(stageWidth / 2, stageHeight / 2 - stageHeight / 8);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 150);
}

INSTANTIATE_TEST_SUITE_P(Stages, PopupPictureTest,
                         ::testing::Values(std::pair{459, 814}, std::pair{360, 640}, std::pair{768, 1024}));

}  // namespace
}  // namespace guitest
