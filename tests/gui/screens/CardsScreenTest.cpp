// The card collection as the player uses it: tiles that show a set's state,
// a tap that opens the set and grants its due cards, and a completed set's
// reward, credited once together with the completing cards.
#include <gtest/gtest.h>

#include "core/LocalizationSystem.h"
#include "core/Metadata.h"
#include "core/render/ostrel/NodeHandle.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "gui/popups/RewardEventPopup.h"
#include "gui/screens/CollectionFixture.h"
#include "gui/screens/cards_screen/CardsScreen.h"

namespace guitest {
namespace {

using core::LocalizationSystem;

// Opens the collection at a chosen progress and follows a set from its tile to the detail popup
// and its reward. The completed level decides which cards are due; a tap on the tile grants them,
// and the card that fills a set credits its reward in the same step. The tests therefore prepare
// level, cards and gems before open(), and let time pass with advance() where a slide, a reward
// card or flying icons have to finish.
class CardsScreenTest : public CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        if (IsSkipped()) return;
        progress->setCompleted_level(5);
        // Past the guided first visit.
        core::Metadata::setItem(gui::CardsScreen::GUIDE_FLAG, gui::CardsScreen::GUIDE_DONE);
    }
    void TearDown() override {
        screen = nullptr;
        CollectionFixture::TearDown();
    }
    // The first call makes the screen, later ones show the same object again. Its tiles and its
    // page therefore outlive a hide(), and a tile pointer taken on one visit may be used on the
    // next.
    gui::CardsScreen& open() {
        if (!screen) {
            screen = base::makeOwned<gui::CardsScreen>(bag.get());
            screen->init();
        }
        screen->show(guiLayer());
        return *screen;
    }
    // Page and index count from 0 and at() throws when out of range, whereas current_index()
    // counts pages from 1.
    gui::CardSetItem* tile(int p_page, int p_index) { return screen->categories().at(p_page)->cardItems().at(p_index); }
    // The ids keep the order of the definitions; the completion test relies on the first being the
    // one due at level 6.
    std::vector<int> cardsOf(int p_setId) const {
        std::vector<int> ids;
        for (const auto& card : definitions->cardDefinitions()->all()) {
            if (card->id_card_set == p_setId) ids.push_back(card->id_def());
        }
        return ids;
    }

    base::Owned<gui::CardsScreen> screen;
};

TEST_F(CardsScreenTest, TilesShowTheSetsStateAndATapGrantsItsDueCards) {
    progress->setCompleted_level(6);
    gui::CardsScreen& cards = open();
    ASSERT_EQ(cards.categories().size(), 4u);
    EXPECT_FALSE(cards.btnPrev()->visible());
    EXPECT_TRUE(cards.btnNext()->visible());
    gui::CardSetItem* first = tile(0, 0);
    ASSERT_EQ(first->set()->id_def(), 1);
    EXPECT_TRUE(first->flagged());
    // The due card is counted before the tap has granted it, so the tile reads 1/8 here and again
    // on the next visit.
    EXPECT_EQ(first->info()->text(), "1/8");
    // A set whose first card comes later tells its level.
    gui::CardSetItem* later = tile(0, 1);
    EXPECT_TRUE(later->locked());
    EXPECT_FALSE(later->flagged());

    tapOn(first->picture());
    ASSERT_TRUE(cards.popupVisible());
    gui::CardDetailPopup* detail = cards.detailPopup();
    EXPECT_TRUE(progress->cards().hasCard(1));
    EXPECT_FALSE(progress->cards().hasCard(2));
    EXPECT_EQ(detail->pageCount(), 8);
    // Pages are numbered from 1, while the list of pages starts at 0: page 1 is at(0).
    EXPECT_EQ(detail->page(), 1);
    EXPECT_TRUE(detail->pages().at(0)->owned());
    EXPECT_FALSE(detail->pages().at(1)->owned());
    EXPECT_EQ(detail->pages().at(1)->description()->text(), LocalizationSystem::trans("main393", {"8"}));
    // Seven cards are missing: eight in the set, less the one just granted.
    EXPECT_EQ(detail->subtitle()->text(), LocalizationSystem::trans("main246", {"7"}));
    EXPECT_EQ(detail->rewardRowSize(), 1u);
    // The mark goes with the tap itself, before the popup is closed.
    EXPECT_FALSE(first->flagged());

    // The popup's close button closes it; the next visit shows the tile without its mark.
    tapOn(detail->closeButton());
    EXPECT_FALSE(cards.popupVisible());
    cards.hide();
    open();
    EXPECT_FALSE(first->flagged());
    EXPECT_EQ(first->info()->text(), "1/8");
}

