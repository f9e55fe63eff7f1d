// The money shop behind the package tiles: which packages it names to the
// device's store, the quotes it hands on, and purchases that are paid once, or
// refused where the device has no store.
#include <gtest/gtest.h>

#include "game/definitions/PaymentPackageDefinitions.h"
#include "game/progress/GameDataFixture.h"
#include "game/shop/PackageStore.h"
#include "runtime/ListPriceStore.h"

namespace gametest {
namespace {

class PackageStoreTest : public GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        loadDefinitions();
    }
    base::Owned<game::PackageStore> storeOver(runtime::iPaymentStore& p_store) {
        auto store = base::makeOwned<game::PackageStore>(p_store, [](const game::PaymentPackageDefinition& p_package) {
            return game::PackageStore::defaultProductId(p_package, false);
        });
        store->requestPrices(*definitions->paymentPackageDefinitions());
        store->signalOnPackagePaid.add(this, [this](int p_id, const std::string& p_receipt) {
            paid.push_back(p_id);
            receipts.push_back(p_receipt);
        });
        store->signalOnPurchaseFailed.add(this, [this](int p_id) { failed.push_back(p_id); });
        return store;
    }
    std::vector<int> paid;
    std::vector<std::string> receipts;
    std::vector<int> failed;
};

TEST_F(PackageStoreTest, MoneyPackagesAreQuotedAtTheirListPricesAndGemPackagesNot) {
    base::Owned<game::PackageStore> store = storeOver(device.paymentStore());
    int renewals = 0;
    store->signalOnPricesRenewed.add(this, [&renewals] { ++renewals; });
    frames(1);
    EXPECT_EQ(renewals, 1);
    const auto starter = store->price(11);
    ASSERT_TRUE(starter);
    EXPECT_EQ(starter->price, "0.99");
    EXPECT_EQ(starter->formattedPrice, "$0.99");
    EXPECT_EQ(starter->priceCurrencyCode, "USD");
    EXPECT_EQ(store->price(16)->price, "29.99");
    // Gems cost gold: the store never hears of them.
    EXPECT_FALSE(store->price(6));
    EXPECT_FALSE(store->buy(6));
    EXPECT_EQ(failed, std::vector<int>{6});
}

TEST_F(PackageStoreTest, APurchaseOutsideProductionIsPaidOnceOnTheNextFrame) {
    base::Owned<game::PackageStore> store = storeOver(device.paymentStore());
    ASSERT_TRUE(store->buy(12));
    EXPECT_TRUE(paid.empty());
    frames(1);
    EXPECT_EQ(paid, std::vector<int>{12});
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_FALSE(receipts.front().empty());
    frames(3);
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(PackageStoreTest, InProductionTheDesktopSellsNothing) {
    runtime::ListPriceStore production(true);
    base::Owned<game::PackageStore> store = storeOver(production);
    production.poll();
    // The tiles still show their prices.
    EXPECT_TRUE(store->price(1));
    EXPECT_FALSE(store->buy(1));
    production.poll();
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(failed, std::vector<int>{1});
}

}  // namespace
}  // namespace gametest
