// The energy shop, the news, the settings and the two confirmations under real
// taps: what each offers, what it asks its owner for, what it sends to the
// server, and rewards handed out once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "core/LocalizationSystem.h"
#include "core/Metadata.h"
#include "core/Session.h"
#include "core/SoundsSystem.h"
#include "core/server/NetworkSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/hero/DoctorDefinitions.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressPowerUps.h"
#include "game/progress/ProgressResources.h"
#include "gui/popups/BuyEnergyPopup.h"
#include "gui/popups/MissingResourcesPopup.h"
#include "gui/popups/ShopFixture.h"
#include "gui/popups/UpgradeBoostPopup.h"
#include "gui/popups/news_popup/NewsPopup.h"
#include "gui/popups/settings/SettingsPopup.h"

namespace guitest {
namespace {

// Taps through the energy shop, the news, the settings, the missing-resources question and the
// boost upgrade, and checks what each shows, signals, pays or sends. The popups mostly ask through
// signals, and handlers in the tests stand in for the controller, so a test can tell a request
// from a change of the resources. Session, metadata and progress are set before a popup is opened
// or shown again, because it reads them then. What goes to the server is read back from the
// recorded requests. The numbers here are the ids that setResource takes.
constexpr int ENERGY = 1, GEMS = 2, GOLD = 3;

class MetaPopupsTest : public ShopFixture {
protected:
    // The actions of every packet sent so far, by name.
    std::vector<nlohmann::json> sent(const std::string& p_action) {
        // The network tick and the two frames come first, so that an action queued by the latest
        // tap has gone out before the requests are read.
        network->onTick(16);
        device->runFrames(2);
        std::vector<nlohmann::json> found;
        for (const runtime::HttpRequest& request : device->scriptedHttp().requests()) {
            // Parsing without exceptions turns a body that is not JSON into a discarded value,
            // which is no object and is passed over by the next line.
            const nlohmann::json packet = nlohmann::json::parse(request.body, nullptr, false);
            if (!packet.is_object() || !packet.contains("actions")) continue;
            for (const auto& action : packet["actions"]) {
                // An action without data is still counted, as a null entry, so the size of the
                // result is the number of times the action was sent.
                if (action.value("action", "") == p_action) found.push_back(action.value("data", nlohmann::json()));
            }
        }
        return found;
    }
};

TEST_F(MetaPopupsTest, TheEnergyShopOffersWhatThePlayerCanUseAndAsksForWhatTheyCanPay) {
    // One level below the wheel: its row is hidden at 14 completed levels and shown at 15.
    progress->setCompleted_level(14);
    game::ProgressResources& resources = progress->resources();
    resources.setResource(ENERGY, resources.energy_capacity());
    resources.setResource(GOLD, 15);
    auto* shop = open<gui::BuyEnergyPopup>();
    EXPECT_FALSE(shop->row(gui::EnergyRow::WHEEL)->visible());
    std::vector<gui::BuyEnergyPopup::PurchaseRequest> requests;
    int toGold = 0, toWheel = 0;
    shop->signalOnBtnBuy.add(this, [&requests](const auto& p_request) { requests.push_back(p_request); });
    shop->signalOnBuyGold.add(this, [&toGold] { ++toGold; });
    shop->signalOnWheel.add(this, [&toWheel] { ++toWheel; });
    // Row and button positions are added because the button's is relative to its row.
    auto tapRow = [this, shop](int p_id) {
        gui::EnergyRow* row = shop->row(p_id);
        tapPanel(row->x() + row->button()->x(), row->y() + row->button()->y());
    };
    // Full energy: the refill is grey and ignores the tap.
    tapRow(gui::EnergyRow::REFILL);
    EXPECT_TRUE(requests.empty());
    // The 15 gold do not cover unlimited energy, so this tap leads to the gold shop and makes no
    // purchase request.
    tapRow(gui::EnergyRow::UNLIMITED);
    EXPECT_EQ(toGold, 1);

    resources.setResource(ENERGY, 7);
    // Energy and completed level change while the shop is hidden or about to be; show() has to
    // pick up both, in the bar's text and in the wheel's row.
    shop->hide();
    progress->setCompleted_level(15);
    shop->show(guiLayer());
    base::TweenClock::shared().advance(1);
    EXPECT_EQ(shop->barLabel()->text(), "7 / " + std::to_string(resources.energy_capacity()));
    EXPECT_TRUE(shop->row(gui::EnergyRow::WHEEL)->visible());
    // Above the capacity the bar is full; the refill is looked at on every showing.
    EXPECT_FALSE(shop->row(gui::EnergyRow::REFILL)->button()->enabled());
    shop->hide();
    resources.setResource(ENERGY, 1);
    shop->show(guiLayer());
    base::TweenClock::shared().advance(1);
    tapRow(gui::EnergyRow::REFILL);
    // The shop only asks: the request carries id, price and text for a confirmation, and the gold
    // is still 15 afterwards.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 1);
    EXPECT_EQ(requests[0].price, 10);
    EXPECT_EQ(requests[0].text, gui::EnergyRow::idToText(1));
    EXPECT_EQ(resources.gold(), 15);
    tapRow(gui::EnergyRow::WHEEL);
    EXPECT_EQ(toWheel, 1);
    // Only the wheel closes the shop. The refill and the gold request before it have added nothing
    // to this count.
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(MetaPopupsTest, AConfirmedRefillIsPaidOnlyWhenItAddsEnergyAndUnlimitedEnergyRunsFromNow) {
    game::ProgressResources& resources = progress->resources();
    const int capacity = resources.energy_capacity();
    resources.setResource(GOLD, 40);
    resources.setResource(ENERGY, capacity);
    // The fields are the id, the price in gold and the text, which does not matter to the payment.
    const gui::BuyEnergyPopup::PurchaseRequest refill{1, 10, ""}, unlimited{2, 20, ""};
    // Energy came back while the player confirmed: nothing is charged, the shop stays.
    EXPECT_FALSE(gui::BuyEnergyPopup::confirmPurchase(refill, *progress, 1000));
    EXPECT_EQ(resources.gold(), 40);
    resources.setResource(ENERGY, 1);
    EXPECT_TRUE(gui::BuyEnergyPopup::confirmPurchase(refill, *progress, 1000));
    EXPECT_EQ(resources.gold(), 30);
    EXPECT_EQ(resources.energy(), capacity);
    // Unlimited energy is still running until 5000 when more is bought at 4000. The new end counts
    // from the purchase, 4000 + 10800 = 14800, and not from the old end, which would give 15800.
    progress->setEnergy_1(5000);
    EXPECT_TRUE(gui::BuyEnergyPopup::confirmPurchase(unlimited, *progress, 4000));
    EXPECT_EQ(resources.gold(), 10);
    EXPECT_EQ(progress->energy_1(), 4000 + 10800);
    // Only 10 of the 20 gold are left, so the purchase fails and takes nothing.
    EXPECT_FALSE(gui::BuyEnergyPopup::confirmPurchase(unlimited, *progress, 4000));
    EXPECT_EQ(resources.gold(), 10);
}

TEST(NewsCutTest, GemsFlyInSixesAfterTheRemainderAndAllElseOneByOne) {
    using Piece = gui::PackageFlights::Piece;
    // 20 gems are 2 + 3 * 6, and the odd 2 fly first. With 6 there is no remainder and no empty
    // piece before the full one.
    EXPECT_EQ(gui::NewsPopup::cut(2, 20), (std::vector<Piece>{{2, 2, 0}, {2, 6, 0}, {2, 6, 0}, {2, 6, 0}}));
    EXPECT_EQ(gui::NewsPopup::cut(2, 6), (std::vector<Piece>{{2, 6, 0}}));
    EXPECT_EQ(gui::NewsPopup::cut(3, 15).size(), 15u);
    // A power-up comes in as resource 0 with its number as the third argument and leaves as pieces
    // of kind 9 that keep this number. An amount of 0 gives no pieces at all.
    EXPECT_EQ(gui::NewsPopup::cut(0, 3, 2), (std::vector<Piece>(3, Piece{9, 1, 2})));
    EXPECT_TRUE(gui::NewsPopup::cut(2, 0).empty());
}

TEST_F(MetaPopupsTest, TheGiftNewsHandsItsRewardsOutOnceHoweverOftenContinueIsTapped) {
    // The item stands at "1" while the news is still to be shown and must be "2" once it is over,
    // as checked below.
    core::Metadata::setItem(core::Metadata::NEWS_13_5, "1");
    auto* news = open<gui::NewsPopup>(gui::NewsPopup::NEWS_13_5);
    EXPECT_FALSE(tutorial.shown);
    // The controller's part: continue hands the rewards out.
    news->signalOnClose.add(this, [news] { news->giveRewards(); });
    const int gold = progress->resources().gold();
    // The three taps are spread over 30 updates of 16, 480 in all. The news stays open for a while
    // after continue, so the later taps reach it as well and must not hand anything out again.
    for (int tap = 0; tap < 3; ++tap) {
        tapOn(*news->continueButton());
        for (int t = 0; t < 10; ++t) news->onUpdate(16);
    }
    EXPECT_TRUE(news->rewardsGiven());
    EXPECT_TRUE(news->active());
    // Another 70 updates add 1120, enough for the news to close by itself and let the tutorial go
    // on.
    for (int t = 0; t < 70; ++t) news->onUpdate(16);
    EXPECT_FALSE(news->active());
    EXPECT_TRUE(tutorial.shown);
    EXPECT_EQ(core::Metadata::getItem(core::Metadata::NEWS_13_5), "2");
    // The rewards travel as flying pieces, so the resources are compared only after these have
    // landed.
    flyHome();
    EXPECT_EQ(progress->resources().gold(), gold + 15);
    for (int powerUp = 1; powerUp <= 3; ++powerUp) EXPECT_EQ(progress->powerUps().getPowerUpAmount(powerUp), 3);
    // Three taps, one sync: the server too hears of the rewards once.
    EXPECT_EQ(sent("game:act_sync").size(), 1u);
}

TEST_F(MetaPopupsTest, ConversionNewsWithNothingConvertedIsShortAndEndsAtOnce) {
    core::Metadata::setItem(core::Metadata::NEWS_13_6, "1");
    // Each of the three items holds two numbers, gems and the converted amount. With both at 0 the
    // row is left out, and without rows the panel takes its short height.
    for (int flag : {16, 17, 18}) core::Metadata::setItem(flag, "0:0");
    auto* news = open<gui::NewsPopup>(gui::NewsPopup::NEWS_13_6);
    EXPECT_TRUE(news->rows().empty());
    EXPECT_EQ(news->panelHeight(), base::truncate(news->panelWidth() * gui::NewsPopup::SHORT_FACTOR));
    const int gems = progress->resources().gems();
    news->signalOnClose.add(this, [news] { news->giveRewards(); });
    tapOn(*news->continueButton());
    // No update is needed here, unlike the gift news: with nothing to fly the news closes within
    // the tap.
    EXPECT_FALSE(news->active());
    EXPECT_EQ(core::Metadata::getItem(core::Metadata::NEWS_13_6), "2");
    flyHome();
    EXPECT_EQ(progress->resources().gems(), gems);
}

TEST_F(MetaPopupsTest, ConversionNewsListsEachRowAndFliesOnlyTheGemsThatAreNotZero) {
    core::Metadata::setItem(16, "20:4");
    // No gems but 300 converted: the row is still listed, yet it sends no gems flying. The total
    // is 20 + 0 + 6 = 26.
    core::Metadata::setItem(17, "0:300");
    core::Metadata::setItem(18, "6:12");
    auto* news = open<gui::NewsPopup>(gui::NewsPopup::NEWS_13_6);
    ASSERT_EQ(news->rows().size(), 3u);
    EXPECT_EQ(news->rows()[1]->gems()->text(), "0");
    EXPECT_EQ(news->rows()[1]->converted()->text(), "300");
    const int gems = progress->resources().gems();
    news->giveRewards();
    flyHome();
    EXPECT_EQ(progress->resources().gems(), gems + 26);
}

TEST_F(MetaPopupsTest, SettingsSendThePushSwitchAloneAndTheSoundSwitchesWithTheBoosts) {
    auto* settings = open<gui::SettingsPopup>();
    EXPECT_FALSE(tutorial.shown);
    EXPECT_NE(settings->getElement("facebook"), nullptr);
    // Read before the tap, so the test holds whichever way the switch starts.
    const bool push = base::json::flag(progress->settings(), "push_notifications_on");
    gui::NotificationButton* row = settings->notifications();
    tapPanel(row->x() + row->button()->x(), row->y() + row->button()->y());
    EXPECT_EQ(base::json::flag(progress->settings(), "push_notifications_on"), !push);
    auto saved = sent("game:act_save_settings");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_FALSE(saved[0].contains("selected_boosts"));
    // The switch is sent as a number, 1 for on and 0 for off. The default of -1 fits neither, so a
    // missing key fails the test.
    EXPECT_EQ(saved[0].value("push_notifications_on", -1), push ? 0 : 1);
}

// The desktop that never reached the game server has no player id: its
// settings say so in one line, and show the id once there is one.
TEST_F(MetaPopupsTest, ADesktopWithoutAPlayerIdSaysSoInTheSettings) {
    core::Session::setPlatform("device");
    core::Session::setPID("");
    auto* settings = open<gui::SettingsPopup>();
    EXPECT_EQ(settings->playerId()->text(), core::LocalizationSystem::trans(gui::SettingsPopup::NO_PLAYER_ID_DESKTOP));
    // The id is put into the label on showing, so the popup is hidden and shown again after the
    // session has got one.
    settings->hide();
    core::Session::setPID("4711");
    settings->show(guiLayer());
    EXPECT_EQ(settings->playerId()->text(),
              core::LocalizationSystem::trans(gui::SettingsPopup::PLAYER_ID_TEXT) + " 4711");
}

TEST_F(MetaPopupsTest, TheSoundToggleFlipsTheEffectsAndSendsTheBoostsAlong) {
    auto* settings = open<gui::SettingsPopup>();
    auto* sound = dynamic_cast<core::Button*>(settings->getElement("sound"));
    const bool effects = sounds->gfx();
    EXPECT_EQ(sound->selected(), effects);
    tapOn(*sound);
    EXPECT_EQ(sounds->gfx(), !effects);
    EXPECT_EQ(sound->selected(), !effects);
    // The effects switch changes three things together: the sound system, the button's selected
    // state and the stored settings, where -1 would mean that nothing was stored.
    EXPECT_EQ(base::json::integer(progress->settings(), "gfx", -1), effects ? 0 : 1)
        << "kept for a start without the server";
    const auto saved = sent("game:act_save_settings");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].contains("selected_boosts"));

