#include "gui/GUISystem.h"

#include <nlohmann/json.hpp>

#include "base/Numbers.h"
#include "core/Application.h"
#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/LocalizationSystem.h"
#include "core/Metadata.h"
#include "core/Renderer.h"
#include "core/Session.h"
#include "core/SessionData.h"
#include "core/SoundsSystem.h"
#include "core/Switches.h"
#include "core/gui/GuiHelper.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/render/ostrel/TextureManager.h"
#include "core/server/stats/iStatsSystem.h"
#include "core/utils/MathUtil.h"
#include "core/utils/SystemUtil.h"
#include "game/GameLevel.h"
#include "game/GameSystem.h"
#include "game/GraphicContainers.h"
#include "game/PrerequisitesSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/disease/DiseaseDefinition.h"
#include "game/definitions/disease/DiseaseDefinitions.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "game/iTutorial.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressLevels.h"
#include "game/progress/ProgressResources.h"
#include "game/shop/PackageStore.h"
#include "gui/FlyingResources.h"
#include "gui/GuiRequirements.h"
#include "gui/controller/MetaScreensFlow.h"
#include "gui/controller/ShopFlow.h"
#include "gui/controller/SocialFlow.h"
#include "gui/effects/ExplosionEffect.h"
#include "gui/effects/FireWorkEffect.h"
#include "gui/effects/PlasmaEffect.h"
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
#include "gui/screens/boxes_screen/BoxesScreen.h"
#include "gui/screens/cards_screen/CardsScreen.h"
#include "gui/screens/doctors_screen/DoctorsScreen.h"
#include "gui/screens/iLevelScreens.h"
#include "gui/screens/iMenuScreen.h"
#include "gui/screens/win_screen/WinRewardScreen.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {

using Json = nlohmann::ordered_json;

constexpr int ENERGY = 1;
constexpr const char* MENU_MUSIC = "mus_menu_01";
constexpr const char* LEVEL_MUSIC = "mus_level_01";

game::LevelDefinitions* levelDefinitions(game::DefinitionsSystem* p_definitions) {
    return p_definitions != nullptr ? dynamic_cast<game::LevelDefinitions*>(p_definitions->levelDefinitions())
                                    : nullptr;
}

}  // namespace

GUISystem::GUISystem(GuiScreenClasses p_classes) : m_classes(std::move(p_classes)) {}

GUISystem::~GUISystem() = default;

// --- the frame -----------------------------------------------------------------------------

void GUISystem::initialize(const core::AppServices& p_services) {
    m_services = p_services;
    if (m_services.renderSystem != nullptr) {
        m_bottomContainer = m_services.renderSystem->createContainer();
        m_middleContainer = m_services.renderSystem->createContainer();
        m_topContainer = m_services.renderSystem->createContainer();
        if (core::iDisplayObject* ui = m_services.renderer != nullptr ? m_services.renderer->uiContainer() : nullptr) {
            ui->add(m_bottomContainer.get());
            ui->add(m_middleContainer.get());
            ui->add(m_topContainer.get());
        }
        const double guiScale = m_services.screen != nullptr ? m_services.screen->guiScale() : 1;
        m_topContainer->setScaleX(1 / guiScale);
        m_topContainer->setScaleY(1 / guiScale);
    }
    m_lock_for_load = false;
    m_actuators = base::makeOwned<core::Actuators>();
    m_shops = base::makeOwned<ShopFlow>(*this);
    m_metaScreens = base::makeOwned<MetaScreensFlow>(*this);
    m_social = base::makeOwned<SocialFlow>(*this);
}

void GUISystem::setTutorial(game::iTutorial* p_tutorial) {
    m_tutorial = p_tutorial;
    // The guide serves the level and the interface through two faces of one object.
    m_guiTutorial = dynamic_cast<iTutorial*>(p_tutorial);
}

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

std::vector<base::Ref<GuiScreen>> GUISystem::snapshot() const {
    // Handlers open and close elements while the list is walked: walk a copy
    // and skip whatever has gone meanwhile.
    std::vector<base::Ref<GuiScreen>> copy;
    copy.reserve(m_elements.size());
    for (const auto& element : m_elements) copy.emplace_back(element.get());
    return copy;
}

int GUISystem::completedLevel() const { return m_progress != nullptr ? m_progress->completed_level() : 0; }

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

void GUISystem::onUpdate(int p_milliseconds) {
    if (isDestroyed() || !m_initialized) return;
    for (const auto& element : snapshot()) {
        if (GuiScreen* live = element.live(); live != nullptr && !live->isDestroyed()) live->onUpdate(p_milliseconds);
    }
    if (m_containers) m_containers->onUpdate(p_milliseconds);
    if (m_load_next_tick > 0) {
        m_load_next_tick -= p_milliseconds;
        if (m_load_next_tick <= 0) {
            m_load_next_tick = 0;
            loadLevelGraphics();
        }
    }
    if (m_menuScreen) m_menuScreen->onUpdate(p_milliseconds);
    if (m_social) m_social->onUpdate();
    if (m_fireWork) m_fireWork->onUpdate(p_milliseconds);
    if (m_plasmaEffect) m_plasmaEffect->onUpdate(p_milliseconds);
    if (m_explosion) m_explosion->update(p_milliseconds);
    if (m_actuators) m_actuators->onUpdate(p_milliseconds);
}

