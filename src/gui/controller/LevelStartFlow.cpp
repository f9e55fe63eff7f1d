#include "gui/controller/LevelStartFlow.h"

#include <nlohmann/json.hpp>

#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/Renderer.h"
#include "core/SoundsSystem.h"
#include "core/render/iRenderSystem.h"
#include "core/server/stats/iStatsSystem.h"
#include "game/GameLevel.h"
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
#include "gui/GUISystem.h"
#include "gui/GuiRequirements.h"
#include "gui/controller/LevelEndFlow.h"
#include "gui/controller/MetaScreensFlow.h"
#include "gui/controller/ShopFlow.h"
#include "gui/popups/SelectBoostsPopup.h"
#include "gui/screens/iLevelScreens.h"
#include "gui/screens/iMenuScreen.h"

namespace gui {

namespace {

using Json = nlohmann::ordered_json;

constexpr int ENERGY = 1;
constexpr const char* LEVEL_MUSIC = "mus_level_01";

game::LevelDefinitions* levelDefinitions(game::DefinitionsSystem* p_definitions) {
    return p_definitions != nullptr ? dynamic_cast<game::LevelDefinitions*>(p_definitions->levelDefinitions())
                                    : nullptr;
}

}  // namespace

void LevelStartFlow::onBtnLevel(int p_disease, int p_level, bool p_lockCheck) {
    core::Debug::info("[GUIS] level " + std::to_string(p_level) + " of disease " + std::to_string(p_disease));
    if (p_lockCheck && p_level > m_gui.completedLevel() + 1) return;
    if (p_level < GUISystem::BEGINNER_LEVELS && p_lockCheck && m_gui.m_services.stats != nullptr) {
        m_gui.m_services.stats->addStats(
            "stats:act_client",
            Json{{"action", "ui"},
                 {"data", {{"stage_category", "scene"}, {"stage_id", p_level}, {"action", "gui"}, {"type", "level"}}}});
    }
    game::LevelDefinitions* levels = levelDefinitions(m_gui.m_modules ? m_gui.m_modules->definitionsSystem() : nullptr);
    if (levels == nullptr) return;
    if (p_level <= 0) {
        onLevelDefinitionLoaded(levels->loaded_level());
        return;
    }
    if (m_gui.m_tutorial != nullptr) m_gui.m_tutorial->stopTutorialStep();
    if (m_gui.m_menuScreen) m_gui.m_menuScreen->showLoading(p_level < FIRST_BOOST_LEVEL);
    // One answer is awaited at a time; a file that cannot come ends the wait too.
    stopWaitingForDefinition();
    m_waitingForDefinition = true;
    levels->signalOnDefinitionLoaded.addOnce(this, &LevelStartFlow::onLevelDefinitionLoaded);
    levels->signalOnDefinitionFailed.addOnce(this, &LevelStartFlow::onLevelDefinitionFailed);
    levels->getLevelDefinition(p_disease, p_level);
}

void LevelStartFlow::stopWaitingForDefinition() {
    m_waitingForDefinition = false;
    if (game::LevelDefinitions* levels =
            levelDefinitions(m_gui.m_modules ? m_gui.m_modules->definitionsSystem() : nullptr)) {
        levels->signalOnDefinitionLoaded.remove(this, &LevelStartFlow::onLevelDefinitionLoaded);
        levels->signalOnDefinitionFailed.remove(this, &LevelStartFlow::onLevelDefinitionFailed);
    }
}

void LevelStartFlow::onLevelDefinitionFailed(int p_levelId, std::string p_fault) {
    if (!m_waitingForDefinition) return;
    stopWaitingForDefinition();
    core::Debug::warning("[GUIS] level " + std::to_string(p_levelId) + " cannot be opened: " + p_fault);
    // The map must not stay locked under its overlay: the player may try again.
    if (m_gui.m_menuScreen) m_gui.m_menuScreen->hideLoading(false);
    m_gui.showNoInternetPopup();
}

void LevelStartFlow::onLevelDefinitionLoaded(std::shared_ptr<game::LevelDefinition> p_definition) {
    core::Debug::info(p_definition ? "[GUIS] level definition arrived" : "[GUIS] level definition missing");
    stopWaitingForDefinition();
    if (m_gui.m_menuScreen) m_gui.m_menuScreen->hideLoading(false);
    if (!p_definition || m_gui.m_progress == nullptr) return;
    game::ProgressLevel* record = m_gui.m_progress->levels().getLevel(p_definition->id_def());
    if (record == nullptr) return;
    m_gui.m_level = base::makeOwned<game::GameLevel>(std::move(p_definition), *record, *m_gui.m_progress);
    showSelectBoostsScreen();
    m_gui.setMapActive(false);
}

void LevelStartFlow::showSelectBoostsScreen() {
    if (!m_gui.m_level) return;
    const int id = m_gui.m_level->definition().id_def();
    if (id < FIRST_BOOST_LEVEL) {
        onBtnPlay(std::vector<int>(DOCTORS, FIRST_LEVELS_BOOST));
        return;
    }
    if (m_gui.m_modules && m_gui.m_modules->prerequisitesSystem() != nullptr &&
        m_gui.m_modules->prerequisitesSystem()->isLocked(id)) {
        m_gui.m_metaScreens->showLevelLockedPopup(id);
        return;
    }
    if (id == FIRST_BOOST_LEVEL && m_gui.m_services.stats != nullptr) {
        m_gui.m_services.stats->addStats(
            "stats:act_client",
            Json{{"action", "ui"},
                 {"data", {{"stage_category", "scene"}, {"stage_id", 4}, {"action", "popup"}, {"order_id", 1}}}});
    }
    if (m_selectBoostsPopup == nullptr && m_gui.m_classes.selectBoosts && m_gui.m_modules) {
        m_gui.m_modules->parsePopupsUI();
        if (base::Owned<SelectBoostsPopup> popup = m_gui.m_classes.selectBoosts(*m_gui.m_modules)) {
            popup->init();
            popup->signalOnPlay.add(this, &LevelStartFlow::onBtnPlay);
            popup->signalOnBack.add(this, &LevelStartFlow::onSelectBoostsBack);
            m_selectBoostsPopup = m_gui.append(std::move(popup));
        }
    }
    if (m_selectBoostsPopup == nullptr) {
        // No boost choice in this build: the level starts with the first boosts.
        onBtnPlay(std::vector<int>(DOCTORS, FIRST_LEVELS_BOOST));
        return;
    }
    m_selectBoostsPopup->setLevel(*m_gui.m_level);
    m_selectBoostsPopup->show(m_gui.m_middleContainer.get());
}

void LevelStartFlow::onSelectBoostsBack() {
    if (m_selectBoostsPopup != nullptr) {
        m_selectBoostsPopup->setCloseSound(true);
        m_selectBoostsPopup->hide();
    }
    m_gui.m_level = nullptr;
    if (!m_gui.m_menuScreen) return;
    m_gui.showMenuScreen(GUISystem::STATE_BACK);
    m_gui.m_menuScreen->initTutorial();
}

void LevelStartFlow::onBtnPlay(const std::vector<int>& p_boosts) {
    if (m_lock_for_load || !m_gui.m_level || m_gui.m_progress == nullptr) return;
    const int energy = m_gui.m_level->definition().energy();
    if (!m_gui.m_progress->unlimitedEnergy() && !m_gui.m_progress->resources().isEnoughResource(ENERGY, energy)) {
        // The player stays where he is, with the energy shop over it.
        m_gui.m_shops->onBtnBuyEnergy();
        return;
    }
    m_selectedBoosts = p_boosts;
    // A map on its way back (a retry from the failed screen) would come up over
    // the level: the level goes first, the map returns after it.
    m_gui.m_levelEnd->cancelMenuReload();
    unloadInMenu();
    if (m_gui.m_menuScreen) m_gui.m_menuScreen->showLoading(m_gui.m_level->definition().id_def() < FIRST_BOOST_LEVEL);
    m_lock_for_load = true;
    m_load_next_tick = LOAD_LEVEL_DELAY_MS;
}

void LevelStartFlow::unloadInMenu() {
    if (m_gui.m_menuScreen) {
        m_gui.m_menuScreen->clearMap();
        m_gui.m_menuScreen->disposeBtnWheel();
        m_gui.m_menuScreen->hide();
    }
    core::GfxLoader::unloadInMenu();
    core::GfxLoader::disposeCardsAtlas();
    if (m_gui.m_menuScreen) m_gui.m_menuScreen->unloadRoomAtlas();
}

void LevelStartFlow::loadLevelGraphics() {
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &LevelStartFlow::onLevelGraphicsLoaded);
    // The level's own disease: the map's, except for a level handed in from
    // outside, which may belong to another ward than the one on the map.
    const auto& disease = m_gui.m_level ? m_gui.m_level->definition().diseaseDefinition() : nullptr;
    m_graphicsDisease = disease ? disease->id_def() : m_gui.currentDisease();
    core::GfxLoader::loadInGame(*m_graphicsDisease);
    core::GfxLoader::start();
}

