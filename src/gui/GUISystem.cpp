/*
 * Runs the interface from one hub: it makes the layers, keeps the screens, the map and the flows,
 * and hands them frames, ticks, taps and keys. initialize makes the layers and flows,
 * onAssetsInitialized the bag of modules and the loading screen, onAppInitialized the map, whose
 * signals then lead into the flows; updates and mouse events get through after that. The flows
 * take this object as their host, and the level flows share m_play, which holds the level's
 * screen, layers and running instance. Many methods just forward to a flow, and _destroy takes
 * everything down in a set order.
 */
#include "gui/GUISystem.h"

#include <nlohmann/json.hpp>

#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/LocalizationSystem.h"
#include "core/Metadata.h"
#include "core/Renderer.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/gui/GuiHelper.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/server/stats/iStatsSystem.h"
#include "core/utils/SystemUtil.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/GameSystem.h"
#include "game/GraphicContainers.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/iTutorial.h"
#include "game/progress/Progress.h"
#include "game/shop/PackageStore.h"
#include "gui/GuiRequirements.h"
#include "gui/controller/LevelEndFlow.h"
#include "gui/controller/LevelStartFlow.h"
#include "gui/controller/MetaScreensFlow.h"
#include "gui/controller/SaveNotice.h"
#include "gui/controller/SharedEffects.h"
#include "gui/controller/ShopFlow.h"
#include "gui/controller/SocialFlow.h"
#include "gui/controller/StartupFlow.h"
#include "gui/controller/WheelFlow.h"
#include "gui/popups/BuyEnergyPopup.h"
#include "gui/popups/InfoPopup.h"
#include "gui/popups/SelectBoostsPopup.h"
#include "gui/popups/buy_box_popup/BuyBoxPopup.h"
#include "gui/popups/facebook_popup/FacebookPopup.h"
#include "gui/popups/facebook_popup/GooglePopup.h"
#include "gui/popups/level_locked_popup/LevelLockedPopup.h"
#include "gui/popups/npc_info_popup/NpcInfoPopup.h"
#include "gui/popups/settings/SettingsPopup.h"
#include "gui/screens/LoadingScreen.h"
#include "gui/screens/MenuScreen.h"
#include "gui/screens/boxes_screen/BoxesScreen.h"
#include "gui/screens/cards_screen/CardsScreen.h"
#include "gui/screens/doctors_screen/DoctorsScreen.h"
#include "gui/screens/iLevelScreens.h"
#include "gui/screens/iMenuScreen.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

GUISystem::GUISystem(GuiScreenClasses p_classes) : m_classes(std::move(p_classes)) {}

GUISystem::~GUISystem() = default;

// --- the frame -----------------------------------------------------------------------------

void GUISystem::initialize(const core::AppServices& p_services) {
    m_services = p_services;
    if (m_services.renderSystem != nullptr) {
        // The map is shown in the bottom layer. The info popup and the level's graphic layers go
        // in the middle one, and the top one is handed to the meta screens' flow. Without a render
        // system all three stay null.
        m_bottomContainer = m_services.renderSystem->createContainer();
        m_middleContainer = m_services.renderSystem->createContainer();
        m_topContainer = m_services.renderSystem->createContainer();
        if (core::iDisplayObject* ui = m_services.renderer != nullptr ? m_services.renderer->uiContainer() : nullptr) {
            ui->add(m_bottomContainer.get());
            ui->add(m_middleContainer.get());
            ui->add(m_topContainer.get());
        }
        const double guiScale = m_services.screen != nullptr ? m_services.screen->guiScale() : 1;
        // The top layer gets the inverse of the interface scale: 0.5 at a guiScale of 2, and 1
        // when there is no screen to ask.
        m_topContainer->setScaleX(1 / guiScale);
        m_topContainer->setScaleY(1 / guiScale);
    }
    m_actuators = base::makeOwned<core::Actuators>();
    makeFlows();
}

