// The box wheel with the shipped boxes, art and texts, bought by real taps:
// the locked look of beginners, a paid spin that always ends with its kit,
// and the boxes of diseases past the fourth.
#include <gtest/gtest.h>

#include "core/LocalizationSystem.h"
#include "core/Metadata.h"
#include "game/definitions/disease/DiseaseDefinition.h"
#include "gui/popups/WheelFixture.h"
#include "gui/popups/buy_box_popup/BoxesWheel.h"
#include "gui/popups/buy_box_popup/ButtonBuy.h"
#include "gui/popups/buy_box_popup/BuyBoxPopup.h"
#include "gui/popups/buy_box_popup/WheelReward.h"
#include "gui/popups/buy_box_popup/WheelSlice.h"

namespace guitest {
namespace {

// Opens the box wheel on real definitions and player progress and buys by tapping where the button
// is drawn. Gems and kits are read from the progress itself, while the popup's two signals count
// finished purchases and requests for the gem shop. Time moves only through run(), so a test can
// look at a spin before, during and after its turn. Set the completed level before reading
// price(), which depends on the current disease.
class BuyBoxPopupTest : public WheelFixture<gui::BuyBoxPopup> {
protected:
    void SetUp() override {
        WheelFixture::SetUp();
        if (IsSkipped()) return;
        makeBoxWheel();
        popup->signalOnBuyBox.add(&listener, [this]() { ++bought; });
        popup->signalOnBuyGems.add(&listener, [this]() { ++shopAsks; });
    }
    void tapBuy() {
        const gui::ButtonBuy& buy = *popup->buyButton();
        // The button's x counts from the middle of the popup and its y from the top of the panel.
        tapUi(popup->width() / 2 + buy.container()->x(), popup->panel()->y() + buy.container()->y());
    }
    int price() const { return definitions->diseaseDefinitions()->get(progress->current_disease())->box_price; }
    int gems() const { return progress->resources().gems(); }
    // addResource adds to what is there, so the difference is passed: from 120 gems, setGems(500)
    // adds 380, and a lower goal adds a negative amount.
    void setGems(int p_amount) { progress->resources().addResource(2, p_amount - gems(), std::nullopt); }
    int kits() const { return progress->resources().boxes_cnt(); }

