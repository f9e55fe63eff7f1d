/*
 * Carries the start-up forward as a chain of callbacks: the loading screen's signal leads to
 * onLoaded, which asks the map for its first disease, and the map's signal leads to
 * onDiseaseLoaded, which takes the loading screen down and brings the map up. Host pointers are
 * fetched again in each step and checked for null, because a build may have no map or loading
 * screen. Three flags carry state between the calls: one keeps onLoaded to a single run, one
 * closes the preloader statistics once, and one limits the intro request.
 */
#include "gui/controller/StartupFlow.h"

#include <iterator>

#include "core/Application.h"
#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/LocalizationSystem.h"
#include "core/Metadata.h"
#include "core/Session.h"
#include "core/SessionData.h"
#include "core/SoundsSystem.h"
#include "core/Switches.h"
#include "core/tweens/Actuators.h"
#include "core/utils/MathUtil.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/disease/DiseaseDefinition.h"
#include "game/definitions/disease/DiseaseDefinitions.h"
#include "gui/GuiRequirements.h"
#include "gui/NPCLoader.h"
#include "gui/controller/LevelStartFlow.h"
#include "gui/controller/ShopFlow.h"
#include "gui/controller/iFlowHost.h"
#include "gui/screens/LoadingScreen.h"
#include "gui/screens/MenuScreen.h"
#include "gui/screens/iMenuScreen.h"