// The order matters, as each flow takes references to flows made before it: the shops need the
// wheel, the meta screens the shops and the social flow, the level's start the meta screens and
// the level's end, the start-up the level's start. The actuators must exist already, since two
// flows are given them. The level's end cannot take the level's start the same way, so its two
// signals lead back to it.
void GUISystem::makeFlows() {
    iFlowHost& host = *this;
    m_wheel = base::makeOwned<WheelFlow>(host, m_classes);
    m_shops = base::makeOwned<ShopFlow>(host, *m_wheel, m_services.network, m_services.stats, signalOnBuyPackage);
    m_social = base::makeOwned<SocialFlow>(
        host, SocialFlow::Signals{m_signalOnFBLogin, m_signalOnFBLogout, m_signalOnInvite, m_signalOnSendGifts});
    m_metaScreens = base::makeOwned<MetaScreensFlow>(host, *m_shops, *m_social, *m_actuators, m_services.network,
                                                     m_topContainer.get());
    m_levelEnd = base::makeOwned<LevelEndFlow>(host, m_play, m_classes, *m_shops, m_bottomContainer.get());
    core::iDisplayObject* guiLayer = m_services.renderer != nullptr ? m_services.renderer->guiContainer() : nullptr;
    m_levelStart =
        base::makeOwned<LevelStartFlow>(host,
                                        LevelStartFlow::Parts{m_play, m_classes, *m_shops, *m_metaScreens, *m_levelEnd,
                                                              guiLayer, m_services.sounds, m_services.stats},
                                        LevelStartFlow::Signals{signalOnPlay, signalOnRestart, signalOnEnd});
    // The way back to the map gives the level's graphics back; a retry starts the level anew.
    m_levelEnd->signalOnLevelLeft.add(m_levelStart.get(), &LevelStartFlow::unloadLevelGraphics);
    m_levelEnd->signalOnRetry.add(m_levelStart.get(), &LevelStartFlow::showSelectBoostsScreen);
    m_startup = base::makeOwned<StartupFlow>(
        host, StartupFlow::Parts{*m_shops, *m_levelStart, *m_actuators, m_services.sounds, m_services.stats},
        StartupFlow::Signals{m_signalShowIntro, signalOnLoaded, signalOnMenuScreenInitialized});
    m_saveNotice = base::makeOwned<SaveNotice>(host);
}

// To be called before onAssetsInitialized, which copies the guide's interface face into the bag of
// modules. If the object has no such face the cast gives null, and hideTutorial and showTutorial
// do nothing.
void GUISystem::setTutorial(game::iTutorial* p_tutorial) {
    m_tutorial = p_tutorial;
    // The guide serves the level and the interface through two faces of one object.
    m_guiTutorial = dynamic_cast<iTutorial*>(p_tutorial);
}

// Takes the screen into the list, which owns it from here on. The pointer returned is for use only
// until removeElement or _destroy lets the screen go.
GuiScreen* GUISystem::adopt(base::Owned<GuiScreen> p_element) {
    GuiScreen* element = p_element.get();
    m_elements.push_back(std::move(p_element));
    return element;
}

game::iWheelSystem* GUISystem::wheelSystem() const {
    return m_gameSystem != nullptr ? m_gameSystem->wheelSystem() : nullptr;
}

void GUISystem::stopTutorialStep(int p_step) {
    if (m_tutorial != nullptr) m_tutorial->stopTutorialStep(p_step);
}

// Removes at most one entry and returns at once, since the erase has made the iterator invalid. A
// pointer that is not in the list changes nothing.
void GUISystem::removeElement(GuiScreen* p_element) {
    for (auto it = m_elements.begin(); it != m_elements.end(); ++it) {
        if (it->get() != p_element) continue;
        // Out of the list first; destroyed now, freed at the frame's end, so a
        // screen may go from inside its own signal.
        base::Owned<GuiScreen> element = std::move(*it);
        m_elements.erase(it);
        element = nullptr;
        return;
    }
}

GuiScreen* GUISystem::getElementByName(const std::string& p_name) const {
    for (const auto& element : m_elements) {
        if (element && element->name() == p_name) return element.get();
    }
    return nullptr;
}