    int bought = 0;
    int shopAsks = 0;
};

// The boxes screen behind the wheel holds only the page of the player's one
// kit grade.
class BuyBoxPagesTest : public BuyBoxPopupTest {
protected:
    // Goes straight to WheelFixture and skips the direct parent's SetUp, which would make the
    // wheel without the grade passed here. The purchase signals are therefore not connected in
    // these tests.
    void SetUp() override {
        WheelFixture::SetUp();
        if (IsSkipped()) return;
        makeBoxWheel(1);
        finishLoading();
    }
};

TEST_F(BuyBoxPagesTest, EveryKitOnTheWheelFetchesAndHoldsItsPageAndAFlyingBoxHoldsItsOwn) {
    for (int i = 0; i < gui::BoxesWheel::SLICES_NUM; ++i) {
        const gui::WheelSlice& slice = *popup->wheel()->slice(i);
        ASSERT_NE(slice.reward()->puppet(), nullptr);
        EXPECT_FALSE(slice.reward()->puppet()->getAllSymbols().empty()) << "grade " << slice.grade();
    }
    // Closing the wheel has to release the pages it fetched, 2 to 6, but not page 1, which the
    // screen behind it still holds.
    popup = nullptr;
    finishLoading();
    EXPECT_TRUE(inMemory(boxPage(1))) << "still the boxes screen's";
    for (int grade = 2; grade <= 6; ++grade) EXPECT_FALSE(inMemory(boxPage(grade))) << grade;

    // A kit won where no screen holds its page, the box flying on after its
    // origin is gone.
    const auto box = definitions->boxDefinitions()->getByDiseaseAndGrade(1, 3);
    ASSERT_NE(box, nullptr);
    gui::FlyingResource* flight = flights->createFlyingResource();
    // The flight destroys itself on landing, so the raw pointer must not be used after that. This
    // reference can still tell that it is gone.
    base::Ref<gui::FlyingResource> alive = flight;
    flight->init();
    flight->fly(0.05, false, 0, 0, 10, 10, 20, 20, gui::FlyingResource::KIND_BOX, 1, std::nullopt, box->id_def());
    finishLoading();
    // Long enough to be under way but not landed, so the puppet and its page can be looked at in
    // flight.
    run(0.1);
    ASSERT_NE(flight->puppet(), nullptr);
    EXPECT_FALSE(flight->puppet()->getAllSymbols().empty());
    EXPECT_TRUE(inMemory(boxPage(3)));
    run(1);
    ASSERT_TRUE(alive.isDestroyed());
    EXPECT_FALSE(inMemory(boxPage(3))) << "the flight gave its page back on landing";
}

TEST(BoxesWheelTurnTest, TheDrawnGradeStopsUnderThePointerAfterFiveTurns) {
    // Five turns are 1800 degrees, and the grade adds up to five steps of 60: grade 3 adds 300,
    // grade 6 nothing. Grades outside 1 to 6 are held to the nearest end, so 0 turns like 1 and 9
    // like 6.
    const std::pair<int, double> turns[] = {{6, 1800}, {3, 2100}, {1, 2040}, {4, 1980},
                                            {5, 1920}, {2, 1860}, {0, 2040}, {9, 1800}};
    for (const auto& [grade, degrees] : turns) EXPECT_DOUBLE_EQ(gui::BoxesWheel::turnFor(grade), degrees) << grade;
}

TEST_F(BuyBoxPopupTest, BeginnersSeeItLockedAndTheBackPointerOnlyOnce) {
    // Level 7 is the last that finds the wheel locked; the tests below open it at 8.
    progress->setCompleted_level(7);
    setGems(500);
    open();
    EXPECT_TRUE(popup->buyButton()->locked());
    EXPECT_EQ(popup->buyButton()->button()->caption()->text(), core::LocalizationSystem::trans("main483"));
    EXPECT_FALSE(popup->buyButton()->price()->visible());
    tapBuy();
    EXPECT_EQ(gems(), 500);
    EXPECT_FALSE(popup->spinning());
    EXPECT_EQ(tutorial.steps, std::vector<int>{13});
    EXPECT_DOUBLE_EQ(popup->closeButton()->alpha(), 1);

    popup->hide();
    EXPECT_EQ(tutorial.stops.back(), 13);
    open();
    // The second opening added no step, so the pointer is not shown again.
    EXPECT_EQ(tutorial.steps.size(), 1u);
}

TEST_F(BuyBoxPopupTest, ASpinTakesThePriceOnceAndTheKitLandsBeforeTheSync) {
    progress->setCompleted_level(8);
    setGems(price());  // exactly enough
    const int before = kits();
    open();
    EXPECT_FALSE(popup->buyButton()->locked());
    EXPECT_EQ(popup->buyButton()->price()->text(), std::to_string(price()));
    EXPECT_FALSE(tutorial.shown);

    tapBuy();
    ASSERT_TRUE(popup->spinning());
    // The price goes at the tap, not when the wheel stops.
    EXPECT_EQ(gems(), 0);
    EXPECT_FALSE(popup->closeButton()->enabled());
    tapBuy();  // locked while it turns
    // Between the two moments: the kit is already in the player's resources but the purchase is
    // not yet reported. The signal follows within the next 0.4 seconds.
    run(5.3);
    EXPECT_EQ(kits(), before + 1);
    EXPECT_EQ(bought, 0);
    run(0.4);
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(popup->closeButton()->enabled());
    EXPECT_FALSE(popup->spinning());
    // Waits on to show that nothing left over from the spin gives a second kit.
    run(3);
    EXPECT_EQ(kits(), before + 1);
    EXPECT_EQ(gems(), 0);

    tapBuy();  // no gems left: the shop is asked for, nothing is taken
    EXPECT_EQ(shopAsks, 1);
    EXPECT_FALSE(popup->spinning());
}

TEST_F(BuyBoxPopupTest, ClosedAndReopenedMidSpinTheButtonStaysLockedAndEverySpinGivesItsKit) {
    progress->setCompleted_level(8);
    // Enough for three spins, so a tap that wrongly got through would show as a missing price and
    // not as a lack of gems.
    setGems(price() * 3);
    const int before = kits();
    open();
    tapBuy();
    ASSERT_TRUE(popup->spinning());
    // Called directly because the close button is disabled during a spin; this way out still
    // works.
    popup->onBtnClose();  // the back key
    EXPECT_FALSE(popup->active());
    run(1);
    open();
    EXPECT_TRUE(popup->buyButton()->locked());
    tapBuy();
    EXPECT_EQ(gems(), price() * 2);
    // The spin outlives the closed popup: its kit arrives once and the button unlocks afterwards.
    run(6);
    EXPECT_EQ(kits(), before + 1);
    EXPECT_FALSE(popup->buyButton()->locked());
    tapBuy();
    run(6);
    EXPECT_EQ(kits(), before + 2);
    EXPECT_EQ(gems(), price());
    EXPECT_EQ(bought, 2);
}

TEST_F(BuyBoxPopupTest, PastTheFourthDiseaseTheFourthsBoxesAreSold) {
    progress->setCompleted_level(95);
    ASSERT_EQ(progress->current_disease(), 5);
    const auto candidates = popup->candidates();
    ASSERT_EQ(candidates.size(), 6u);
    for (const auto& box : candidates) {
        EXPECT_EQ(box->disease_id, 4);
        EXPECT_TRUE(box->buyable);
    }
    // The price is read from the fifth disease, the current one, although the boxes on sale are
    // the fourth's.
    setGems(price());
    const int before = kits();
    open();
    tapBuy();
    run(6);
    EXPECT_EQ(kits(), before + 1);
    EXPECT_EQ(gems(), 0);

    // With nothing left to sell the spin takes no gems and turns nothing.
    for (const auto& box : definitions->diseaseDefinitions()->get(4)->boxes()) box->buyable = false;
    // The gems suffice again, so the refusal can only come from the empty choice of boxes.
    setGems(price());
    tapBuy();
    EXPECT_FALSE(popup->spinning());
    run(6);
    EXPECT_EQ(gems(), price());
    EXPECT_EQ(kits(), before + 1);
    EXPECT_EQ(bought, 1);
}

}  // namespace
}  // namespace guitest