void LevelStartFlow::unloadLevelGraphics() {
    core::GfxLoader::unloadInGame(m_graphicsDisease.value_or(m_gui.currentDisease()));
    m_graphicsDisease.reset();
}

void LevelStartFlow::onLevelGraphicsLoaded() {
    m_load_next_tick = 0;
    m_lock_for_load = false;
    if (!m_gui.m_level) return;
    m_gui.m_level->initConditions();
    m_gui.m_level->setBoosts(m_selectedBoosts);
    m_play_level_next_tick = PLAY_LEVEL_DELAY_TICKS;
}

void LevelStartFlow::handOverLevel() {
    if (!m_gui.m_level) return;
    core::Debug::info("[GUIS] level " + std::to_string(m_gui.m_level->id()) + " handed over");
    core::GfxLoader::parseIngameAtlas(m_graphicsDisease.value_or(m_gui.currentDisease()));
    if (m_gui.m_menuScreen) m_gui.m_menuScreen->hideLoading(true);
    m_gui.m_runningLevel = m_gui.m_level.get();
    // The game system takes the level over; from here on it owns it.
    m_gui.signalOnPlay.dispatch(m_gui.m_level, false, 0);
    if (m_gui.m_level) {
        core::Debug::warning("[GUIS] nobody took the level over; it is dropped");
        m_gui.m_level = nullptr;
    }
}

