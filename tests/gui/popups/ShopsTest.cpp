// The shops and the starter offer under real taps: what their tiles show and
// cost, which packages the gold shop lists, that a tap only asks for the
// package, and that a package paid outside production flies home and credits
// once, also when the shop closes under its flights; and that the rows' notes
// stay on their tags in every language.
#include <gtest/gtest.h>

#include "core/Session.h"
#include "core/render/ostrel/TextureManager.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressPowerUps.h"
#include "game/progress/ProgressResources.h"
#include "gui/popups/BuyGemsPopup.h"
#include "gui/popups/BuyGoldPopup.h"
#include "gui/popups/PackageFlights.h"
#include "gui/popups/ShopFixture.h"
#include "gui/popups/container/PaymentMultiPackageWrap.h"
#include "gui/popups/container/PaymentPackageWrap.h"
#include "gui/popups/container/PriceCaption.h"
#include "gui/popups/offer_popup/OfferPopup.h"
#include "runtime/ListPriceStore.h"

namespace guitest {
namespace {

// Each case gives one price record and the caption expected from slim, from tall, and from tall
// with its second argument true. The records run from a formatted price that is shown as it came
// to one with neither formatted text nor currency.
TEST(PriceCaptionTest, AFormattedPriceShowsOnlyWhenTheFontCanDrawIt) {
    struct Case {
        runtime::PriceRecord record;
        std::string slim, tall, offer;
    };
    // "4,99 €" and "$4.99" come through unchanged, while "US$4.99" and "4,99 Kč" fall back to the
    // plain amount with the currency behind it: "4.99 $" and "4.99 CZK". Slim keeps the amount's
    // digits, so "4.990" stays, where tall cuts it to "4.99". With no currency, tall puts the
    // main469 text on a line above the amount, and the offer form leaves that line out.
    const Case cases[] = {
        {{"4.99", "4,99 €", "EUR"}, "4,99 €", "4,99 €", "4,99 €"},
        {{"4.99", "$4.99", "USD"}, "$4.99", "$4.99", "$4.99"},
        {{"4.99", "US$4.99", "USD"}, "4.99 $", "4.99 $", "4.99 $"},
        {{"4.990", "4,99 Kč", "CZK"}, "4.990 CZK", "4.99 CZK", "4.99 CZK"},
        {{"2.5", "", "GBP"}, "2.5 £", "2.5 £", "2.5 £"},
        {{"4.99", "", ""}, "4.99", core::LocalizationSystem::trans("main469") + "\n4.99", "4.99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gui::PriceCaption::slim(c.record), c.slim) << c.record.formattedPrice;
        EXPECT_EQ(gui::PriceCaption::tall(c.record, false), c.tall) << c.record.formattedPrice;
        EXPECT_EQ(gui::PriceCaption::tall(c.record, true), c.offer) << c.record.formattedPrice;
    }
}

// The size of a piece grows with the amount, which keeps the number of pieces low, and the last
// piece takes what is left over. The pieces have to add up to the reward, since they are what gets
// credited on landing.
TEST(PackageFlightsTest, RewardsAreCutIntoFullPiecesAndOneRemainder) {
    using Reward = game::PaymentPackageDefinition::Reward;
    using Piece = gui::PackageFlights::Piece;
    auto pieces = [](std::vector<Reward> p_rewards) { return gui::PackageFlights::cut(p_rewards); };
    // A Piece reads as type, amount and power-up id, the id being 0 for a resource. Here 20 makes
    // four equal pieces of 5 with no smaller piece at the end.
    EXPECT_EQ(pieces({{3, "resource", 20}}), std::vector<Piece>(4, Piece{3, 5, 0}));
    auto fifty = pieces({{3, "resource", 50}});
    // Six pieces of 8 make 48, and the seventh carries the remaining 2.
    ASSERT_EQ(fifty.size(), 7u);
    EXPECT_EQ(fifty.back(), (Piece{3, 2, 0}));
    auto gems = pieces({{2, "resource", 300}});
    // Three pieces of 99 make 297, so the fourth carries 3.
    ASSERT_EQ(gems.size(), 4u);
    EXPECT_EQ(gems.front(), (Piece{2, 99, 0}));
    EXPECT_EQ(gems.back(), (Piece{2, 3, 0}));
    auto many = pieces({{2, "resource", 12500}});
    // Thirty-one pieces of 399 make 12369, which leaves 131 for the last.
    ASSERT_EQ(many.size(), 32u);
    EXPECT_EQ(many.back(), (Piece{2, 131, 0}));
    EXPECT_EQ(pieces({{3, "resource", 110}}).size(), 13u);
    // Power-ups fly one by one: three of power-up 2 become three pieces of type 9, with amount 1
    // and the id in the last field.
    EXPECT_EQ(pieces({{2, "powerup", 3}}), std::vector<Piece>(3, Piece{9, 1, 2}));
}

class ShopsTest : public ShopFixture {
protected:
    // A tile's button in panel units.
    void tapBuy(gui::ShopPopup& p_shop, int p_packageId) {
        // The assertions return from this helper alone; the calling test runs on after a failure
        // here.
        gui::iPaymentPackageWrap* tile = p_shop.tile(p_packageId);
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->visible());
        auto* element = dynamic_cast<core::GuiElement*>(tile);
        auto* button = dynamic_cast<core::Button*>(element->getElement("buy"));
        ASSERT_NE(button, nullptr);
        // The heights add up from the outside in: top of the list area, the list's own scroll
        // offset, the tile in the list, the button in the tile. Without list()->y() the tap would
        // miss once the list has scrolled.
        tapPanel(button->x(), p_shop.listTop() + p_shop.list()->y() + tile->y() + button->y());
    }
    // Gives the ids of the visible tiles from top to bottom. Sorting by y makes the result the
    // order on screen, whatever order tiles() has.
    std::vector<int> listed(const gui::BuyGoldPopup& p_shop) {
        std::vector<std::pair<double, int>> shown;
        for (gui::iPaymentPackageWrap* tile : p_shop.tiles()) {
            if (tile->visible()) shown.push_back({tile->y(), tile->packageId()});
        }
        std::sort(shown.begin(), shown.end());
        std::vector<int> ids;
        for (const auto& [y, id] : shown) ids.push_back(id);
        return ids;
    }
    // Package ids the shop asked for, in tap order, filled by the handlers the tests connect.
    std::vector<int> requests;
};

// The gem shop's prices are in gold, so the shop itself decides whether a tap asks for the package
// or sends the player to the gold shop.
TEST_F(ShopsTest, GemPackagesCostGoldAndTooLittleGoldLeadsToTheGoldShop) {
    auto* shop = open<gui::BuyGemsPopup>();
    ASSERT_EQ(shop->tiles().size(), 5u);
    auto* tile = dynamic_cast<gui::PaymentPackageWrap*>(shop->tile(10));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->buyButton()->caption()->text(), "1250");
    // The four digits of "1250" are set in a smaller font than package 9's price.
    EXPECT_LT(tile->buyButton()->fontSize(),
              dynamic_cast<gui::PaymentPackageWrap*>(shop->tile(9))->buyButton()->fontSize());
    // A renewed quote never replaces a gold price.
    tile->updatePrice(runtime::PriceRecord{"1", "$1", "USD"});
    EXPECT_EQ(tile->buyButton()->caption()->text(), "1250");
    EXPECT_EQ(dynamic_cast<gui::PaymentPackageWrap*>(shop->tile(6))->bonus(), nullptr);
    EXPECT_NE(dynamic_cast<gui::PaymentPackageWrap*>(shop->tile(8))->note(), nullptr);

