// The money side of the shop: it names the packages paid with real money to the
// device's store, gives each package tile the price the store quotes, starts a
// purchase and reports it once it is paid, with the store's receipt for the
// game server. Packages paid with gold never come here.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Signal.h"
#include "runtime/iPaymentStore.h"

namespace game {

class PaymentPackageDefinition;
class PaymentPackageDefinitions;

class PackageStore : public base::Object {
public:
    // The product id a package has in the device's store.
    using ProductIdOf = std::function<std::string(const PaymentPackageDefinition&)>;

    PackageStore(runtime::iPaymentStore& p_store, ProductIdOf p_productIdOf);

    // Names every money package of the catalogue to the store, with its list
    // price; the quotes arrive on signalOnPricesRenewed.
    void requestPrices(const PaymentPackageDefinitions& p_packages);
    // Whether this device's store sells at all; where it does not, no package
    // paid with money can be bought and none shows a price.
    bool open() const { return m_store != nullptr && m_store->available(); }
    // The current quote of a package, none before the store gave one.
    std::optional<runtime::PriceRecord> price(int p_packageId) const;
    // Starts paying for a package; false when the store cannot sell it (no
    // store on this device, an unknown package): then nothing is paid or credited.
    bool buy(int p_packageId);

    // The Android product id on every device but iOS.
    static std::string defaultProductId(const PaymentPackageDefinition& p_package, bool p_ios);

    base::Signal<> signalOnPricesRenewed;
    // A package was paid: its id and the store's receipt.
    base::Signal<int, const std::string&> signalOnPackagePaid;
    // A purchase could not start or failed: the package id.
    base::Signal<int> signalOnPurchaseFailed;

protected:
    void _destroy() override;

private:
    void onPricesRenewed() { signalOnPricesRenewed.dispatch(); }
    void onPurchase(const runtime::Purchase& p_purchase);
    void onFailed(const std::string& p_productId, const std::string& p_reason);
    std::optional<int> packageOf(const std::string& p_productId) const;

    runtime::iPaymentStore* m_store;
    ProductIdOf m_productIdOf;
    std::map<int, std::string> m_productIds;
};

}  // namespace game
