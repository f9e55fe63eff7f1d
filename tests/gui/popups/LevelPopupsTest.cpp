// The popups of a running level under real taps: the power-up packs, the
// out-of-moves offer with its gold and video moves, the pause popup's doctors,
// price and switches, and the boost selectors before a level.
#include <gtest/gtest.h>

#include "core/server/NetworkStatus.h"
#include "gui/LevelPopupFixture.h"
#include "gui/popups/ButtonCaption.h"
#include "gui/popups/BuyMovesPopup.h"
#include "gui/popups/PowerUpsPopup.h"
#include "gui/popups/SelectBoostsPopup.h"
#include "gui/popups/pause_popup/PausePopup.h"

namespace guitest {
namespace {

// Drives the popups of a level through taps and drags, then reads the popup, the level and the
// progress to see what changed. A popup reports to its owner through signals, so the tests add
// small handlers that count or record the calls in place of the game's controllers. The usual
// order is to set progress and gold, open the popup, give it its level or power-up, show it, let
// it pop in and only then tap. The later tests measure texts and positions, reloading the texts
// for each language.
class LevelPopupsTest : public LevelPopupFixture {
protected:
    // Has to run before the popup is opened in a test that expects the video offer; the tests that
    // leave it out get a popup without ads.
    void withAds() { useGameTexts(&tutorial, &ads); }
    ScriptedAds ads;
};

TEST_F(LevelPopupsTest, PacksAreBoughtOnlyWithEnoughGoldAndARowSetIsReplacedWhole) {
    auto* packs = open<gui::PowerUpsPopup>();
    std::vector<game::PowerUpPackage> bought;
    int goldAsked = 0;
    packs->signalOnBuyPowerUp.add(&listener, [&](const game::PowerUpPackage& p_pack) { bought.push_back(p_pack); });
    packs->signalOnBuyGold.add(&listener, [&] { ++goldAsked; });
    packs->setPowerUp(2);
    packs->show(guiLayer());
    popIn();
    // The rows are indexed below, so a wrong count must end the test here and not read past the
    // list.
    ASSERT_EQ(packs->rows().size(), 3u);
    const int prices[] = {5, 10, 20};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(packs->rows()[k]->pack().id_def(), 21) << "one id for the bomb's three packs";
        EXPECT_EQ(packs->rows()[k]->pack().price, prices[k]);
    }
    // A button's position is relative to its row and the row's to the panel, so the tap point is
    // their sum. The row is looked up anew at each tap, since setPowerUp replaces the rows.
    const auto tapBuy = [&](int p_row) {
        const gui::PowerUpWrap& row = *packs->rows()[p_row];
        tapPanel(row.x() + row.buyButton()->x(), row.y() + row.buyButton()->y());
    };
    // The first pack costs 5. With 4 gold the tap asks for gold and reports no purchase; with
    // exactly 5 it reports the pack. Equal is enough.
    setGold(4);
    tapBuy(0);
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(goldAsked, 1);
    setGold(5);
    tapBuy(0);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].amount, 1);
    // Buying is only a signal here. The handler above just records the pack, so the 5 gold must
    // still be there.
    EXPECT_EQ(progress->resources().gold(), 5) << "the popup takes nothing itself";

    // Changing the power-up while the popup is shown must leave three rows, not six, each with the
    // new prices and id.
    packs->setPowerUp(1);
    ASSERT_EQ(packs->rows().size(), 3u);
    EXPECT_EQ(packs->rows()[2]->pack().price, 28);
    EXPECT_EQ(packs->rows()[2]->pack().id_def(), 11);
}