template <class F>
void GUISystem::forEachElement(F&& p_call) const {
    // Handlers open and close elements while the list is walked: walk a copy
    // and skip whatever has gone meanwhile.
    std::vector<base::Ref<GuiScreen>> copy;
    copy.reserve(m_elements.size());
    for (const auto& element : m_elements) copy.emplace_back(element.get());
    for (const auto& element : copy) {
        // A screen removed by an earlier handler is destroyed at once but freed later, so being
        // live is not enough and isDestroyed is asked too. A screen opened during the walk is not
        // in the copy and gets its first call on the next one.
        if (GuiScreen* live = element.live(); live != nullptr && !live->isDestroyed()) p_call(*live);
    }
}

int GUISystem::completedLevel() const { return m_progress != nullptr ? m_progress->completed_level() : 0; }

// Reports the stage the player is on, not the last one done: with 7 levels completed the stage_id
// is 8. With p_beginnersOnly nothing is sent once BEGINNER_LEVELS levels are completed; without a
// stats system nothing is sent at all.
void GUISystem::sendGuiEvent(const std::string& p_type, bool p_beginnersOnly) {
    if (m_services.stats == nullptr) return;
    const int completed = completedLevel();
    if (p_beginnersOnly && completed >= BEGINNER_LEVELS) return;
    m_services.stats->addStats(
        "stats:act_client",
        Json{
            {"action", "ui"},
            {"data", {{"stage_category", "scene"}, {"stage_id", completed + 1}, {"action", "gui"}, {"type", p_type}}}});
}

// Stands still until onAppInitialized has finished. The screens of the list come first and the
// actuators last, so a delay that runs out in this frame does so after the screens have had their
// update. The map is not in the list and is updated on its own.
void GUISystem::onUpdate(int p_milliseconds) {
    if (isDestroyed() || !m_initialized) return;
    forEachElement([&](GuiScreen& p_element) { p_element.onUpdate(p_milliseconds); });
    if (m_play.containers) m_play.containers->onUpdate(p_milliseconds);
    if (m_levelStart) m_levelStart->onUpdate(p_milliseconds);
    if (m_menuScreen) m_menuScreen->onUpdate(p_milliseconds);
    if (m_social) m_social->onUpdate();
    if (m_effects) m_effects->onUpdate(p_milliseconds);
    if (m_actuators) m_actuators->onUpdate(p_milliseconds);
}

// Unlike onUpdate this does not wait for m_initialized, because the loading screen has to move
// while the rest is still being set up.
void GUISystem::onTick(int p_milliseconds) {
    if (isDestroyed()) return;
    if (m_loadingScreen) m_loadingScreen->onUpdate(p_milliseconds);
    if (!core::Switches::isProduction()) core::GuiHelper::onUpdate(p_milliseconds);
    if (m_levelEnd) m_levelEnd->onTick(p_milliseconds);
    if (m_levelStart) m_levelStart->onTick();
    if (m_saveNotice) m_saveNotice->onTick();
}

// The map gets the press as well, whether or not a screen of the list lies over it. What keeps it
// from answering under a popup is setMapActive, not the order here; the move and release handlers
// work the same way.
void GUISystem::onMouseDown(double p_x, double p_y) {
    if (isDestroyed() || !m_initialized) return;
    forEachElement([&](GuiScreen& p_element) { p_element.onMouseDown(p_x, p_y); });
    if (m_menuScreen) m_menuScreen->onMouseDown(p_x, p_y);
}

void GUISystem::onMouseMove(double p_x, double p_y) {
    if (isDestroyed() || !m_initialized) return;
    forEachElement([&](GuiScreen& p_element) { p_element.onMouseMove(p_x, p_y); });
    if (m_menuScreen) m_menuScreen->onMouseMove(p_x, p_y);
}

void GUISystem::onMouseUp(double p_x, double p_y) {
    if (isDestroyed() || !m_initialized) return;
    forEachElement([&](GuiScreen& p_element) { p_element.onMouseUp(p_x, p_y); });
    if (m_menuScreen) m_menuScreen->onMouseUp(p_x, p_y);
}

