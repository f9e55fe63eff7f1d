// The shops through the controller, played by taps: energy bought for gold
// with its confirmation, the welcome notice before a phone's first shop, a
// bought package shown by the shop that is open, a purchase the store refuses,
// the daily rule of the automatic offer, and the power-up counts of the offer
// and of the gift news, which wait for their pictures.
#include <gtest/gtest.h>

#include "core/Now.h"
#include "core/server/NetworkSystem.h"
#include "game/progress/ProgressResources.h"
#include "game/shop/PackageStore.h"
#include "gui/components/PowerUpPuppet.h"
#include "gui/controller/ControllerFixture.h"
#include "gui/controller/ShopFlow.h"
#include "gui/popups/BuyEnergyPopup.h"
#include "gui/popups/BuyGemsPopup.h"
#include "gui/popups/BuyGoldPopup.h"
#include "gui/popups/EnergyConfirmationPopup.h"
#include "gui/popups/EnergyRow.h"
#include "gui/popups/WelcomePopup.h"
#include "gui/popups/container/PackRewardIcon.h"
#include "gui/popups/container/PaymentMultiPackageWrap.h"
#include "gui/popups/container/iPaymentPackageWrap.h"
#include "gui/popups/news_popup/NewsPopup.h"
#include "gui/popups/offer_popup/OfferPopup.h"
#include "runtime/ListPriceStore.h"

namespace guitest {
namespace {

// Resource ids for setResource; the tests read the balances back through named getters such as
// gold() and energy().
constexpr int GOLD = 3;
constexpr int ENERGY = 1;
constexpr int GEMS = 2;

// The fixture listens for the packages the gui asks to buy but sells nothing itself. A test that
// needs the sale finished plays the game system's part: it calls consumePackage, or hooks a
// PackageStore to the same signal.
class ShopFlowTest : public ControllerFixture {
public:
    void onBuyPackage(int p_packageId) { requested.push_back(p_packageId); }

protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it touches the gui.
        if (IsSkipped()) return;
        gui->signalOnBuyPackage.add(this, &ShopFlowTest::onBuyPackage);
    }
    void TearDown() override {
        // The store is given up before the base fixture takes down its own objects. In a test that
        // made no store this changes nothing.
        store = nullptr;
        ControllerFixture::TearDown();
    }
    gui::ShopFlow& shops() { return gui->shops(); }
    game::ProgressResources& resources() { return progress->resources(); }
    // Null covers three cases: no element of that name, an element of another type, and a popup
    // that exists but is not active. A test for null therefore proves only that the player does
    // not see the popup, not that it is gone.
    template <class T>
    T* shown(const char* p_name) {
        auto* shop = dynamic_cast<T*>(gui->getElementByName(p_name));
        return shop != nullptr && shop->active() ? shop : nullptr;
    }
    // The tile is cast to its GUI element side, where the child named "buy" can be looked up. The
    // result is null if either cast fails.
    core::Button* buyButton(gui::ShopPopup& p_shop, int p_packageId) {
        auto* tile = dynamic_cast<core::GuiElement*>(p_shop.tile(p_packageId));
        return tile != nullptr ? dynamic_cast<core::Button*>(tile->getElement("buy")) : nullptr;
    }
    // The energy shop's row, then the confirmation's yes.
    void buyEnergyRow(int p_row) {
        askForEnergyRow(p_row);
        confirm();
    }
    // The energy shop must be open already, since the row is taken straight from its popup. It
    // stops at the question, so that a test can change the resources before it calls confirm().
    void askForEnergyRow(int p_row) {
        tapOn(shops().energyPopup()->row(p_row)->button());
        run(0.5);
        ASSERT_NE(shops().energyConfirmationPopup(), nullptr);
        ASSERT_TRUE(shops().energyConfirmationPopup()->active());
    }
    // The half second lets the popups finish closing before a test looks at which are still
    // active.
    void confirm() {
        tapOn(shops().energyConfirmationPopup()->confirmButton());
        run(0.5);
    }

