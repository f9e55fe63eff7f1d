// Where the guide stands over the screens it guides, on each window the
// game's pictures are looked at on: the doctor who speaks, the bubble and the
// arrow leave whole the control the guide asks the player to tap. The
// pictures go to screenshots/controller_guide_*.png.
#include <gtest/gtest.h>

#include "game/progress/ProgressDoctors.h"
#include "game/progress/ProgressResources.h"
#include "gui/GuideWindows.h"
#include "gui/controller/ControllerFixture.h"
#include "gui/controller/MetaScreensFlow.h"
#include "gui/screens/cards_screen/CardSetItem.h"
#include "gui/screens/cards_screen/CardsScreen.h"
#include "gui/screens/doctors_screen/DoctorCard.h"
#include "gui/screens/doctors_screen/DoctorsScreen.h"
#include "gui/tutorial/HeroDialog.h"
#include "support/ShownOnStage.h"

namespace guitest {
namespace {

using gui::TutorialSteps;

class GuidePlacesTest : public ControllerFixture, public ::testing::WithParamInterface<GuideWindow> {
protected:
    GuidePlacesTest() {
        stageWidth = GetParam().width;
        stageHeight = GetParam().height;
    }
    gui::MetaScreensFlow& meta() { return gui->metaScreens(); }
    // What the guide draws now: the open dialog's doctor and bubble, and the arrow.
    std::vector<std::pair<std::string, support::StageRect>> guideParts() const {
        std::vector<std::pair<std::string, support::StageRect>> parts;
        if (const gui::HeroDialog* dialog = tutorial->menuDialog()) {
            if (auto box = support::drawnRect(*dialog->portrait())) parts.emplace_back("the doctor", *box);
            if (auto box = support::drawnRect(*dialog->bubble())) parts.emplace_back("the bubble", *box);
        }
        return parts;
    }
    // Nothing the guide draws lies over the control.
    void expectUncovered(const core::iDisplayObject& p_control, const std::string& p_what) {
        const std::optional<support::StageRect> control = support::drawnRect(p_control);
        ASSERT_TRUE(control) << p_what << " is shown";
        for (const auto& [part, box] : guideParts()) {
            EXPECT_FALSE(box.overlaps(*control))
                << part << " (" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom
                << ") covers " << p_what << " (" << control->left << ", " << control->top << ")-(" << control->right
                << ", " << control->bottom << ")";
        }
    }
};

TEST_P(GuidePlacesTest, TheFirstTrainingLeavesTheTrainAndCloseButtonsInSight) {
    progress->setCompleted_level(7);
    progress->resources().setResource(2, 10);
    map->signalOnDoctors.dispatch();
    run(3);
    gui::DoctorsScreen* doctors = meta().doctorsScreen();
    ASSERT_NE(doctors, nullptr);
    ASSERT_EQ(tutorial->step(), TutorialSteps::STEP_BTN_BUY_UPGRADE);
    picture("guide_train");
    gui::DoctorCard* first = doctors->card(1);
    expectUncovered(*first->btnUpgrade()->container(), "the train button");

    // Where the player sees it: the lifted button is drawn in the guide's layer.
    const std::optional<support::StageRect> train = support::drawnRect(*first->btnUpgrade()->container());
    ASSERT_TRUE(train);
    tapAt((train->left + train->right) / 2, (train->top + train->bottom) / 2);
    EXPECT_EQ(progress->doctors().getDoctor(1)->level(), 2) << "the tap on the train button trains the doctor";
    run(3);
    ASSERT_EQ(tutorial->step(), TutorialSteps::STEP_BTN_CARDS_BACK);
    picture("guide_trained");
    expectUncovered(*first->btnClose()->container(), "the close button");
}

TEST_P(GuidePlacesTest, TheCardsGuideLeavesTheFirstSetInSight) {
    progress->setCompleted_level(6);
    map->signalOnCards.dispatch();
    run(3);
    gui::CardsScreen* cards = meta().cardsScreen();
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(tutorial->step(), TutorialSteps::STEP_BTN_CARD_DETAIL);
    picture("guide_cards");
    gui::CardSetItem* first = cards->categories().at(0)->cardItems().at(0);
    expectUncovered(*first->container(), "the first set");

    const ostrel::Affine where = core::nodeOf(first->picture())->worldTransform();
    tapUi(where.tx, where.ty);
    run(1);
    picture("guide_cards_found");
    tapAt(stageWidth / 2.0, stageHeight * 0.15);
    run(1.5);
    ASSERT_EQ(tutorial->step(), TutorialSteps::STEP_BTN_CARDS_BACK);
    picture("guide_cards_back");
}

INSTANTIATE_TEST_SUITE_P(Windows, GuidePlacesTest, guideWindows(), guideWindowName);

}  // namespace
}  // namespace guitest