void GUISystem::onKeyUp(unsigned p_code) {
    if (isDestroyed()) return;
    forEachElement([&](GuiScreen& p_element) { p_element.onKeyUp(p_code); });
    // Asked again because a screen's key handler may have taken the whole interface down, and the
    // flows used below would then be null.
    if (isDestroyed()) return;
    if (p_code != KEY_BACK_DEVICE && p_code != KEY_ESCAPE && p_code != KEY_BACKSPACE) return;
    // A save notice stands over all the map's screens: the press is for it alone.
    if (m_saveNotice && m_saveNotice->onBackKey()) return;
    // One press closes, in this order, every closable screen of the list that
    // exists; each by its own close action.
    const auto closable = [](const GuiScreen* p_screen) { return p_screen != nullptr && p_screen->canBeClosed(); };
    MetaScreensFlow& meta = *m_metaScreens;
    if (closable(meta.doctorsScreen())) meta.doctorsScreen()->onBtnClose();
    if (closable(meta.settingsPopup())) meta.settingsPopup()->onBtnClose();
    if (closable(m_shops->energyPopup())) m_shops->energyPopup()->onBtnClose();
    if (closable(meta.buyBoxPopup())) meta.buyBoxPopup()->onBtnClose();
    if (closable(m_social->facebookPopup())) m_social->facebookPopup()->onBtnClose();
    if (closable(m_social->googlePopup())) m_social->googlePopup()->onBtnClose();
    if (SelectBoostsPopup* boosts = m_levelStart->selectBoostsPopup(); boosts != nullptr && boosts->canBeClosed()) {
        boosts->onBtnBack();
    }
    if (closable(meta.levelLockedPopup())) meta.levelLockedPopup()->onBtnClose();
    if (closable(meta.npcInfoPopup())) meta.npcInfoPopup()->onBtnClose();
    // A level takes one step for each press: an open power-ups popup closes, otherwise an open
    // pause popup closes, otherwise the pause opens. So a first press during play pauses the level
    // and a second one resumes it.
    if (iGameScreen* level = m_play.screen.live(); level != nullptr && level->canBeClosed()) {
        if (level->isPowerUpsPopupActive()) {
            level->onClosePowerUpsBtn();
        } else if (level->isPausePopupActive()) {
            level->onClosePauseBtn();
        } else {
            level->onBtnPause();
        }
    }
    if (iWheelPopup* wheel = m_wheel->wheelPopup(); wheel != nullptr && wheel->canBeClosed()) wheel->onBtnClose();
    // The cards screen may refuse to be closed while a popup of its own is showing; the press
    // still goes to it then.
    if (CardsScreen* cards = meta.cardsScreen(); cards != nullptr && (cards->canBeClosed() || cards->popupVisible())) {
        cards->onBtnClose();
    }
    if (closable(meta.boxesScreen())) meta.boxesScreen()->onBtnClose();
}

// The screens are hidden but stay in the list, ready to be shown again. The map is not among them;
// hideMenuScreen puts that away.
void GUISystem::closeAll() {
    forEachElement([&](GuiScreen& p_element) { p_element.hide(false); });
    if (m_tutorial != nullptr) m_tutorial->stopTutorialStep();
}

void GUISystem::hideMenuScreen() {
    if (m_menuScreen) m_menuScreen->hide();
}

