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
#include "gui/GUISystem.h"
#include "gui/GuiRequirements.h"
#include "gui/controller/LevelStartFlow.h"
#include "gui/controller/ShopFlow.h"
#include "gui/screens/iLevelScreens.h"
#include "gui/screens/iMenuScreen.h"
#include "gui/screens/win_screen/WinRewardScreen.h"

namespace gui {

void LevelEndFlow::endGame(const std::string& p_result, game::GameLevel& p_level) {
    const game::LevelDefinition& definition = p_level.definition();
    const int id = definition.id_def();
    const std::string nameText = std::to_string(id) + ": " + core::LocalizationSystem::trans(definition.name());
    if (m_gui.m_tutorial != nullptr) m_gui.m_tutorial->stopTutorialStep();
    if (m_gui.m_gameScreen != nullptr) m_gui.m_gameScreen->endGame();
    m_gui.m_containers = nullptr;
    m_gui.hideGameScreen(p_result == GUISystem::STATE_WIN);
    if (p_result == "restart") return;
    // What the result screens need of the level outlives it: the game system drops it next.
    m_gui.m_runningLevel.reset();
    if (p_result != GUISystem::STATE_WIN) {
        if (m_gui.m_classes.failScreen && m_failRewardScreen == nullptr && m_gui.m_modules) {
            if (base::Owned<iFailRewardScreen> screen = m_gui.m_classes.failScreen(*m_gui.m_modules)) {
                screen->init();
                screen->signalOnRestart.add(this, &LevelEndFlow::onFailRetry);
                screen->signalOnClose.add(this, &LevelEndFlow::onFailClose);
                screen->signalOnEnd.add(this, &LevelEndFlow::onResultEnd);
                m_gui.m_shops->connectBuySignals(*screen);
                m_failRewardScreen = m_gui.append(std::move(screen));
            }
        }
        if (m_failRewardScreen == nullptr) {
            backToMenu(GUISystem::STATE_FAIL);
            return;
        }
        m_failRewardScreen->prepareShow(p_level.sharedDefinition(), p_level.selectedBoosts, nameText,
                                        definition.energy(), p_result);
        m_failRewardScreen->show(m_gui.m_middleContainer.get());
        return;
    }
    if (m_gui.m_progress != nullptr) {
        if (m_gui.m_progress->was_new_level && m_gui.completedLevel() < game::DefinitionsSystem::LAST_LEVEL &&
            m_gui.m_menuScreen)
            m_gui.m_menuScreen->setShow_tutorial(true);
        m_gui.m_progress->was_new_level = false;
    }
    if (id == 7 && m_gui.m_menuScreen) m_gui.m_menuScreen->setShow_tutorial(true);
    if (m_gui.m_classes.winScreen && m_winRewardScreen == nullptr && m_gui.m_modules) {
        if (base::Owned<WinRewardScreen> screen = m_gui.m_classes.winScreen(*m_gui.m_modules)) {
            screen->init();
            screen->signalOnClose.add(this, &LevelEndFlow::onWinClose);
            screen->signalOnEnd.add(this, &LevelEndFlow::onResultEnd);
            m_gui.m_shops->connectBuySignals(*screen);
            m_winRewardScreen = m_gui.append(std::move(screen));
        }
    }
    if (m_winRewardScreen == nullptr) {
        backToMenu(GUISystem::STATE_WIN);
        return;
    }
    m_winRewardScreen->setLevel(id, nameText);
    m_winRewardScreen->show(m_gui.m_bottomContainer.get());
}

void LevelEndFlow::onResultEnd(GuiScreen* p_screen) {
    // Every hide ends a result screen; it goes from inside its own end signal.
    if (p_screen == m_failRewardScreen) m_failRewardScreen = nullptr;
    if (p_screen == m_winRewardScreen) m_winRewardScreen = nullptr;
    m_gui.removeElement(p_screen);
}

void LevelEndFlow::onFailClose() { backToMenu(GUISystem::STATE_FAIL); }

void LevelEndFlow::onWinClose() { backToMenu(GUISystem::STATE_WIN); }

void LevelEndFlow::onFailRetry(std::shared_ptr<game::LevelDefinition> p_definition, std::vector<int>) {
    if (m_failRewardScreen != nullptr) m_failRewardScreen->onRestartConfirmed();
    backToMenu(GUISystem::STATE_FAIL);
    if (!p_definition || m_gui.m_progress == nullptr) return;
    game::ProgressLevel* record = m_gui.m_progress->levels().getLevel(p_definition->id_def());
    if (record == nullptr) return;
    m_gui.m_level = base::makeOwned<game::GameLevel>(std::move(p_definition), *record, *m_gui.m_progress);
    m_gui.m_levelStart->showSelectBoostsScreen();
}

void LevelEndFlow::backToMenu(const std::string& p_state) {
    m_gui.m_level = nullptr;
    m_gui.m_levelStart->unloadLevelGraphics();
    m_load_menuScreen_state = p_state;
    m_load_menuScreen_next_tick = LOAD_MENU_DELAY_MS;
}

void LevelEndFlow::loadMenuScreen(const std::string& p_state) {
    if (m_menuScreenLoading) return;
    if (!m_gui.m_menuScreen) {
        // No map in this build: only the result screen goes.
        if (p_state == GUISystem::STATE_FAIL && m_failRewardScreen != nullptr) m_failRewardScreen->hide();
        if (p_state != GUISystem::STATE_FAIL && m_winRewardScreen != nullptr) m_winRewardScreen->hide();
        return;
    }
    m_menuScreenLoading = true;
    m_load_menuScreen_state = p_state;
    m_gui.m_menuScreen->setShowState(p_state);
    m_gui.m_menuScreen->showLoading(false);
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &LevelEndFlow::onMenuGraphicsLoaded);
    core::GfxLoader::loadInMenu();
    core::GfxLoader::start();
}

