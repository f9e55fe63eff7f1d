/*
 * Closes a finished level, shows its result screen and brings the map back in stages. endGame
 * opens the failed or the won screen, and closing that calls backToMenu, which only stores the
 * result and starts a short countdown. onTick ends the countdown and calls loadMenuScreen; the
 * menu graphics load, then the map's room, and onMenuRoomLoaded swaps the result screen for the
 * map. The wait counter and the loading flag tell which stage is running, and cancelMenuReload can
 * break off either one.
 */
#include "gui/controller/LevelEndFlow.h"

#include "core/GfxLoader.h"
#include "core/LocalizationSystem.h"
#include "game/GameLevel.h"
#include "game/GraphicContainers.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/iTutorial.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressLevels.h"
#include "gui/GuiRequirements.h"
#include "gui/GuiScreenClasses.h"
#include "gui/controller/LevelInPlay.h"
#include "gui/controller/ShopFlow.h"
#include "gui/controller/iFlowHost.h"
#include "gui/screens/iLevelScreens.h"
#include "gui/screens/iMenuScreen.h"
#include "gui/screens/win_screen/WinRewardScreen.h"

namespace gui {

void LevelEndFlow::endGame(const std::string& p_result, game::GameLevel& p_level) {
    const game::LevelDefinition& definition = p_level.definition();
    const int id = definition.id_def();
    // Level 12 gives "12: " followed by its translated name.
    const std::string nameText = std::to_string(id) + ": " + core::LocalizationSystem::trans(definition.name());
    m_host.stopTutorialStep();
    if (iGameScreen* screen = m_level.screen.live()) screen->endGame();
    // The level screen draws in these layers, so it is told to end the game before they are freed.
    m_level.containers = nullptr;
    if (iGameScreen* screen = m_level.screen.live()) screen->hide(p_result == iFlowHost::STATE_WIN);
    // A restart keeps the running level and the level screen, shows no result and starts no return
    // to the map.
    if (p_result == "restart") return;
    // What the result screens need of the level outlives it: the game system drops it next.
    m_level.running.reset();
    // Whatever is neither a win nor a restart, "exit" included, takes the failed path.
    if (p_result != iFlowHost::STATE_WIN) {
        // A screen is made only while none is live; onResultEnd drops it after use, so the next
        // result gets a fresh one with its signals connected once.
        if (m_classes.failScreen && !m_failRewardScreen.live() && m_host.modules() != nullptr) {
            if (base::Owned<iFailRewardScreen> screen = m_classes.failScreen(*m_host.modules())) {
                screen->init();
                screen->signalOnRestart.add(this, &LevelEndFlow::onFailRetry);
                screen->signalOnClose.add(this, &LevelEndFlow::onFailClose);
                screen->signalOnEnd.add(this, &LevelEndFlow::onResultEnd);
                m_shops.connectBuySignals(*screen);
                m_failRewardScreen = m_host.append(std::move(screen));
            }
        }
        // With no failed screen to close, nothing would start the return later, so it starts here.
        if (!m_failRewardScreen.live()) {
            backToMenu(iFlowHost::STATE_FAIL);
            return;
        }
        m_failRewardScreen->prepareShow(p_level.sharedDefinition(), p_level.selectedBoosts, nameText,
                                        definition.energy(), p_result);
        m_failRewardScreen->show(m_host.container());
        return;
    }
    iMenuScreen* map = m_host.menuScreen();
    if (game::Progress* progress = m_host.progress()) {
        // A win that opened a new level asks the map for its tutorial, unless the last level is
        // already completed. The flag is cleared below, so one new level asks once.
        if (progress->was_new_level && m_host.completedLevel() < game::DefinitionsSystem::LAST_LEVEL && map != nullptr)
            map->setShow_tutorial(true);
        progress->was_new_level = false;
    }
    // Level 7 asks for the tutorial on every win, whether or not it opened a new level.
    if (id == 7 && map != nullptr) map->setShow_tutorial(true);
    if (m_classes.winScreen && !m_winRewardScreen.live() && m_host.modules() != nullptr) {
        if (base::Owned<WinRewardScreen> screen = m_classes.winScreen(*m_host.modules())) {
            screen->init();
            screen->signalOnClose.add(this, &LevelEndFlow::onWinClose);
            screen->signalOnEnd.add(this, &LevelEndFlow::onResultEnd);
            m_shops.connectBuySignals(*screen);
            m_winRewardScreen = m_host.append(std::move(screen));
        }
    }
    if (!m_winRewardScreen.live()) {
        backToMenu(iFlowHost::STATE_WIN);
        return;
    }
    m_winRewardScreen->setLevel(id, nameText);
    m_winRewardScreen->show(m_bottomLayer);
}

void LevelEndFlow::onResultEnd(GuiScreen* p_screen) {
    // Every hide ends a result screen; it goes from inside its own end signal.
    if (p_screen == m_failRewardScreen.get()) m_failRewardScreen.reset();
    if (p_screen == m_winRewardScreen.get()) m_winRewardScreen.reset();
    m_host.removeElement(p_screen);
}

void LevelEndFlow::onFailClose() { backToMenu(iFlowHost::STATE_FAIL); }

void LevelEndFlow::onWinClose() { backToMenu(iFlowHost::STATE_WIN); }

void LevelEndFlow::onFailRetry(std::shared_ptr<game::LevelDefinition> p_definition, std::vector<int>) {
    if (m_failRewardScreen.live() != nullptr) m_failRewardScreen->onRestartConfirmed();
    // Must come before the new level is made, because backToMenu drops m_level.made. The return it
    // starts also brings the map back if the retry stops at one of the checks below.
    backToMenu(iFlowHost::STATE_FAIL);
    game::Progress* progress = m_host.progress();
    if (!p_definition || progress == nullptr) return;
    game::ProgressLevel* record = progress->levels().getLevel(p_definition->id_def());
    if (record == nullptr) return;
    m_level.made = base::makeOwned<game::GameLevel>(std::move(p_definition), *record, *progress);
    signalOnRetry.dispatch();
}

void LevelEndFlow::backToMenu(const std::string& p_state) {
    m_level.made = nullptr;
    signalOnLevelLeft.dispatch();
    m_load_menuScreen_state = p_state;
    // Nothing loads yet: the 5 ms are counted down by onTick, so the caller, often a signal of the
    // result screen, finishes first.
    m_load_menuScreen_next_tick = LOAD_MENU_DELAY_MS;
}

void LevelEndFlow::loadMenuScreen(const std::string& p_state) {
    // A second call while the map is loading would connect the handlers and start the loader
    // again.
    if (m_menuScreenLoading) return;
    iMenuScreen* map = m_host.menuScreen();
    if (map == nullptr) {
        // No map in this build: only the result screen goes.
        if (p_state == iFlowHost::STATE_FAIL && m_failRewardScreen.live() != nullptr) m_failRewardScreen->hide();
        if (p_state != iFlowHost::STATE_FAIL && m_winRewardScreen.live() != nullptr) m_winRewardScreen->hide();
        return;
    }
    m_menuScreenLoading = true;
    m_load_menuScreen_state = p_state;
    map->setShowState(p_state);
    map->showLoading(false);
    // Connected before start(), so that even an immediate finish is heard.
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &LevelEndFlow::onMenuGraphicsLoaded);
    core::GfxLoader::loadInMenu();
    core::GfxLoader::start();
}