TEST_F(CardsScreenTest, CompletingASetCreditsItsRewardOnceWithTheCardsAndTheCloseOnlyFliesIcons) {
    const std::vector<int> set = cardsOf(1);
    // Starts at 1 to leave out the first card. Level 6 makes that one due, so the tap below
    // completes the set.
    for (std::size_t i = 1; i < set.size(); ++i) progress->cards().addCard(set.at(i));
    progress->setCompleted_level(6);
    // From zero, the credited reward can be read as an exact amount.
    progress->resources().setResource(2, 0);
    gui::CardsScreen& cards = open();
    tapOn(tile(0, 0)->picture());
    gui::CardDetailPopup* detail = cards.detailPopup();
    // Stored together: a game that ends now keeps both.
    EXPECT_TRUE(progress->cards().hasCard(set.front()));
    EXPECT_EQ(progress->resources().gems(), 500);
    EXPECT_EQ(detail->page(), 8);
    EXPECT_FALSE(detail->canBeClosed());
    EXPECT_EQ(detail->subtitle()->text(), LocalizationSystem::trans("main392"));
    // The reward has been paid, so the row that announced it is empty.
    EXPECT_EQ(detail->rewardRowSize(), 0u);
    // Locked: neither the close button nor the back key nor paging.
    tapOn(detail->closeButton());
    cards.onBtnClose();
    EXPECT_TRUE(cards.popupVisible());
    detail->showPrevCard();
    EXPECT_EQ(detail->page(), 8);

    gui::EventPopup* card = detail->rewardsHelper()->shown();
    ASSERT_NE(card, nullptr);
    // Gives the reward card time to come in before its button is tapped.
    advance(cards, 0.6);
    tapOn(card->doneButton());
    // A second quick tap must not pay or finish again.
    tapOn(card->doneButton());
    EXPECT_TRUE(detail->canBeClosed());
    // Long enough for the icons to land. The gems stay at 500, as the icons only show what was
    // credited when the set was opened.
    advance(cards, 4);
    EXPECT_EQ(progress->resources().gems(), 500);
    EXPECT_EQ(detail->rewardsHelper()->shown(), nullptr);

    // A complete set opened again grants and credits nothing.
    tapOn(detail->closeButton());
    cards.hide();
    open();
    tapOn(tile(0, 0)->picture());
    EXPECT_EQ(progress->resources().gems(), 500);
    EXPECT_EQ(cards.detailPopup()->rewardsHelper()->shown(), nullptr);
}

TEST_F(CardsScreenTest, TheRewardGoesHomeInPiecesOfSeven) {
    struct Case {
        int count;
        std::size_t icons;
        int last;
    };
    const auto gems = definitions->rewardDefinitions()->get(2);
    // 25 is 7 + 7 + 7 + 4, so four icons with 4 on the last; 500 is 71 * 7 + 3, so 72. 14 divides
    // evenly and ends on a full 7 with no empty icon after it, and 0 gives none.
    for (const Case& c : {Case{25, 4, 4}, Case{500, 72, 3}, Case{14, 2, 7}, Case{0, 0, 0}}) {
        const auto icons = gui::CardDetailPopup::rewardIcons({{c.count, gems}});
        ASSERT_EQ(icons.size(), c.icons) << c.count;
        // back() on an empty vector is undefined, which the case of 0 would reach.
        if (!icons.empty()) {
            EXPECT_EQ(icons.back().second, c.last) << c.count;
        }
    }
}