void GUISystem::_destroy() {
    // A level still under way hangs its board in the layers below and reads
    // the screens as it goes: it goes while they are all still there.
    if (m_gameSystem != nullptr) m_gameSystem->putAwayLevel();
    // From here on updates and mouse events are turned away, even if one arrives while the parts
    // below are going.
    m_initialized = false;
    // The guide's arrow may hang in a screen's content: it comes home before the
    // screens go (the guide itself goes later, with the game).
    if (m_tutorial != nullptr) m_tutorial->stopTutorialStep();
    // Pending delays stop without running their handlers.
    m_actuators = nullptr;
    m_shops = nullptr;
    m_metaScreens = nullptr;
    m_social = nullptr;
    m_startup = nullptr;
    m_levelStart = nullptr;
    m_levelEnd = nullptr;
    m_wheel = nullptr;
    m_saveNotice = nullptr;
    m_effects = nullptr;
    m_loadingScreen = nullptr;
    // Each screen leaves the list before it is destroyed, so code that runs while it goes and
    // searches or changes the list does not meet it there. Taking the front afresh each time also
    // holds if a screen removes another one on its way out.
    while (!m_elements.empty()) {
        base::Owned<GuiScreen> element = std::move(m_elements.front());
        m_elements.erase(m_elements.begin());
    }
    m_menuScreen = nullptr;
    // The level screen let go of what it hung in the level's layers as it went.
    m_play.containers = nullptr;
    m_play.made = nullptr;
    // The bag goes after the screens, which may still read it while they go.
    m_modules = nullptr;
    m_bottomContainer = nullptr;
    m_topContainer = nullptr;
    m_middleContainer = nullptr;
    core::iGuiSystem::_destroy();
}

// --- start-up --------------------------------------------------------------------------------

void GUISystem::onAssetsInitialized() {
    auto* definitions = dynamic_cast<game::DefinitionsSystem*>(m_services.definitions);
    game::PrerequisitesSystem* prerequisites =
        m_guiTutorial != nullptr ? m_guiTutorial->prerequisitesSystem() : nullptr;
    // Progress, guide and services are passed as they are at this moment, so they have to be set
    // before the assets are ready. The screens, the shared effects and the loading screen are all
    // built on this bag.
    m_modules = base::makeOwned<GuiRequirements>(
        m_services.renderSystem, dynamic_cast<core::CoreScreen*>(m_services.screen), m_services.sounds,
        m_services.network, m_services.stats, m_guiTutorial, m_progress, definitions, m_services.friends,
        m_services.platform, m_services.localization, m_services.particles, m_services.ads, prerequisites);
    if (m_gameSystem != nullptr) m_modules->setPackageStore(m_gameSystem->packageStore());
    // Bought and won rewards fly to the counters and credit themselves on arrival.
    m_effects = base::makeOwned<SharedEffects>(*m_modules, m_services.renderSystem != nullptr);
    m_loadingScreen = base::makeOwned<LoadingScreen>(m_modules.get());
    m_loadingScreen->init();
    m_loadingScreen->setTargetBar(0.3);
}

void GUISystem::setTargetBar(double p_target) {
    if (m_loadingScreen) m_loadingScreen->setTargetBar(p_target);
}

void GUISystem::setBar(double p_value) {
    if (m_loadingScreen) m_loadingScreen->setBar(p_value);
}

void GUISystem::onStartConnecting() {
    if (m_loadingScreen) m_loadingScreen->showTextConnecting();
}

void GUISystem::onAllLoaded() {
    if (m_effects) {
        const int width = m_services.screen != nullptr ? m_services.screen->appWidth() : core::CoreScreen::APP_WIDTH;
        const int height =
            m_services.screen != nullptr ? m_services.screen->appHeight() : core::CoreScreen::GAME_HEIGHT;
        m_effects->makePlasma(width, height);
    }
    if (m_startup) m_startup->expectFirstMap();
    onStartConnecting();
}

void GUISystem::onAppInitialized() {
    core::Debug::info("[GUIS] onAppInitialized");
    // The map is made once: a second call finds it and does not wire its signals again. Without a
    // factory for it or without the bag of modules there is no map, and the calls that use it do
    // nothing.
    if (m_classes.menuScreen && m_modules && !m_menuScreen) {
        m_menuScreen = m_classes.menuScreen(
            *m_modules, m_services.renderer != nullptr ? m_services.renderer->loadingContainer() : nullptr);
        if (m_menuScreen) {
            m_menuScreen->init();
            connectMenuScreen();
        }
    }
    // The start-up flow hears of the end of loading after the map is made and wired, so it can
    // show it. The flag comes last, which keeps frames and taps out until that has returned.
    if (m_startup) m_startup->onLoaded();
    m_initialized = true;
}