void LevelEndFlow::onMenuGraphicsLoaded() {
    iMenuScreen* map = m_host.menuScreen();
    if (!m_menuScreenLoading || map == nullptr) return;
    // Also connected ahead of the request, since the room may be ready at once.
    map->signalOnRoomLoaded.addOnce(this, &LevelEndFlow::onMenuRoomLoaded);
    map->loadDisease(map->currentDisease(), true);
}

void LevelEndFlow::onMenuRoomLoaded() {
    if (!m_menuScreenLoading) return;
    m_menuScreenLoading = false;
    // State and flag are cleared before the calls below, which may lead back into this flow; the
    // local copy still tells which screen to hide.
    const std::string state = m_load_menuScreen_state;
    m_load_menuScreen_state.clear();
    if (state == iFlowHost::STATE_FAIL) {
        if (m_failRewardScreen.live() != nullptr) m_failRewardScreen->hide();
    } else if (m_winRewardScreen.live() != nullptr) {
        m_winRewardScreen->hide();
    }
    iMenuScreen* map = m_host.menuScreen();
    if (map == nullptr) return;
    // A retry's boost choice may already stand over the returning map.
    m_host.setMapActive(true);
    map->hideLoading(true);
    map->show(m_bottomLayer);
    m_host.offerAutomaticScreens();
}

void LevelEndFlow::cancelMenuReload() {
    // Covers both stages, the countdown and the loading. With neither running, the result screens
    // are left alone.
    const bool pending = m_load_menuScreen_next_tick > 0 || m_menuScreenLoading;
    if (!pending) return;
    m_load_menuScreen_next_tick = 0;
    m_load_menuScreen_state.clear();
    m_menuScreenLoading = false;
    // The loader may still finish after this; without its handler that no longer brings up the
    // map.
    core::GfxLoader::signalOnAllLoaded().remove(this, &LevelEndFlow::onMenuGraphicsLoaded);
    if (iMenuScreen* map = m_host.menuScreen()) map->signalOnRoomLoaded.remove(this, &LevelEndFlow::onMenuRoomLoaded);
    // What the return would have cleared away still goes.
    if (m_failRewardScreen.live() != nullptr) m_failRewardScreen->hide();
    if (m_winRewardScreen.live() != nullptr) m_winRewardScreen->hide();
}

void LevelEndFlow::onTick(int p_milliseconds) {
    // Zero means no countdown is running. From 5, ticks of 2 ms leave 3, 1 and -1, so the third
    // one starts the loading; a tick of 16 ms does so at once.
    if (m_load_menuScreen_next_tick <= 0) return;
    m_load_menuScreen_next_tick -= p_milliseconds;
    if (m_load_menuScreen_next_tick > 0) return;
    m_load_menuScreen_next_tick = 0;
    // The level screen stays until here, so a retry or a close does not remove it in the middle of
    // its own signal handling.
    if (iGameScreen* screen = m_level.screen.live()) {
        m_level.screen.reset();
        m_host.removeElement(screen);
    }
    // loadMenuScreen takes the state by reference and writes the member itself, so it gets a copy
    // and not the member being cleared.
    const std::string state = m_load_menuScreen_state;
    m_load_menuScreen_state.clear();
    loadMenuScreen(state);
}

void LevelEndFlow::_destroy() {
    // The loader's signal is static and can outlive this object, so it must not keep a handler
    // into it.
    core::GfxLoader::signalOnAllLoaded().removeReceiver(this);
    base::Object::_destroy();
}

}  // namespace gui
