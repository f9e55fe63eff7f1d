// The shops and the meta-game popups as a player sees them on a tall phone, a
// small phone and a tablet; the pictures go to <build>/screenshots/.
#include <gtest/gtest.h>

#include "base/Tween.h"
#include "core/Metadata.h"
#include "core/Session.h"
#include "core/render/ostrel/NodeHandle.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/hero/DoctorDefinitions.h"
#include "gui/popups/BuyEnergyPopup.h"
#include "gui/popups/BuyGemsPopup.h"
#include "gui/popups/BuyGoldPopup.h"
#include "gui/popups/MissingResourcesPopup.h"
#include "gui/popups/ShopFixture.h"
#include "gui/popups/UpgradeBoostPopup.h"
#include "gui/popups/WelcomePopup.h"
#include "gui/popups/news_popup/NewsPopup.h"
#include "gui/popups/offer_popup/OfferPopup.h"
#include "gui/popups/settings/SettingsPopup.h"
#include "runtime/ListPriceStore.h"
#include "support/ShownOnStage.h"
#include "support/StageBounds.h"

namespace guitest {
namespace {

class ShopPicturesTest : public PopupPictures<ShopFixture> {
protected:
    void SetUp() override {
        PopupPictures::SetUp();
        if (IsSkipped()) return;
        progress->resources().setResource(3, 120);
        progress->resources().setResource(2, 40);
    }

