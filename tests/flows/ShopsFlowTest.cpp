// The shops in the shipped game, by taps on the stage: the map's gold counter
// leads past the welcome notice to the gold shop, whose package, paid at the
// device's store, flies home from its tile and is credited once; more moves
// asked for with too little gold lead there from a level too, however the gold
// was spent there, also for a new player whose disk keeps nothing.
#include <gtest/gtest.h>

#include "FaultPlay.h"
#include "Player.h"
#include "core/Metadata.h"
#include "core/SessionData.h"
#include "core/render/ostrel/NodeHandle.h"
#include "core/server/stats/ReasonStat.h"
#include "game/GameSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/PaymentPackageDefinitions.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressPowerUps.h"
#include "game/progress/ProgressResources.h"
#include "gui/GUISystem.h"
#include "gui/GuiRequirements.h"
#include "gui/components/FailScreenPuppet.h"
#include "gui/controller/ShopFlow.h"
#include "gui/popups/BuyGoldPopup.h"
#include "gui/popups/InfoPopup.h"
#include "gui/popups/PowerUpWrap.h"
#include "gui/popups/PowerUpsPopup.h"
#include "gui/popups/WelcomePopup.h"
#include "gui/popups/container/iPaymentPackageWrap.h"
#include "gui/screens/GameScreen.h"
#include "gui/screens/iMenuScreen.h"
#include "support/GameDriver.h"

namespace {

using support::GameDriver;

gui::GUISystem* guiOf(GameDriver& p_driver) {
    core::Application* application = p_driver.application();
    return application != nullptr ? dynamic_cast<gui::GUISystem*>(application->guiSystem()) : nullptr;
}

// Where the player sees a button, in the stage's pixels.
void tapButton(GameDriver& p_driver, core::Button* p_button) {
    ASSERT_NE(p_button, nullptr);
    ASSERT_NE(core::nodeOf(p_button->face()), nullptr);
    const ostrel::Affine where = core::nodeOf(p_button->face())->worldTransform();
    const double scale = p_driver.main().renderer()->screen()->transformScale();
    p_driver.tap(where.tx * scale, where.ty * scale, GameDriver::Space::Device);
}

TEST(ShopsFlow, AGoldPackageBoughtFromTheMapIsShownByTheGoldShopAndCreditedOnce) {
    GameDriver::Options options;
    // A returning player: the map comes up without the intro.
    options.prepare = [](support::VirtualDevice& p_device) {
        core::SessionData::init(p_device.files());
        core::SessionData::save("was_intro", "1");
    };
    GameDriver driver(options);
    ASSERT_TRUE(driver.waitForStartUp());
    gui::GUISystem* gui = guiOf(driver);
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(driver.waitUntil([&] { return gui->menuScreen() != nullptr && gui->menuScreen()->active(); }));
    ASSERT_NE(gui->modules()->packageStore(), nullptr) << "the shops reach the game's store";
    driver.advance(2000);

    tapButton(driver, gui->menuScreen()->gold().bar);
    // The first shop on a device waits behind the welcome notice.
    ASSERT_TRUE(driver.waitUntil([&] { return gui->shops().welcomePopup() != nullptr; }));
    driver.advance(600);
    tapButton(driver, gui->shops().welcomePopup()->continueButton());
    ASSERT_TRUE(driver.waitUntil([&] {
        auto* shop = gui->getElementByName(gui::BuyGoldPopup::NAME);
        return shop != nullptr && shop->active();
    }));
    driver.advance(600);
    auto* shop = dynamic_cast<gui::BuyGoldPopup*>(gui->getElementByName(gui::BuyGoldPopup::NAME));
    ASSERT_NE(shop, nullptr);
    auto* game = dynamic_cast<game::GameSystem*>(driver.application()->gameSystem());
    ASSERT_NE(game, nullptr);
    const int gold = dynamic_cast<game::Progress*>(game->progress())->resources().gold();
    auto* tile = dynamic_cast<core::GuiElement*>(shop->tiles().front());
    const int packageId = shop->tiles().front()->packageId();
    tapButton(driver, dynamic_cast<core::Button*>(tile->getElement("buy")));
    driver.advance(300);
    EXPECT_TRUE(driver.screenshot(GameDriver::screenshotPath("flow-gold-purchase")));
    driver.advance(6000);
    int bought = 0;
    for (const auto& reward :
         gui->modules()->definitionsSystem()->paymentPackageDefinitions()->get(packageId)->rewards) {
        if (reward.id_reward == 3 && reward.type == "resource") bought += reward.cnt;
    }
    ASSERT_GT(bought, 0);
    EXPECT_EQ(dynamic_cast<game::Progress*>(game->progress())->resources().gold(), gold + bought);
    EXPECT_FALSE(gui->infoPopup() != nullptr && gui->infoPopup()->active());
}

bool waitForTheBoard(GameDriver& p_driver, game::Game& p_level) {
    auto* input = dynamic_cast<game::PlayerInput*>(&p_level.playerInput());
    return input != nullptr &&
           p_driver.waitUntil([&] { return !p_level.locked() && input->state() == game::iPlayerInput::State::Waiting; },
                              flows::Player::PATIENCE_FRAMES);
}

// A veteran's next level, past the boost choice, once its board takes a chain.
game::Game* startNextLevel(GameDriver& p_driver, flows::Player& p_player) {
    if (!p_driver.waitForStartUp() || !p_player.playOn(p_player.completedLevel())) return nullptr;
    const int next = p_player.completedLevel() + 1;
    if (!p_player.tapLevel(next)) return nullptr;
    gui::GUISystem* gui = guiOf(p_driver);
    gui::SelectBoostsPopup* choice = nullptr;
    const bool chosen = p_driver.waitUntil(
        [&] {
            for (const auto& element : gui->elements()) {
                auto* popup = dynamic_cast<gui::SelectBoostsPopup*>(element.get());
                if (popup != nullptr && popup->active()) choice = popup;
            }
            return choice != nullptr;
        },
        flows::Player::PATIENCE_FRAMES);
    if (!chosen) return nullptr;
    p_driver.advance(1000);
    if (!p_driver.tapOn(*choice->playButton()->container()) || !p_player.waitForLevel(next)) return nullptr;
    game::Game* level = p_player.game()->game();
    return waitForTheBoard(p_driver, *level) ? level : nullptr;
}

// The last move drawn: the out-of-moves offer, once it has popped in.
gui::BuyMovesPopup* runOutOfMoves(GameDriver& p_driver, flows::Player& p_player, game::Game& p_level) {
    p_player.game()->currentLevel()->setCurrent_moves(1);
    auto* screen = dynamic_cast<gui::GameScreen*>(guiOf(p_driver)->gameScreen());
    if (screen == nullptr || !p_player.drawLongestChain(p_level)) return nullptr;
    const bool offered =
        p_driver.waitUntil([&] { return screen->buyMovesPopup() != nullptr && screen->buyMovesPopup()->active(); },
                           flows::Player::PATIENCE_FRAMES);
    if (!offered) return nullptr;
    p_driver.advance(1000);
    return screen->buyMovesPopup();
}

bool goldShopOpen(gui::GUISystem& p_gui) {
    auto* shop = p_gui.getElementByName(gui::BuyGoldPopup::NAME);
    return shop != nullptr && shop->active();
}

// A veteran playing the level after the saved one.
class InAVeteransLevel : public testing::Test {
protected:
    static GameDriver::Options veteran() {
        GameDriver::Options options;
        options.prepare = flows::veteranSave;
        return options;
    }
    void SetUp() override {
        level = startNextLevel(driver, player);
        ASSERT_NE(level, nullptr);
        gui = guiOf(driver);
    }