// Ties the map's buttons to the flows, so the map itself needs to know none of them. The flows
// must have been made by makeFlows first; the reset alone comes back to this class.
void GUISystem::connectMenuScreen() {
    iMenuScreen& map = *m_menuScreen;
    map.signalShowIntro.add(m_startup.get(), &StartupFlow::onMenuShowIntro);
    map.signalShowInfo.add(m_startup.get(), &StartupFlow::onMenuShowInfo);
    map.signalOnSelectLevel.add(m_levelStart.get(), &LevelStartFlow::onBtnLevel);
    map.signalOnWheel.add(m_wheel.get(), &WheelFlow::showWheel);
    map.signalOnReset.add(this, &GUISystem::onMenuReset);
    m_shops->connectBuySignals(map);
    map.signalOnOffer.add(m_shops.get(), &ShopFlow::onOffer);
    map.signalShowRatePopup.add(m_shops.get(), &ShopFlow::showRatePopup);
    map.signalOnDoctors.add(m_metaScreens.get(), &MetaScreensFlow::showDoctorsScreen);
    map.signalOnCards.add(m_metaScreens.get(), &MetaScreensFlow::showCardsScreen);
    map.signalOnBoxes.add(m_metaScreens.get(), &MetaScreensFlow::showBoxesScreen);
    map.signalOnSettings.add(m_metaScreens.get(), &MetaScreensFlow::showSettings);
    map.signalShowNpcPopup.add(m_metaScreens.get(), &MetaScreensFlow::showNpcPopup);
    map.signalOnFacebook.add(m_social.get(), &SocialFlow::showFacebookPopup);
    map.signalOnGoogle.add(m_social.get(), &SocialFlow::showGooglePopup);
    map.signalOnGiftBox.add(m_social.get(), &SocialFlow::showGiftBox);
}

// Turning the map off goes straight through; turning it on is granted only if nothing below
// objects. A refused request is not remembered, so whatever closes last has to ask again: when a
// shop closes over the cards screen the map stays off, and it comes on with the request made after
// that screen has gone.
void GUISystem::setMapActive(bool p_active) {
    // A shop or popup closing over the doctors, cards or kits screen gives the
    // map its taps back only once that screen is gone too. One closing over a
    // level leaves the map away, as the level holds it: the map's own return
    // after the level gives the taps back.
    if (p_active && m_metaScreens && m_metaScreens->screenOverMap()) p_active = false;
    if (p_active && levelUnderway()) p_active = false;
    // The same holds under the boost choice or the locked level's notice: a
    // drag there would scroll the map beneath, even into another disease,
    // whose graphics the level would then load.
    if (p_active && levelChoiceOverMap()) p_active = false;
    if (m_menuScreen) m_menuScreen->setIsMapActive(p_active);
}

void GUISystem::hideTutorial() {
    if (m_guiTutorial != nullptr) m_guiTutorial->hide();
}

void GUISystem::showTutorial() {
    if (m_guiTutorial != nullptr) m_guiTutorial->show();
}

// No control of the map asks for it; the application resets the whole game.
void GUISystem::onMenuReset() { m_signalOnReset.dispatch(); }

void GUISystem::offerAutomaticScreens() {
    m_metaScreens->showDailyScreen();
    m_shops->showOfferPopupAutomatic();
}

bool GUISystem::consumePackage(int p_packageId, const std::string& p_packType) {
    return m_shops && m_shops->consumePackage(p_packageId, p_packType);
}

void GUISystem::onPackageConsumed(const std::string& p_packageId) {
    if (m_menuScreen) m_menuScreen->onPackageConsumed(base::textToInt(p_packageId));
}