void GUISystem::onTick(int p_milliseconds) {
    if (isDestroyed()) return;
    if (m_loadingScreen) m_loadingScreen->onUpdate(p_milliseconds);
    if (!core::Switches::isProduction()) core::GuiHelper::onUpdate(p_milliseconds);
    if (m_load_menuScreen_next_tick > 0) {
        m_load_menuScreen_next_tick -= p_milliseconds;
        if (m_load_menuScreen_next_tick <= 0) {
            m_load_menuScreen_next_tick = 0;
            if (m_gameScreen != nullptr) {
                iGameScreen* screen = m_gameScreen;
                m_gameScreen = nullptr;
                removeElement(screen);
            }
            const std::string state = m_load_menuScreen_state;
            m_load_menuScreen_state.clear();
            loadMenuScreen(state);
        }
    }
    if (m_play_level_next_tick > 0) {
        m_play_level_next_tick -= 1;
        if (m_play_level_next_tick <= 0) {
            m_play_level_next_tick = 0;
            handOverLevel();
        }
    }
}

void GUISystem::onMouseDown(double p_x, double p_y) {
    if (isDestroyed() || !m_initialized) return;
    for (const auto& element : snapshot()) {
        if (GuiScreen* live = element.live(); live != nullptr && !live->isDestroyed()) live->onMouseDown(p_x, p_y);
    }
    if (m_menuScreen) m_menuScreen->onMouseDown(p_x, p_y);
}

void GUISystem::onMouseMove(double p_x, double p_y) {
    if (isDestroyed() || !m_initialized) return;
    for (const auto& element : snapshot()) {
        if (GuiScreen* live = element.live(); live != nullptr && !live->isDestroyed()) live->onMouseMove(p_x, p_y);
    }
    if (m_menuScreen) m_menuScreen->onMouseMove(p_x, p_y);
}

void GUISystem::onMouseUp(double p_x, double p_y) {
    if (isDestroyed() || !m_initialized) return;
    for (const auto& element : snapshot()) {
        if (GuiScreen* live = element.live(); live != nullptr && !live->isDestroyed()) live->onMouseUp(p_x, p_y);
    }
    if (m_menuScreen) m_menuScreen->onMouseUp(p_x, p_y);
}

void GUISystem::onKeyUp(unsigned p_code) {
    if (isDestroyed()) return;
    for (const auto& element : snapshot()) {
        if (GuiScreen* live = element.live(); live != nullptr && !live->isDestroyed()) live->onKeyUp(p_code);
    }
    if (isDestroyed()) return;
    if (p_code != KEY_BACK_DEVICE && p_code != KEY_ESCAPE && p_code != KEY_BACKSPACE) return;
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
    if (m_selectBoostsPopup != nullptr && m_selectBoostsPopup->canBeClosed()) m_selectBoostsPopup->onBtnBack();
    if (closable(meta.levelLockedPopup())) meta.levelLockedPopup()->onBtnClose();
    if (closable(meta.npcInfoPopup())) meta.npcInfoPopup()->onBtnClose();
    if (m_gameScreen != nullptr && m_gameScreen->canBeClosed()) {
        if (m_gameScreen->isPowerUpsPopupActive()) {
            m_gameScreen->onClosePowerUpsBtn();
        } else if (m_gameScreen->isPausePopupActive()) {
            m_gameScreen->onClosePauseBtn();
        } else {
            m_gameScreen->onBtnPause();
        }
    }
    if (m_wheelPopup != nullptr && m_wheelPopup->canBeClosed()) m_wheelPopup->onBtnClose();
    if (CardsScreen* cards = meta.cardsScreen(); cards != nullptr && (cards->canBeClosed() || cards->popupVisible())) {
        cards->onBtnClose();
    }
    if (closable(meta.boxesScreen())) meta.boxesScreen()->onBtnClose();
}

void GUISystem::closeAll() {
    for (const auto& element : snapshot()) {
        if (GuiScreen* live = element.live(); live != nullptr && !live->isDestroyed()) live->hide(false);
    }
    if (m_tutorial != nullptr) m_tutorial->stopTutorialStep();
}

void GUISystem::hideMenuScreen() {
    if (m_menuScreen) m_menuScreen->hide();
}