TEST_F(CardsScreenTest, PagesFollowArrowsAndDragsAndAreKeptBetweenVisits) {
    gui::CardsScreen& cards = open();
    tapOn(cards.btnNext());
    EXPECT_EQ(cards.current_index(), 2);
    for (int drag = 0; drag < 2; ++drag) {
        // Lets the slide before it end, so that each drag starts from a page at rest. Two drags of
        // 50 units to the left lead from page 2 to 4.
        advance(cards, 0.6);
        cards.onMouseDown(200, 300);
        cards.onMouseMove(150, 300);
        cards.onMouseUp(150, 300);
    }
    EXPECT_EQ(cards.current_index(), 4);
    advance(cards, 0.6);
    // Past the last page a drag springs back.
    cards.onMouseDown(200, 300);
    cards.onMouseMove(100, 300);
    cards.onMouseUp(100, 300);
    advance(cards, 0.6);
    EXPECT_EQ(cards.current_index(), 4);
    // Page n rests at -(n - 1) widths, so the fourth is at -3; a strip left where the drag ended
    // would be off this value.
    EXPECT_DOUBLE_EQ(cards.strip()->x(), -3 * cards.width());
    cards.hide();
    open();
    EXPECT_EQ(cards.current_index(), 4);
    EXPECT_FALSE(cards.btnNext()->visible());
    EXPECT_TRUE(cards.btnPrev()->visible());
}

TEST_F(CardsScreenTest, TheFirstVisitAtLevelSixIsGuidedToTheFirstSet) {
    // Takes back the GUIDE_DONE that SetUp stored, and does so before open(), where the guide
    // begins.
    core::Metadata::setItem(gui::CardsScreen::GUIDE_FLAG, "");
    progress->setCompleted_level(6);
    gui::CardsScreen& cards = open();
    EXPECT_FALSE(cards.closeButton()->visible());
    EXPECT_FALSE(cards.canBeClosed());
    ASSERT_EQ(guide.dialogs, std::vector<int>{gui::CardsScreen::DIALOG_WELCOME});
    advance(cards, 2.6);
    EXPECT_EQ(guide.step(), gui::TutorialSteps::STEP_BTN_CARD_DETAIL);
    // Only the lifted tile answers.
    cards.showNextCategory();
    // The call to page on is ignored while the guide waits for the tile.
    EXPECT_EQ(cards.current_index(), 1);
    tapOn(tile(0, 0)->picture());
    EXPECT_TRUE(cards.popupVisible());
    EXPECT_TRUE(progress->cards().hasCard(1));
    // Stored with the tap, while the dialog is still open, so a game that ends here does not
    // repeat the guide.
    EXPECT_EQ(core::Metadata::getItem(gui::CardsScreen::GUIDE_FLAG), gui::CardsScreen::GUIDE_DONE);
    ASSERT_EQ(guide.dialogs.back(), gui::CardsScreen::DIALOG_FOUND);
    // The guide is a fake, so the test reports the end of the dialog itself; this is what brings
    // the close button back.
    guide.signalOnCloseMenuDialogFinished.dispatch(gui::CardsScreen::DIALOG_FOUND);
    EXPECT_TRUE(cards.closeButton()->visible());
    EXPECT_EQ(guide.step(), gui::TutorialSteps::STEP_BTN_CARDS_BACK);
    cards.hide();
    // Hiding the screen clears the step, so no pointer to its back button is left behind.
    EXPECT_EQ(guide.step(), 0);
}

// A 360 x 800 phone is 255 units wide, the collection's column 320: the
// column takes the screen's width, so a row of three tiles stays whole.
using NarrowCardsScreenTest = OnANarrowPhone<CardsScreenTest>;

TEST_F(NarrowCardsScreenTest, OnANarrowPhoneARowOfThreeTilesStaysOnTheScreen) {
    gui::CardsScreen& cards = open();
    picture("cards_collection", cards);
    ASSERT_LT(cards.width(), 260);
    const double width = worldWidth(cards.width());
    // The outer tiles of the first row; the middle one lies between them.
    for (const int index : {0, 2}) {
        gui::CardSetItem* shown = tile(0, index);
        const ostrel::Node::WorldPlacement placed = core::nodeOf(shown->container())->worldPlacement();
        EXPECT_GE(placed.x, 0) << index;
        // A tile's origin is its left edge, so its whole scaled width is added to reach the right
        // one.
        EXPECT_LE(placed.x + placed.scaleX * shown->width(), width) << index;
    }
}

}  // namespace
}  // namespace guitest
