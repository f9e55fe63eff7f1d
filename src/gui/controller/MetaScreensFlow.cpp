/*
 * Puts up the screens and popups that cover the map and brings the map back when they close. An
 * opener gives up when the host has no modules; otherwise it makes its element through the host
 * the first time, connects the signals once, and shows it in the host's container. Closing hides
 * the element and keeps it for the next visit, except for the daily screen, which is taken out of
 * the host. Some steps hand state to a later one: a locked level's help leaves a doctor number for
 * the next opening of the doctors screen, and the boost question keeps its slot until it is
 * answered.
 */
#include "gui/controller/MetaScreensFlow.h"

#include <algorithm>

#include "core/GfxLoader.h"
#include "core/render/iDisplayObject.h"
#include "core/server/NetworkSystem.h"
#include "core/tweens/Actuators.h"
#include "game/daily/ProgressDaily.h"
#include "game/definitions/PrerequisiteDefinition.h"
#include "game/iTutorial.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressResources.h"
#include "gui/GuiRequirements.h"
#include "gui/controller/ShopFlow.h"
#include "gui/controller/SocialFlow.h"
#include "gui/controller/iFlowHost.h"
#include "gui/popups/LanguagesPopup.h"
#include "gui/popups/UpgradeBoostPopup.h"
#include "gui/popups/buy_box_popup/BuyBoxPopup.h"
#include "gui/popups/level_locked_popup/LevelLockedPopup.h"
#include "gui/popups/npc_info_popup/NpcInfoPopup.h"
#include "gui/popups/settings/SettingsPopup.h"
#include "gui/screens/DailyScreen.h"
#include "gui/screens/boxes_screen/BoxesScreen.h"
#include "gui/screens/cards_screen/CardsScreen.h"
#include "gui/screens/doctors_screen/DoctorsScreen.h"
#include "gui/screens/iMenuScreen.h"
#include "gui/tutorial/TutorialSteps.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {

constexpr const char* CARDS_BITMAP = "exports/ATLASES/cards";

}  // namespace

// Sends the whole exported progress. Without a network or a loaded progress it does nothing, so
// callers need no check of their own.
void MetaScreensFlow::syncProgress() {
    if (m_network != nullptr && m_host.progress() != nullptr) {
        m_network->sync(m_host.progress()->exportData());
    }
}

// --- daily reward ----------------------------------------------------------------------------

void MetaScreensFlow::showDailyScreen() {
    game::Progress* progress = m_host.progress();
    // A daily screen that is still set blocks a second one, also during the delay between its
    // close signal and closeDailyScreen.
    if (progress == nullptr || m_host.modules() == nullptr || m_dailyScreen != nullptr) return;
    // DAILY_LEVEL is 3, so a player with 2 completed levels stops here and one with 3 goes on.
    if (m_host.completedLevel() < DAILY_LEVEL) return;
    game::ProgressDaily& daily = progress->daily();
    if (!daily.isActive()) return;
    bool generated = false;
    // The reset comes first, so generationNeeded below is asked about the calendar as the reset
    // left it. Both branches may run in one call; the flag turns them into a single sync.
    if (daily.resetNeeded()) {
        daily.generateWithReset(progress->current_disease());
        generated = true;
    }
    if (daily.generationNeeded()) {
        daily.generate(progress->current_disease());
        generated = true;
    }
    // Sent before the check for a first reward, so a newly generated calendar reaches the network
    // even when no screen opens.
    if (generated) syncProgress();
    // A calendar with nothing for today would leave a screen with neither
    // claim nor close.
    if (daily.getFirst() == nullptr) return;
    m_host.sendGuiEvent("daily_screen");
    m_host.setMapActive(false);
    // No early return follows from here on: the tutorial, the top layer and the menu screen put
    // away now are given back in closeDailyScreen.
    m_host.hideTutorial();
    if (m_topLayer != nullptr) m_topLayer->setVisible(false);
    m_host.hideMenuScreen();
    m_host.modules()->parsePopupsUI();
    m_dailyScreen = m_host.makeElement<DailyScreen>();
    m_dailyScreen->signalOnFunctionClose.add(this, &MetaScreensFlow::onDailyClose);
    m_dailyScreen->signalOnNoConnection.add(this, &MetaScreensFlow::onNoConnection);
    m_shops.connectBuySignals(*m_dailyScreen);
    daily.setVisited(true);
    m_dailyScreen->show(m_host.container());
}