    GameDriver driver{veteran()};
    flows::Player player{driver};
    game::Game* level = nullptr;
    gui::GUISystem* gui = nullptr;
};

// Out of moves with too little gold for five more: the buy button leads to the
// gold shop, past the welcome notice the first time, with 2 gold as with 9.
// The out-of-moves character stands behind the offer and shows over its top.
class MovesWithTooLittleGold : public InAVeteransLevel, public testing::WithParamInterface<int> {};

TEST_P(MovesWithTooLittleGold, LeadToTheGoldShopOverTheLevel) {
    const int gold = GetParam();
    // The day's reward may have added some on the way.
    player.progress()->resources().setResource(game::ProgressResources::ID_GOLD, gold);
    gui::BuyMovesPopup* offer = runOutOfMoves(driver, player, *level);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(driver.screenshot(GameDriver::screenshotPath("flow-moves-offer-" + std::to_string(gold))));
    ASSERT_NE(offer->failScreenAnimation(), nullptr);
    const auto character = driver.rectOnStage(*core::nodeOf(offer->failScreenAnimation()->container()), true);
    const auto panel = driver.rectOnStage(*core::nodeOf(offer->panel()), true);
    ASSERT_TRUE(character && panel) << "the character is drawn behind the offer";
    EXPECT_LT(character->top + character->height() / 2, panel->top) << "most of the character shows over the panel";
    EXPECT_GT(character->bottom, panel->top) << "its feet stand behind the panel";

    tapButton(driver, offer->buyButton());
    ASSERT_TRUE(driver.waitUntil([&] { return gui->shops().welcomePopup() != nullptr; }))
        << "the first shop waits behind the welcome";
    driver.advance(600);
    EXPECT_TRUE(driver.screenshot(GameDriver::screenshotPath("flow-moves-welcome-" + std::to_string(gold))));
    EXPECT_TRUE(driver.shows(*gui->shops().welcomePopup()->continueButton()->container()));
    tapButton(driver, gui->shops().welcomePopup()->continueButton());
    ASSERT_TRUE(driver.waitUntil([&] { return goldShopOpen(*gui); }));
    driver.advance(600);
    EXPECT_TRUE(driver.screenshot(GameDriver::screenshotPath("flow-moves-gold-shop-" + std::to_string(gold))));
    EXPECT_EQ(player.progress()->resources().gold(), gold) << "nothing paid";
    EXPECT_EQ(player.game()->currentLevel()->current_moves(), 0) << "no moves given";
    EXPECT_TRUE(offer->active()) << "the offer waits beneath";
}

INSTANTIATE_TEST_SUITE_P(ShopsFlow, MovesWithTooLittleGold, testing::Values(2, 9));

// A newcomer's way to 2 gold in one level, with the welcome read before: a
// power-up bought from its packs for 7, then two packs of moves for 10 each.
// The third ask for moves finds too little and still opens the gold shop.
TEST_F(InAVeteransLevel, GoldSpentThereDownToTwoStillLeadsFromMoreMovesToTheGoldShop) {
    core::Metadata::setItem(core::Metadata::POPUP_WELCOME, "1");
    game::Progress& progress = *player.progress();
    progress.resources().setResource(game::ProgressResources::ID_GOLD, 29);
    progress.powerUps().addPowerUp(1, -progress.powerUps().getPowerUpAmount(1), false, core::ReasonStat("test", 1));

    auto* screen = dynamic_cast<gui::GameScreen*>(gui->gameScreen());
    ASSERT_NE(screen, nullptr);
    gui::iPowerUpsPanel* panel = screen->powerUpsPanel();
    ASSERT_NE(panel, nullptr);
    // A tap on the recolour power-up, none owned, as the panel reports it; the
    // goals shown at the start keep the panel shut for a while.
    ASSERT_TRUE(driver.waitUntil(
        [&] {
            panel->signalOnMouseClick().dispatch(1);
            return screen->isPowerUpsPopupActive();
        },
        flows::Player::PATIENCE_FRAMES));
    driver.advance(1000);
    tapButton(driver, screen->powerUpsPopup()->rows().front()->buyButton());
    driver.advance(1000);
    ASSERT_EQ(progress.resources().gold(), 22);

    for (const int left : {12, 2}) {
        ASSERT_TRUE(waitForTheBoard(driver, *level));
        gui::BuyMovesPopup* offer = runOutOfMoves(driver, player, *level);
        ASSERT_NE(offer, nullptr);
        tapButton(driver, offer->buyButton());
        driver.advance(1000);
        ASSERT_EQ(progress.resources().gold(), left);
    }
    ASSERT_TRUE(waitForTheBoard(driver, *level));
    gui::BuyMovesPopup* offer = runOutOfMoves(driver, player, *level);
    ASSERT_NE(offer, nullptr);
    tapButton(driver, offer->buyButton());
    ASSERT_TRUE(driver.waitUntil([&] { return goldShopOpen(*gui); }));
    EXPECT_EQ(gui->shops().welcomePopup(), nullptr) << "the welcome was read before";
    EXPECT_EQ(progress.resources().gold(), 2);
    EXPECT_TRUE(offer->active()) << "the offer waits beneath";
}

// A tester's way to a new player: the developer overlay's reset rebuilds the
// game, whose intro comes again; past it, the out-of-moves offer with too
// little gold leads to the gold shop as in any other run.
TEST(ShopsFlow, AfterTheOverlaysResetMoreMovesWithTooLittleGoldStillLeadToTheGoldShop) {
    GameDriver::Options options;
    options.parameters["ENVIRONMENT"] = "development";
    options.prepare = flows::veteranSave;
    GameDriver driver(options);
    flows::Player player(driver);
    ASSERT_TRUE(driver.waitForStartUp());
    ASSERT_TRUE(player.playOn(player.completedLevel()));
    ASSERT_NE(flows::developOverlay(), nullptr);
    ASSERT_TRUE(flows::developOverlay()->toggleVisible());
    const auto [toggleX, toggleY] = flows::developOverlay()->toggleCentre();
    driver.tap(toggleX, toggleY);
    const auto [resetX, resetY] = flows::developOverlay()->buttonCentre(gui::DevelopScreen::RESET);
    const core::Application* before = driver.application();
    driver.tap(resetX, resetY);
    ASSERT_TRUE(driver.waitUntil([&] { return driver.application() != before; }));

    ASSERT_TRUE(player.endIntro()) << "a reset player meets the intro again";
    ASSERT_TRUE(player.waitForLevel(1));
    EXPECT_FALSE(flows::developOverlay()->shown()) << "the new overlay starts hidden";
    game::Game* level = player.game()->game();
    ASSERT_TRUE(waitForTheBoard(driver, *level));
    gui::GUISystem* gui = guiOf(driver);
    player.progress()->resources().setResource(game::ProgressResources::ID_GOLD, 2);
    gui::BuyMovesPopup* offer = runOutOfMoves(driver, player, *level);
    ASSERT_NE(offer, nullptr);
    tapButton(driver, offer->buyButton());
    ASSERT_TRUE(driver.waitUntil([&] { return gui->shops().welcomePopup() != nullptr || goldShopOpen(*gui); }))
        << "the buy button answers";
    EXPECT_EQ(player.progress()->resources().gold(), 2) << "nothing paid";
}

// A new player on a disk that takes no writes: the mark of the intro seen is
// not kept. Leaving the first level from the pause brings the map back with
// no level completed; it must not wait for an intro that this run has shown
// already and will not ask for again: such a wait locks the map and drops
// every shop asked for, the gold for five more moves among them.
TEST(ShopsFlow, ANewPlayerWhoseDiskKeepsNothingStillGetsTheGoldShopAfterLeavingTheFirstLevel) {
    GameDriver::Options options;
    options.prepare = [](support::VirtualDevice& p_device) { p_device.memoryFiles().setWritable(false); };
    GameDriver driver(options);
    flows::Player player(driver);
    ASSERT_TRUE(driver.waitForStartUp());
    ASSERT_TRUE(player.endIntro());
    ASSERT_TRUE(player.waitForLevel(1));
    ASSERT_NE(core::SessionData::read("was_intro"), "1") << "the disk keeps nothing";
    gui::GUISystem* gui = guiOf(driver);
    auto* screen = dynamic_cast<gui::GameScreen*>(gui->gameScreen());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(driver.waitUntil([&] { return !player.game()->game()->locked(); }, flows::Player::PATIENCE_FRAMES));
    driver.advance(2000);
    driver.key(27);
    ASSERT_TRUE(driver.waitUntil([&] { return screen->isPausePopupActive(); }, 120)) << "the back key pauses";
    driver.advance(800);
    tapButton(driver, screen->pausePopup()->giveUpButton());
    ASSERT_TRUE(player.waitForResult());
    player.pickBox();
    ASSERT_TRUE(player.closeResult());

    // The map comes back; the first level starts again, by itself or by a tap.
    int frames = 0;
    ASSERT_TRUE(driver.waitUntil(
        [&] {
            game::GameSystem* system = player.game();
            if (system->game() != nullptr && system->currentLevel() != nullptr && system->currentLevel()->id() == 1)
                return true;
            if (++frames % flows::Player::READING_FRAMES == 0 && gui->menuScreen()->active()) player.tapLevel(1);
            return false;
        },
        flows::Player::PATIENCE_FRAMES))
        << "the map waits for an intro that never comes";
    EXPECT_FALSE(gui->menuScreen()->playing_intro());

    // Out of moves with too little gold: the buy button answers. The level
    // screen is a new one: the first went with the level left.
    ASSERT_TRUE(driver.waitUntil([&] { return gui->gameScreen() != nullptr; }));
    screen = dynamic_cast<gui::GameScreen*>(gui->gameScreen());
    ASSERT_NE(screen, nullptr);
    game::Game* level = player.game()->game();
    player.progress()->resources().setResource(game::ProgressResources::ID_GOLD, 2);
    frames = 0;
    bool drawn = false;
    ASSERT_TRUE(driver.waitUntil(
        [&] {
            if (screen->buyMovesPopup() != nullptr && screen->buyMovesPopup()->active()) return true;
            if (!drawn && !level->locked()) {
                player.game()->currentLevel()->setCurrent_moves(1);
                drawn = player.drawLongestChain(*level);
            }
            // The first level's guide speaks between moves.
            if (++frames % flows::Player::READING_FRAMES == 0) player.answerGuide();
            return false;
        },
        flows::Player::PATIENCE_FRAMES));
    driver.advance(1000);
    tapButton(driver, screen->buyMovesPopup()->buyButton());
    EXPECT_TRUE(driver.waitUntil([&] { return gui->shops().welcomePopup() != nullptr || goldShopOpen(*gui); }))
        << "the buy button answers";
    EXPECT_EQ(player.progress()->resources().gold(), 2) << "nothing paid";
}

}  // namespace
