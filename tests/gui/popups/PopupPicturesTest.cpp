// Each popup as a player sees it on a tall phone, a small phone and a tablet,
// with the game's own art, font and English texts. The pictures go to
// <build>/screenshots/<popup>_<width>x<height>.png, to be looked at.
#include <gtest/gtest.h>

#include "gui/PopupFixture.h"
#include "gui/popups/EnergyConfirmationPopup.h"
#include "gui/popups/InfoPopup.h"
#include "gui/popups/LanguagesPopup.h"
#include "gui/popups/RatePopup.h"
#include "gui/popups/WelcomePopup.h"

namespace guitest {
namespace {

using PopupPicturesTest = PopupPictures<PopupFixture>;

TEST_P(PopupPicturesTest, EnergyConfirmation) {
    auto* energy = open<gui::EnergyConfirmationPopup>();
    energy->setTitleText(core::LocalizationSystem::trans("main145", {"10"}));
    energy->setText("Full energy: 5 points to treat your patients");
    picture("energy_confirmation");
}

TEST_P(PopupPicturesTest, Info) {
    open<gui::InfoPopup>()->showWithData(guiLayer(), core::LocalizationSystem::trans("main538"),
                                         core::LocalizationSystem::trans("main443"));
    picture("info");
}

// The notice after a failed video or a refused purchase, on a square panel.
TEST_P(PopupPicturesTest, NoConnection) {
    open<gui::InfoPopup>()->showWithData(guiLayer(), core::LocalizationSystem::trans("main538"),
                                         core::LocalizationSystem::trans("main443"), 1, true);
    picture("no_connection");
}

TEST_P(PopupPicturesTest, Welcome) {
    open<gui::WelcomePopup>();
    picture("welcome");
}

TEST_P(PopupPicturesTest, Rate) {
    open<gui::RatePopup>();
    picture("rate");
}

TEST_P(PopupPicturesTest, Languages) {
    progress->setLang("SK");
    open<gui::LanguagesPopup>();
    picture("languages");
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupPicturesTest, pictureStages(), stageName);

}  // namespace
}  // namespace guitest