void LevelEndFlow::onMenuGraphicsLoaded() {
    if (!m_menuScreenLoading || !m_gui.m_menuScreen) return;
    m_gui.m_menuScreen->signalOnRoomLoaded.addOnce(this, &LevelEndFlow::onMenuRoomLoaded);
    m_gui.m_menuScreen->loadDisease(m_gui.m_menuScreen->currentDisease(), true);
}

void LevelEndFlow::onMenuRoomLoaded() {
    if (!m_menuScreenLoading) return;
    m_menuScreenLoading = false;
    const std::string state = m_load_menuScreen_state;
    m_load_menuScreen_state.clear();
    if (state == GUISystem::STATE_FAIL) {
        if (m_failRewardScreen != nullptr) m_failRewardScreen->hide();
    } else if (m_winRewardScreen != nullptr) {
        m_winRewardScreen->hide();
    }
    if (!m_gui.m_menuScreen) return;
    // A retry's boost choice may already stand over the returning map.
    m_gui.setMapActive(true);
    m_gui.m_menuScreen->hideLoading(true);
    m_gui.m_menuScreen->show(m_gui.m_bottomContainer.get());
    m_gui.offerAutomaticScreens();
}

void LevelEndFlow::cancelMenuReload() {
    const bool pending = m_load_menuScreen_next_tick > 0 || m_menuScreenLoading;
    if (!pending) return;
    m_load_menuScreen_next_tick = 0;
    m_load_menuScreen_state.clear();
    m_menuScreenLoading = false;
    core::GfxLoader::signalOnAllLoaded().remove(this, &LevelEndFlow::onMenuGraphicsLoaded);
    if (m_gui.m_menuScreen) m_gui.m_menuScreen->signalOnRoomLoaded.remove(this, &LevelEndFlow::onMenuRoomLoaded);
    // What the return would have cleared away still goes.
    if (m_failRewardScreen != nullptr) m_failRewardScreen->hide();
    if (m_winRewardScreen != nullptr) m_winRewardScreen->hide();
}

void LevelEndFlow::onTick(int p_milliseconds) {
    if (m_load_menuScreen_next_tick <= 0) return;
    m_load_menuScreen_next_tick -= p_milliseconds;
    if (m_load_menuScreen_next_tick > 0) return;
    m_load_menuScreen_next_tick = 0;
    if (m_gui.m_gameScreen != nullptr) {
        iGameScreen* screen = m_gui.m_gameScreen;
        m_gui.m_gameScreen = nullptr;
        m_gui.removeElement(screen);
    }
    const std::string state = m_load_menuScreen_state;
    m_load_menuScreen_state.clear();
    loadMenuScreen(state);
}

void LevelEndFlow::_destroy() {
    core::GfxLoader::signalOnAllLoaded().removeReceiver(this);
    m_winRewardScreen = nullptr;
    m_failRewardScreen = nullptr;
    base::Object::_destroy();
}

}  // namespace gui