    int toGold = 0;
    shop->signalOnBuyPackage.add(this, [this](int p_id) { requests.push_back(p_id); });
    shop->signalOnBuyGold.add(this, [&toGold] { ++toGold; });
    // Resource 3 is gold. 30 is enough for package 6 and too little for package 7, so the two taps
    // below take the two different paths.
    progress->resources().setResource(3, 30);
    tapBuy(*shop, 6);
    EXPECT_EQ(requests, std::vector<int>{6});
    tapBuy(*shop, 7);
    // The second tap added no request: it raised signalOnBuyGold instead.
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(toGold, 1);
    // The shop charged nothing itself.
    EXPECT_EQ(progress->resources().gold(), 30);
}

TEST_F(ShopsTest, TheRowNotesStayOnTheirTagsBetweenThePictureAndTheButtonInEveryLanguage) {
    for (const char* language : {"EN", "DE", "ES", "FR", "NO", "SK"}) {
        // The language is loaded before the shop opens, so the tiles are built and measured with
        // its texts.
        localization->load(language);
        auto* shop = open<gui::BuyGemsPopup>();
        int notes = 0;
        for (gui::iPaymentPackageWrap* each : shop->tiles()) {
            auto* tile = dynamic_cast<gui::PaymentPackageWrap*>(each);
            if (tile == nullptr || tile->note() == nullptr) continue;
            ++notes;
            ASSERT_NE(tile->noteTag(), nullptr);
            EXPECT_FALSE(tile->note()->text().empty()) << language;
            // The text plus its padding on both sides has to fit the tag, with one unit of slack
            // for rounding.
            EXPECT_LE(tile->note()->width() + 2 * gui::PaymentPackageWrap::NOTE_TAG_PADDING,
                      tile->noteTag()->width() + 1)
                << language << " " << tile->note()->text();
            EXPECT_LE(tile->noteTag()->width(), gui::PaymentPackageWrap::NOTE_MAX_WIDTH) << language;
            const core::Button* buy = tile->buyButton();
            // Positions are centres, so half a width is added or taken away to compare the tag's
            // right edge with the left edge of the button's face.
            EXPECT_LT(tile->noteTag()->x() + tile->noteTag()->width() / 2.0, buy->x() - buy->faceWidth() / 2.0)
                << language << " " << tile->note()->text();
        }
        // Tiles without a note are skipped above, so this count keeps the loop from passing with
        // nothing checked.
        EXPECT_EQ(notes, 2) << language;
        popup = nullptr;
    }
}

// The short list is chosen from the session's rate and last pack position, and opening the shop
// writes the position back. The full list appears after a tap on the more button.
TEST_F(ShopsTest, TheGoldShopListsWhatSuitsThePlayerAndShowsTheRestOnATap) {
    struct Case {
        double rate;
        int lastPosition;
        std::vector<int> mini;
        int storedPosition;
    };
    // With a rate of 0 the list starts with bundle 12. With a rate of 5 the position picks the
    // bundles: 4 gives 11 + 4 = 15 and the one after it, 16, while 5 gives 16 alone. Positions
    // outside 2 to 5 are pulled in, so 1 acts as 2 (13 and 14) and 9 acts as 5. Packages 1, 2 and
    // 3 follow in each case.
    const Case cases[] = {
        {0, 0, {12, 1, 2, 3}, 2},     {5, 4, {15, 16, 1, 2, 3}, 4}, {5, 5, {16, 1, 2, 3}, 5},
        {5, 1, {13, 14, 1, 2, 3}, 2}, {5, 9, {16, 1, 2, 3}, 5},
    };
    for (const Case& c : cases) {
        core::Session::setUser_rate(c.rate);
        core::Session::setLast_pack_position(c.lastPosition);
        auto* shop = open<gui::BuyGoldPopup>();
        EXPECT_EQ(listed(*shop), c.mini) << c.rate << " " << c.lastPosition;
        EXPECT_EQ(core::Session::last_pack_position(), c.storedPosition);
        popup->hide();
    }
    // Session values are static and still hold the last case, so both are set back before the shop
    // opens again.
    core::Session::setUser_rate(0);
    core::Session::setLast_pack_position(0);
    auto* shop = open<gui::BuyGoldPopup>();
    gui::PaymentButtonMore* more = shop->moreButton();
    tapPanel(more->button()->x(), shop->listTop() + shop->list()->y() + more->y() + more->button()->y());
    EXPECT_TRUE(shop->fullMode());
    EXPECT_FALSE(more->visible());
    // The tap brings in the other bundles and packages 4 and 5, which the short list left out; the
    // bundles stay on top.
    EXPECT_EQ(listed(*shop), (std::vector<int>{12, 13, 14, 15, 16, 1, 2, 3, 4, 5}));
    // A payer never sees the first bundle, not even in the whole list.
    core::Session::setUser_rate(3);
    // layout() applies the new rate to the open shop, so bundle 12 drops out and 13 moves to the
    // top.
    shop->layout();
    EXPECT_EQ(listed(*shop).front(), 13);
    core::Session::setUser_rate(0);
}

TEST_F(ShopsTest, GoldTilesShowTheStoresPricesAndTheLongListScrollsWithoutBuying) {
    auto* shop = open<gui::BuyGoldPopup>();
    auto* basic = dynamic_cast<gui::PaymentPackageWrap*>(shop->tile(1));
    auto* bundle = dynamic_cast<gui::PaymentMultiPackageWrap*>(shop->tile(12));
    ASSERT_TRUE(basic && bundle);
    EXPECT_EQ(basic->buyButton()->caption()->text(), "$0.99");
    EXPECT_EQ(bundle->buyButton()->caption()->text(), "$2.99");
    EXPECT_EQ(bundle->icons().size(), 5u);
    // Smaller y is higher up, so the second icon stands in a row above the fourth.
    EXPECT_LT(bundle->icons()[1]->y(), bundle->icons()[3]->y());

    shop->onMouseDown(0, 0);  // ignored: nothing was pressed on the list yet
    shop->onMouseUp(0, 0);
    shop->signalOnBuyPackage.add(this, [this](int p_id) { requests.push_back(p_id); });
    gui::PaymentButtonMore* more = shop->moreButton();
    tapPanel(more->button()->x(), shop->listTop() + more->y() + more->button()->y());
    // The list must be longer than its window, or the drag below would have nothing to scroll.
    ASSERT_GT(shop->listLength(), shop->listHeight());
    // A drag up the list from a buy button moves the list and buys nothing.
    const double scale = renderer->screen()->transformScale();
    // Button positions count from the panel's middle, hence the half width. The scale turns
    // interface units into the screen units the device takes.
    const double x = (shop->width() / 2 + basic->buyButton()->x()) * scale;
    const double y = (shop->panel()->y() + shop->listTop() + basic->y() + basic->buyButton()->y()) * scale;
    std::vector<std::pair<double, double>> path;
    // Seven points, 20 units apart, end 120 units above the button.
    for (int step = 0; step <= 6; ++step) path.push_back({x, y - 20 * step * scale});
    device->drag(path);
    device->runFrames(3);
    // The controller hands every pointer event to its open elements.
    shop->onMouseDown(x / scale, y / scale);
    for (const auto& [px, py] : path) shop->onMouseMove(px / scale, py / scale);
    shop->onMouseUp(path.back().first / scale, path.back().second / scale);
    // Sixty updates of 16 ms give the list almost a second to come to rest before it is measured.
    for (int k = 0; k < 60; ++k) shop->onUpdate(16);
    EXPECT_LT(shop->list()->y(), -20);
    // The lowest place the list may rest is where its end meets the bottom of the window,
    // listHeight - listLength, with one unit of slack.
    EXPECT_GE(shop->list()->y(), shop->listHeight() - shop->listLength() - 1);
    EXPECT_TRUE(requests.empty());
}

TEST_F(ShopsTest, APaidBundleFliesHomeAndCreditsOnceEvenWhenTheShopClosesUnderIt) {
    auto* shop = open<gui::BuyGoldPopup>();
    // The handler below stays connected to the store after the popup is let go, so it holds this
    // reference and asks live() before it touches the shop.
    base::Ref<gui::BuyGoldPopup> alive(shop);
    // The controller's part: the tap asks the store, the store's payment is
    // handed back to the open shop.
    shop->signalOnBuyPackage.add(this, [this](int p_id) { store->buy(p_id); });
    store->signalOnPackagePaid.add(this, [this, alive](int p_id, const std::string&) {
        if (auto* open = alive.live()) open->consumePackage(p_id, package(p_id)->rewards);
    });
    game::ProgressResources& resources = progress->resources();
    const int gold = resources.gold(), gems = resources.gems();
    tapBuy(*shop, 12);
    device->runFrames(1);
    // Five ticks, 80 ms in all, pass before the shop is hidden and released; the rest of the
    // flight has to finish without it.
    for (int t = 0; t < 5; ++t) tick(16);
    popup->hide();
    popup = nullptr;
    flyHome();
    EXPECT_EQ(resources.gold(), gold + 50);
    EXPECT_EQ(resources.gems(), gems + 200);
    for (int powerUp = 1; powerUp <= 3; ++powerUp) EXPECT_EQ(progress->powerUps().getPowerUpAmount(powerUp), 3);
    device->runFrames(3);
    // A second round of flights must find nothing left to credit. The shop's hold on the atlas
    // must be gone as well.
    flyHome();
    EXPECT_EQ(resources.gold(), gold + 50);
    EXPECT_EQ(gui::OfferAtlas::users(), 0);
}

TEST_F(ShopsTest, InProductionATapPaysNothingAndCreditsNothing) {
    // The same list of prices, but built with true for production, where a purchase is refused and
    // no payment is reported.
    runtime::ListPriceStore production(true);
    store = base::makeOwned<game::PackageStore>(production, [](const game::PaymentPackageDefinition& p) {
        return game::PackageStore::defaultProductId(p, false);
    });
    // The prices are requested and polled before the shop opens, so tile 2 can show "$1.99".
    store->requestPrices(*definitions->paymentPackageDefinitions());
    production.poll();
    bag->setPackageStore(store.get());
    auto* shop = open<gui::BuyGoldPopup>();
    EXPECT_EQ(dynamic_cast<gui::PaymentPackageWrap*>(shop->tile(2))->buyButton()->caption()->text(), "$1.99");
    std::vector<int> refused;
    store->signalOnPurchaseFailed.add(this, [&refused](int p_id) { refused.push_back(p_id); });
    shop->signalOnBuyPackage.add(this, [this](int p_id) { store->buy(p_id); });
    const int gold = progress->resources().gold();
    tapBuy(*shop, 2);
    production.poll();
    // Any flight started by mistake would land here, which gives the unchanged gold below its
    // meaning.
    flyHome();
    EXPECT_EQ(refused, std::vector<int>{2});
    EXPECT_EQ(progress->resources().gold(), gold);
    // The store goes before the device's stand-in for it.
    popup = nullptr;
    // The bag holds a plain pointer to the store, so it is cleared before the store is destroyed.
    bag->setPackageStore(nullptr);
    store = nullptr;
}

// The offer holds the shared atlas while it is open, and the tutorial is shown once it hides.
TEST_F(ShopsTest, TheStarterOfferSellsOnceAShowingAndSharesItsPicturesWithTheGoldShop) {
    auto* offer = open<gui::OfferPopup>();
    EXPECT_TRUE(core::TextureManager::getTexture("Starter_pack_popup_doctors.png"));
    EXPECT_FALSE(tutorial.shown);
    ASSERT_NE(offer->tile(), nullptr);
    EXPECT_TRUE(offer->tile()->specialOffer());
    EXPECT_FALSE(offer->tile()->image()->visible());
    EXPECT_EQ(offer->tile()->buyButton()->caption()->text(), "$0.99");
    std::vector<int> bought;
    offer->signalOnBuyPackage.add(this, [&bought](int p_id) { bought.push_back(p_id); });
    core::Button* buy = offer->tile()->buyButton();
    // The first tap disables the button, so the second adds no request.
    for (int tap = 0; tap < 2; ++tap) tapPanel(buy->x(), offer->tile()->y() + buy->y());
    EXPECT_EQ(bought, std::vector<int>{11});
    EXPECT_FALSE(buy->enabled());

    // The gold shop opens over it: the atlas is held twice and let go after both.
    auto gold = base::makeOwned<gui::BuyGoldPopup>(bag.get());
    // The gold shop is kept outside the fixture's popup, which leaves the offer open beneath it.
    // It takes its hold on the atlas in init(), before it is shown, and gives it up in hide().
    gold->init();
    EXPECT_EQ(gui::OfferAtlas::users(), 2);
    gold->show(guiLayer());
    gold->hide();
    EXPECT_EQ(gui::OfferAtlas::users(), 1);
    gold = nullptr;
    const int before = progress->resources().gold();
    // The package is handed over directly, with no store involved. The offer hides at once, and
    // its 20 gold and three each of power-ups 1 and 2 are credited by flights that land after it.
    offer->consumePackage(11, package(11)->rewards);
    offer->hide();
    EXPECT_TRUE(tutorial.shown);
    EXPECT_EQ(gui::OfferAtlas::users(), 0);
    EXPECT_FALSE(core::TextureManager::getTexture("Starter_pack_popup_doctors.png"));
    flyHome();
    EXPECT_EQ(progress->resources().gold(), before + 20);
    EXPECT_EQ(progress->powerUps().getPowerUpAmount(1), 3);
    EXPECT_EQ(progress->powerUps().getPowerUpAmount(2), 3);
}

}  // namespace
}  // namespace guitest
