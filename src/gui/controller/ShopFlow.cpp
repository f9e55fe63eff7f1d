/*
 * Opens the shops, the offer, the news and the rate popup through the flow host, and carries
 * purchases between them and the rest of the game. Opening a shop usually hides the tutorial,
 * hides the rival shops and makes the map inactive; the matching close handler makes the map
 * active again. The energy, confirmation, welcome and rate popups are built at first use and kept,
 * while the gems, gold and offer popups are built for each visit and removed when they end. The
 * gold shop and the offer open only once their atlas has loaded. Package requests leave through
 * m_buyPackage, and consumePackage brings the bought package back to an open popup.
 */
#include "gui/controller/ShopFlow.h"

#include <nlohmann/json.hpp>

#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/LocalizationSystem.h"
#include "core/Metadata.h"
#include "core/Now.h"
#include "core/Session.h"
#include "core/server/NetworkSystem.h"
#include "core/server/stats/iStatsSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/PaymentPackageDefinitions.h"
#include "game/iTutorial.h"
#include "game/progress/Progress.h"
#include "game/shop/PackageStore.h"
#include "gui/GuiRequirements.h"
#include "gui/controller/WheelFlow.h"
#include "gui/controller/iFlowHost.h"
#include "gui/popups/BuyGemsPopup.h"
#include "gui/popups/BuyGoldPopup.h"
#include "gui/popups/EnergyConfirmationPopup.h"
#include "gui/popups/OfferAtlas.h"
#include "gui/popups/RatePopup.h"
#include "gui/popups/StoreNotice.h"
#include "gui/popups/WelcomePopup.h"
#include "gui/popups/news_popup/NewsPopup.h"
#include "gui/popups/offer_popup/OfferPopup.h"
#include "gui/screens/iMenuScreen.h"
#include "gui/tutorial/TutorialSteps.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

void ShopFlow::connectBuySignals(GuiScreen& p_screen) {
    p_screen.signalOnBuyEnergy.add(this, &ShopFlow::onBtnBuyEnergy);
    p_screen.signalOnBuyGems.add(this, &ShopFlow::onBtnBuyGems);
    p_screen.signalOnBuyGold.add(this, &ShopFlow::onBtnBuyGold);
}

// Without a map screen this is false, so a missing map does not keep a shop from opening.
bool ShopFlow::menuPlayingIntro() const {
    const iMenuScreen* map = m_host.menuScreen();
    return map != nullptr && map->playing_intro();
}

void ShopFlow::stopDoctorsStep() { m_host.stopTutorialStep(TutorialSteps::STEP_BTN_DOCTORS); }

// Does nothing when the host has no element of that name. For a gems or gold shop the hide leads
// on to onShopEnd, which removes it from the host.
void ShopFlow::hideFirst(const char* p_name) {
    if (GuiScreen* shop = m_host.getElementByName(p_name)) shop->hide();
}

// --- the energy shop -------------------------------------------------------------------------

void ShopFlow::onBtnBuyEnergy() {
    if (menuPlayingIntro() || m_host.modules() == nullptr) return;
    stopDoctorsStep();
    m_host.hideTutorial();
    // Every hide ends a gems or gold shop.
    hideFirst(BuyGoldPopup::NAME);
    hideFirst(BuyGemsPopup::NAME);
    m_host.sendGuiEvent("energy");
    // The signals are connected only when the popup is built. Connecting them on each opening
    // would add the same listeners again to a popup that is kept.
    if (m_energyPopup == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_energyPopup = m_host.makeElement<BuyEnergyPopup>();
        m_energyPopup->signalOnClose.add(this, &ShopFlow::onEnergyClose);
        m_energyPopup->signalOnBuyGold.add(this, &ShopFlow::onBtnBuyGold);
        m_energyPopup->signalOnBuyGems.add(this, &ShopFlow::onBtnBuyGems);
        m_energyPopup->signalOnWheel.add(&m_wheel, &WheelFlow::showWheel);
        m_energyPopup->signalOnBtnBuy.add(this, &ShopFlow::onBtnBuyEnergyConfirm);
    }
    m_energyPopup->show(m_host.container());
    m_host.setMapActive(false);
}