TEST_F(LevelPopupsTest, FiveMovesCostTenGoldAndTooLittleGoldAsksForTheShop) {
    game::GameLevel& running = makeLevel();
    running.setCurrent_moves(0);
    auto* offer = open<gui::BuyMovesPopup>();
    int goldAsked = 0;
    offer->signalOnBuyGold.add(&listener, [&] { ++goldAsked; });
    offer->setLevel(running);
    offer->show(guiLayer());
    popIn();
    EXPECT_FALSE(offer->videoOffered()) << "no ads system: no video";
    EXPECT_EQ(offer->goalRow().labels().size(), 3u);

    // One gold short of the price: the tap asks for the gold shop once, adds no moves and leaves
    // the popup open.
    setGold(9);
    tapOn(*offer->buyButton());
    EXPECT_EQ(goldAsked, 1);
    EXPECT_EQ(running.current_moves(), 0);
    EXPECT_EQ(closeRequests, 0);

    tapUi(popup->width() / 2, popup->height() - 4);
    EXPECT_EQ(closeRequests, 0) << "the backdrop swallows the tap";

    // Two counters grow by the five bought moves: current_moves, which was set to 0, and moves,
    // the level's own number, compared with its value from before. Unlike the power-up packs, this
    // popup takes the gold itself, 10 down to 0.
    const int movesBefore = running.moves();
    setGold(10);
    tapOn(*offer->buyButton());
    EXPECT_EQ(progress->resources().gold(), 0);
    EXPECT_EQ(running.current_moves(), 5);
    EXPECT_EQ(running.moves(), movesBefore + 5) << "bought moves stay with the level";
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(LevelPopupsTest, AVideoGivesOneMoveAndStartsTheCooldownWhateverTheServerSays) {
    withAds();
    game::GameLevel& running = makeLevel();
    running.setCurrent_moves(0);
    auto* offer = open<gui::BuyMovesPopup>();
    offer->setLevel(running);
    offer->show(guiLayer());
    popIn();
    ASSERT_TRUE(offer->videoOffered());
    ASSERT_TRUE(offer->videoEnabled());
    tapOn(*offer->videoPanel());
    ASSERT_EQ(ads.requests, std::vector<std::string>{"buy_moves"});
    // The tap itself blocks the button and starts the full cooldown, before the video ends or the
    // server has answered.
    EXPECT_FALSE(offer->videoEnabled()) << "no second video while the first runs";
    EXPECT_EQ(offer->remainingCoolDown(), gui::BuyMovesPopup::COOLDOWN_S);

    offer->onGetCoolDown({{"status", ""}, {"free_turn_cooldown", 5}});
    EXPECT_EQ(offer->remainingCoolDown(), gui::BuyMovesPopup::COOLDOWN_S) << "no status: ignored";
    // The cooldown is kept as a point in server time, not as a length, so the refusal names a
    // moment 60 past the present one.
    const int refusedUntil = static_cast<int>(core::NetworkSystem::server_time_fake()) + 60;
    offer->onGetCoolDown({{"status", "refused"}, {"free_turn_cooldown", refusedUntil}});
    EXPECT_EQ(progress->free_turn_cooldown(), refusedUntil) << "a refusal's cooldown is kept";

    // The move is given when the ads system reports the end, whatever the result. The 2 is an
    // aborted video, and the popup still asks to be closed.
    ads.signalAdCompleted().dispatch(2);
    EXPECT_EQ(running.current_moves(), 1) << "an aborted video gives the move too";
    EXPECT_EQ(closeRequests, 1);
}

struct HintCase {
    int level;
    const char* key;
};

TEST_F(LevelPopupsTest, PauseBubbleGivesEachLevelsHintThenTheMissingTilesSentence) {
    // Levels 1 to 3 have a hint of their own; 4 and 30 stand for the later levels, which share
    // one.
    for (const HintCase& hint : {HintCase{1, "main5"}, HintCase{2, "main12"}, HintCase{3, "main16"},
                                 HintCase{4, "main194"}, HintCase{30, "main194"}}) {
        EXPECT_EQ(gui::DoctorItem::hintKey(hint.level), std::string(hint.key)) << hint.level;
    }
    EXPECT_EQ(gui::DoctorItem::missingKey(1, 0), "main196");
    EXPECT_EQ(gui::DoctorItem::missingKey(1, 1), "main196");
    EXPECT_EQ(gui::DoctorItem::missingKey(5, 2), "main205");
}

// The pause bubble's hints and missing-tiles sentences stay inside the bubble,
// four lines at most, in every language.
TEST_F(LevelPopupsTest, PauseBubbleTextsFitTheBubbleInEveryLanguage) {
    constexpr int LINES = 4;
    for (const char* language : {"EN", "DE", "ES", "FR", "NO", "SK"}) {
        // The language is loaded before the popup is opened, so that the popup is built with its
        // texts.
        localization->load(language);
        auto* pause = open<gui::PausePopup>();
        ASSERT_FALSE(pause->doctors().empty());
        for (gui::DoctorItem* doctor : pause->doctors()) {
            core::ShadowLabel& text = *doctor->bubbleText();
            // A text sure to take one line, with a capital and a descender, gives the height of a
            // line in this label. The limit is 4.5 such heights: if a line is 20 high, four lines
            // take 80 and pass under 90, while a fifth would reach 100.
            text.setText("Ag");
            const double line = text.height();
            for (const int missing : {1, 12}) {
                for (const int level : {1, 2, 3, 4}) {
                    doctor->showInit(missing, level, progress->doctors());
                    EXPECT_LE(text.height(), line * (LINES + 0.5)) << language << " level " << level;
                }
                // Follows the last showInit of the pass, so the doctor stands at level 4 with this
                // pass's number of missing tiles when the second text is measured.
                doctor->show();
                EXPECT_LE(text.height(), line * (LINES + 0.5)) << language << " " << text.text();
            }
        }
        popup = nullptr;
    }
}

TEST_F(LevelPopupsTest, SelectorsMoveOneFaceADragAndStartKeepsTheChoice) {
    // Doctor 1's second boost opens at level 40.
    progress->setCompleted_level(45);
    game::GameLevel& running = makeLevel(46, 20);
    auto* select = open<gui::SelectBoostsPopup>();
    std::vector<int> played;
    select->signalOnPlay.add(&listener, [&](const std::vector<int>& p_ids) { played = p_ids; });
    select->setLevel(running);
    select->show(guiLayer());
    popIn();
    ASSERT_EQ(select->spins().size(), 5u);
    gui::BoostSpin& first = *select->spins()[0];
    ASSERT_GE(first.faces().size(), 1u);
    const double step = first.step();
    EXPECT_EQ(first.position(), 1);

    // A drag over two faces still moves one; a short drag snaps back.
    const int selectable = first.maxIndex();
    // The press goes to the selector itself, the moves and the release to the popup, which has to
    // pass them on to the selector being dragged.
    first.onMouseDown(0, 200);
    for (double y = 200; y > 200 - 2 * step; y -= 4) select->onMouseMove(0, y);
    select->onMouseUp(0, 200 - 2 * step);
    // The selector glides to its face by a tween, so the clock must run on before position and
    // offset are compared with their final values.
    base::TweenClock::shared().advance(1);
    ASSERT_EQ(selectable, 2);
    EXPECT_EQ(first.position(), 2);
    // The offset is 0 at position 1 and one step further up for each position after it, so
    // position 2 lies at minus one step.
    EXPECT_EQ(first.offset(), step * (1 - first.position()));
    const int before = first.position();
    // Two units are far too little to change the face, so the selector returns to where it was.
    first.onMouseDown(0, 200);
    select->onMouseMove(0, 198);
    select->onMouseUp(0, 198);
    base::TweenClock::shared().advance(1);
    EXPECT_EQ(first.position(), before);

    tapOn(*select->playButton());
    // Start reports one entry for each of the five selectors, in their order, and the same choice
    // is stored in the progress for the next time.
    ASSERT_EQ(played.size(), 5u);
    EXPECT_EQ(played[0], before);
    EXPECT_EQ(progress->getSelectedBoost(0), before);
}

// A caption beside a price keeps the inner margin of the face's left end and
// stays clear of the price, whose icon keeps the margin of the right end, in
// every language.
TEST_F(LevelPopupsTest, CaptionsBesideAPriceKeepClearOfTheFacesEndsAndThePriceInEveryLanguage) {
    constexpr double margin = gui::ButtonCaption::INNER_MARGIN;
    for (const char* language : {"EN", "DE", "ES", "FR", "NO", "SK"}) {
        localization->load(language);
        for (const bool pause : {true, false}) {
            // These point into the popup opened below, so they may be read only until popup is set
            // to nullptr at the end of the pass.
            core::Button* button = nullptr;
            const core::Label* price = nullptr;
            const core::iSprite* icon = nullptr;
            if (pause) {
                auto* restart = open<gui::PausePopup>();
                button = restart->restartButton();
                price = restart->levelPrice();
                icon = restart->energyIcon();
            } else {
                game::GameLevel& running = makeLevel();
                auto* offer = open<gui::BuyMovesPopup>();
                offer->setLevel(running);
                button = offer->buyButton();
                price = offer->price();
                icon = offer->priceIcon();
            }
            const std::string what = std::string(language) + (pause ? " restart" : " buy");
            // Positions on the button count from the middle of its face, so the ends lie at minus
            // half and plus half. Caption and icon are placed by their middle, the price by its
            // left edge, which is why only the first two have half their width taken off or added.
            // One unit is allowed for rounding at either end.
            const double half = button->faceWidth() / 2.0;
            const core::ShadowLabel& caption = *button->caption();
            EXPECT_GE(caption.x() - caption.width() / 2, -half + margin - 1) << what;
            EXPECT_LE(caption.x() + caption.width() / 2, price->x()) << what;
            EXPECT_LE(price->x() + price->width(), icon->x() - icon->width() / 2.0) << what;
            EXPECT_LE(icon->x() + icon->width() / 2.0, half - margin + 1) << what;
            popup = nullptr;
        }
    }
}

// However many goals a level has, the boost selection shows them as one group
// around the panel's middle, 60 units apart.
TEST_F(LevelPopupsTest, TheBoostSelectionCentresItsGoalsWhateverTheirNumber) {
    progress->setCompleted_level(45);
    const std::string kill = "<condition type=\"kill\" count=\"2\"/>";
    std::string goals;
    // Each pass adds one goal, so the values belong to one, two, three and four goals. With n
    // goals the first icon lies at -30 * (n - 1): four goals stand at -90, -30, 30 and 90.
    for (const double first : {0.0, -30.0, -60.0, -90.0}) {
        goals += kill;
        game::GameLevel& running = makeLevel(46, 20, goals);
        auto* select = open<gui::SelectBoostsPopup>();
        select->setLevel(running);
        select->show(guiLayer());
        const auto& icons = select->goalRow().sprites();
        ASSERT_FALSE(icons.empty());
        EXPECT_DOUBLE_EQ(icons.front()->x(), first) << icons.size() << " goals";
        EXPECT_DOUBLE_EQ(icons.back()->x(), -first) << icons.size() << " goals";
        select->hide();
    }
}

}  // namespace
}  // namespace guitest
