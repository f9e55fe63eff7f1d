// The doctors screen as the player uses it: trainings paid in gems, boost
// upgrades confirmed through the controller, paging, and the guide's layer
// that every hide gives back.
#include <gtest/gtest.h>

#include "core/LocalizationSystem.h"
#include "core/render/ostrel/NodeHandle.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "gui/screens/CollectionFixture.h"
#include "gui/screens/doctors_screen/DoctorsScreen.h"

namespace guitest {
namespace {

using core::LocalizationSystem;

class DoctorsScreenTest : public CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        if (IsSkipped()) return;
        progress->setCompleted_level(5);
        progress->resources().setResource(2, 100);
    }
    void TearDown() override {
        screen = nullptr;
        CollectionFixture::TearDown();
    }
    gui::DoctorsScreen& open() {
        if (!screen) {
            screen = base::makeOwned<gui::DoctorsScreen>(bag.get());
            screen->init();
            screen->signalOnBuyGems.add(this, [this] { ++gemShops; });
            screen->signalOnUpgradeBoost.add(
                this, [this](std::shared_ptr<game::DoctorBoostDefinition> p_slot) { requested.push_back(p_slot); });
        }
        screen->show(guiLayer());
        return *screen;
    }
    game::ProgressDoctor& doctor(int p_id) { return *progress->doctors().getDoctor(p_id); }

    base::Owned<gui::DoctorsScreen> screen;
    int gemShops = 0;
    std::vector<std::shared_ptr<game::DoctorBoostDefinition>> requested;
};

TEST_F(DoctorsScreenTest, ATrainingTapChargesTheRowPriceOnceAndRaisesTheDoctor) {
    gui::DoctorsScreen& doctors = open();
    EXPECT_EQ(doctors.count(), 2);  // doctors 1 and 2 by completed level 5
    gui::DoctorCard* card = doctors.card(1);
    const int damage = doctor(1).damage();
    EXPECT_EQ(card->upgradeCard()->gemPrice()->text(), "10");

    tapOn(card->btnUpgrade());
    EXPECT_EQ(progress->resources().gems(), 90);
    EXPECT_EQ(doctor(1).level(), 2);
    EXPECT_EQ(doctor(1).damage(), damage + 3);
    EXPECT_EQ(doctor(1).essences(), 1);
    EXPECT_EQ(card->upgradeCard()->gemPrice()->text(), "30");
    EXPECT_EQ(card->heroLevel()->text(), LocalizationSystem::trans("main390", {"2"}));

    tapOn(card->btnUpgrade());
    EXPECT_EQ(progress->resources().gems(), 60);
    EXPECT_EQ(doctor(1).level(), 3);
    // Too few gems for level 4: nothing changes and the gems shop is asked for.
    tapOn(card->btnUpgrade());
    EXPECT_EQ(doctor(1).level(), 3);
    EXPECT_EQ(progress->resources().gems(), 60);
    EXPECT_EQ(gemShops, 1);
}

TEST_F(DoctorsScreenTest, TheTopLevelTrainsNoFurtherAndShowsNoPrice) {
    doctor(1).setLevel(60);
    progress->resources().setResource(2, 20000);
    gui::DoctorsScreen& doctors = open();
    gui::DoctorCard* card = doctors.card(1);
    EXPECT_EQ(card->upgradeCard()->gemPrice()->text(), "15210");
    tapOn(card->btnUpgrade());
    EXPECT_EQ(doctor(1).level(), 61);
    EXPECT_EQ(progress->resources().gems(), 20000 - 15210);
    EXPECT_FALSE(card->upgradeCard()->gemPrice()->visible());
    tapOn(card->btnUpgrade());
    EXPECT_EQ(doctor(1).level(), 61);
    EXPECT_FALSE(card->trainingDot()->visible());
}

TEST_F(DoctorsScreenTest, TheEssenceBarFillsInFifthsAndTheBadgeCountsWholeUpgrades) {
    struct Case {
        int essences;
        double fifths;
        bool badge;
        const char* count;
    };
    for (const Case& c :
         {Case{0, 0, false, ""}, Case{4, 4, false, ""}, Case{5, 0, true, "1"}, Case{12, 2, true, "2"}}) {
        doctor(1).setEssences(c.essences);
        gui::DoctorCard* card = open().card(1);
        gui::DoctorUpgradeCard* panel = card->upgradeCard();
        const double filled = panel->essenceFill()->visible() ? panel->essenceFill()->width() : 0;
        EXPECT_NEAR(filled, panel->fullFillWidth() * c.fifths / 5, 1.01) << c.essences;
        EXPECT_EQ(panel->essenceCount()->visible(), c.badge) << c.essences;
        EXPECT_EQ(panel->btnUpgradeBoost()->enabled(), c.badge) << c.essences;
        if (c.badge) {
            EXPECT_EQ(panel->essenceCount()->text(), c.count);
        }
        screen->hide();
    }
}