// Also called without a popup after a confirmed purchase, so it works on m_energyPopup and ignores
// its argument.
void ShopFlow::onEnergyClose(Popup*) {
    m_host.showTutorial();
    if (m_energyPopup != nullptr) m_energyPopup->hide();
    m_host.setMapActive(true);
}

// The energy shop is not hidden here, so closing the confirmation leaves the player in the shop,
// with the map still inactive.
void ShopFlow::onBtnBuyEnergyConfirm(const BuyEnergyPopup::PurchaseRequest& p_request) {
    if (m_host.modules() == nullptr) return;
    if (m_energyConfirmationPopup == nullptr) {
        m_energyConfirmationPopup = m_host.makeElement<EnergyConfirmationPopup>();
        m_energyConfirmationPopup->signalOnClose.add(this, &ShopFlow::onEnergyConfirmClose);
        m_energyConfirmationPopup->signalOnBtnConfirm.add(this, &ShopFlow::onEnergyConfirmed);
    }
    // Title, data and text are set on each opening because the popup is reused and would otherwise
    // show the last request. A price of 30 goes into the translated title as the text "30".
    m_energyConfirmationPopup->setTitleText(
        core::LocalizationSystem::trans(ENERGY_CONFIRM_TITLE, {std::to_string(p_request.price)}));
    // The request travels through the popup as JSON and comes back in onEnergyConfirmed, which
    // reads the same three keys. Rename a key in both places or the reader falls back to its
    // default.
    m_energyConfirmationPopup->setData(
        nlohmann::ordered_json{{"id", p_request.id}, {"price", p_request.price}, {"text", p_request.text}});
    m_energyConfirmationPopup->setText(p_request.text);
    m_energyConfirmationPopup->show(m_host.container());
}

void ShopFlow::onEnergyConfirmClose(Popup*) {
    if (m_energyConfirmationPopup != nullptr) m_energyConfirmationPopup->hide();
}

void ShopFlow::onEnergyConfirmed(const nlohmann::ordered_json& p_data) {
    // The data lives in the popup, which the hide below may renew: read it first.
    BuyEnergyPopup::PurchaseRequest request;
    // A missing key gives 0 or an empty text here instead of an exception.
    request.id = p_data.value("id", 0);
    request.price = p_data.value("price", 0);
    request.text = p_data.value("text", std::string());
    // Hidden before the purchase is tried, so the question goes away whatever the outcome, even
    // when there is no progress to charge.
    if (m_energyConfirmationPopup != nullptr) m_energyConfirmationPopup->hide();
    game::Progress* progress = m_host.progress();
    if (progress == nullptr) return;
    // Energy may have come back while the player confirmed: a refill with
    // nothing to fill charges nothing and leaves the shop open.
    const bool close = BuyEnergyPopup::confirmPurchase(request, *progress, core::NetworkSystem::server_time_fake());
    if (!close) return;
    // Only the unlimited row is sent to the server at once. The export comes after
    // confirmPurchase, so it holds what that call changed in the progress.
    if (request.id == EnergyRow::UNLIMITED && m_network != nullptr) {
        m_network->sync(progress->exportData());
    }
    onEnergyClose();
}

// --- the gems and gold shops -----------------------------------------------------------------

template <class F>
bool ShopFlow::showWelcome(F p_request) {
    // Returns false when the caller should go on and open its shop, and true when the notice took
    // its place. In the second case the caller must stop, because onWelcomeClose will call it
    // again.
    if (core::Metadata::getItem(core::Metadata::POPUP_WELCOME) == FLAG_SHOWN) return false;
    if (core::Session::platform() != PLATFORM_DEVICE || m_host.modules() == nullptr) return false;
    // The flag must be set before the callback can run. Closing the notice re-enters the same buy
    // handler, which calls showWelcome again; with the flag set that call returns false and the
    // shop opens, without it the notice would come back each time.
    core::Metadata::setItem(core::Metadata::POPUP_WELCOME, FLAG_SHOWN);
    if (m_stats != nullptr) {
        m_stats->addStats("stats:act_client", nlohmann::ordered_json{{"action", "ui"},
                                                                     {"data",
                                                                      {{"stage_category", "scene"},
                                                                       {"stage_id", m_host.completedLevel() + 1},
                                                                       {"action", "popup"},
                                                                       {"type", "shop"}}}});
    }
    core::Debug::info("[GUIS] show welcome popup");
    if (m_welcomePopup == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_welcomePopup = m_host.makeElement<WelcomePopup>();
        m_welcomePopup->signalOnClose.add(this, &ShopFlow::onWelcomeClose);
    }
    // p_request is the buy handler that was interrupted, so the player gets the shop first asked
    // for, gems or gold.
    m_welcomePopup->setCallback(this, p_request);
    m_welcomePopup->show(m_host.container());
    return true;
}

