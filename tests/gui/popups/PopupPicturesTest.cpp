// Each popup as a player sees it on a tall phone, a small phone and a tablet,
// with the game's own art, font and English texts. The pictures go to
// <build>/screenshots/<popup>_<width>x<height>.png, to be looked at.
#include <gtest/gtest.h>

#include "gui/GameArtFixture.h"
#include "gui/popups/EnergyConfirmationPopup.h"
#include "gui/popups/InfoPopup.h"
#include "gui/popups/LanguagesPopup.h"
#include "gui/popups/RatePopup.h"
#include "gui/popups/WelcomePopup.h"

namespace guitest {
namespace {

struct Stage {
    int width;
    int height;
};

class PopupPicturesTest : public GameArtFixture, public ::testing::WithParamInterface<Stage> {
protected:
    PopupPicturesTest() {
        stageWidth = GetParam().width;
        stageHeight = GetParam().height;
    }
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        loadGameArt();
        useGameTexts();
        // A lit screen under the popup, for the backdrop to dim.
        screenUnder = renderSystem->createSprite();
        screenUnder->initialize("img_white.png");
        screenUnder->setScale(20, 30);
        screenUnder->setPosition(160, 300);
        screenUnder->addToContainer(guiLayer());
    }
    void TearDown() override {
        popup = nullptr;
        screenUnder = nullptr;
        GameArtFixture::TearDown();
    }
    template <class T>
    T* make() {
        auto made = base::makeOwned<T>(bag.get());
        T* raw = made.get();
        raw->init();
        popup = base::Owned<gui::Popup>(std::move(made));
        return raw;
    }
    void picture(const std::string& p_name) {
        if (!popup->active()) popup->show(guiLayer());
        base::TweenClock::shared().advance(1);
        savePicture(p_name + "_" + std::to_string(stageWidth) + "x" + std::to_string(stageHeight));
    }

    base::Owned<core::iSprite> screenUnder;
    base::Owned<gui::Popup> popup;
};

TEST_P(PopupPicturesTest, EnergyConfirmation) {
    auto* energy = make<gui::EnergyConfirmationPopup>();
    energy->setTitleText(core::LocalizationSystem::trans("main145", {"10"}));
    energy->setText("Full energy: 5 points to treat your patients");
    picture("energy_confirmation");
}

TEST_P(PopupPicturesTest, Info) {
    make<gui::InfoPopup>()->showWithData(guiLayer(), core::LocalizationSystem::trans("main538"),
                                         core::LocalizationSystem::trans("main443"));
    picture("info");
}

TEST_P(PopupPicturesTest, Welcome) {
    make<gui::WelcomePopup>();
    picture("welcome");
}

TEST_P(PopupPicturesTest, Rate) {
    make<gui::RatePopup>();
    picture("rate");
}

TEST_P(PopupPicturesTest, Languages) {
    progress->setLang("SK");
    make<gui::LanguagesPopup>();
    picture("languages");
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupPicturesTest,
                         ::testing::Values(Stage{459, 814}, Stage{360, 640}, Stage{768, 1024}),
                         [](const ::testing::TestParamInfo<Stage>& p_info) {
                             return std::to_string(p_info.param.width) + "x" + std::to_string(p_info.param.height);
                         });

}  // namespace
}  // namespace guitest
