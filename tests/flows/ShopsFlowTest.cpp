// The shops in the shipped game, by taps on the stage: the map's gold counter
// leads past the welcome notice to the gold shop, whose package, paid at the
// device's store, flies home from its tile and is credited once; more moves
// asked for with too little gold lead there from a level too.
#include <gtest/gtest.h>

#include "FaultPlay.h"
#include "Player.h"
#include "core/SessionData.h"
#include "core/render/ostrel/NodeHandle.h"
#include "game/GameSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/PaymentPackageDefinitions.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressResources.h"
#include "gui/GUISystem.h"
#include "gui/GuiRequirements.h"
#include "gui/controller/ShopFlow.h"
#include "gui/popups/BuyGoldPopup.h"
#include "gui/popups/InfoPopup.h"
#include "gui/popups/WelcomePopup.h"
#include "gui/popups/container/iPaymentPackageWrap.h"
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

// Out of moves with too little gold for five more: the buy button leads to the
// gold shop, past the welcome notice the first time, with 2 gold as with 9.
class MovesWithTooLittleGold : public testing::TestWithParam<int> {};

TEST_P(MovesWithTooLittleGold, LeadToTheGoldShopOverTheLevel) {
    GameDriver::Options options;
    const int gold = GetParam();
    options.prepare = flows::veteranSave;
    GameDriver driver(options);
    flows::Player player(driver);
    ASSERT_TRUE(driver.waitForStartUp());
    ASSERT_TRUE(player.playOn(player.completedLevel()));
    const int next = player.completedLevel() + 1;
    ASSERT_TRUE(player.tapLevel(next));
    gui::GUISystem* gui = guiOf(driver);
    gui::SelectBoostsPopup* choice = nullptr;
    ASSERT_TRUE(driver.waitUntil(
        [&] {
            for (const auto& element : gui->elements()) {
                auto* popup = dynamic_cast<gui::SelectBoostsPopup*>(element.get());
                if (popup != nullptr && popup->active()) choice = popup;
            }
            return choice != nullptr;
        },
        flows::Player::PATIENCE_FRAMES));
    driver.advance(1000);
    ASSERT_TRUE(driver.tapOn(*choice->playButton()->container()));
    ASSERT_TRUE(player.waitForLevel(next));
    game::Game* level = player.game()->game();
    auto* input = dynamic_cast<game::PlayerInput*>(&level->playerInput());
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(
        driver.waitUntil([&] { return !level->locked() && input->state() == game::iPlayerInput::State::Waiting; },
                         flows::Player::PATIENCE_FRAMES));
    // The day's reward may have added some on the way.
    player.progress()->resources().setResource(game::ProgressResources::ID_GOLD, gold);
    player.game()->currentLevel()->setCurrent_moves(1);
    ASSERT_TRUE(player.drawLongestChain(*level));
    auto* screen = dynamic_cast<gui::GameScreen*>(gui->gameScreen());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(
        driver.waitUntil([&] { return screen->buyMovesPopup() != nullptr && screen->buyMovesPopup()->active(); },
                         flows::Player::PATIENCE_FRAMES));
    driver.advance(1000);
    tapButton(driver, screen->buyMovesPopup()->buyButton());
    ASSERT_TRUE(driver.waitUntil([&] { return gui->shops().welcomePopup() != nullptr; }))
        << "the first shop waits behind the welcome";
    driver.advance(600);
    EXPECT_TRUE(driver.screenshot(GameDriver::screenshotPath("flow-moves-welcome-" + std::to_string(gold))));
    EXPECT_TRUE(driver.shows(*gui->shops().welcomePopup()->continueButton()->container()));
    tapButton(driver, gui->shops().welcomePopup()->continueButton());
    ASSERT_TRUE(driver.waitUntil([&] {
        auto* shop = gui->getElementByName(gui::BuyGoldPopup::NAME);
        return shop != nullptr && shop->active();
    }));
    driver.advance(600);
    EXPECT_TRUE(driver.screenshot(GameDriver::screenshotPath("flow-moves-gold-shop-" + std::to_string(gold))));
    EXPECT_EQ(player.progress()->resources().gold(), gold) << "nothing paid";
    EXPECT_EQ(player.game()->currentLevel()->current_moves(), 0) << "no moves given";
    EXPECT_TRUE(screen->buyMovesPopup() != nullptr && screen->buyMovesPopup()->active()) << "the offer waits beneath";
}

INSTANTIATE_TEST_SUITE_P(ShopsFlow, MovesWithTooLittleGold, testing::Values(2, 9));

}  // namespace