void GUISystem::_destroy() {
    m_initialized = false;
    if (game::LevelDefinitions* levels = levelDefinitions(m_modules ? m_modules->definitionsSystem() : nullptr)) {
        levels->signalOnDefinitionLoaded.removeReceiver(this);
        levels->signalOnDefinitionFailed.removeReceiver(this);
    }
    core::GfxLoader::signalOnAllLoaded().removeReceiver(this);
    // Pending delays stop without running their handlers.
    m_actuators = nullptr;
    m_shops = nullptr;
    m_metaScreens = nullptr;
    m_social = nullptr;
    m_flyingResources = nullptr;
    // The screens still to go must not find them in the bag.
    if (m_modules) {
        m_modules->setPlasmaEffect(nullptr);
        m_modules->setFireWork(nullptr);
        m_modules->setExplosionEffect(nullptr);
    }
    m_plasmaEffect = nullptr;
    m_fireWork = nullptr;
    m_explosion = nullptr;
    m_signalOnFBLogin.removeAll();
    m_signalOnFBLogout.removeAll();
    m_signalOnReset.removeAll();
    m_signalOnInvite.removeAll();
    m_signalOnSendGifts.removeAll();
    m_signalShowIntro.removeAll();
    signalOnLoaded.removeAll();
    signalOnBtnStartNewGame.removeAll();
    signalOnPlay.removeAll();
    signalOnEnd.removeAll();
    signalOnRestart.removeAll();
    signalOnBuyPackage.removeAll();
    signalOnMenuScreenInitialized.removeAll();
    m_loadingScreen = nullptr;
    m_gameScreen = nullptr;
    m_selectBoostsPopup = nullptr;
    m_winRewardScreen = nullptr;
    m_failRewardScreen = nullptr;
    m_infoPopup = nullptr;
    m_wheelPopup = nullptr;
    while (!m_elements.empty()) {
        base::Owned<GuiScreen> element = std::move(m_elements.front());
        m_elements.erase(m_elements.begin());
    }
    m_menuScreen = nullptr;
    m_containers = nullptr;
    m_level = nullptr;
    // The bag goes after the screens, which may still read it while they go.
    m_modules = nullptr;
    m_bottomContainer = nullptr;
    m_topContainer = nullptr;
    m_middleContainer = nullptr;
    m_gameSystem = nullptr;
    m_tutorial = nullptr;
    m_guiTutorial = nullptr;
    m_progress = nullptr;
    core::iGuiSystem::_destroy();
}

// --- start-up --------------------------------------------------------------------------------

void GUISystem::onAssetsInitialized() {
    auto* definitions = dynamic_cast<game::DefinitionsSystem*>(m_services.definitions);
    game::PrerequisitesSystem* prerequisites =
        m_guiTutorial != nullptr ? m_guiTutorial->prerequisitesSystem() : nullptr;
    m_modules = base::makeOwned<GuiRequirements>(
        m_services.renderSystem, dynamic_cast<core::CoreScreen*>(m_services.screen), m_services.sounds,
        m_services.network, m_services.stats, m_guiTutorial, m_progress, definitions, m_services.friends,
        m_services.platform, m_services.localization, m_services.particles, m_services.ads, prerequisites);
    if (m_gameSystem != nullptr) m_modules->setPackageStore(m_gameSystem->packageStore());
    // Bought and won rewards fly to the counters and credit themselves on
    // arrival; with nothing to draw on they are credited at once.
    if (m_services.renderSystem != nullptr) {
        m_flyingResources = base::makeOwned<FlyingResources>(m_modules.get());
        m_flyingResources->init();
        m_modules->setFlyingResources(m_flyingResources.get());
    }
    m_fireWork = base::makeOwned<FireWorkEffect>(*m_modules, 0, 0);
    m_modules->setFireWork(m_fireWork.get());
    m_explosion = base::makeOwned<ExplosionEffect>(*m_modules, 0, 0);
    m_modules->setExplosionEffect(m_explosion.get());
    m_loadingScreen = base::makeOwned<LoadingScreen>(m_modules.get());
    m_loadingScreen->init();
    m_loadingScreen->setTargetBar(0.3);
}

void GUISystem::onStartLoading() {
    core::Debug::info("[GUIS] showLoadingScreen");
    if (!m_loadingScreen) return;
    m_loadingScreen->signalOnLoaded.add(this, &GUISystem::onLoaded);
    m_loadingScreen->showTextLoading();
    std::string hint;
    if (core::Metadata::getItem(1) != "1") {
        hint = FIRST_HINT;
        core::Metadata::setItem(1, "1");
        core::Debug::info("[GUIS] show welcome hint");
    } else {
        hint = HINTS[core::MathUtil::intervalRandomInt(1, std::size(HINTS)) - 1];
        core::Debug::info("[GUIS] show start hint " + hint);
    }
    m_loadingScreen->setHint(core::LocalizationSystem::trans(hint));
    m_loadingScreen->show(m_middleContainer.get());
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
    // The long-chain plasma fills the whole application area; its picture is
    // in the global atlas, which is in by now.
    if (m_modules && !m_plasmaEffect) {
        const int width = m_services.screen != nullptr ? m_services.screen->appWidth() : core::CoreScreen::APP_WIDTH;
        const int height =
            m_services.screen != nullptr ? m_services.screen->appHeight() : core::CoreScreen::GAME_HEIGHT;
        m_plasmaEffect = base::makeOwned<PlasmaEffect>(*m_modules, width, height, width / 2.0, height / 2.0,
                                                       core::TextureManager::getTexture(PLASMA_TEXTURE));
        m_modules->setPlasmaEffect(m_plasmaEffect.get());
    }
    onStartConnecting();
}

void GUISystem::onAppInitialized() {
    core::Debug::info("[GUIS] onAppInitialized");
    if (m_classes.menuScreen && m_modules && !m_menuScreen) {
        m_menuScreen = m_classes.menuScreen(
            *m_modules, m_services.renderer != nullptr ? m_services.renderer->loadingContainer() : nullptr);
        if (m_menuScreen) {
            m_menuScreen->init();
            connectMenuScreen();
        }
    }
    onLoaded();
    m_initialized = true;
}

