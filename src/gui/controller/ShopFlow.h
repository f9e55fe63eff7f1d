// The shops' side of the GUI controller: the energy shop with its
// confirmation, the gems and gold shops (each built for one visit), the welcome
// notice before a phone's first shop, the starter offer on request and by its
// daily rule, the way back of a bought package to the shop that shows it, a
// purchase the store refused, the compensation news and the rate popup.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "base/Object.h"
#include "base/Signal.h"
#include "gui/popups/BuyEnergyPopup.h"

namespace core {
class NetworkSystem;
class iStatsSystem;
}  // namespace core

namespace gui {

class EnergyConfirmationPopup;
class GuiScreen;
class Popup;
class RatePopup;
class ShopPopup;
class WelcomePopup;
class WheelFlow;
class iFlowHost;

class ShopFlow : public base::Object {
public:
    static constexpr const char* ENERGY_CONFIRM_TITLE = "main145";
    // The automatic offer: from this completed level, for players who never
    // paid, at most this many times and once a day.
    static constexpr int OFFER_LEVEL = 8;
    static constexpr int OFFER_TIMES = 7;
    static constexpr int OFFER_PAUSE_S = 86400;
    static constexpr const char* PLATFORM_DEVICE = "device";
    static constexpr const char* FLAG_SHOWN = "1";
    static constexpr const char* FLAG_DUE = "1";

    // The energy shop opens the wheel; a package asked for goes out on p_buyPackage.
    ShopFlow(iFlowHost& p_host, WheelFlow& p_wheel, core::NetworkSystem* p_network, core::iStatsSystem* p_stats,
             base::Signal<int>& p_buyPackage)
        : m_host(p_host), m_wheel(p_wheel), m_network(p_network), m_stats(p_stats), m_buyPackage(p_buyPackage) {}

    // Every screen's resource bar asks for the three shops.
    void connectBuySignals(GuiScreen& p_screen);
    void onBtnBuyEnergy();
    void onBtnBuyGems();
    void onBtnBuyGold();
    // The map's offer button.
    void onOffer();
    // After the first map and after every return from a level.
    void showOfferPopupAutomatic();
    // Whether an open shop or the offer shows and credits the package.
    bool consumePackage(int p_packageId, const std::string& p_packType);
    void showNews();
    void showRatePopup();

    BuyEnergyPopup* energyPopup() const { return m_energyPopup; }
    EnergyConfirmationPopup* energyConfirmationPopup() const { return m_energyConfirmationPopup; }
    WelcomePopup* welcomePopup() const { return m_welcomePopup; }
    RatePopup* ratePopup() const { return m_ratePopup; }

private:
    bool menuPlayingIntro() const;
    void stopDoctorsStep();
    void hideFirst(const char* p_name);
    // The welcome notice before a phone's first gems or gold shop; true when it opened.
    template <class F>
    bool showWelcome(F p_request);
    void onWelcomeClose(Popup* p_popup);

    void onEnergyClose(Popup* p_popup = nullptr);
    void onBtnBuyEnergyConfirm(const BuyEnergyPopup::PurchaseRequest& p_request);
    void onEnergyConfirmClose(Popup* p_popup);
    void onEnergyConfirmed(const nlohmann::ordered_json& p_data);

    void onGoldAtlasLoaded();
    void showGoldShop();
    // What the gems and gold shops both ask for.
    ShopPopup& wireShop(ShopPopup& p_shop);
    void onShopClose(Popup* p_popup);
    void onShopEnd(GuiScreen* p_screen);
    void onBuyPackage(int p_packageId);

    void openOffer();
    void showOfferPopup();
    void onOfferAtlasLoaded();
    void onOfferClose(Popup* p_popup);

    void onPurchaseFailed(int p_packageId);
    void connectStore();
    void onNewsClose(Popup* p_popup);
    void onRateClose(Popup* p_popup = nullptr);
    void onRateLater();

    iFlowHost& m_host;
    WheelFlow& m_wheel;
    core::NetworkSystem* m_network;
    core::iStatsSystem* m_stats;
    base::Signal<int>& m_buyPackage;
    BuyEnergyPopup* m_energyPopup = nullptr;
    EnergyConfirmationPopup* m_energyConfirmationPopup = nullptr;
    WelcomePopup* m_welcomePopup = nullptr;
    RatePopup* m_ratePopup = nullptr;
    bool m_storeConnected = false;
};

}  // namespace gui
