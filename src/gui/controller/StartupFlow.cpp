#include "gui/controller/StartupFlow.h"

#include <iterator>

#include "core/Application.h"
#include "core/Debug.h"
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
#include "gui/GUISystem.h"
#include "gui/GuiRequirements.h"
#include "gui/controller/ShopFlow.h"
#include "gui/screens/LoadingScreen.h"
#include "gui/screens/iMenuScreen.h"

namespace gui {

namespace {

constexpr const char* MENU_MUSIC = "mus_menu_01";

}  // namespace

void StartupFlow::onStartLoading() {
    core::Debug::info("[GUIS] showLoadingScreen");
    if (!m_gui.m_loadingScreen) return;
    m_gui.m_loadingScreen->signalOnLoaded.add(this, &StartupFlow::onLoaded);
    m_gui.m_loadingScreen->showTextLoading();
    std::string hint;
    if (core::Metadata::getItem(1) != "1") {
        hint = FIRST_HINT;
        // Without a window nobody read it: the welcome waits for the player.
        if (!core::Switches::isSOLVER) core::Metadata::setItem(1, "1");
        core::Debug::info("[GUIS] show welcome hint");
    } else {
        hint = HINTS[core::MathUtil::intervalRandomInt(1, std::size(HINTS)) - 1];
        core::Debug::info("[GUIS] show start hint " + hint);
    }
    m_gui.m_loadingScreen->setHint(core::LocalizationSystem::trans(hint));
    m_gui.m_loadingScreen->show(m_gui.m_middleContainer.get());
}

void StartupFlow::onLoaded() {
    if (m_loadedOnce) return;
    m_loadedOnce = true;
    if (m_gui.m_loadingScreen) m_gui.m_loadingScreen->signalOnLoaded.remove(this, &StartupFlow::onLoaded);
    core::Debug::info("[GUIS] onLoaded");
    core::SoundsSystem::inMenu = true;
    // On the first run the intro's end starts the menu music.
    if (core::SessionData::read("was_intro") == "1" && m_gui.m_services.sounds != nullptr) {
        m_gui.m_services.sounds->startLoop(MENU_MUSIC);
    }
    afterLoadingScreen();
    m_gui.signalOnLoaded.dispatch();
}

void StartupFlow::afterLoadingScreen() {
    core::Debug::info("[GUIS] afterLoadingScreen");
    if (core::Session::needUpdate()) return;
    m_logPreloader = true;
    m_gui.setTargetBar(1);
    if (m_gui.m_services.stats != nullptr)
        core::Application::reportStage(m_gui.m_services.stats, "assets_disease", true);
    if (!m_gui.m_menuScreen) {
        // This build has no map: the loading ends here.
        onDiseaseLoaded();
        return;
    }
    m_gui.m_menuScreen->signalOnDiseaseLoaded.add(this, &StartupFlow::onDiseaseLoaded);
    int disease = 1;
    auto* definitions = m_gui.m_modules ? m_gui.m_modules->definitionsSystem() : nullptr;
    if (m_gui.m_progress != nullptr && definitions != nullptr && definitions->diseaseDefinitions() != nullptr) {
        if (auto found = definitions->diseaseDefinitions()->getDiseaseByLevel(m_gui.completedLevel(), true)) {
            disease = found->id_def();
        }
    }
    m_gui.m_menuScreen->loadDisease(disease);
}

void StartupFlow::onDiseaseLoaded() {
    if (m_gui.m_menuScreen) m_gui.m_menuScreen->signalOnDiseaseLoaded.remove(this, &StartupFlow::onDiseaseLoaded);
    if (m_logPreloader) {
        m_logPreloader = false;
        core::Application::reportStage(m_gui.m_services.stats, "assets_disease", false);
        core::Application::reportStage(m_gui.m_services.stats, "preloader", false);
    }
    m_gui.setBar(1);
    if (m_gui.m_loadingScreen) m_gui.m_loadingScreen->hide(true);
    if (core::Switches::isSOLVER) {
        // The solver plays with no window: nobody would see the map, nor answer
        // the daily reward, offer, news or guide that open over it.
    } else if (m_gui.m_menuScreen) {
        m_gui.m_menuScreen->onUnlockLevel(m_gui.completedLevel() + 1);
        m_gui.showMenuScreen(GUISystem::STATE_INITIALIZE);
        m_gui.m_menuScreen->scrollToLevel(false);
        m_gui.offerAutomaticScreens();
        showNewsLater();
    } else if (core::SessionData::read("was_intro") != "1") {
        // Without the map nothing else would ask for the first run's intro.
        onMenuShowIntro();
    }
    m_gui.signalOnMenuScreenInitialized.dispatch();
}

void StartupFlow::onMenuShowIntro() {
    // Asked for once; a later request finds nobody listening.
    if (m_introAsked) return;
    m_introAsked = true;
    m_gui.m_signalShowIntro.dispatch();
    m_gui.m_signalShowIntro.removeAll();
}

void StartupFlow::onMenuShowInfo() { m_gui.showInfoPopup("main551", "main552", 1, false); }

void StartupFlow::onEndIntro() {
    if (m_gui.m_menuScreen) {
        m_gui.m_menuScreen->onEndIntro();
        return;
    }
    // The map would start the first level now; without it the controller does.
    m_gui.onBtnLevel(1, 1, true);
}

void StartupFlow::onLoadProgress(bool p_initTutorial, bool p_reload) {
    if (core::Session::needUpdate()) {
        if (m_gui.m_loadingScreen) m_gui.m_loadingScreen->hide(true);
        m_gui.showInfoPopup("main464", "main465", 1.2, false, true);
        return;
    }
    if (!m_gui.m_menuScreen) return;
    if (p_initTutorial) m_gui.m_menuScreen->signalOnRoomLoaded.addOnce(this, &StartupFlow::onProgressRoomLoaded);
    m_gui.m_menuScreen->onLoadProgress(p_reload);
}

void StartupFlow::onProgressRoomLoaded() {
    if (!m_gui.m_menuScreen) return;
    m_gui.m_menuScreen->initTutorial();
    showNewsLater();
}

void StartupFlow::showNewsLater() {
    if (m_gui.m_actuators)
        m_gui.m_actuators->addActuator(NEWS_DELAY_S)->onComplete(m_gui.m_shops.get(), &ShopFlow::showNews);
}

}  // namespace gui