// Only schedules the closing. m_dailyScreen stays set until the delay has run out.
void MetaScreensFlow::onDailyClose(double p_delaySeconds) {
    // The reward burst flies first; the screen goes once it has landed.
    m_delays.addActuator(p_delaySeconds)->onComplete(this, &MetaScreensFlow::closeDailyScreen);
}

void MetaScreensFlow::closeDailyScreen() {
    DailyScreen* screen = m_dailyScreen;
    // A close signalled twice schedules two calls; the second finds no screen and leaves the map
    // and the tutorial alone.
    if (screen == nullptr) return;
    // Cleared before the host is called, so whatever runs during the closing already sees no daily
    // screen. The local pointer carries it to removeElement, which comes last because the screen
    // must still be there to be hidden.
    m_dailyScreen = nullptr;
    screen->hide();
    // The player may have started a level while the burst flew.
    showMapUnlessInLevel();
    if (m_topLayer != nullptr) m_topLayer->setVisible(true);
    m_host.showTutorial();
    syncProgress();
    m_host.removeElement(screen);
}

// A screen that closes once a level has begun (it was opened over the boost
// choice that then started it) leaves the map away: it comes back after the level.
void MetaScreensFlow::showMapUnlessInLevel() {
    if (!m_host.levelUnderway()) m_host.showMenuScreen(iFlowHost::STATE_BACK);
}

// A kept screen has a pointer even while hidden, so the pointer alone does not tell; it must also
// be active. A screen not yet made counts as down.
bool MetaScreensFlow::screenOverMap() const {
    const auto up = [](const GuiScreen* p_screen) { return p_screen != nullptr && p_screen->active(); };
    return up(m_doctorsScreen) || up(m_cardsScreen) || up(m_boxesScreen);
}

// --- doctors ---------------------------------------------------------------------------------

void MetaScreensFlow::showDoctorsScreen() {
    // May take two passes: the first queues the atlas and returns, and onDoctorsAtlasLoaded calls
    // again once it can be parsed.
    if (m_host.modules() == nullptr) return;
    // The boost cards' level strips are drawn from the cards atlas.
    if (!core::GfxLoader::cardsAtlasParsed()) {
        // A second request during the load is dropped; it would add the listener and queue the
        // atlas again.
        if (m_loadingDoctorsAtlas) return;
        m_loadingDoctorsAtlas = true;
        m_host.setMapActive(false);
        // Connected before start(), so a load that finishes at once is still heard.
        core::GfxLoader::signalOnAllLoaded().add(this, &MetaScreensFlow::onDoctorsAtlasLoaded);
        core::GfxLoader::load(CARDS_BITMAP);
        core::GfxLoader::start();
        return;
    }
    m_host.hideMenuScreen();
    if (m_doctorsScreen == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_doctorsScreen = m_host.makeElement<DoctorsScreen>();
        m_doctorsScreen->signalOnClose.add(this, &MetaScreensFlow::onDoctorsClose);
        m_doctorsScreen->signalOnUpgradeBoost.add(this, &MetaScreensFlow::onUpgradeBoost);
        m_doctorsScreen->signalonUpgradeDoctor.add(this, &MetaScreensFlow::onUpgradeDoctor);
        m_doctorsScreen->signalOnBuyGems.add(&m_shops, &ShopFlow::onBtnBuyGems);
        m_doctorsScreen->signalOnOpenLockPopup.add(this, &MetaScreensFlow::onOpenLockPopup);
    }
    // The number is used for one opening only. After help for doctor 3, this opening passes 3 and
    // the next one passes 0, unless help was asked for again.
    m_doctorsScreen->setTutorialDoctor(m_upgradeDoctorId);
    m_upgradeDoctorId = 0;
    m_doctorsScreen->show(m_host.container());
    m_host.setMapActive(false);
}