TEST_F(DoctorsScreenTest, AConfirmedBoostUpgradeChargesFiveEssencesOnceAndGivesTheGuideBack) {
    doctor(1).setEssences(5);
    gui::DoctorsScreen& doctors = open();
    gui::DoctorCard* card = doctors.card(1);
    EXPECT_TRUE(card->boostsDot()->visible());
    tapOn(card->upgradeCard()->btnUpgradeBoost());
    ASSERT_TRUE(card->boostsShown());
    gui::DoctorBoostsCard* boosts = card->boostsCard();
    ASSERT_TRUE(boosts->btnUpgrade()->enabled());

    tapOn(boosts->btnUpgrade());
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_FALSE(guide.layerShown());
    const int boostId = requested.front()->boostDefinition->id_def();
    EXPECT_EQ(boostId, 1);

    doctors.onUpgradeBoostConfirmed(requested.front());
    EXPECT_TRUE(guide.layerShown());
    EXPECT_EQ(progress->boosts().getBoost(boostId)->level(), 2);
    EXPECT_EQ(doctor(1).essences(), 0);
    EXPECT_FALSE(card->boostsDot()->visible());
    EXPECT_FALSE(boosts->btnUpgrade()->enabled());
    // A second answer of the same popup finds nothing to pay with.
    doctors.onUpgradeBoostConfirmed(requested.front());
    EXPECT_EQ(progress->boosts().getBoost(boostId)->level(), 2);
    EXPECT_EQ(doctor(1).essences(), 0);
    // Two more pips: the new level shows on the same selector.
    EXPECT_EQ(boosts->selectedButton(), boosts->boostButton(0));
    EXPECT_EQ(boosts->levelIcon(1)->visible(), true);
}

TEST_F(DoctorsScreenTest, BoostUpgradesAreRefusedBelowFiveEssencesForLockedSlotsAndAtTheTop) {
    doctor(1).setEssences(4);
    gui::DoctorCard* card = open().card(1);
    tapOn(card->btnBoosts());
    tapOn(card->boostsCard()->btnUpgrade());
    EXPECT_TRUE(requested.empty());
    // The locked second slot: its description names its level, the button stays greyed.
    doctor(1).setEssences(5);
    gui::DoctorBoostsCard* boosts = card->boostsCard();
    tapOn(boosts->boostButton(1)->button());
    EXPECT_EQ(boosts->description()->text(), LocalizationSystem::trans("main52", {"40"}));
    EXPECT_FALSE(boosts->btnUpgrade()->enabled());
    tapOn(boosts->btnUpgrade());
    EXPECT_TRUE(requested.empty());
    // A boost at its top level hides the button and its dot.
    progress->boosts().getBoost(1)->setLevel(5);
    screen->hide();
    open();
    tapOn(card->btnDoctor());
    tapOn(card->btnBoosts());
    EXPECT_FALSE(boosts->btnUpgrade()->visible());
    EXPECT_FALSE(boosts->boostButton(0)->notificationVisible());
}

TEST_F(DoctorsScreenTest, TheBoostTextFollowsItsTypeAndLevel) {
    struct Case {
        const char* type;
        int level, power, nextPower;
        double multiplier, nextMultiplier;
        std::string text;
        double increase;
    };
    const std::string one = LocalizationSystem::trans("main198");
    const std::string several = LocalizationSystem::trans("main201");
    const Case cases[] = {
        {"horizontal", 1, 2, 3, 0, 0, LocalizationSystem::trans("main470", {"2", "2"}), 1},
        {"vertical", 5, 6, 0, 0, 0, LocalizationSystem::trans("main471", {"6", "6"}), -6},
        {"pill", 1, 1, 1, 13, 19, LocalizationSystem::trans("main472", {"13"}), 6},
        {"pill", 3, 1, 1, 22.5, 25.7, LocalizationSystem::trans("main472", {"22.5"}), 3},
        {"randomrecolor", 3, 3, 4, 0, 0, LocalizationSystem::trans("main474", {"16", one}), 4},
        {"randomrecolor", 5, 5, 0, 0, 0, LocalizationSystem::trans("main474", {"24", one}), 0},
        {"activator", 1, 4, 6, 0, 0, LocalizationSystem::trans("main473", {"4", several}), 2},
    };
    for (const Case& c : cases) {
        const int colour = std::string(c.type) == "activator" ? 5 : 9;
        const auto described = gui::DoctorBoostsCard::describe(c.type, c.level, c.power, c.nextPower, c.multiplier,
                                                               c.nextMultiplier, colour);
        EXPECT_EQ(described.text, c.text) << c.type << " " << c.level;
        EXPECT_EQ(described.increase, c.increase) << c.type << " " << c.level;
    }
}

