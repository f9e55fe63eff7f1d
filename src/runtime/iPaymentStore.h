// The shop behind the packages paid with real money: it tells what each one
// costs and reports a purchase once it is paid. A phone's store answers with its
// own prices; the desktop quotes the game's list prices.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"

namespace runtime {

// What a package tile shows for a package paid in money. Any field may be empty.
struct PriceRecord {
    std::string price;              // the amount as decimal text, "4.99"
    std::string formattedPrice;     // for display, with the currency sign, "$4.99"
    std::string priceCurrencyCode;  // ISO 4217, "USD"
};

// A package as the game lists it: its product id and list price.
struct ProductOffer {
    std::string productId;
    std::string price;     // decimal text
    std::string currency;  // ISO 4217
};

struct Purchase {
    std::string productId;
    std::string confirmation;  // the store's receipt, echoed to the game server
};

class iPaymentStore {
public:
    virtual ~iPaymentStore() = default;
    // Whether purchases can be made at all.
    virtual bool available() const = 0;
    // Names the products the game sells; the records are renewed on a later
    // frame (signalOnPricesRenewed).
    virtual void requestPrices(const std::vector<ProductOffer>& p_products) = 0;
    virtual std::optional<PriceRecord> price(const std::string& p_productId) const = 0;
    // Starts a purchase; false when it cannot start (no store, unknown product).
    // The outcome arrives on a later frame.
    virtual bool buy(const std::string& p_productId) = 0;
    // Delivers what finished before this call; the device calls it once a frame.
    virtual void poll() = 0;

    base::Signal<> signalOnPricesRenewed;
    base::Signal<const Purchase&> signalOnPurchase;
    base::Signal<const std::string&, const std::string&> signalOnPurchaseFailed;  // product id, reason
};

}  // namespace runtime
