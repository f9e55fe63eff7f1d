/*
 * Keeps a map from package ids to the store's product ids and carries prices, purchases and
 * failures across it. requestPrices() fills the map, and price() and buy() know only the packages
 * in it, so it has to run first. The store answers with signals that name product ids; packageOf()
 * turns these back into package ids before the shop's own signals go out.
 */
#include "game/shop/PackageStore.h"

#include "base/Numbers.h"
#include "core/Debug.h"
#include "game/definitions/PaymentPackageDefinitions.h"

namespace game {

PackageStore::PackageStore(runtime::iPaymentStore& p_store, ProductIdOf p_productIdOf)
    : m_store(&p_store), m_productIdOf(std::move(p_productIdOf)) {
    m_store->signalOnPricesRenewed.add(this, &PackageStore::onPricesRenewed);
    m_store->signalOnPurchase.add(this, &PackageStore::onPurchase);
    m_store->signalOnPurchaseFailed.add(this, &PackageStore::onFailed);
}

std::string PackageStore::defaultProductId(const PaymentPackageDefinition& p_package, bool p_ios) {
    return p_ios ? p_package.ios_id() : p_package.android_id();
}

void PackageStore::requestPrices(const PaymentPackageDefinitions& p_packages) {
    std::vector<runtime::ProductOffer> offers;
    // A new request replaces the earlier map, so a package that has left the catalogue has no
    // price and cannot be bought.
    m_productIds.clear();
    for (const auto& package : p_packages.all()) {
        // Gem packages cost gold and are never sold by the store.
        if (package->packType != PaymentPackageDefinition::PACK_TYPE_GOLD) continue;
        const std::string productId = m_productIdOf ? m_productIdOf(*package) : "";
        if (productId.empty()) continue;
        m_productIds[package->id_def()] = productId;
        offers.push_back({productId, base::numberToText(package->price()), package->currency()});
    }
    // The map is complete before the store is asked, so an answer given during this call already
    // finds its package.
    if (m_store != nullptr) m_store->requestPrices(offers);
}

std::optional<runtime::PriceRecord> PackageStore::price(int p_packageId) const {
    const auto found = m_productIds.find(p_packageId);
    if (found == m_productIds.end() || m_store == nullptr) return std::nullopt;
    return m_store->price(found->second);
}

bool PackageStore::buy(int p_packageId) {
    const auto found = m_productIds.find(p_packageId);
    // The tests run left to right, so the store's buy() is reached only with a store that sells
    // and a known package. Payment itself is reported later, by onPurchase().
    if (m_store == nullptr || found == m_productIds.end() || !m_store->available() || !m_store->buy(found->second)) {
        core::Debug::info("[Shop] package " + std::to_string(p_packageId) + " cannot be bought here");
        signalOnPurchaseFailed.dispatch(p_packageId);
        return false;
    }
    return true;
}

std::optional<int> PackageStore::packageOf(const std::string& p_productId) const {
    // The map is walked in ascending id order: if packages 3 and 7 share a product id, 3 is
    // returned.
    for (const auto& [id, productId] : m_productIds) {
        if (productId == p_productId) return id;
    }
    return std::nullopt;
}

void PackageStore::onPurchase(const runtime::Purchase& p_purchase) {
    const std::optional<int> id = packageOf(p_purchase.productId);
    if (!id) {
        core::Debug::warning("[Shop] a purchase of an unknown product: " + p_purchase.productId);
        return;
    }
    signalOnPackagePaid.dispatch(*id, p_purchase.confirmation);
}

void PackageStore::onFailed(const std::string& p_productId, const std::string& p_reason) {
    core::Debug::info("[Shop] purchase of " + p_productId + " failed: " + p_reason);
    if (const std::optional<int> id = packageOf(p_productId)) signalOnPurchaseFailed.dispatch(*id);
}

void PackageStore::_destroy() {
    // A second call finds no store and does nothing.
    if (m_store != nullptr) {
        m_store->signalOnPricesRenewed.removeReceiver(this);
        m_store->signalOnPurchase.removeReceiver(this);
        m_store->signalOnPurchaseFailed.removeReceiver(this);
    }
    // The screens keep this store in their service bag and may still ask it for
    // prices after the game system has let it go: it then offers nothing.
    m_store = nullptr;
}

}  // namespace game