    // A store that quotes its prices but cannot take a payment now, as a
    // phone's store out of reach does.
    struct RefusingStore : runtime::ListPriceStore {
        // The flag is false here, while the test where nothing can be bought passes true. The
        // refusal in this store therefore comes from buy() alone.
        RefusingStore() : ListPriceStore(false) {}
        bool buy(const std::string&) override { return false; }
    } refusing;
    // Declared after refusing, which it may be built on: members are destroyed in reverse order,
    // so the package store goes first.
    base::Owned<game::PackageStore> store;
    // Package ids in the order they were requested. Tests compare the whole list, so a tap that
    // asked twice would fail them.
    std::vector<int> requested;
};

// The first refill takes 30 gold down to 20 and fills the energy from 2 to its capacity. The
// second is confirmed with the energy already full, so the gold stays at 20 and only the question
// closes, leaving the shop open.
TEST_F(ShopFlowTest, ARefillIsConfirmedPaidOnceAndClosesTheShopButChargesNothingOnceEnergyCameBack) {
    resources().setResource(GOLD, 30);
    resources().setResource(ENERGY, 2);
    map->signalOnBuyEnergy.dispatch();
    run(0.5);
    ASSERT_NE(shops().energyPopup(), nullptr);
    EXPECT_FALSE(map->mapActive);
    buyEnergyRow(gui::EnergyRow::REFILL);
    EXPECT_EQ(resources().gold(), 20);
    EXPECT_EQ(resources().energy(), resources().energy_capacity());
    EXPECT_FALSE(shops().energyPopup()->active());
    EXPECT_TRUE(map->mapActive);

    // The last point comes back while the player reads the question.
    resources().setResource(ENERGY, resources().energy_capacity() - 1);
    map->signalOnBuyEnergy.dispatch();
    run(0.5);
    askForEnergyRow(gui::EnergyRow::REFILL);
    picture("energy_confirmation");
    // Energy is one point short when the question opens and full when it is answered. The need for
    // a refill must therefore be judged at the confirmation; a check made only when the row was
    // tapped would charge another 10 gold.
    resources().setResource(ENERGY, resources().energy_capacity());
    confirm();
    EXPECT_EQ(resources().gold(), 20);
    EXPECT_FALSE(shops().energyConfirmationPopup()->active());
    EXPECT_TRUE(shops().energyPopup()->active());
}

// The row costs 20 of the 30 gold.
TEST_F(ShopFlowTest, UnlimitedEnergyRunsThreeHoursFromTheServerClock) {
    resources().setResource(GOLD, 30);
    map->signalOnBuyEnergy.dispatch();
    run(0.5);
    buyEnergyRow(gui::EnergyRow::UNLIMITED);
    EXPECT_EQ(resources().gold(), 10);
    // energy_1 holds the moment the unlimited energy ends, not how long it lasts, so the expected
    // value is the server time plus the duration.
    EXPECT_EQ(progress->energy_1(), core::NetworkSystem::server_time_fake() + gui::BuyEnergyPopup::UNLIMITED_SECONDS);
    EXPECT_FALSE(shops().energyPopup()->active());
}

TEST_F(ShopFlowTest, APhonesFirstShopWaitsBehindTheWelcomeAndAGemPackageIsShownByTheOpenShop) {
    // The platform is set before the first shop is asked for, because the welcome belongs to a
    // phone's first shop.
    core::Session::setPlatform(gui::ShopFlow::PLATFORM_DEVICE);
    map->signalOnBuyGems.dispatch();
    run(0.5);
    ASSERT_NE(shops().welcomePopup(), nullptr);
    EXPECT_TRUE(shops().welcomePopup()->active());
    EXPECT_EQ(shown<gui::BuyGemsPopup>(gui::BuyGemsPopup::NAME), nullptr);
    picture("welcome");
    tapOn(shops().welcomePopup()->continueButton());
    run(0.5);
    gui::BuyGemsPopup* gems = shown<gui::BuyGemsPopup>(gui::BuyGemsPopup::NAME);
    ASSERT_NE(gems, nullptr);
    EXPECT_FALSE(shops().welcomePopup()->active());

    resources().setResource(GOLD, 100);
    tapOn(buyButton(*gems, 6));
    // The tap only records a request. No gems are credited until consumePackage hands the package
    // to the shop.
    ASSERT_EQ(requested, std::vector<int>{6});
    // The game system charges; the open shop flies the gems home.
    EXPECT_TRUE(gui->consumePackage(6, "gem"));
    // The result tells whether an open shop took the package. The gem shop is open here, but it
    // does not answer for a gold package.
    EXPECT_FALSE(gui->consumePackage(1, "gold")) << "no gold shop is open";
    EXPECT_GT(particleEmitters(), 0) << "stars burst where the gems set off";
    // Four seconds cover both the flight of the gems and the stars, so the balance and the empty
    // particle layer can be checked together.
    run(4);
    EXPECT_EQ(resources().gems(), 300);
    EXPECT_EQ(particleEmitters(), 0) << "and are gone once they have played";

    tapOn(gems->closeButton());
    run(0.5);
    // This looks the name up directly instead of through shown(), which would also give null for a
    // shop that is merely inactive. The closed shop must have left the gui's elements.
    EXPECT_EQ(gui->getElementByName(gui::BuyGemsPopup::NAME), nullptr) << "a shop is built for one visit";
    EXPECT_FALSE(gui->consumePackage(6, "gem"));
    map->signalOnBuyGems.dispatch();
    run(0.5);
    EXPECT_NE(shown<gui::BuyGemsPopup>(gui::BuyGemsPopup::NAME), nullptr) << "the welcome comes once";
}

// The tap travels from the tile's button through signalOnBuyPackage to the package store, and from
// there to RefusingStore::buy, which returns false. The gold starts at 0, so any credit would
// show.
TEST_F(ShopFlowTest, AMoneyPackageTheStoreRefusesCreditsNothingAndShowsTheNoConnectionNotice) {
    store = base::makeOwned<game::PackageStore>(refusing, [](const game::PaymentPackageDefinition& p) {
        return game::PackageStore::defaultProductId(p, false);
    });
    // Prices are requested and the store is handed to the gui before the shop opens, so its tiles
    // are built with the store in place.
    store->requestPrices(*definitions->paymentPackageDefinitions());
    gui->modules()->setPackageStore(store.get());
    // As the game system does with a money package.
    gui->signalOnBuyPackage.add(store.get(), [this](int p_id) { store->buy(p_id); });
    resources().setResource(GOLD, 0);
    map->signalOnBuyGold.dispatch();
    run(1);
    gui::BuyGoldPopup* gold = shown<gui::BuyGoldPopup>(gui::BuyGoldPopup::NAME);
    ASSERT_NE(gold, nullptr);
    picture("gold_shop");
    // The id is read from the first tile, so the test does not depend on which package the shop
    // lists first.
    const int first = gold->tiles().front()->packageId();
    tapOn(buyButton(*gold, first));
    EXPECT_EQ(requested, std::vector<int>{first});
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(resources().gold(), 0);
}

// The three requests go out with no frame run between them, so the second gold request arrives
// before the first has had time to open its shop.
TEST_F(ShopFlowTest, TheGoldShopAndTheOfferAskedForTogetherShareTheirPicturesAndBothOpen) {
    map->signalOnOffer.dispatch();
    map->signalOnBuyGold.dispatch();
    map->signalOnBuyGold.dispatch();
    run(1);
    EXPECT_NE(shown<gui::OfferPopup>(gui::OfferPopup::NAME), nullptr);
    ASSERT_NE(shown<gui::BuyGoldPopup>(gui::BuyGoldPopup::NAME), nullptr);
    int goldShops = 0;
    // Elements are counted by name because getElementByName hands back a single element and could
    // not reveal a duplicate.
    for (const auto& element : gui->elements()) goldShops += element->name() == gui::BuyGoldPopup::NAME ? 1 : 0;
    EXPECT_EQ(goldShops, 1) << "a second tap while the pictures load opens no second shop";
    // One user is the offer and the other the gold shop. Closing the shop must take the count from
    // 2 to 1, not to 0, or the open offer would lose its pictures.
    EXPECT_EQ(gui::OfferAtlas::users(), 2);
    tapOn(shown<gui::BuyGoldPopup>(gui::BuyGoldPopup::NAME)->closeButton());
    run(1);
    EXPECT_EQ(gui::OfferAtlas::users(), 1) << "the offer still holds them";
    EXPECT_NE(shown<gui::OfferPopup>(gui::OfferPopup::NAME), nullptr);
}

TEST_F(ShopFlowTest, TheOffersPowerUpCountsComeOnlyWithTheirPictures) {
    // The loader rests a frame after every third file: one file more before
    // each opening moves that rest through the offer's own files.
    const std::string other = "OBJECT/BOXES/An_Object_Boxopen_6/An_Object_Boxopen_6";
    // Counts the power-up icons seen before their pictures were built, over all three openings. If
    // it stayed 0, the visibility checks below would never have met the waiting state and would
    // prove nothing about it.
    int framesWaiting = 0;
    for (int opening = 0; opening < 3; ++opening) {
        core::GfxLoader::loadAnimationGfx(other);
        core::GfxLoader::start();
        run(0.1);
        // The extra file is given back at once, so that each opening begins with the same
        // additional load.
        core::GfxLoader::unLoadAnimationGfx(other);
        // The offer comes up with the tap, or with the loader's frame that
        // brings its pictures; the next frame drawn shows it as it is then.
        map->signalOnOffer.dispatch();
        gui::OfferPopup* offer = shown<gui::OfferPopup>(gui::OfferPopup::NAME);
        // Frames are run one at a time, up to 100 of 0.016 seconds or 1.6 seconds in all, so that
        // the offer is caught on the first frame it is shown. A single long run could skip the
        // frames in which its pictures are still missing.
        for (int frame = 0; frame < 100 && offer == nullptr; ++frame) {
            run(0.016);
            offer = shown<gui::OfferPopup>(gui::OfferPopup::NAME);
        }
        ASSERT_NE(offer, nullptr) << opening;
        ASSERT_NE(offer->tile(), nullptr);
        for (int frame = 0; frame < 30; ++frame) {
            for (gui::PackRewardIcon* icon : offer->tile()->icons()) {
                // Icons without a power-up have no clip to wait for and are left out of the
                // comparison.
                if (icon->powerUp() == nullptr) continue;
                framesWaiting += icon->powerUp()->built() ? 0 : 1;
                // The check works both ways: a count without its picture fails, and so does a
                // picture without its count. Frame 0 is checked before any further frame is run.
                EXPECT_EQ(icon->count()->visible(), icon->powerUp()->built()) << opening << " frame " << frame;
            }
            run(0.016);
        }
        // After 30 frames, about half a second, the waiting must be over: every count is visible
        // and exactly two power-ups are built.
        int powerUps = 0;
        for (gui::PackRewardIcon* icon : offer->tile()->icons()) {
            EXPECT_TRUE(icon->count()->visible());
            powerUps += icon->powerUp() != nullptr && icon->powerUp()->built() ? 1 : 0;
        }
        EXPECT_EQ(powerUps, 2);
        tapOn(offer->closeButton());
        run(1);
    }
    EXPECT_GT(framesWaiting, 0) << "every opening found its pictures at once";
}

TEST_F(ShopFlowTest, TheGiftNewsPowerUpCountsComeOnlyWithTheirPictures) {
    // The news is marked as due before showNews is called.
    core::Metadata::setItem(core::Metadata::NEWS_13_5, gui::ShopFlow::FLAG_DUE);
    shops().showNews();
    auto* news = element<gui::NewsPopup>();
    ASSERT_NE(news, nullptr);
    ASSERT_EQ(news->giftIcons().size(), 4u) << "gold and three power-ups";
    int framesWaiting = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // Index 0 is the gold, which has no clip, so the comparison starts at 1. The last loop of
        // the test starts at 0 and includes the gold's count.
        for (std::size_t i = 1; i < 4; ++i) {
            auto* clip = dynamic_cast<gui::PowerUpPuppet*>(news->giftIcons()[i]);
            ASSERT_NE(clip, nullptr);
            framesWaiting += clip->built() ? 0 : 1;
            EXPECT_EQ(news->getElement("gift_count_" + std::to_string(i))->visible(), clip->built()) << frame;
        }
        run(0.016);
    }
    EXPECT_GT(framesWaiting, 0) << "the clips' pages were in memory before the news came";
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(news->getElement("gift_count_" + std::to_string(i))->visible());
}