void GUISystem::connectMenuScreen() {
    iMenuScreen& map = *m_menuScreen;
    map.signalShowIntro.add(this, &GUISystem::onMenuShowIntro);
    map.signalShowInfo.add(this, &GUISystem::onMenuShowInfo);
    map.signalOnSelectLevel.add(this, &GUISystem::onBtnLevel);
    map.signalOnWheel.add(this, &GUISystem::showWheel);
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

void GUISystem::setMapActive(bool p_active) {
    // A shop or popup closing over the doctors, cards or kits screen gives the
    // map its taps back only once that screen is gone too.
    if (p_active && m_metaScreens && m_metaScreens->screenOverMap()) p_active = false;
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

void GUISystem::showNewsLater() {
    if (m_actuators) m_actuators->addActuator(NEWS_DELAY_S)->onComplete(m_shops.get(), &ShopFlow::showNews);
}

bool GUISystem::consumePackage(int p_packageId, const std::string& p_packType) {
    return m_shops && m_shops->consumePackage(p_packageId, p_packType);
}

void GUISystem::onPackageConsumed(const std::string& p_packageId) {
    if (m_menuScreen) m_menuScreen->onPackageConsumed(base::textToInt(p_packageId));
}

void GUISystem::onLoaded() {
    if (m_loadedOnce) return;
    m_loadedOnce = true;
    if (m_loadingScreen) m_loadingScreen->signalOnLoaded.remove(this, &GUISystem::onLoaded);
    core::Debug::info("[GUIS] onLoaded");
    core::SoundsSystem::inMenu = true;
    // On the first run the intro's end starts the menu music.
    if (core::SessionData::read("was_intro") == "1" && m_services.sounds != nullptr) {
        m_services.sounds->startLoop(MENU_MUSIC);
    }
    afterLoadingScreen();
    signalOnLoaded.dispatch();
}

void GUISystem::afterLoadingScreen() {
    core::Debug::info("[GUIS] afterLoadingScreen");
    if (core::Session::needUpdate()) return;
    m_logPreloader = true;
    setTargetBar(1);
    if (m_services.stats != nullptr) core::Application::reportStage(m_services.stats, "assets_disease", true);
    if (!m_menuScreen) {
        // This build has no map: the loading ends here.
        onDiseaseLoaded();
        return;
    }
    m_menuScreen->signalOnDiseaseLoaded.add(this, &GUISystem::onDiseaseLoaded);
    int disease = 1;
    auto* definitions = m_modules ? m_modules->definitionsSystem() : nullptr;
    if (m_progress != nullptr && definitions != nullptr && definitions->diseaseDefinitions() != nullptr) {
        if (auto found = definitions->diseaseDefinitions()->getDiseaseByLevel(completedLevel(), true)) {
            disease = found->id_def();
        }
    }
    m_menuScreen->loadDisease(disease);
}

void GUISystem::onDiseaseLoaded() {
    if (m_menuScreen) m_menuScreen->signalOnDiseaseLoaded.remove(this, &GUISystem::onDiseaseLoaded);
    if (m_logPreloader) {
        m_logPreloader = false;
        core::Application::reportStage(m_services.stats, "assets_disease", false);
        core::Application::reportStage(m_services.stats, "preloader", false);
    }
    setBar(1);
    if (m_loadingScreen) m_loadingScreen->hide(true);
    if (m_menuScreen) {
        m_menuScreen->onUnlockLevel(completedLevel() + 1);
        showMenuScreen(STATE_INITIALIZE);
        m_menuScreen->scrollToLevel(false);
        offerAutomaticScreens();
        showNewsLater();
    } else if (core::SessionData::read("was_intro") != "1") {
        // Without the map nothing else would ask for the first run's intro.
        onMenuShowIntro();
    }
    signalOnMenuScreenInitialized.dispatch();
}

void GUISystem::showMenuScreen(const std::string& p_state) {
    if (!m_menuScreen) return;
    m_menuScreen->setIsMapActive(true);
    m_menuScreen->setShowState(p_state);
    m_menuScreen->show(m_bottomContainer.get());
}

void GUISystem::onMenuShowIntro() {
    // Asked for once; a later request finds nobody listening.
    if (m_introAsked) return;
    m_introAsked = true;
    m_signalShowIntro.dispatch();
    m_signalShowIntro.removeAll();
}

void GUISystem::onEndIntro() {
    if (m_menuScreen) {
        m_menuScreen->onEndIntro();
        return;
    }
    // The map would start the first level now; without it the controller does.
    onBtnLevel(1, 1, true);
}

void GUISystem::onMenuShowInfo() { showInfoPopup("main551", "main552", 1, false); }

void GUISystem::onLoadProgress(bool p_initTutorial, bool p_reload) {
    if (core::Session::needUpdate()) {
        if (m_loadingScreen) m_loadingScreen->hide(true);
        showInfoPopup("main464", "main465", 1.2, false, true);
        return;
    }
    if (!m_menuScreen) return;
    if (p_initTutorial) m_menuScreen->signalOnRoomLoaded.addOnce(this, &GUISystem::onProgressRoomLoaded);
    m_menuScreen->onLoadProgress(p_reload);
}

void GUISystem::onProgressRoomLoaded() {
    if (!m_menuScreen) return;
    m_menuScreen->initTutorial();
    showNewsLater();
}

void GUISystem::onResetProgress() {
    core::Metadata::reset();
    if (m_menuScreen) m_menuScreen->onLoadProgress(false);
    refreshFBState(false);
}

void GUISystem::onConnectFBConfirmed(bool p_reward) { m_social->onConnectFBConfirmed(p_reward); }

void GUISystem::refreshFBState(bool p_reward) { m_social->refreshFBState(p_reward); }

void GUISystem::connectingFailed() { m_social->connectingFailed(); }

void GUISystem::hideLoading() { m_social->hideMapLoading(); }

void GUISystem::onGetFriends() { m_social->onGetFriends(); }

// --- information -------------------------------------------------------------------------------

void GUISystem::showInfoPopup(const std::string& p_title, const std::string& p_text, double p_height, bool p_okButton,
                              bool p_storeButton) {
    if (!m_modules) return;
    if (m_infoPopup == nullptr) {
        m_modules->parsePopupsUI();
        m_infoPopup = makeElement<InfoPopup>();
        m_infoPopup->signalOnClose.add(this, &GUISystem::onInfoPopupClose);
    }
    m_infoPopup->showWithData(m_middleContainer.get(), core::LocalizationSystem::trans(p_title),
                              core::LocalizationSystem::trans(p_text), p_height, p_okButton, p_storeButton);
}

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

// --- the wheel of fortune ----------------------------------------------------------------------

void GUISystem::showWheel() {
    if (m_wheelPopup == nullptr && m_classes.wheelPopup && m_modules) {
        m_modules->parsePopupsUI();
        game::iWheelSystem* wheel = m_gameSystem != nullptr ? m_gameSystem->wheelSystem() : nullptr;
        if (base::Owned<iWheelPopup> popup = m_classes.wheelPopup(*m_modules, wheel)) {
            popup->init();
            popup->signalOnClose.add(this, &GUISystem::onWheelClose);
            popup->signalOnVideoError.add(this, &GUISystem::onWheelVideoError);
            popup->signalOnNoConnection.add(this, &GUISystem::showNoInternetPopup);
            m_wheelPopup = append(std::move(popup));
        }
    }
    if (m_wheelPopup == nullptr) return;
    // The energy shop opens the wheel from a level and from the result screens
    // too, where the map is not up (nor even loaded).
    if (!m_wheelPopup->isActive()) m_wheelOverMap = m_menuScreen && m_menuScreen->active();
    m_wheelPopup->show(m_middleContainer.get());
    if (m_wheelOverMap) {
        m_menuScreen->setIsMapActive(false);
        m_menuScreen->hide();
    }
}

void GUISystem::onWheelClose() {
    if (m_wheelPopup == nullptr) return;
    m_wheelPopup->hide();
    if (!m_wheelOverMap || !m_menuScreen) return;
    m_wheelOverMap = false;
    showMenuScreen(STATE_BACK);
}

void GUISystem::onWheelVideoError() { showInfoPopup("main448", "main449", 1); }

// --- into a level ------------------------------------------------------------------------------

void GUISystem::onBtnLevel(int p_disease, int p_level, bool p_lockCheck) {
    core::Debug::info("[GUIS] level " + std::to_string(p_level) + " of disease " + std::to_string(p_disease));
    if (p_lockCheck && p_level > completedLevel() + 1) return;
    if (p_level < BEGINNER_LEVELS && p_lockCheck && m_services.stats != nullptr) {
        m_services.stats->addStats(
            "stats:act_client",
            Json{{"action", "ui"},
                 {"data", {{"stage_category", "scene"}, {"stage_id", p_level}, {"action", "gui"}, {"type", "level"}}}});
    }
    game::LevelDefinitions* levels = levelDefinitions(m_modules ? m_modules->definitionsSystem() : nullptr);
    if (levels == nullptr) return;
    if (p_level <= 0) {
        onLevelDefinitionLoaded(levels->loaded_level());
        return;
    }
    if (m_tutorial != nullptr) m_tutorial->stopTutorialStep();
    if (m_menuScreen) m_menuScreen->showLoading(p_level < FIRST_BOOST_LEVEL);
    // One answer is awaited at a time; a file that cannot come ends the wait too.
    stopWaitingForDefinition();
    m_waitingForDefinition = true;
    levels->signalOnDefinitionLoaded.addOnce(this, &GUISystem::onLevelDefinitionLoaded);
    levels->signalOnDefinitionFailed.addOnce(this, &GUISystem::onLevelDefinitionFailed);
    levels->getLevelDefinition(p_disease, p_level);
}

void GUISystem::stopWaitingForDefinition() {
    m_waitingForDefinition = false;
    if (game::LevelDefinitions* levels = levelDefinitions(m_modules ? m_modules->definitionsSystem() : nullptr)) {
        levels->signalOnDefinitionLoaded.remove(this, &GUISystem::onLevelDefinitionLoaded);
        levels->signalOnDefinitionFailed.remove(this, &GUISystem::onLevelDefinitionFailed);
    }
}

void GUISystem::onLevelDefinitionFailed(int p_levelId, std::string p_fault) {
    if (!m_waitingForDefinition) return;
    stopWaitingForDefinition();
    core::Debug::warning("[GUIS] level " + std::to_string(p_levelId) + " cannot be opened: " + p_fault);
    // The map must not stay locked under its overlay: the player may try again.
    if (m_menuScreen) m_menuScreen->hideLoading(false);
    showNoInternetPopup();
}

void GUISystem::onLevelDefinitionLoaded(std::shared_ptr<game::LevelDefinition> p_definition) {
    core::Debug::info(std::string("[GUIS] level definition ") + (p_definition ? "arrived" : "missing"));
    stopWaitingForDefinition();
    if (m_menuScreen) m_menuScreen->hideLoading(false);
    if (!p_definition || m_progress == nullptr) return;
    game::ProgressLevel* record = m_progress->levels().getLevel(p_definition->id_def());
    if (record == nullptr) return;
    m_level = base::makeOwned<game::GameLevel>(std::move(p_definition), *record, *m_progress);
    showSelectBoostsScreen();
    setMapActive(false);
}

void GUISystem::showSelectBoostsScreen() {
    if (!m_level) return;
    const int id = m_level->definition().id_def();
    if (id < FIRST_BOOST_LEVEL) {
        onBtnPlay(std::vector<int>(DOCTORS, FIRST_LEVELS_BOOST));
        return;
    }
    if (m_modules && m_modules->prerequisitesSystem() != nullptr && m_modules->prerequisitesSystem()->isLocked(id)) {
        m_metaScreens->showLevelLockedPopup(id);
        return;
    }
    if (id == FIRST_BOOST_LEVEL && m_services.stats != nullptr) {
        m_services.stats->addStats(
            "stats:act_client",
            Json{{"action", "ui"},
                 {"data", {{"stage_category", "scene"}, {"stage_id", 4}, {"action", "popup"}, {"order_id", 1}}}});
    }
    if (m_selectBoostsPopup == nullptr && m_classes.selectBoosts && m_modules) {
        m_modules->parsePopupsUI();
        if (base::Owned<SelectBoostsPopup> popup = m_classes.selectBoosts(*m_modules)) {
            popup->init();
            popup->signalOnPlay.add(this, &GUISystem::onBtnPlay);
            popup->signalOnBack.add(this, &GUISystem::onSelectBoostsBack);
            m_selectBoostsPopup = append(std::move(popup));
        }
    }
    if (m_selectBoostsPopup == nullptr) {
        // No boost choice in this build: the level starts with the first boosts.
        onBtnPlay(std::vector<int>(DOCTORS, FIRST_LEVELS_BOOST));
        return;
    }
    m_selectBoostsPopup->setLevel(*m_level);
    m_selectBoostsPopup->show(m_middleContainer.get());
}

void GUISystem::onSelectBoostsBack() {
    if (m_selectBoostsPopup != nullptr) {
        m_selectBoostsPopup->setCloseSound(true);
        m_selectBoostsPopup->hide();
    }
    m_level = nullptr;
    if (!m_menuScreen) return;
    showMenuScreen(STATE_BACK);
    m_menuScreen->initTutorial();
}

void GUISystem::onBtnPlay(const std::vector<int>& p_boosts) {
    if (m_lock_for_load || !m_level || m_progress == nullptr) return;
    const int energy = m_level->definition().energy();
    if (!m_progress->unlimitedEnergy() && !m_progress->resources().isEnoughResource(ENERGY, energy)) {
        // The player stays where he is, with the energy shop over it.
        m_shops->onBtnBuyEnergy();
        return;
    }
    m_selectedBoosts = p_boosts;
    // A map on its way back (a retry from the failed screen) would come up over
    // the level: the level goes first, the map returns after it.
    cancelMenuReload();
    unloadInMenu();
    if (m_menuScreen) m_menuScreen->showLoading(m_level->definition().id_def() < FIRST_BOOST_LEVEL);
    m_lock_for_load = true;
    m_load_next_tick = LOAD_LEVEL_DELAY_MS;
}

void GUISystem::unloadInMenu() {
    if (m_menuScreen) {
        m_menuScreen->clearMap();
        m_menuScreen->disposeBtnWheel();
        m_menuScreen->hide();
    }
    core::GfxLoader::unloadInMenu();
    core::GfxLoader::disposeCardsAtlas();
    if (m_menuScreen) m_menuScreen->unloadRoomAtlas();
}

int GUISystem::currentDisease() const { return m_menuScreen ? m_menuScreen->currentDisease() : 1; }

void GUISystem::loadLevelGraphics() {
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &GUISystem::onLevelGraphicsLoaded);
    core::GfxLoader::loadInGame(currentDisease());
    core::GfxLoader::start();
}

void GUISystem::onLevelGraphicsLoaded() {
    m_load_next_tick = 0;
    m_lock_for_load = false;
    if (!m_level) return;
    m_level->initConditions();
    m_level->setBoosts(m_selectedBoosts);
    m_play_level_next_tick = PLAY_LEVEL_DELAY_TICKS;
}

void GUISystem::handOverLevel() {
    if (!m_level) return;
    core::Debug::info("[GUIS] level " + std::to_string(m_level->id()) + " handed over");
    core::GfxLoader::parseIngameAtlas(currentDisease());
    if (m_menuScreen) m_menuScreen->hideLoading(true);
    m_runningLevel = m_level.get();
    // The game system takes the level over; from here on it owns it.
    signalOnPlay.dispatch(m_level, false, 0);
    if (m_level) {
        core::Debug::warning("[GUIS] nobody took the level over; it is dropped");
        m_level = nullptr;
    }
}

game::GraphicContainers& GUISystem::createContainers() {
    if (m_services.renderSystem != nullptr) {
        m_containers = base::makeOwned<game::GraphicContainers>(
            *m_services.renderSystem, m_middleContainer.get(),
            m_services.renderer != nullptr ? m_services.renderer->effectsContainer() : nullptr);
    } else {
        m_containers = base::makeOwned<game::GraphicContainers>();
    }
    return *m_containers;
}

void GUISystem::destroyContainers() {
    // The solver's game is gone: its screen lets go of it and goes at once.
    if (m_gameScreen != nullptr) m_gameScreen->endGame();
    m_containers = nullptr;
    hideGameScreen(false);
}

void GUISystem::setLevelInstance(game::GameLevel* p_level) { m_runningLevel = p_level; }

void GUISystem::startGame(game::Game& p_game) {
    core::SoundsSystem::inMenu = false;
    if (m_services.sounds != nullptr) m_services.sounds->startLoop(LEVEL_MUSIC);
    if (m_selectBoostsPopup != nullptr) {
        m_selectBoostsPopup->setCloseSound(false);
        m_selectBoostsPopup->hide();
        m_selectBoostsPopup->setCloseSound(true);
    }
    if (m_gameScreen == nullptr && m_classes.gameScreen && m_modules) {
        m_modules->parsePopupsUI();
        core::iDisplayObject* gui = m_services.renderer != nullptr ? m_services.renderer->guiContainer() : nullptr;
        if (base::Owned<iGameScreen> screen = m_classes.gameScreen(m_middleContainer.get(), gui, *m_modules)) {
            screen->init();
            screen->signalOnRestart.add(this, &GUISystem::onRestartRequest);
            screen->signalOnGiveUp.add(this, &GUISystem::onGiveUp);
            screen->signalOnNoConnection.add(this, &GUISystem::showNoInternetPopup);
            m_shops->connectBuySignals(*screen);
            m_gameScreen = append(std::move(screen));
        }
    }
    game::GameLevel* level = m_runningLevel.live();
    if (m_gameScreen == nullptr || level == nullptr) return;
    m_gameScreen->onStartGame(p_game, *level, m_containers.get());
    m_gameScreen->setMoves(level->current_moves());
    m_gameScreen->show(m_middleContainer.get());
}

void GUISystem::onRestartRequest(game::GameLevel* p_level) {
    if (p_level == nullptr || m_progress == nullptr) return;
    const int energy = p_level->current_moves() == p_level->moves() ? 0 : p_level->definition().energy();
    if (!m_progress->unlimitedEnergy() && !m_progress->resources().isEnoughResource(ENERGY, energy)) {
        m_shops->onBtnBuyEnergy();
        return;
    }
    if (m_gameScreen != nullptr) m_gameScreen->onClosePauseBtn();
    signalOnRestart.dispatch();
}

void GUISystem::onGiveUp() { signalOnEnd.dispatch(std::string("exit")); }

void GUISystem::hideGameScreen(bool p_withFade) {
    if (m_gameScreen != nullptr) m_gameScreen->hide(p_withFade);
}

// --- out of a level ------------------------------------------------------------------------------

void GUISystem::endGame(const std::string& p_result, game::GameLevel& p_level, int, int, int) {
    const game::LevelDefinition& definition = p_level.definition();
    const int id = definition.id_def();
    const std::string nameText = std::to_string(id) + ": " + core::LocalizationSystem::trans(definition.name());
    if (m_tutorial != nullptr) m_tutorial->stopTutorialStep();
    if (m_gameScreen != nullptr) m_gameScreen->endGame();
    m_containers = nullptr;
    hideGameScreen(p_result == STATE_WIN);
    if (p_result == "restart") return;
    // What the result screens need of the level outlives it: the game system drops it next.
    m_runningLevel.reset();
    if (p_result != STATE_WIN) {
        if (m_classes.failScreen && m_failRewardScreen == nullptr && m_modules) {
            if (base::Owned<iFailRewardScreen> screen = m_classes.failScreen(*m_modules)) {
                screen->init();
                screen->signalOnRestart.add(this, &GUISystem::onFailRetry);
                screen->signalOnClose.add(this, &GUISystem::onFailClose);
                screen->signalOnEnd.add(this, &GUISystem::onResultEnd);
                m_shops->connectBuySignals(*screen);
                m_failRewardScreen = append(std::move(screen));
            }
        }
        if (m_failRewardScreen == nullptr) {
            backToMenu(STATE_FAIL);
            return;
        }
        m_failRewardScreen->prepareShow(p_level.sharedDefinition(), p_level.selectedBoosts, nameText,
                                        definition.energy(), p_result);
        m_failRewardScreen->show(m_middleContainer.get());
        return;
    }
    if (m_progress != nullptr) {
        if (m_progress->was_new_level && completedLevel() < LAST_LEVEL && m_menuScreen)
            m_menuScreen->setShow_tutorial(true);
        m_progress->was_new_level = false;
    }
    if (id == 7 && m_menuScreen) m_menuScreen->setShow_tutorial(true);
    if (m_classes.winScreen && m_winRewardScreen == nullptr && m_modules) {
        if (base::Owned<WinRewardScreen> screen = m_classes.winScreen(*m_modules)) {
            screen->init();
            screen->signalOnClose.add(this, &GUISystem::onWinClose);
            screen->signalOnEnd.add(this, &GUISystem::onResultEnd);
            m_shops->connectBuySignals(*screen);
            m_winRewardScreen = append(std::move(screen));
        }
    }
    if (m_winRewardScreen == nullptr) {
        backToMenu(STATE_WIN);
        return;
    }
    m_winRewardScreen->setLevel(id, nameText);
    m_winRewardScreen->show(m_bottomContainer.get());
}

void GUISystem::onResultEnd(GuiScreen* p_screen) {
    // Every hide ends a result screen; it goes from inside its own end signal.
    if (p_screen == m_failRewardScreen) m_failRewardScreen = nullptr;
    if (p_screen == m_winRewardScreen) m_winRewardScreen = nullptr;
    removeElement(p_screen);
}

void GUISystem::onFailClose() { backToMenu(STATE_FAIL); }

void GUISystem::onWinClose() { backToMenu(STATE_WIN); }

void GUISystem::onFailRetry(std::shared_ptr<game::LevelDefinition> p_definition, std::vector<int>) {
    if (m_failRewardScreen != nullptr) m_failRewardScreen->onRestartConfirmed();
    backToMenu(STATE_FAIL);
    if (!p_definition || m_progress == nullptr) return;
    game::ProgressLevel* record = m_progress->levels().getLevel(p_definition->id_def());
    if (record == nullptr) return;
    m_level = base::makeOwned<game::GameLevel>(std::move(p_definition), *record, *m_progress);
    showSelectBoostsScreen();
}

void GUISystem::backToMenu(const std::string& p_state) {
    m_level = nullptr;
    core::GfxLoader::unloadInGame(currentDisease());
    m_load_menuScreen_state = p_state;
    m_load_menuScreen_next_tick = LOAD_MENU_DELAY_MS;
}

void GUISystem::loadMenuScreen(const std::string& p_state) {
    if (m_menuScreenLoading) return;
    if (!m_menuScreen) {
        // No map in this build: only the result screen goes.
        if (p_state == STATE_FAIL && m_failRewardScreen != nullptr) m_failRewardScreen->hide();
        if (p_state != STATE_FAIL && m_winRewardScreen != nullptr) m_winRewardScreen->hide();
        return;
    }
    m_menuScreenLoading = true;
    m_load_menuScreen_state = p_state;
    m_menuScreen->setShowState(p_state);
    m_menuScreen->showLoading(false);
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &GUISystem::onMenuGraphicsLoaded);
    core::GfxLoader::loadInMenu();
    core::GfxLoader::start();
}