void GUISystem::showMenuScreen(const std::string& p_state) {
    if (!m_menuScreen) return;
    // This request passes the same tests as any other, so the map can be shown and still take no
    // taps. The state is set before show so that it is in place when the map opens.
    setMapActive(true);
    m_menuScreen->setShowState(p_state);
    m_menuScreen->show(m_bottomContainer.get());
}

void GUISystem::onResetProgress() {
    core::Metadata::reset();
    if (m_menuScreen) m_menuScreen->onLoadProgress(false);
    refreshFBState(false);
}

// This and the social calls below forward without a null test, so they belong between initialize
// and _destroy, while the social flow exists.
void GUISystem::onConnectFBConfirmed(bool p_reward) { m_social->onConnectFBConfirmed(p_reward); }

void GUISystem::refreshFBState(bool p_reward) { m_social->refreshFBState(p_reward); }

void GUISystem::connectingFailed() { m_social->connectingFailed(); }

void GUISystem::hideLoading() { m_social->hideMapLoading(); }

void GUISystem::onGetFriends() { m_social->onGetFriends(); }

// --- information -------------------------------------------------------------------------------

void GUISystem::showInfoPopup(const std::string& p_title, const std::string& p_text, double p_height, bool p_okButton,
                              bool p_storeButton) {
    if (!m_modules) return;
    // The popup is made on first use and then kept, so its close signal is connected once. The
    // popups' layout is parsed before the element is built. Title and text arrive as translation
    // keys and are looked up on each showing.
    if (m_infoPopup == nullptr) {
        m_modules->parsePopupsUI();
        m_infoPopup = makeElement<InfoPopup>();
        m_infoPopup->signalOnClose.add(this, &GUISystem::onInfoPopupClose);
    }
    m_infoPopup->showWithData(m_middleContainer.get(), core::LocalizationSystem::trans(p_title),
                              core::LocalizationSystem::trans(p_text), p_height, p_okButton, p_storeButton);
}

// The close button only asks; the popup goes when this method hides it. That is how a notice can
// stay up after a press, in the case of an update with the store opened.
void GUISystem::onInfoPopupClose() {
    if (m_infoPopup == nullptr) return;
    // A disabled game or a required update keeps the notice up.
    if (!core::Switches::GAME_ENABLED) return;
    if (core::Session::needUpdate()) {
        core::SystemUtil::openStore();
        return;
    }
    m_infoPopup->hide();
}

void GUISystem::showNoInternetPopup() { showInfoPopup("main538", "main443", 1, true); }

// --- the roads, each through its flow -------------------------------------------------------

void GUISystem::onStartLoading() {
    if (m_startup) m_startup->onStartLoading();
}

void GUISystem::onEndIntro() {
    if (m_startup) m_startup->onEndIntro();
}

void GUISystem::onLoadProgress(bool p_initTutorial, bool p_reload) {
    if (m_startup) m_startup->onLoadProgress(p_initTutorial, p_reload);
}

void GUISystem::onBtnLevel(int p_disease, int p_level, bool p_lockCheck) {
    if (m_levelStart) m_levelStart->onBtnLevel(p_disease, p_level, p_lockCheck);
}

void GUISystem::onBtnPlay(const std::vector<int>& p_boosts) {
    if (m_levelStart) m_levelStart->onBtnPlay(p_boosts);
}

void GUISystem::playLevel(int p_levelId) {
    if (isDestroyed() || !m_modules || !m_levelStart) return;
    m_levelStart->playLevel(p_levelId);
}

void GUISystem::startGame(game::Game& p_game) {
    if (m_levelStart) m_levelStart->startGame(p_game);
}

// The result and the level are all that the flow needs; the three numbers of the interface are
// ignored.
void GUISystem::endGame(const std::string& p_result, game::GameLevel& p_level, int, int, int) {
    if (m_levelEnd) m_levelEnd->endGame(p_result, p_level);
}

void GUISystem::showWheel() {
    if (m_wheel) m_wheel->showWheel();
}

iWheelPopup* GUISystem::wheelPopup() const { return m_wheel ? m_wheel->wheelPopup() : nullptr; }

bool GUISystem::lockedForLoad() const { return m_levelStart && m_levelStart->lockedForLoad(); }