TEST_F(DoctorsScreenTest, PagingSettlesOnAPageAndEveryHiddenGuideLayerComesBack) {
    progress->setCompleted_level(10);  // three doctors
    doctor(1).setLevel(2);             // past the guided first training
    gui::DoctorsScreen& doctors = open();
    ASSERT_EQ(doctors.count(), 3);
    EXPECT_FALSE(doctors.btnPrev()->visible());
    tapOn(doctors.btnNext());
    EXPECT_EQ(doctors.current_index(), 2);
    EXPECT_FALSE(guide.layerShown());
    // A press stops the strip halfway; a short release settles it on the page chosen.
    advance(doctors, 0.1);
    doctors.onMouseDown(100, 300);
    doctors.onMouseUp(102, 300);
    EXPECT_FALSE(guide.layerShown());
    advance(doctors, 0.6);
    EXPECT_TRUE(guide.layerShown());
    EXPECT_DOUBLE_EQ(doctors.strip()->x(), -doctors.width());

    // A drag of more than a twentieth of the width pages on.
    doctors.onMouseDown(200, 300);
    doctors.onMouseMove(150, 300);
    doctors.onMouseUp(150, 300);
    EXPECT_EQ(doctors.current_index(), 3);
    EXPECT_FALSE(doctors.btnNext()->visible());
    // Leaving while the strip moves gives the layer back at once.
    doctors.hide();
    EXPECT_TRUE(guide.layerShown());
    // Reopened on the page last seen.
    open();
    EXPECT_EQ(doctors.current_index(), 3);
    EXPECT_TRUE(doctors.btnPrev()->visible());

    // The info view hides the layer; leaving the screen with it open gives it back.
    tapOn(doctors.currentCard()->upgradeCard()->btnInfo());
    EXPECT_TRUE(doctors.currentCard()->infoShown());
    EXPECT_FALSE(guide.layerShown());
    doctors.hide();
    EXPECT_TRUE(guide.layerShown());
}

TEST_F(DoctorsScreenTest, ADragPastTheOnlyPageSpringsBack) {
    progress->setCompleted_level(3);
    gui::DoctorsScreen& doctors = open();
    ASSERT_EQ(doctors.count(), 1);
    EXPECT_FALSE(doctors.btnNext()->visible());
    doctors.onMouseDown(200, 300);
    doctors.onMouseMove(100, 300);
    doctors.onMouseUp(100, 300);
    advance(doctors, 0.6);
    EXPECT_EQ(doctors.current_index(), 1);
    EXPECT_DOUBLE_EQ(doctors.strip()->x(), 0);
}

TEST_F(DoctorsScreenTest, TheFirstTrainingIsGuidedAndHoldsTheScreenUntilPaid) {
    progress->setCompleted_level(7);
    progress->resources().setResource(2, 10);
    gui::DoctorsScreen& doctors = open();
    gui::DoctorCard* first = doctors.card(1);
    EXPECT_FALSE(doctors.canBeClosed());
    EXPECT_EQ(guide.dialogs, std::vector<int>{gui::DoctorsScreen::DIALOG_FIRST_TRAINING});
    EXPECT_FALSE(first->btnUpgrade()->enabled());
    EXPECT_FALSE(first->btnClose()->enabled());
    advance(doctors, 2.1);
    EXPECT_TRUE(first->btnUpgrade()->enabled());
    EXPECT_EQ(guide.step(), gui::DoctorsScreen::STEP_BTN_BUY_UPGRADE);
    // The arrow points at the lifted button, whose place is now in the guide's layer.
    core::Button* train = first->btnUpgrade();
    EXPECT_NEAR(guide.pointX, train->x() - gui::DoctorCard::POINT_LEFT, 1);
    EXPECT_NEAR(guide.pointY, train->y() - train->faceHeight() / 2.0, 1);

    tapOn(first->btnUpgrade());
    EXPECT_EQ(doctor(1).level(), 2);
    EXPECT_EQ(progress->resources().gems(), 0);
    EXPECT_EQ(guide.step(), 0);
    EXPECT_EQ(guide.dialogs.back(), gui::DoctorsScreen::DIALOG_AFTER_TRAINING);
    EXPECT_FALSE(doctors.canBeClosed());
    // The dialog closes: the close button comes back with its pointer.
    guide.signalOnCloseMenuDialogFinished.dispatch(gui::DoctorsScreen::DIALOG_AFTER_TRAINING);
    advance(doctors, 1.6);
    EXPECT_TRUE(first->btnClose()->enabled());
    EXPECT_EQ(guide.step(), gui::DoctorsScreen::STEP_BTN_CARDS_BACK);
    doctors.hide();
    EXPECT_EQ(guide.step(), 0);
    // Later visits are not guided again.
    open();
    EXPECT_TRUE(doctors.canBeClosed());
}