namespace gui {

namespace {

constexpr const char* MENU_MUSIC = "mus_menu_01";

}  // namespace

void StartupFlow::onStartLoading() {
    core::Debug::info("[GUIS] showLoadingScreen");
    LoadingScreen* loading = m_host.loadingScreen();
    if (loading == nullptr) return;
    loading->signalOnLoaded.add(this, &StartupFlow::onLoaded);
    loading->showTextLoading();
    std::string hint;
    // Metadata item 1 holds "1" once the welcome hint has been shown, so any other value,
    // including an absent one, selects the welcome.
    if (core::Metadata::getItem(1) != "1") {
        hint = FIRST_HINT;
        // Without a window nobody read it: the welcome waits for the player.
        if (!core::Switches::isSOLVER) core::Metadata::setItem(1, "1");
        core::Debug::info("[GUIS] show welcome hint");
    } else {
        // The draw counts from 1 and the subtraction turns it into an array index: with the five
        // hints, a draw of 1 gives HINTS[0] and a draw of 5 gives HINTS[4].
        hint = HINTS[core::MathUtil::intervalRandomInt(1, std::size(HINTS)) - 1];
        core::Debug::info("[GUIS] show start hint " + hint);
    }
    loading->setHint(core::LocalizationSystem::trans(hint));
    loading->show(m_host.container());
}

// Names the same disease that afterLoadingScreen later loads, since both ask firstDisease, so the
// atlas expected here is the one the map will want. When an update is needed that load is skipped,
// and so is this.
void StartupFlow::expectFirstMap() {
    if (core::Switches::isSOLVER || core::Session::needUpdate()) return;
    core::GfxLoader::expect(MenuScreen::ROOM_BITMAP);
    const std::string characters = NPCLoader::atlasName(firstDisease());
    if (!characters.empty()) core::GfxLoader::expect(core::GfxLoader::ANIMATION_FOLDER + characters);
}

// Falls back to disease 1 when the progress or the definitions are not there yet, or when no
// disease matches the completed level, so callers get an id in every case.
int StartupFlow::firstDisease() const {
    auto* definitions = m_host.modules() != nullptr ? m_host.modules()->definitionsSystem() : nullptr;
    if (m_host.progress() != nullptr && definitions != nullptr && definitions->diseaseDefinitions() != nullptr) {
        if (auto found = definitions->diseaseDefinitions()->getDiseaseByLevel(m_host.completedLevel(), true)) {
            return found->id_def();
        }
    }
    return 1;
}

void StartupFlow::onLoaded() {
    if (m_loadedOnce) return;
    // Set before the rest runs, so a second signal arriving during the steps below returns at
    // once.
    m_loadedOnce = true;
    if (LoadingScreen* loading = m_host.loadingScreen()) loading->signalOnLoaded.remove(this, &StartupFlow::onLoaded);
    core::Debug::info("[GUIS] onLoaded");
    core::SoundsSystem::inMenu = true;
    // On the first run the intro's end starts the menu music.
    if (core::SessionData::read("was_intro") == "1" && m_parts.sounds != nullptr) {
        m_parts.sounds->startLoop(MENU_MUSIC);
    }
    // Runs before the loaded signal goes out. Without a map it calls onDiseaseLoaded directly, so
    // listeners then hear menuScreenInitialized before loaded.
    afterLoadingScreen();
    m_signals.loaded.dispatch();
}

void StartupFlow::afterLoadingScreen() {
    core::Debug::info("[GUIS] afterLoadingScreen");
    // When an update is needed the chain stops here with the loading screen still up;
    // onLoadProgress hides it and shows the notice.
    if (core::Session::needUpdate()) return;
    m_logPreloader = true;
    if (LoadingScreen* loading = m_host.loadingScreen()) loading->setTargetBar(1);
    if (m_parts.stats != nullptr) core::Application::reportStage(m_parts.stats, "assets_disease", true);
    iMenuScreen* map = m_host.menuScreen();
    if (map == nullptr) {
        // This build has no map: the loading ends here.
        onDiseaseLoaded();
        return;
    }
    // Connected before the load is asked for, so a disease that is ready within the call is still
    // heard.
    map->signalOnDiseaseLoaded.add(this, &StartupFlow::onDiseaseLoaded);
    map->loadDisease(firstDisease());
}

void StartupFlow::onDiseaseLoaded() {
    iMenuScreen* map = m_host.menuScreen();
    // Later disease loads on the same map must not run the start-up steps again.
    if (map != nullptr) map->signalOnDiseaseLoaded.remove(this, &StartupFlow::onDiseaseLoaded);
    // Raised by afterLoadingScreen and lowered here, so the two stages are closed once for each
    // time they were armed.
    if (m_logPreloader) {
        m_logPreloader = false;
        core::Application::reportStage(m_parts.stats, "assets_disease", false);
        core::Application::reportStage(m_parts.stats, "preloader", false);
    }
    if (LoadingScreen* loading = m_host.loadingScreen()) {
        loading->setBar(1);
        loading->hide(true);
    }
    if (core::Switches::isSOLVER) {
        // The solver plays with no window: nobody would see the map, nor answer
        // the daily reward, offer, news or guide that open over it.
    } else if (map != nullptr) {
        // The level after the last completed one is opened: with 4 completed this is level 5, and
        // with none it is level 1.
        map->onUnlockLevel(m_host.completedLevel() + 1);
        m_host.showMenuScreen(iFlowHost::STATE_INITIALIZE);
        map->scrollToLevel(false);
        m_host.offerAutomaticScreens();
        showNewsLater();
    } else if (core::SessionData::read("was_intro") != "1") {
        // Without the map nothing else would ask for the first run's intro.
        onMenuShowIntro();
    }
    m_signals.menuScreenInitialized.dispatch();
}

void StartupFlow::onMenuShowIntro() {
    // Asked for once; a later request finds nobody listening.
    if (m_introAsked) return;
    // Raised before the dispatch, so a listener that leads back here does not ask a second time.
    m_introAsked = true;
    m_signals.showIntro.dispatch();
    m_signals.showIntro.removeAll();
}

void StartupFlow::onMenuShowInfo() { m_host.showInfoPopup("main551", "main552", 1, false, false); }

void StartupFlow::onEndIntro() {
    if (iMenuScreen* map = m_host.menuScreen()) {
        map->onEndIntro();
        return;
    }
    // The map would start the first level now; without it the controller does.
    m_parts.levelStart.onBtnLevel(1, 1, true);
}

void StartupFlow::onLoadProgress(bool p_initTutorial, bool p_reload) {
    if (core::Session::needUpdate()) {
        if (LoadingScreen* loading = m_host.loadingScreen()) loading->hide(true);
        m_host.showInfoPopup("main464", "main465", 1.2, false, true);
        return;
    }
    iMenuScreen* map = m_host.menuScreen();
    if (map == nullptr) return;
    // Connected before the reload starts, so a room that loads within the call still starts the
    // tutorial; addOnce keeps later rooms from repeating it.
    if (p_initTutorial) map->signalOnRoomLoaded.addOnce(this, &StartupFlow::onProgressRoomLoaded);
    map->onLoadProgress(p_reload);
}

void StartupFlow::onProgressRoomLoaded() {
    iMenuScreen* map = m_host.menuScreen();
    if (map == nullptr) return;
    map->initTutorial();
    showNewsLater();
}

void StartupFlow::showNewsLater() {
    m_parts.delays.addActuator(NEWS_DELAY_S)->onComplete(&m_parts.shops, &ShopFlow::showNews);
}

}  // namespace gui