// Two tests cover the whole span: starting() the time before the level's instance has been set,
// the running reference the time after it. That reference gives null once the level is gone, so
// nobody has to clear it.
bool GUISystem::levelUnderway() const {
    return (m_levelStart && m_levelStart->starting()) || m_play.running.live() != nullptr;
}

// Both popups may still exist after they were closed, so it is their being active that counts, not
// the pointer alone.
bool GUISystem::levelChoiceOverMap() const {
    const auto up = [](const GuiScreen* p_screen) { return p_screen != nullptr && p_screen->active(); };
    return (m_levelStart && up(m_levelStart->selectBoostsPopup())) ||
           (m_metaScreens && up(m_metaScreens->levelLockedPopup()));
}

// True when nothing moves and the next step is the player's, either in a level or on the map. Any
// doubt gives false: input locked, loading, or two active screens at once, such as a pause popup
// in the list over the level's screen.
bool GUISystem::waitsForPlayer() const {
    if (!m_initialized || m_gameSystem == nullptr || m_gameSystem->lockedInput()) return false;
    if (m_loadingScreen && m_loadingScreen->active()) return false;
    // One screen stands open, the running level's own or none over the map:
    // a popup or screen over them may be opening, closing or counting.
    const GuiScreen* open = nullptr;
    for (const auto& element : m_elements) {
        if (!element || !element->active()) continue;
        if (open != nullptr) return false;
        open = element.get();
    }
    if (const game::Game* level = m_gameSystem->game()) {
        // The level's screen is reached through another interface, so it is cast to GuiScreen
        // before the pointers are compared. The cast gives null if there is no such screen; the
        // test that one is open keeps two nulls from counting as a match.
        return open != nullptr && open == dynamic_cast<const GuiScreen*>(gameScreen()) && !level->finished() &&
               !level->ending() && !level->locked();
    }
    if (open != nullptr || levelUnderway() || menuScreenLoading() || lockedForLoad()) return false;
    // The state of the room, the scrolling and the intro is known only to MenuScreen itself, so a
    // map of another class gives false here.
    const auto* map = dynamic_cast<const MenuScreen*>(m_menuScreen.get());
    return map != nullptr && map->active() && map->roomBuilt() && !map->isLocked() && !map->flinging() &&
           !map->playing_intro();
}

bool GUISystem::menuScreenLoading() const { return m_levelEnd && m_levelEnd->menuScreenLoading(); }

// The reference returned is good until the layers are replaced by the next call or dropped by
// destroyContainers or _destroy. Without a render system the containers are made with no layers to
// hang in.
game::GraphicContainers& GUISystem::createContainers() {
    // Layers of a level still under way give way to the new ones: the level
    // screen lets go of what it hung in them first.
    if (iGameScreen* screen = m_play.screen.live(); screen != nullptr && m_play.containers) screen->endGame();
    if (m_services.renderSystem != nullptr) {
        m_play.containers = base::makeOwned<game::GraphicContainers>(
            *m_services.renderSystem, m_middleContainer.get(),
            m_services.renderer != nullptr ? m_services.renderer->effectsContainer() : nullptr);
    } else {
        m_play.containers = base::makeOwned<game::GraphicContainers>();
    }
    return *m_play.containers;
}

// The screen ends its game while the layers still exist, then they go, and last the screen is
// hidden without a fade.
void GUISystem::destroyContainers() {
    // The solver's game is gone: its screen lets go of it and goes at once.
    if (iGameScreen* screen = m_play.screen.live()) screen->endGame();
    m_play.containers = nullptr;
    hideGameScreen(false);
}

// Keeps a reference without owning the level; levelUnderway reads it, and passing null says that
// no level is running.
void GUISystem::setLevelInstance(game::GameLevel* p_level) { m_play.running = p_level; }

void GUISystem::hideGameScreen(bool p_withFade) {
    if (iGameScreen* screen = m_play.screen.live()) screen->hide(p_withFade);
}

}  // namespace gui