void ShopFlow::onWelcomeClose(Popup*) {
    if (m_welcomePopup == nullptr) return;
    // Hidden first, so the notice is gone before the callback opens a shop.
    m_welcomePopup->hide();
    // The shop that was asked for opens now; the notice is not shown again.
    m_welcomePopup->callback();
}

void ShopFlow::onBtnBuyGems() {
    if (menuPlayingIntro() || m_host.modules() == nullptr) return;
    stopDoctorsStep();
    // Asked before the tutorial or another shop is hidden, so a notice leaves nothing half done.
    // The whole handler runs again from its top afterwards.
    if (showWelcome(&ShopFlow::onBtnBuyGems)) return;
    m_host.hideTutorial();
    hideFirst(BuyGoldPopup::NAME);
    // Hidden directly and not through onEnergyClose, which would bring back the tutorial and the
    // active map under the new shop.
    if (m_energyPopup != nullptr) m_energyPopup->hide();
    m_host.sendGuiEvent("gems");
    m_host.modules()->parsePopupsUI();
    // A new popup for each visit, so its signals are connected each time. The link to the gold
    // shop is added here because wireShop holds only what both shops share.
    wireShop(*m_host.makeElement<BuyGemsPopup>()).signalOnBuyGold.add(this, &ShopFlow::onBtnBuyGold);
    if (GuiScreen* shop = m_host.getElementByName(BuyGemsPopup::NAME)) shop->show(m_host.container());
    m_host.setMapActive(false);
}

void ShopFlow::onBtnBuyGold() {
    if (menuPlayingIntro() || m_host.modules() == nullptr) return;
    stopDoctorsStep();
    if (showWelcome(&ShopFlow::onBtnBuyGold)) return;
    m_host.hideTutorial();
    hideFirst(BuyGemsPopup::NAME);
    if (m_energyPopup != nullptr) m_energyPopup->hide();
    m_host.sendGuiEvent("gold", false);
    // The shop's pictures come first. A second request while they load finds
    // the one listener there already, so one shop opens.
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &ShopFlow::onGoldAtlasLoaded);
    core::GfxLoader::load(OfferAtlas::BITMAP);
    core::GfxLoader::start();
    // Done now and not in showGoldShop, so the map is already inactive while the pictures load.
    m_host.setMapActive(false);
}

void ShopFlow::onGoldAtlasLoaded() { showGoldShop(); }

void ShopFlow::showGoldShop() {
    // Checked again because this runs when the loading ends, which may be well after the request
    // was checked.
    if (m_host.modules() == nullptr) return;
    ShopPopup& shop = wireShop(*m_host.makeElement<BuyGoldPopup>());
    shop.signalOnBuyGems.add(this, &ShopFlow::onBtnBuyGems);
    shop.show(m_host.container());
}

// Returns the shop it was given, so the caller can add the one signal that differs: gems leads to
// gold and gold leads to gems.
ShopPopup& ShopFlow::wireShop(ShopPopup& p_shop) {
    p_shop.signalOnClose.add(this, &ShopFlow::onShopClose);
    p_shop.signalOnBuyEnergy.add(this, &ShopFlow::onBtnBuyEnergy);
    p_shop.signalOnBuyPackage.add(this, &ShopFlow::onBuyPackage);
    // Every hide ends a shop.
    p_shop.signalOnEnd.add(this, &ShopFlow::onShopEnd);
    return p_shop;
}

