/*
 * Drives a price store through requesting, polling and buying, with Shop recording the signals it
 * receives. Renewals and purchases are delivered by a later poll, not inside requestPrices or buy,
 * so the tests look at Shop both before and after polling. The constructor's flag decides whether
 * buying is possible, while prices are quoted either way.
 */
#include "runtime/ListPriceStore.h"

#include <gtest/gtest.h>

namespace {

using runtime::ListPriceStore;
using runtime::Purchase;

struct Shop : base::Object {
    int renewals = 0;
    std::vector<Purchase> purchases;
    void onRenewed() { ++renewals; }
    void onPurchase(const Purchase& p_purchase) { purchases.push_back(p_purchase); }
};

const std::vector<runtime::ProductOffer> CATALOGUE{{"21", "4.99", "USD"}, {"22", "9.99", "EUR"}, {"23", "50", "CHF"}};

TEST(ListPriceStore, QuotesListPricesAndPaysOnALaterFrameOutsideProduction) {
    ListPriceStore store(false);
    Shop shop;
    store.signalOnPricesRenewed.add(&shop, &Shop::onRenewed);
    store.signalOnPurchase.add(&shop, &Shop::onPurchase);

    store.requestPrices(CATALOGUE);
    EXPECT_EQ(shop.renewals, 0);
    store.poll();
    EXPECT_EQ(shop.renewals, 1);
    // The currency decides the layout: USD puts its sign in front, EUR puts it behind after a
    // space, and CHF is written with its code.
    EXPECT_EQ(store.price("21")->formattedPrice, "$4.99");
    EXPECT_EQ(store.price("22")->formattedPrice, "9.99 €");
    EXPECT_EQ(store.price("23")->formattedPrice, "50 CHF");
    EXPECT_EQ(store.price("22")->priceCurrencyCode, "EUR");
    EXPECT_EQ(store.price("22")->price, "9.99");
    EXPECT_FALSE(store.price("99"));

    EXPECT_TRUE(store.available());
    EXPECT_TRUE(store.buy("21"));
    // Buying the same product twice makes two purchases: the next poll reports both, each with its
    // own confirmation.
    EXPECT_TRUE(store.buy("21"));
    EXPECT_FALSE(store.buy("99")) << "not a product";
    EXPECT_TRUE(shop.purchases.empty());
    store.poll();
    ASSERT_EQ(shop.purchases.size(), 2u);
    EXPECT_EQ(shop.purchases[0].productId, "21");
    EXPECT_FALSE(shop.purchases[0].confirmation.empty());
    EXPECT_NE(shop.purchases[0].confirmation, shop.purchases[1].confirmation);
    store.poll();
    EXPECT_EQ(shop.purchases.size(), 2u) << "each purchase is reported once";
}

TEST(ListPriceStore, InProductionShowsPricesButSellsNothing) {
    ListPriceStore store(true);
    Shop shop;
    store.signalOnPurchase.add(&shop, &Shop::onPurchase);
    store.requestPrices(CATALOGUE);
    store.poll();
    EXPECT_FALSE(store.available());
    EXPECT_EQ(store.price("21")->formattedPrice, "$4.99");
    // A refused purchase must also leave nothing queued, which the poll after it shows.
    EXPECT_FALSE(store.buy("21"));
    store.poll();
    EXPECT_TRUE(shop.purchases.empty());
}

}  // namespace