    int languages = 0;
    settings->signalOnBtnLanguages.add(this, [&languages] { ++languages; });
    tapOn(*settings->getElement("languages"));
    EXPECT_EQ(languages, 1);
    // Only the language part of the locale is kept, "en-US" giving "en". An empty locale leaves
    // the space at the end.
    EXPECT_EQ(gui::SettingsPopup::buildText("en-US"), "Build: 13.9.5.5029 en");
    EXPECT_EQ(gui::SettingsPopup::buildText(""), "Build: 13.9.5.5029 ");
}

TEST_F(MetaPopupsTest, MissingResourcesPayWithEnoughGemsElseLeadToTheGemsShop) {
    progress->resources().setResource(GEMS, 40);
    auto* missing = open<gui::MissingResourcesPopup>();
    // A resource of which nothing is missing is not shown. The last number is the price in gems:
    // 40 against 40 owned is enough to pay.
    missing->setResources(0, 0, 40);
    EXPECT_FALSE(missing->theoryIcon()->visible());
    EXPECT_FALSE(missing->experienceLabel()->visible());
    int paid = 0, toGems = 0;
    missing->signalOnPay.add(this, [&paid] { ++paid; });
    missing->signalOnBuyGems.add(this, [&toGems] { ++toGems; });
    tapOn(*missing->payButton());
    EXPECT_EQ(paid, 1);
    // One gem more than the player has, so the same button now leads to the gems shop.
    missing->setResources(3, 0, 41);
    EXPECT_TRUE(missing->theoryLabel()->visible());
    tapOn(*missing->payButton());
    EXPECT_EQ(toGems, 1);
    // The popup never takes the gems; that is left to the handler of signalOnPay, which only
    // counts here.
    EXPECT_EQ(progress->resources().gems(), 40);
}

TEST_F(MetaPopupsTest, MissingResourcesCannotBeClosedDuringTheFirstTraining) {
    // Has to be set before the popup is opened, which decides there whether it is locked and tells
    // the tutorial its step.
    progress->setCompleted_level(7);
    auto* missing = open<gui::MissingResourcesPopup>();
    EXPECT_TRUE(missing->locked());
    EXPECT_FALSE(missing->closeButton()->visible());
    EXPECT_EQ(tutorial.steps, std::vector<int>{9});
    // A tap near the lower edge hits the backdrop, the other way to close a popup, which is locked
    // along with the button.
    tapUi(missing->width() / 2, missing->height() - 8);
    EXPECT_EQ(closeRequests, 0);
}

TEST_F(MetaPopupsTest, TheUpgradeShowsTheBoostsLevelAndReportsTheBoostOnYes) {
    auto doctor = definitions->doctorDefinitions()->get(1);
    // Stops the test before front() is called on an empty list, which would be undefined.
    ASSERT_TRUE(doctor && !doctor->boosts.empty());
    auto* upgrade = open<gui::UpgradeBoostPopup>();
    upgrade->setBoost(doctor->boosts.front());
    EXPECT_EQ(upgrade->levelLabel()->text(), core::LocalizationSystem::trans("main481", {"1"}));
    std::vector<std::shared_ptr<const game::DoctorBoostDefinition>> asked;
    upgrade->signalOnUpgrade.add(this, [&asked](auto p_boost) { asked.push_back(p_boost); });
    tapOn(*upgrade->upgradeButton());
    ASSERT_EQ(asked.size(), 1u);
    // The very definition that was set must come back, since shared pointers are equal only when
    // they point to the same object.
    EXPECT_EQ(asked[0], doctor->boosts.front());
    tapOn(*upgrade->closeButton());
    // The upgrade tap has not asked to close the popup; the single request comes from the close
    // button.
    EXPECT_EQ(closeRequests, 1);
}

}  // namespace
}  // namespace guitest