// The shop is looked up by name, and p_popup is not touched after the hide, since hiding ends the
// shop and takes it out of the host.
void ShopFlow::onShopClose(Popup* p_popup) {
    if (p_popup == nullptr) return;
    if (GuiScreen* shop = m_host.getElementByName(p_popup->name())) shop->hide();
    m_host.showTutorial();
    m_host.setMapActive(true);
}

// Shared by the gems shop, the gold shop and the offer. This removal is what lets each opening
// build a fresh popup.
void ShopFlow::onShopEnd(GuiScreen* p_screen) { m_host.removeElement(p_screen); }

void ShopFlow::onBuyPackage(int p_packageId) {
    // Connected before the request goes out, so a failure reported during the dispatch itself is
    // already heard.
    connectStore();
    m_buyPackage.dispatch(p_packageId);
}

// --- the offer -------------------------------------------------------------------------------

void ShopFlow::onOffer() {
    if (m_host.modules() == nullptr) return;
    m_host.modules()->parsePopupsUI();
    openOffer();
    m_host.setMapActive(false);
}

// Used by both the offer button and the automatic offer. It only starts the loading;
// onOfferAtlasLoaded builds and shows the popup.
void ShopFlow::openOffer() {
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &ShopFlow::onOfferAtlasLoaded);
    core::GfxLoader::load(OfferAtlas::BITMAP);
    core::GfxLoader::start();
}

void ShopFlow::onOfferAtlasLoaded() {
    if (m_host.modules() == nullptr) return;
    OfferPopup* popup = m_host.makeElement<OfferPopup>();
    popup->signalOnClose.add(this, &ShopFlow::onOfferClose);
    popup->signalOnEnd.add(this, &ShopFlow::onShopEnd);
    popup->signalOnBuyPackage.add(this, &ShopFlow::onBuyPackage);
    OfferPopup* offer = popup;
    offer->show(m_host.container());
}

void ShopFlow::onOfferClose(Popup*) {
    hideFirst(OfferPopup::NAME);
    m_host.setMapActive(true);
}

void ShopFlow::showOfferPopup() {
    m_host.sendGuiEvent("offer_screen");
    m_host.hideTutorial();
    openOffer();
    m_host.setMapActive(false);
}

void ShopFlow::showOfferPopupAutomatic() {
    // Completed level 7 stops here, 8 goes on.
    if (m_host.completedLevel() < OFFER_LEVEL) return;
    // Where nothing can be bought the offer is not pressed on the player; the
    // map's offer button still shows it on request.
    if (StoreNotice::closed(m_host.modules())) return;
    // A player who ever paid is not offered it again.
    if (core::Session::user_rate() > 0) return;
    // The count is raised after each automatic showing, so counts 0 to 6 pass and 7 stops: seven
    // showings in all.
    if (core::Session::offer_times() >= OFFER_TIMES) return;
    const int now = core::Now::timestamp();
    // With a last showing at 1000000, the offer is held back up to 1086399 and shown again from
    // 1086400, where the sum equals now and is no longer greater.
    if (core::Session::offer_last_time() + OFFER_PAUSE_S > now) return;
    showOfferPopup();
    // Time and count are stored when the offer is requested, without waiting for its pictures. The
    // offer button goes through onOffer and changes neither.
    core::Session::setOffer_last_time(now);
    core::Session::setOffer_times(core::Session::offer_times() + 1);
}

// --- packages on their way back --------------------------------------------------------------