// One row of the offer rule: the session and progress before the call, then whether the offer
// should open. A userRate above 0 stands for a player who has paid, and times is how often the
// offer has already been shown.
struct OfferCase {
    int completed;
    double userRate;
    int times;
    int secondsSinceLast;
    bool shown;
};

// Joins the shop fixture with a parameter, so that each OfferCase runs with its own SetUp and
// TearDown.
class AutomaticOffer : public ShopFlowTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(AutomaticOffer, OpensOnlyForNonPayersFromLevelEightOnceADayAtMostSevenTimes) {
    const OfferCase& given = GetParam();
    progress->setCompleted_level(given.completed);
    core::Session::setUser_rate(given.userRate);
    core::Session::setOffer_times(given.times);
    const int now = core::Now::timestamp();
    // The session stores a moment, so the age given in the case is turned into one by subtracting
    // it from now.
    core::Session::setOffer_last_time(now - given.secondsSinceLast);
    shops().showOfferPopupAutomatic();
    run(1);
    EXPECT_EQ(shown<gui::OfferPopup>(gui::OfferPopup::NAME) != nullptr, given.shown);
    // The count and the time may move only when the offer opens. With 6 earlier showings and the
    // offer shown, the count becomes 7, the value at which the rule stops it.
    EXPECT_EQ(core::Session::offer_times(), given.times + (given.shown ? 1 : 0));
    if (given.shown) {
        EXPECT_EQ(core::Session::offer_last_time(), now);
    }
}