void MetaScreensFlow::onDoctorsAtlasLoaded() {
    // The loader's signal is shared by all loads, so the listener has to go; otherwise the next
    // load to finish, whatever it was for, would open the doctors screen.
    core::GfxLoader::signalOnAllLoaded().remove(this, &MetaScreensFlow::onDoctorsAtlasLoaded);
    m_loadingDoctorsAtlas = false;
    // Parsed before the second call, which would otherwise find no atlas and start loading again.
    core::GfxLoader::parseCardsAtlas();
    showDoctorsScreen();
}

void MetaScreensFlow::onDoctorsClose() {
    if (m_doctorsScreen != nullptr) m_doctorsScreen->hide();
    showMapUnlessInLevel();
}

// Asks about the level after the last completed one: with 11 completed, the popup is set to level
// 12.
void MetaScreensFlow::onOpenLockPopup() { showLevelLockedPopup(m_host.completedLevel() + 1); }

// --- a level its doctors do not reach yet ----------------------------------------------------

void MetaScreensFlow::showLevelLockedPopup(int p_levelId) {
    if (m_host.modules() == nullptr) return;
    // The signals are connected only where the popup is made. Connecting them at each opening
    // would run the handlers several times for one press.
    if (m_levelLockedPopup == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_levelLockedPopup = m_host.makeElement<LevelLockedPopup>();
        m_levelLockedPopup->signalOnClose.add(this, &MetaScreensFlow::onLevelLockedClose);
        m_levelLockedPopup->signalOnBtnHelp.add(this, &MetaScreensFlow::onLevelLockedHelp);
    }
    // The popup is reused, so it gets its level at every opening and not just when made.
    m_levelLockedPopup->setLevelId(p_levelId);
    m_levelLockedPopup->show(m_host.container());
    // Also when the doctors screen brings it back over the map.
    m_host.setMapActive(false);
}

void MetaScreensFlow::onLevelLockedClose(Popup*) {
    if (m_levelLockedPopup != nullptr) m_levelLockedPopup->hide();
    m_host.setMapActive(true);
    if (iMenuScreen* map = m_host.menuScreen()) map->showClickLevel12();
}

void MetaScreensFlow::onLevelLockedHelp(const game::PrerequisiteDefinition& p_prerequisite) {
    if (m_levelLockedPopup != nullptr) m_levelLockedPopup->hide();
    m_host.setMapActive(true);
    // Stored before the map is asked for the doctors, since showDoctorsScreen reads and clears it.
    // Without a map the number stays and the next opening takes it.
    m_upgradeDoctorId = p_prerequisite.doctor_id;
    iMenuScreen* map = m_host.menuScreen();
    if (map == nullptr) return;
    // At the first lock the doctors screen opens at once with the doctor to train.
    if (m_host.completedLevel() == TutorialSteps::UNLOCK_LEVEL) {
        map->signalOnDoctors.dispatch();
    } else {
        // At other levels the player opens the doctors from the map, and the stored number waits
        // until then.
        map->showTutorialDoctors();
    }
}

void MetaScreensFlow::onUpgradeBoost(std::shared_ptr<game::DoctorBoostDefinition> p_boost) {
    if (m_host.modules() == nullptr || !p_boost) return;
    if (m_upgradeBoostPopup == nullptr) {
        m_upgradeBoostPopup = m_host.makeElement<UpgradeBoostPopup>();
        m_upgradeBoostPopup->signalOnClose.add(this, &MetaScreensFlow::onUpgradeBoostClose);
        m_upgradeBoostPopup->signalOnUpgrade.add(this, &MetaScreensFlow::onUpgradeBoostConfirmed);
    }
    // Copied first and moved second: after the move p_boost is empty, and storing it then would
    // keep nothing to confirm.
    m_upgradingBoost = p_boost;
    m_upgradeBoostPopup->setBoost(std::move(p_boost));
    m_upgradeBoostPopup->show(m_host.container());
}