void LevelStartFlow::startGame(game::Game& p_game) {
    core::SoundsSystem::inMenu = false;
    if (m_gui.m_services.sounds != nullptr) m_gui.m_services.sounds->startLoop(LEVEL_MUSIC);
    if (m_selectBoostsPopup != nullptr) {
        m_selectBoostsPopup->setCloseSound(false);
        m_selectBoostsPopup->hide();
        m_selectBoostsPopup->setCloseSound(true);
    }
    if (m_gui.m_gameScreen == nullptr && m_gui.m_classes.gameScreen && m_gui.m_modules) {
        m_gui.m_modules->parsePopupsUI();
        core::iDisplayObject* gui =
            m_gui.m_services.renderer != nullptr ? m_gui.m_services.renderer->guiContainer() : nullptr;
        if (base::Owned<iGameScreen> screen =
                m_gui.m_classes.gameScreen(m_gui.m_middleContainer.get(), gui, *m_gui.m_modules)) {
            screen->init();
            screen->signalOnRestart.add(this, &LevelStartFlow::onRestartRequest);
            screen->signalOnGiveUp.add(this, &LevelStartFlow::onGiveUp);
            screen->signalOnNoConnection.add(&m_gui, &GUISystem::showNoInternetPopup);
            m_gui.m_shops->connectBuySignals(*screen);
            m_gui.m_gameScreen = m_gui.append(std::move(screen));
        }
    }
    game::GameLevel* level = m_gui.m_runningLevel.live();
    if (m_gui.m_gameScreen == nullptr || level == nullptr) return;
    m_gui.m_gameScreen->onStartGame(p_game, *level, m_gui.m_containers.get());
    m_gui.m_gameScreen->setMoves(level->current_moves());
    m_gui.m_gameScreen->show(m_gui.m_middleContainer.get());
}

void LevelStartFlow::onRestartRequest(game::GameLevel* p_level) {
    if (p_level == nullptr || m_gui.m_progress == nullptr) return;
    const int energy = p_level->current_moves() == p_level->moves() ? 0 : p_level->definition().energy();
    if (!m_gui.m_progress->unlimitedEnergy() && !m_gui.m_progress->resources().isEnoughResource(ENERGY, energy)) {
        m_gui.m_shops->onBtnBuyEnergy();
        return;
    }
    if (m_gui.m_gameScreen != nullptr) m_gui.m_gameScreen->onClosePauseBtn();
    m_gui.signalOnRestart.dispatch();
}

void LevelStartFlow::onGiveUp() { m_gui.signalOnEnd.dispatch(std::string("exit")); }

void LevelStartFlow::playLevel(int p_levelId) {
    if (isDestroyed() || !m_gui.m_modules) return;
    auto* definitions = m_gui.m_modules->definitionsSystem();
    if (definitions == nullptr || definitions->diseaseDefinitions() == nullptr) return;
    auto disease = definitions->diseaseDefinitions()->getDiseaseByLevel(p_levelId, false);
    if (!disease) return;
    m_play_level = p_levelId;
    m_play_disease = disease->id_def();
    if (!m_gui.m_menuScreen) {
        onBtnLevel(m_play_disease, m_play_level, false);
        return;
    }
    m_gui.m_menuScreen->showLoading(false);
    m_gui.m_menuScreen->signalOnDiseaseLoaded.addOnce(this, &LevelStartFlow::onPlayLevelDiseaseLoaded);
    m_gui.m_menuScreen->loadDisease(m_play_disease);
}

void LevelStartFlow::onPlayLevelDiseaseLoaded() {
    if (isDestroyed()) return;
    onBtnLevel(m_play_disease, m_play_level, false);
}

void LevelStartFlow::onUpdate(int p_milliseconds) {
    if (m_load_next_tick <= 0) return;
    m_load_next_tick -= p_milliseconds;
    if (m_load_next_tick > 0) return;
    m_load_next_tick = 0;
    loadLevelGraphics();
}

void LevelStartFlow::onTick() {
    if (m_play_level_next_tick <= 0) return;
    m_play_level_next_tick -= 1;
    if (m_play_level_next_tick > 0) return;
    m_play_level_next_tick = 0;
    handOverLevel();
}

void LevelStartFlow::_destroy() {
    if (game::LevelDefinitions* levels =
            levelDefinitions(m_gui.m_modules ? m_gui.m_modules->definitionsSystem() : nullptr)) {
        levels->signalOnDefinitionLoaded.removeReceiver(this);
        levels->signalOnDefinitionFailed.removeReceiver(this);
    }
    core::GfxLoader::signalOnAllLoaded().removeReceiver(this);
    m_selectBoostsPopup = nullptr;
    base::Object::_destroy();
}

}  // namespace gui