TEST_F(ShopFlowTest, WhereNothingCanBeBoughtTheOfferWaitsForTheMapsButton) {
    // This store lives only as long as the test body, which ends before TearDown runs. That is why
    // the package store built on it is released at the end of the body.
    runtime::ListPriceStore production(true);
    store = base::makeOwned<game::PackageStore>(production, [](const game::PaymentPackageDefinition& p) {
        return game::PackageStore::defaultProductId(p, false);
    });
    gui->modules()->setPackageStore(store.get());
    progress->setCompleted_level(gui::OfferPopup::START_LEVEL);
    shops().showOfferPopupAutomatic();
    run(1);
    EXPECT_EQ(shown<gui::OfferPopup>(gui::OfferPopup::NAME), nullptr);
    EXPECT_EQ(core::Session::offer_times(), 0) << "an offer not shown is not counted";
    map->signalOnOffer.dispatch();
    run(1);
    gui::OfferPopup* offer = shown<gui::OfferPopup>(gui::OfferPopup::NAME);
    ASSERT_NE(offer, nullptr) << "the button still shows it";
    EXPECT_NE(offer->notice(), nullptr) << "and it says why it cannot be bought";
    // The gui lets go of the pointer first and the package store is released second, so the gui is
    // not left pointing at a released store.
    gui->modules()->setPackageStore(nullptr);
    store = nullptr;
}

// The cases sit on both sides of each limit: level 8 opens and 7 does not, 6 showings allow one
// more and 7 do not, and 86400 seconds, a full day, are enough while 86399 are not. The third case
// differs from the first only in the user rate.
INSTANTIATE_TEST_SUITE_P(ShopFlow, AutomaticOffer,
                         testing::Values(OfferCase{8, 0, 0, 86400, true}, OfferCase{7, 0, 0, 86400, false},
                                         OfferCase{8, 1, 0, 86400, false}, OfferCase{20, 0, 6, 90000, true},
                                         OfferCase{20, 0, 7, 90000, false}, OfferCase{8, 0, 1, 86399, false}));

}  // namespace
}  // namespace guitest
