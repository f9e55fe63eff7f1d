// The GUI controller's side of the screens reached from the map between levels:
// the daily reward, the doctors with their boost-upgrade question, the card
// collection, the treasure kits with their shop, the settings with the
// languages, and the patients' tablet. Each is made on first use and kept (the
// daily screen is made for each visit), and each brings the map back when it
// closes.
#pragma once

#include <memory>

#include "base/Object.h"

namespace core {
class Actuators;
class NetworkSystem;
class iDisplayObject;
}  // namespace core

namespace game {
struct DiseaseInfoButtonDefinition;
class DoctorBoostDefinition;
class PrerequisiteDefinition;
}  // namespace game

namespace gui {

class BoxesScreen;
class BuyBoxPopup;
class CardsScreen;
class DailyScreen;
class DoctorsScreen;
class LanguagesPopup;
class LevelLockedPopup;
class NpcInfoPopup;
class Popup;
class SettingsPopup;
class ShopFlow;
class SocialFlow;
class UpgradeBoostPopup;
class iFlowHost;

class MetaScreensFlow : public base::Object {
public:
    // The daily calendar opens from this completed level.
    static constexpr int DAILY_LEVEL = 3;
    // Closing the kits at these completed levels brings the map's guidance back.
    static constexpr int BOXES_GUIDE_LEVELS[] = {5, 7};

    // The screens' shop buttons and the settings' social login lead to the
    // other two flows; the daily screen goes on the controller's delays, and the
    // kits draw on the controller's top layer, p_topLayer.
    MetaScreensFlow(iFlowHost& p_host, ShopFlow& p_shops, SocialFlow& p_social, core::Actuators& p_delays,
                    core::NetworkSystem* p_network, core::iDisplayObject* p_topLayer)
        : m_host(p_host),
          m_shops(p_shops),
          m_social(p_social),
          m_delays(p_delays),
          m_network(p_network),
          m_topLayer(p_topLayer) {}

    // After the first map and after every return from a level.
    void showDailyScreen();
    void showDoctorsScreen();
    void showCardsScreen();
    void showBoxesScreen();
    void showSettings();
    void showNpcPopup(const game::DiseaseInfoButtonDefinition* p_info);
    // A level whose doctors are not trained far enough.
    void showLevelLockedPopup(int p_levelId);

    // The doctors, cards or kits screen is up: it covers the map, whatever
    // popup over it comes and goes.
    bool screenOverMap() const;

    DailyScreen* dailyScreen() const { return m_dailyScreen; }
    DoctorsScreen* doctorsScreen() const { return m_doctorsScreen; }
    CardsScreen* cardsScreen() const { return m_cardsScreen; }
    BoxesScreen* boxesScreen() const { return m_boxesScreen; }
    BuyBoxPopup* buyBoxPopup() const { return m_buyBoxPopup; }
    SettingsPopup* settingsPopup() const { return m_settingsPopup; }
    NpcInfoPopup* npcInfoPopup() const { return m_npcInfoPopup; }
    LevelLockedPopup* levelLockedPopup() const { return m_levelLockedPopup; }

private:
    void showMapUnlessInLevel();
    void syncProgress();

    void onDailyClose(double p_delaySeconds);
    void closeDailyScreen();

    void onDoctorsAtlasLoaded();
    void onDoctorsClose();
    void onUpgradeBoost(std::shared_ptr<game::DoctorBoostDefinition> p_boost);
    void onUpgradeBoostClose(Popup* p_popup);
    void onUpgradeBoostConfirmed(std::shared_ptr<const game::DoctorBoostDefinition> p_boost);
    void onUpgradeDoctor();
    void onOpenLockPopup();
    void onLevelLockedClose(Popup* p_popup);
    void onLevelLockedHelp(const game::PrerequisiteDefinition& p_prerequisite);

    void onCardsClose();

    void onBoxesClose();
    void onBuyBox();
    void onBoxBought();
    void onBuyBoxClose(Popup* p_popup);

    void onSettingsClose(Popup* p_popup);
    void onLanguages();
    void onLanguagesClose(Popup* p_popup);
    void onNpcClose(Popup* p_popup);
    void onNoConnection();

    iFlowHost& m_host;
    ShopFlow& m_shops;
    SocialFlow& m_social;
    core::Actuators& m_delays;
    core::NetworkSystem* m_network;
    core::iDisplayObject* m_topLayer;
    DailyScreen* m_dailyScreen = nullptr;
    DoctorsScreen* m_doctorsScreen = nullptr;
    UpgradeBoostPopup* m_upgradeBoostPopup = nullptr;
    CardsScreen* m_cardsScreen = nullptr;
    BoxesScreen* m_boxesScreen = nullptr;
    BuyBoxPopup* m_buyBoxPopup = nullptr;
    SettingsPopup* m_settingsPopup = nullptr;
    LanguagesPopup* m_languagesPopup = nullptr;
    NpcInfoPopup* m_npcInfoPopup = nullptr;
    LevelLockedPopup* m_levelLockedPopup = nullptr;
    // The slot the doctor card asked about, handed back to it once confirmed.
    std::shared_ptr<game::DoctorBoostDefinition> m_upgradingBoost;
    int m_upgradeDoctorId = 0;
    bool m_loadingDoctorsAtlas = false;
};

}  // namespace gui