void GUISystem::onMenuGraphicsLoaded() {
    if (!m_menuScreenLoading || !m_menuScreen) return;
    m_menuScreen->signalOnRoomLoaded.addOnce(this, &GUISystem::onMenuRoomLoaded);
    m_menuScreen->loadDisease(m_menuScreen->currentDisease(), true);
}

void GUISystem::onMenuRoomLoaded() {
    if (!m_menuScreenLoading) return;
    m_menuScreenLoading = false;
    const std::string state = m_load_menuScreen_state;
    m_load_menuScreen_state.clear();
    if (state == STATE_FAIL) {
        if (m_failRewardScreen != nullptr) m_failRewardScreen->hide();
    } else if (m_winRewardScreen != nullptr) {
        m_winRewardScreen->hide();
    }
    if (!m_menuScreen) return;
    m_menuScreen->setIsMapActive(true);
    m_menuScreen->hideLoading(true);
    m_menuScreen->show(m_bottomContainer.get());
    offerAutomaticScreens();
}

void GUISystem::cancelMenuReload() {
    const bool pending = m_load_menuScreen_next_tick > 0 || m_menuScreenLoading;
    if (!pending) return;
    const std::string state = m_load_menuScreen_state;
    m_load_menuScreen_next_tick = 0;
    m_load_menuScreen_state.clear();
    m_menuScreenLoading = false;
    core::GfxLoader::signalOnAllLoaded().remove(this, &GUISystem::onMenuGraphicsLoaded);
    if (m_menuScreen) m_menuScreen->signalOnRoomLoaded.remove(this, &GUISystem::onMenuRoomLoaded);
    // What the return would have cleared away still goes.
    if (m_failRewardScreen != nullptr) m_failRewardScreen->hide();
    if (m_winRewardScreen != nullptr) m_winRewardScreen->hide();
}

void GUISystem::playLevel(int p_levelId) {
    if (isDestroyed() || !m_modules) return;
    auto* definitions = m_modules->definitionsSystem();
    if (definitions == nullptr || definitions->diseaseDefinitions() == nullptr) return;
    auto disease = definitions->diseaseDefinitions()->getDiseaseByLevel(p_levelId, false);
    if (!disease) return;
    m_play_level = p_levelId;
    m_play_disease = disease->id_def();
    if (!m_menuScreen) {
        onBtnLevel(m_play_disease, m_play_level, false);
        return;
    }
    m_menuScreen->showLoading(false);
    m_menuScreen->signalOnDiseaseLoaded.addOnce(this, &GUISystem::onPlayLevelDiseaseLoaded);
    m_menuScreen->loadDisease(m_play_disease);
}

void GUISystem::onPlayLevelDiseaseLoaded() {
    if (isDestroyed()) return;
    onBtnLevel(m_play_disease, m_play_level, false);
}

}  // namespace gui
