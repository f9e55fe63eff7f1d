/*
 * Builds a tile for each gold package once, then decides by visibility and position which of them
 * the player sees. _init creates the tiles hidden or shown as layout chooses, and layout runs
 * again when the player asks for the full list. Taps leave as a package id through
 * signalOnBuyPackage, while renewed store prices come in through onPricesRenewed. The popup holds
 * the offer atlas from _init until it is hidden or destroyed, and m_holdsAtlas keeps that to a
 * single release.
 */
#include "gui/popups/BuyGoldPopup.h"

#include <algorithm>
#include <any>

#include <nlohmann/json.hpp>

#include "core/Debug.h"
#include "core/Session.h"
#include "game/StatsSystem.h"
#include "game/progress/Progress.h"
#include "game/shop/PackageStore.h"
#include "gui/FontColor.h"
#include "gui/popups/OfferAtlas.h"
#include "gui/popups/StoreNotice.h"
#include "gui/popups/container/PaymentMultiPackageWrap.h"
#include "gui/popups/container/PaymentPackageWrap.h"

namespace gui {

namespace {
constexpr const char* MULTIPACK = "multipack";
constexpr const char* BASIC = "basic";
}  // namespace

void BuyGoldPopup::_init() {
    OfferAtlas::acquire();
    // Set before the early return below, so the atlas is given back even when there is no panel to
    // fill.
    m_holdsAtlas = true;
    ShopPopup::_init();
    if (!m_panelContainer) return;
    double listTop = -m_popupHeight / 2.0 + LIST_TOP;
    if (StoreNotice::closed(modules())) {
        // Wrapped rather than shrunk: on a narrow phone it takes two lines.
        m_notice = addElement(StoreNotice::line(m_modules, StoreNotice::text(NOT_FOR_SALE), NOTICE_FONT_SIZE,
                                                panelWidth() - 2 * PANEL_MARGIN, FontColor::ON_PALE, true));
        m_notice->addToContainer(m_panelContainer.get());
        const double room = std::max(NOTICE_HEIGHT, m_notice->height() + NOTICE_GAP);
        m_notice->setPosition(0, listTop + room / 2);
        listTop += room;
    }
    buildList(listTop);
    for (auto& package : packages()) {
        if (package->packType != game::PaymentPackageDefinition::PACK_TYPE_GOLD) continue;
        if (package->category == MULTIPACK) {
            auto tile = base::makeOwned<PaymentMultiPackageWrap>(m_modules, m_list.get(), package);
            tile->init();
            tile->signalOnBuy.add(this, &BuyGoldPopup::onBuyTap);
            addTile(addElement(std::move(tile)));
        } else if (package->category == BASIC) {
            auto tile = base::makeOwned<PaymentPackageWrap>(m_modules, m_list.get(), package);
            tile->init();
            tile->signalOnBuy.add(this, &BuyGoldPopup::onBuyTap);
            addTile(addElement(std::move(tile)));
        }
    }
    auto more = base::makeOwned<PaymentButtonMore>(m_modules, m_list.get());
    more->init();
    more->signalOnClick.add(this, &BuyGoldPopup::onShowMore);
    m_more = addElement(std::move(more));
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->packageStore() != nullptr) {
        bag->packageStore()->signalOnPricesRenewed.add(this, &BuyGoldPopup::onPricesRenewed);
    }
    layout();
}

void BuyGoldPopup::layout() {
    const bool paid = core::Session::user_rate() > 0;
    int top = 1;
    for (iPaymentPackageWrap* tile : tiles()) {
        if (tile->packageCategory() == MULTIPACK) top = std::max(top, tile->packagePosition());
    }
    // The last bundle bought, kept within the bundles there are, and never the first.
    int last = core::Session::last_pack_position();
    // The upper bound comes first and the lower one last, so 2 wins even when the highest bundle
    // is 1. With bundles up to 5, a stored 7 becomes 5 and a stored 0 becomes 2. The corrected
    // value is written back to the session.
    if (last > top) core::Session::setLast_pack_position(last = top);
    if (last < 2) core::Session::setLast_pack_position(last = 2);

    for (iPaymentPackageWrap* tile : tiles()) tile->setVisible(false);
    double y = 0;
    for (iPaymentPackageWrap* tile : tiles()) {
        if (tile->packageCategory() != MULTIPACK) continue;
        const int position = tile->packagePosition();
        // Payers can see every bundle but the first, others only positions 1 to 5. The short list
        // narrows this: a payer with last = 3 gets bundles 3 and 4, with last at the top just that
        // one, and a non-payer gets bundle 1.
        const bool candidate = paid ? position > 1 : position <= LAST_POSITION;
        if (!candidate) continue;
        const bool listed = m_full || (paid ? position == last || position == last + 1 : position == 1);
        if (!listed) continue;
        tile->setVisible(true);
        tile->setPosition(0, y);
        y += tile->height();
    }
    y -= BASIC_OVERLAP;
    for (iPaymentPackageWrap* tile : tiles()) {
        if (tile->packageCategory() != BASIC) continue;
        tile->setVisible(true);
        tile->setPosition(0, y);
        y += tile->height();
        // The short list ends after the tile at this position, so the result depends on the order
        // of tiles(). Tiles after it stay hidden from the reset above.
        if (!m_full && tile->packagePosition() == MINI_LAST_BASIC) break;
    }
    if (m_more != nullptr) {
        m_more->setPosition(0, y + MORE_GAP);
        // A hidden button takes no room in the list's length.
        if (m_more->visible()) y += MORE_GAP + PaymentButtonMore::HEIGHT;
    }
    m_length = y;
    setListLength(y);
}

void BuyGoldPopup::onShowMore() {
    // Hidden before layout runs, because layout reads the button's visibility to work out the
    // length.
    if (m_more != nullptr) m_more->setVisible(false);
    m_full = true;
    layout();
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->statsSystem() == nullptr) return;
    // The level reported is the one after the last completed: 12 completed gives 13, and no
    // progress gives 1.
    const int level = bag->progress() != nullptr ? bag->progress()->completed_level() : 0;
    nlohmann::ordered_json data = {
        {"stage_category", "scene"}, {"stage_id", level + 1}, {"action", "gui"}, {"type", "gold_shop_show_more"}};
    bag->statsSystem()->addStats("stats:act_client", {{"action", "ui"}, {"data", data}});
}

void BuyGoldPopup::onBuyTap(core::Button* p_button) {
    // The pointer form of any_cast yields null for user data that is not an int, where the
    // reference form would throw.
    const int* id = p_button != nullptr ? std::any_cast<int>(&p_button->userData()) : nullptr;
    if (id == nullptr) return;
    core::Debug::debug("Snazis sa kupit gold balik: " + std::to_string(*id));
    signalOnBuyPackage.dispatch(*id);
}

void BuyGoldPopup::onPricesRenewed() {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->packageStore() == nullptr) return;
    for (iPaymentPackageWrap* tile : tiles()) tile->updatePrice(bag->packageStore()->price(tile->packageId()));
}

void BuyGoldPopup::hideEnd() {
    ShopPopup::hideEnd();
    if (std::exchange(m_holdsAtlas, false)) OfferAtlas::release();
}

void BuyGoldPopup::_destroy() {
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->packageStore() != nullptr) {
        // The store's signal must not keep a receiver that is being destroyed.
        bag->packageStore()->signalOnPricesRenewed.removeReceiver(this);
    }
    ShopPopup::_destroy();
    // A shop let go without hiding still gives the atlas back.
    if (std::exchange(m_holdsAtlas, false)) OfferAtlas::release();
}

}  // namespace gui