// Dropping the slot makes a confirmation that comes after the close do nothing. The doctors screen
// is told, so it can end its side of the question.
void MetaScreensFlow::onUpgradeBoostClose(Popup*) {
    m_upgradingBoost.reset();
    if (m_upgradeBoostPopup != nullptr) m_upgradeBoostPopup->hide();
    if (m_doctorsScreen != nullptr) m_doctorsScreen->onUpgradeBoostCanceled();
}

void MetaScreensFlow::onUpgradeBoostConfirmed(std::shared_ptr<const game::DoctorBoostDefinition> p_boost) {
    // The card upgrades the slot it asked about; the popup hands back only a view of it.
    std::shared_ptr<game::DoctorBoostDefinition> boost = std::move(m_upgradingBoost);
    if (m_upgradeBoostPopup != nullptr) m_upgradeBoostPopup->hide();
    // The move above emptied m_upgradingBoost, so a repeated confirmation stops here with a null
    // slot. The comparison is by pointer: only the very slot that was asked about goes through,
    // not another one with equal values.
    if (!boost || boost != p_boost || m_doctorsScreen == nullptr) return;
    m_doctorsScreen->onUpgradeBoostConfirmed(boost);
}

// The training is reported to the map, which has its own reaction to it; with no map there is
// nobody to tell.
void MetaScreensFlow::onUpgradeDoctor() {
    if (iMenuScreen* map = m_host.menuScreen()) map->onUpgradeDoctor();
}

// --- cards -----------------------------------------------------------------------------------

void MetaScreensFlow::showCardsScreen() {
    if (m_host.modules() == nullptr) return;
    m_host.hideMenuScreen();
    if (m_cardsScreen == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_cardsScreen = m_host.makeElement<CardsScreen>();
        m_cardsScreen->signalOnClose.add(this, &MetaScreensFlow::onCardsClose);
    }
    m_cardsScreen->show(m_host.container());
    m_host.setMapActive(false);
}

void MetaScreensFlow::onCardsClose() {
    // The atlas goes at every close although the screen is kept. This is why showDoctorsScreen
    // asks at each opening whether the atlas is parsed instead of remembering an earlier load.
    core::GfxLoader::disposeCardsAtlas();
    if (m_cardsScreen != nullptr) m_cardsScreen->hide();
    m_host.setMapActive(true);
    showMapUnlessInLevel();
}

// --- treasure kits ---------------------------------------------------------------------------

void MetaScreensFlow::showBoxesScreen() {
    if (m_host.modules() == nullptr) return;
    m_host.hideMenuScreen();
    if (m_boxesScreen == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_boxesScreen = m_host.makeElement<BoxesScreen>(m_topLayer);
        m_boxesScreen->signalOnClose.add(this, &MetaScreensFlow::onBoxesClose);
        m_boxesScreen->signalOnBuyBox.add(this, &MetaScreensFlow::onBuyBox);
        // Purchases started on the kits screen go straight to the shop flow and do not pass
        // through this class.
        m_shops.connectBuySignals(*m_boxesScreen);
    }
    m_host.setMapActive(false);
    m_boxesScreen->show(m_host.container());
}

// Runs for the screen's own close and also from onBuyBoxClose when no kit is left.
void MetaScreensFlow::onBoxesClose() {
    if (m_boxesScreen != nullptr) m_boxesScreen->hide();
    const int completed = m_host.completedLevel();
    iMenuScreen* map = m_host.menuScreen();
    // The search returns the end when the level is not listed: 5 and 7 turn the guidance on, 6
    // leaves it as it was. It is set before the map is shown, so the map comes up with it.
    if (map != nullptr && std::find(std::begin(BOXES_GUIDE_LEVELS), std::end(BOXES_GUIDE_LEVELS), completed) !=
                              std::end(BOXES_GUIDE_LEVELS)) {
        map->setShow_tutorial(true);
    }
    showMapUnlessInLevel();
}