// Gems spent elsewhere before the first visit: a training he cannot pay must
// not hold the player on the screen, so the guide waits for a later visit.
TEST_F(DoctorsScreenTest, AFirstTrainingThePlayerCannotPayLeavesTheScreenFree) {
    progress->setCompleted_level(8);
    progress->resources().setResource(2, 9);
    gui::DoctorsScreen& doctors = open();
    EXPECT_TRUE(doctors.canBeClosed());
    EXPECT_TRUE(doctors.card(1)->btnClose()->enabled());
    EXPECT_TRUE(guide.dialogs.empty());
    doctors.hide();
    progress->resources().setResource(2, 10);
    open();
    EXPECT_FALSE(doctors.canBeClosed()) << "with the gems in hand the guide runs";
}

// The last visit left the strip on the second page in the middle of a drag:
// the first training still happens on the first doctor's training tab, its
// lifted button on the screen where a tap trains; the other pages, the boosts
// and the info view, which would hide the pointer, wait until the guide lets go.
TEST_F(DoctorsScreenTest, TheFirstTrainingBringsBackTheFirstPageWhereverTheLastVisitLeftIt) {
    progress->setCompleted_level(8);
    progress->resources().setResource(2, 9);
    gui::DoctorsScreen& doctors = open();
    tapOn(doctors.card(1)->btnBoosts());
    ASSERT_TRUE(doctors.card(1)->boostsShown());
    doctors.showNextDoctor();
    advance(doctors, 0.6);
    ASSERT_EQ(doctors.current_index(), 2);
    doctors.onMouseDown(300, 300);
    doctors.onMouseMove(200, 300);
    doctors.hide();

    progress->resources().setResource(2, 10);
    open();
    gui::DoctorCard* first = doctors.card(1);
    EXPECT_EQ(doctors.current_index(), 1);
    EXPECT_FALSE(first->boostsShown()) << "the train button is on the training tab";
    EXPECT_FALSE(first->upgradeCard()->btnUpgradeBoost()->enabled());
    EXPECT_FALSE(first->upgradeCard()->btnInfo()->enabled());
    EXPECT_FALSE(doctors.btnNext()->visible());
    EXPECT_FALSE(doctors.card(2)->visible()) << "a wide window shows the next page, but nothing on it may be tapped";
    // A release of the old drag moves nothing while the guide holds the screen.
    doctors.onMouseUp(100, 300);
    advance(doctors, 2.1);
    ASSERT_EQ(guide.step(), gui::DoctorsScreen::STEP_BTN_BUY_UPGRADE);
    EXPECT_DOUBLE_EQ(doctors.strip()->x(), 0);
    core::Button* train = first->btnUpgrade();
    EXPECT_GT(train->x(), 0);
    EXPECT_LT(train->x(), 2 * doctors.centerX());
    EXPECT_NEAR(guide.pointX, train->x() - gui::DoctorCard::POINT_LEFT, 1);
    EXPECT_FALSE(first->upgradeCard()->btnUpgradeBoost()->enabled());

    tapOn(train);
    EXPECT_EQ(doctor(1).level(), 2);
    guide.signalOnCloseMenuDialogFinished.dispatch(gui::DoctorsScreen::DIALOG_AFTER_TRAINING);
    advance(doctors, 1.6);
    EXPECT_TRUE(first->btnBoosts()->enabled());
    EXPECT_TRUE(first->upgradeCard()->btnInfo()->enabled());
    doctors.hide();
    open();
    EXPECT_TRUE(doctors.card(2)->visible());
}

// A 360 x 800 phone is 255 units wide, the doctor's panel 283: the page is
// drawn smaller, so the panel and its close button stay on the screen.
using NarrowDoctorsScreenTest = OnANarrowPhone<DoctorsScreenTest>;

TEST_F(NarrowDoctorsScreenTest, OnANarrowPhoneThePanelAndItsCloseButtonStayOnTheScreen) {
    gui::DoctorsScreen& doctors = open();
    picture("doctors_training", doctors);
    ASSERT_LT(doctors.width(), 260);
    const double width = worldWidth(doctors.width());
    for (core::Button* button : {doctors.currentCard()->btnClose(), doctors.currentCard()->btnUpgrade()}) {
        ASSERT_NE(button, nullptr);
        const ostrel::Node::WorldPlacement placed = core::nodeOf(button->container())->worldPlacement();
        const double half = placed.scaleX * button->faceWidth() / 2;
        EXPECT_GE(placed.x - half, 0);
        EXPECT_LE(placed.x + half, width);
    }
}

}  // namespace
}  // namespace guitest
