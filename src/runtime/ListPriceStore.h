// The money shop of a device without a store of its own (the desktop, the
// browser). It quotes the game's own list prices, so every package tile shows a
// price. Outside production a purchase is paid at once with a made-up receipt,
// for trying the shops out; in production nothing can be bought.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/iPaymentStore.h"

namespace runtime {

class ListPriceStore : public iPaymentStore {
public:
    explicit ListPriceStore(bool p_production);

    bool available() const override { return !m_production; }
    void requestPrices(const std::vector<ProductOffer>& p_products) override;
    std::optional<PriceRecord> price(const std::string& p_productId) const override;
    bool buy(const std::string& p_productId) override;
    void poll() override;

    // "$4.99", "4.99 €", "4.99 CHF": the amount with its currency's sign.
    static std::string formatPrice(const std::string& p_price, const std::string& p_currency);

private:
    bool m_production;
    std::map<std::string, PriceRecord> m_records;
    bool m_renewalDue = false;
    std::vector<std::string> m_paid;  // product ids, in the order bought
    std::uint64_t m_receipts = 0;
};

}  // namespace runtime