void MetaScreensFlow::onBuyBox() {
    if (m_host.modules() == nullptr) return;
    if (m_buyBoxPopup == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_buyBoxPopup = m_host.makeElement<BuyBoxPopup>();
        m_buyBoxPopup->signalOnClose.add(this, &MetaScreensFlow::onBuyBoxClose);
        m_buyBoxPopup->signalOnBuyBox.add(this, &MetaScreensFlow::onBoxBought);
        m_shops.connectBuySignals(*m_buyBoxPopup);
    }
    // Opens over the kits screen, which stays up behind it and is refreshed by onBoxBought.
    m_buyBoxPopup->show(m_host.container());
}

void MetaScreensFlow::onBoxBought() {
    if (m_boxesScreen != nullptr) m_boxesScreen->update();
}

// The kits left decide what closes. With 0 the kits screen goes together with the popup; with 1 or
// more it stays and is told that the popup closed. Missing progress counts as no kits.
void MetaScreensFlow::onBuyBoxClose(Popup*) {
    const bool kitsLeft = m_host.progress() != nullptr && m_host.progress()->resources().boxes_cnt() > 0;
    if (!kitsLeft) onBoxesClose();
    if (m_buyBoxPopup != nullptr) m_buyBoxPopup->hide();
    if (kitsLeft && m_boxesScreen != nullptr) m_boxesScreen->onCloseBuyBoxBtn();
}

// --- settings, languages, patients -----------------------------------------------------------

void MetaScreensFlow::showSettings() {
    if (m_host.modules() == nullptr) return;
    if (m_settingsPopup == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_settingsPopup = m_host.makeElement<SettingsPopup>();
        m_settingsPopup->signalOnClose.add(this, &MetaScreensFlow::onSettingsClose);
        m_settingsPopup->signalOnBtnLanguages.add(this, &MetaScreensFlow::onLanguages);
        m_settingsPopup->signalOnBtnFacebook.add(&m_social, &SocialFlow::showFacebookPopup);
    }
    // The menu screen is not hidden for the settings, only made inactive, so closing has just to
    // make it active again.
    m_settingsPopup->show(m_host.container());
    m_host.setMapActive(false);
}

void MetaScreensFlow::onSettingsClose(Popup*) {
    if (m_settingsPopup != nullptr) m_settingsPopup->hide();
    m_host.setMapActive(true);
}

void MetaScreensFlow::onLanguages() {
    if (m_host.modules() == nullptr) return;
    // Set here as well, so the languages do not depend on the state the settings left the map in.
    m_host.setMapActive(false);
    if (m_languagesPopup == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_languagesPopup = m_host.makeElement<LanguagesPopup>();
        m_languagesPopup->signalOnClose.add(this, &MetaScreensFlow::onLanguagesClose);
    }
    m_languagesPopup->show(m_host.container());
}

void MetaScreensFlow::onLanguagesClose(Popup*) {
    if (m_languagesPopup != nullptr) m_languagesPopup->hide();
    m_host.setMapActive(true);
}

void MetaScreensFlow::showNpcPopup(const game::DiseaseInfoButtonDefinition* p_info) {
    if (m_host.modules() == nullptr || p_info == nullptr) return;
    // Stopped at every opening, before the tablet is made or filled.
    m_host.stopTutorialStep(TutorialSteps::STEP_BTN_DOCTORS);
    if (m_npcInfoPopup == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_npcInfoPopup = m_host.makeElement<NpcInfoPopup>();
        m_npcInfoPopup->signalOnClose.add(this, &MetaScreensFlow::onNpcClose);
    }
    // One tablet serves all patients; its content is replaced before each showing.
    m_npcInfoPopup->setInfo(*p_info);
    m_npcInfoPopup->show(m_host.container());
}

void MetaScreensFlow::onNpcClose(Popup*) {
    m_host.setMapActive(true);
    if (m_npcInfoPopup != nullptr) m_npcInfoPopup->hide();
}

void MetaScreensFlow::onNoConnection() { m_host.showNoInternetPopup(); }

}  // namespace gui
