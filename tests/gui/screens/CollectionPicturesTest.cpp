// The card collection, a set's detail, its reward card and the doctors screen
// as a player sees them on a tall phone, with the game's own art and English
// texts. The pictures go to <build>/screenshots/, to be looked at.
#include <gtest/gtest.h>

#include "core/GfxLoader.h"
#include "core/Metadata.h"
#include "core/render/ostrel/NodeHandle.h"
#include "game/progress/Progress.h"
#include "gui/screens/CollectionFixture.h"
#include "gui/screens/cards_screen/CardSetItem.h"
#include "gui/screens/cards_screen/CardsScreen.h"
#include "gui/screens/doctors_screen/DoctorBoostsCard.h"
#include "gui/screens/doctors_screen/DoctorsScreen.h"
#include "support/StageBounds.h"
#include "support/TallPhone.h"

namespace guitest {
namespace {

class CollectionPicturesTest : public support::OnTallPhone<CollectionFixture> {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        if (IsSkipped()) return;
        // The interface clips' page is in memory all through a run.
        installBaked("exports/ANIMATION/UI/An_Ui/An_Ui");
        core::GfxLoader::load("exports/ANIMATION/UI/An_Ui/An_Ui");
        finishLoading();
        core::Metadata::setItem(gui::CardsScreen::GUIDE_FLAG, gui::CardsScreen::GUIDE_DONE);
        core::Metadata::setDialog(gui::DoctorsScreen::DIALOG_BOOST_GUIDE, 1);
    }
};

TEST_F(CollectionPicturesTest, CardsAndASet) {
    progress->setCompleted_level(12);
    progress->cards().addCard(2);
    auto cards = base::makeOwned<gui::CardsScreen>(bag.get());
    cards->init();
    cards->show(guiLayer());
    picture("cards_collection", *cards);
    expectReadable(*cards->container(), "cards");
    // The outer columns' tiles reach the screen's edges; their bars keep off them.
    for (gui::CardSetItem* tile : cards->categories().front()->cardItems()) {
        const std::optional<support::StageRect> box = support::stageBounds(*core::nodeOf(tile->bar()));
        ASSERT_TRUE(box.has_value());
        EXPECT_GE(box->left, 2);
        EXPECT_LE(box->right, stageWidth - 2);
    }
    tapOn(cards->categories().front()->cardItems().front()->picture());
    base::TweenClock::shared().advance(1);
    picture("cards_set", *cards);
    expectReadable(*cards->detailPopup()->container(), "set");
    cards->detailPopup()->showNextCard();
    base::TweenClock::shared().advance(1);
    picture("cards_set_locked_page", *cards);
    cards = nullptr;
}

TEST_F(CollectionPicturesTest, ACompletedSet) {
    progress->setCompleted_level(60);
    auto cards = base::makeOwned<gui::CardsScreen>(bag.get());
    cards->init();
    cards->show(guiLayer());
    tapOn(cards->categories().front()->cardItems().at(1)->picture());
    base::TweenClock::shared().advance(1);
    picture("cards_set_complete", *cards);
    cards = nullptr;
}

TEST_F(CollectionPicturesTest, Doctors) {
    progress->setCompleted_level(20);
    progress->resources().setResource(2, 500);
    progress->doctors().getDoctor(1)->setLevel(3);
    progress->doctors().getDoctor(1)->setEssences(7);
    progress->doctors().getDoctor(2)->setLevel(2);
    auto doctors = base::makeOwned<gui::DoctorsScreen>(bag.get());
    doctors->init();
    doctors->show(guiLayer());
    picture("doctors_training", *doctors);
    expectReadable(*doctors->container(), "doctors");
    tapOn(doctors->card(1)->btnBoosts());
    EXPECT_TRUE(doctors->card(1)->boostsShown());
    picture("doctors_boosts", *doctors);
    expectReadable(*doctors->container(), "boosts");
    tapOn(doctors->card(1)->boostsCard()->boostButton(1)->button());
    picture("doctors_boost_locked", *doctors);
    // A locked boost is a silhouette under a padlock, on its selector and large
    // in the box; the open one shows no padlock.
    gui::DoctorBoostsCard& boosts = *doctors->card(1)->boostsCard();
    EXPECT_FALSE(boosts.boostButton(0)->lock()->visible());
    for (int locked : {1, 2}) EXPECT_TRUE(drawn(*boosts.boostButton(locked)->lock())) << "selector " << locked;
    EXPECT_TRUE(drawn(*boosts.boostLock())) << "the large icon's padlock";
    tapOn(boosts.boostButton(0)->button());
    EXPECT_FALSE(boosts.boostLock()->visible());
    tapOn(doctors->card(1)->btnDoctor());
    tapOn(doctors->card(1)->upgradeCard()->btnInfo());
    picture("doctors_info", *doctors);
    doctors = nullptr;
}

}  // namespace
}  // namespace guitest