bool ShopFlow::consumePackage(int p_packageId, const std::string& p_packType) {
    game::DefinitionsSystem* definitions =
        m_host.modules() != nullptr ? m_host.modules()->definitionsSystem() : nullptr;
    // False tells the caller that no popup here took the package. An unknown package id ends the
    // same way.
    if (definitions == nullptr || definitions->paymentPackageDefinitions() == nullptr) return false;
    auto package = definitions->paymentPackageDefinitions()->get(p_packageId);
    if (!package) return false;
    // Being in the host's list is not enough: a popup that is there but not active gives null. The
    // casts below pass that null on, so the search simply moves to the next candidate.
    const auto open = [this](const char* p_name) -> GuiScreen* {
        GuiScreen* shop = m_host.getElementByName(p_name);
        return shop != nullptr && shop->active() ? shop : nullptr;
    };
    if (p_packType == game::PaymentPackageDefinition::PACK_TYPE_GOLD) {
        // The gold shop is asked before the offer, and the return after the first match keeps one
        // package from being consumed by both.
        if (auto* gold = dynamic_cast<ShopPopup*>(open(BuyGoldPopup::NAME))) {
            gold->consumePackage(p_packageId, package->rewards);
            return true;
        }
        if (auto* offer = dynamic_cast<OfferPopup*>(open(OfferPopup::NAME))) {
            offer->consumePackage(p_packageId, package->rewards);
            return true;
        }
        return false;
    }
    // A gem package has only the gems shop to go to; an open offer is not asked.
    if (p_packType == game::PaymentPackageDefinition::PACK_TYPE_GEM) {
        if (auto* gems = dynamic_cast<ShopPopup*>(open(BuyGemsPopup::NAME))) {
            gems->consumePackage(p_packageId, package->rewards);
            return true;
        }
    }
    return false;
}

void ShopFlow::connectStore() {
    // The mark is set only once a store is there, so an early call without one is tried again at
    // the next purchase. After that the listener is not added twice, and one failure opens one
    // notice.
    if (m_storeConnected || m_host.modules() == nullptr || m_host.modules()->packageStore() == nullptr) return;
    m_storeConnected = true;
    m_host.modules()->packageStore()->signalOnPurchaseFailed.add(this, &ShopFlow::onPurchaseFailed);
}

void ShopFlow::onPurchaseFailed(int p_packageId) {
    // No store on this device, or it gave up: nothing was paid and nothing is credited.
    core::Debug::info("[GUIS] package " + std::to_string(p_packageId) + " could not be bought");
    m_host.showNoInternetPopup();
}

// --- news and rating -------------------------------------------------------------------------

void ShopFlow::showNews() {
    if (m_host.modules() == nullptr) return;
    const auto open = [this](const char* p_id) {
        m_host.modules()->parsePopupsUI();
        // The host takes over the popup in append, so the local pointer must not be used after
        // that; show goes through the pointer append returns.
        auto popup = base::makeOwned<NewsPopup>(p_id, m_host.modules());
        popup->init();
        popup->signalOnClose.add(this, &ShopFlow::onNewsClose);
        m_host.append(std::move(popup))->show(m_host.container());
    };
    // The two flags are tested separately. When both are due, both popups open in one call, this
    // one first.
    if (core::Metadata::getItem(core::Metadata::NEWS_13_6) == FLAG_DUE) {
        core::Debug::info("[GUIS] show news");
        open(NewsPopup::NEWS_13_6);
    }
    if (core::Metadata::getItem(core::Metadata::NEWS_13_5) == FLAG_DUE) open(NewsPopup::NEWS_13_5);
}

void ShopFlow::onNewsClose(Popup* p_popup) {
    // It hands its rewards out once, marks its flag, syncs and hides; it stays in the list.
    if (auto* news = dynamic_cast<NewsPopup*>(p_popup)) news->giveRewards();
}

// Built once and reused like the energy shop. The map stays inactive until onRateClose.
void ShopFlow::showRatePopup() {
    if (m_host.modules() == nullptr) return;
    if (m_ratePopup == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_ratePopup = m_host.makeElement<RatePopup>();
        m_ratePopup->signalOnClose.add(this, &ShopFlow::onRateClose);
        m_ratePopup->signalOnBtnLater.add(this, &ShopFlow::onRateLater);
    }
    m_ratePopup->show(m_host.container());
    m_host.setMapActive(false);
}

// Later does the same as closing: the popup hides and the map becomes active, and no answer is
// recorded here.
void ShopFlow::onRateLater() { onRateClose(); }

void ShopFlow::onRateClose(Popup*) {
    if (m_ratePopup != nullptr) m_ratePopup->hide();
    m_host.setMapActive(true);
}

}  // namespace gui