    // The share of a stretch of the energy bar's middle row, from p_from to
    // p_to of its length, that shows the golden fill.
    double goldenShare(const gui::BuyEnergyPopup& p_shop, double p_from, double p_to) const {
        const std::optional<support::StageRect> box = support::stageBounds(*core::nodeOf(p_shop.barEmpty()));
        if (!box) return 0;
        const int y = static_cast<int>(box->centreY());
        int lit = 0, all = 0;
        for (int x = static_cast<int>(box->left + box->width() * p_from); x < box->left + box->width() * p_to; ++x) {
            const rendertest::Rgba c = pixel(x, y);
            ++all;
            if (c[0] > 200 && c[1] > 130 && c[2] < 120) ++lit;
        }
        return all > 0 ? static_cast<double>(lit) / all : 0;
    }
};

TEST_P(ShopPicturesTest, GemsShop) {
    open<gui::BuyGemsPopup>();
    picture("gems_shop");
    // On every screen the shop fills it, however narrow, and its rows fit inside.
    EXPECT_NEAR(popup->panelWidth() * popup->fitScale(), popup->width(), 1);
    EXPECT_NEAR(popup->panelHeight() * popup->fitScale(), popup->height(), 1);
    EXPECT_GE(popup->panelWidth(), gui::ShopPopup::MIN_WIDTH);
}

TEST_P(ShopPicturesTest, GoldShop) {
    core::Session::setUser_rate(0);
    open<gui::BuyGoldPopup>();
    picture("gold_shop");
}

TEST_P(ShopPicturesTest, GoldShopFullList) {
    open<gui::BuyGoldPopup>()->moreButton()->signalOnClick.dispatch();
    picture("gold_shop_full");
}

// The desktop game in production has no store: the gold shop and the offer
// show what their packages hold, with one line instead of prices.
TEST_P(ShopPicturesTest, WithoutAStore) {
    core::Session::setPlatform("device");
    core::Session::setUser_rate(0);
    runtime::ListPriceStore production(true);
    game::PackageStore closed(production, [](const game::PaymentPackageDefinition& p) {
        return game::PackageStore::defaultProductId(p, false);
    });
    bag->setPackageStore(&closed);
    open<gui::BuyGoldPopup>();
    picture("gold_shop_no_store");
    open<gui::OfferPopup>();
    picture("offer_no_store");
    open<gui::WelcomePopup>();
    picture("welcome_no_store");
    // German words are the longest.
    localization->load("DE");
    // As the controller does before each opening: the offer's pictures again.
    core::GfxLoader::load(gui::OfferAtlas::BITMAP);
    finishLoading();
    open<gui::BuyGoldPopup>();
    picture("gold_shop_no_store_DE");
    open<gui::OfferPopup>();
    picture("offer_no_store_DE");
    popup = nullptr;
    bag->setPackageStore(store.get());
}

TEST_P(ShopPicturesTest, StarterOffer) {
    open<gui::OfferPopup>();
    picture("offer");
}

TEST_P(ShopPicturesTest, EnergyShop) {
    progress->setCompleted_level(15);
    progress->resources().setResource(1, 3);
    auto* shop = open<gui::BuyEnergyPopup>();
    picture("energy_shop");
    // 3 of 5: the fill ends at three fifths of the groove (the icon covers its
    // start, the label its middle; the rim marks each fifth).
    EXPECT_GT(goldenShare(*shop, 0.24, 0.36), 0.7);
    EXPECT_LT(goldenShare(*shop, 0.64, 0.76), 0.05);
    EXPECT_LT(goldenShare(*shop, 0.84, 0.95), 0.05);

    // Above the capacity the bar is full and the label tells the real amount.
    progress->resources().setResource(1, 7);
    picture("energy_shop_over");
    EXPECT_EQ(shop->barLabel()->text(), "7 / " + std::to_string(progress->resources().energy_capacity()));
    EXPECT_GT(goldenShare(*shop, 0.64, 0.76), 0.7);
    EXPECT_GT(goldenShare(*shop, 0.84, 0.95), 0.7);
}

TEST_P(ShopPicturesTest, MissingResources) {
    auto* missing = open<gui::MissingResourcesPopup>();
    missing->setResources(12, 30, 55);
    picture("missing_resources");
}

TEST_P(ShopPicturesTest, UpgradeBoost) {
    auto* upgrade = open<gui::UpgradeBoostPopup>();
    game::DoctorDefinitions* doctors = definitions->doctorDefinitions();
    ASSERT_NE(doctors, nullptr);
    auto doctor = doctors->get(1);
    ASSERT_TRUE(doctor && !doctor->boosts.empty());
    upgrade->setBoost(doctor->boosts.front());
    picture("upgrade_boost");
}

TEST_P(ShopPicturesTest, Settings) {
    core::Session::setPID("4711");
    open<gui::SettingsPopup>();
    picture("settings");
}

// Support opens its page outside the game, which takes a moment: the button
// rests greyed meanwhile, and a second tap opens no second page.
TEST_P(ShopPicturesTest, SettingsSupportRestsWhileItsPageOpens) {
    core::Session::setPID("4711");
    core::Session::setFresh_desk_url("https://help.example/form");
    auto* settings = open<gui::SettingsPopup>();
    auto* support = dynamic_cast<core::Button*>(settings->getElement("support"));
    ASSERT_NE(support, nullptr);
    popIn();
    // Where the player sees it: a narrow phone draws the panel smaller.
    const std::optional<support::StageRect> shown = support::drawnRect(*support->container());
    ASSERT_TRUE(shown);
    const auto tap = [&] { tapAt((shown->left + shown->right) / 2, (shown->top + shown->bottom) / 2); };
    tap();
    ASSERT_EQ(device->openedUrls().size(), 1u);
    EXPECT_FALSE(support->enabled()) << "the button shows the tap was taken";
    picture("settings_support_opening");
    tap();
    EXPECT_EQ(device->openedUrls().size(), 1u);
    base::TweenClock::shared().advance(gui::SettingsPopup::SUPPORT_REST_S);
    EXPECT_TRUE(support->enabled());
    tap();
    EXPECT_EQ(device->openedUrls().size(), 2u);
    core::Session::setFresh_desk_url("");
}

TEST_P(ShopPicturesTest, NewsGift) {
    open<gui::NewsPopup>(gui::NewsPopup::NEWS_13_5);
    picture("news_13_5");
}

TEST_P(ShopPicturesTest, NewsConversion) {
    core::Metadata::setItem(16, "120:4");
    core::Metadata::setItem(17, "35:700");
    core::Metadata::setItem(18, "0:0");
    open<gui::NewsPopup>(gui::NewsPopup::NEWS_13_6);
    picture("news_13_6");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopPicturesTest, pictureStages(), stageName);

}  // namespace
}  // namespace guitest
