/*
 * Keeps the offered prices in memory and plays the part of a payment store on top of them.
 * requestPrices and buy only record what is to be announced; the signals go out from poll, so
 * nothing is heard until the owner calls it. A product must have been through requestPrices before
 * buy accepts it.
 */
#include "runtime/ListPriceStore.h"

#include <array>
#include <chrono>
#include <string_view>
#include <utility>

namespace runtime {

namespace {

struct CurrencySign {
    std::string_view code;
    std::string_view sign;
    bool before;  // "$4.99" rather than "4.99 €"
};

constexpr std::array<CurrencySign, 6> SIGNS{{
    {"USD", "$", true},
    {"GBP", "£", true},
    {"EUR", "€", false},
    {"JPY", "¥", true},
    {"CZK", "Kč", false},
    {"NOK", "kr", false},
}};

}  // namespace

ListPriceStore::ListPriceStore(bool p_production) : m_production(p_production) {}

std::string ListPriceStore::formatPrice(const std::string& p_price, const std::string& p_currency) {
    if (p_price.empty()) return {};
    for (const CurrencySign& sign : SIGNS) {
        if (sign.code != p_currency) continue;
        return sign.before ? std::string(sign.sign) + p_price : p_price + " " + std::string(sign.sign);
    }
    // A currency without a sign in the table keeps its code after the amount; with no currency the
    // bare amount is returned.
    return p_currency.empty() ? p_price : p_price + " " + p_currency;
}

void ListPriceStore::requestPrices(const std::vector<ProductOffer>& p_products) {
    for (const ProductOffer& offer : p_products) {
        // A product offered again gets its new price; records of products not in this request
        // stay.
        m_records[offer.productId] = PriceRecord{offer.price, formatPrice(offer.price, offer.currency), offer.currency};
    }
    // Several requests before the next poll are announced by one signal.
    m_renewalDue = true;
}

std::optional<PriceRecord> ListPriceStore::price(const std::string& p_productId) const {
    const auto found = m_records.find(p_productId);
    if (found == m_records.end()) return std::nullopt;
    return found->second;
}

bool ListPriceStore::buy(const std::string& p_productId) {
    if (!available() || !m_records.contains(p_productId)) return false;
    // Buying the same product twice queues two purchases, each with its own receipt.
    m_paid.push_back(p_productId);
    return true;
}

void ListPriceStore::poll() {
    // The flag is cleared before the dispatch, so a listener that requests prices again is
    // answered at the next poll. A purchase it makes is still paid in this one.
    if (std::exchange(m_renewalDue, false)) signalOnPricesRenewed.dispatch();
    // A purchase made by a listener below is paid at the next poll.
    const std::vector<std::string> paid = std::exchange(m_paid, {});
    for (const std::string& productId : paid) {
        // Unique across runs, so a server that remembers receipts never sees one twice.
        const auto now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
        // The counter tells apart purchases within one millisecond: desktop-5000-1, then
        // desktop-5000-2.
        const std::string receipt = "desktop-" + std::to_string(now.count()) + "-" + std::to_string(++m_receipts);
        signalOnPurchase.dispatch(Purchase{productId, receipt});
    }
}

}  // namespace runtime
