/*
 * Takes a picked level from the map to a running game through steps that answer one another by
 * signals and countdowns. onBtnLevel asks for the definition; its arrival makes the level in the
 * shared LevelInPlay and opens the boost choice, or starts an early level directly. onBtnPlay
 * checks energy, clears the map away and starts a wait that onUpdate counts; then the graphics
 * load, onTick counts a second wait, and handOverLevel offers the level through the play signal.
 * startGame puts the level screen around the running level. onBtnPlay, onLevelGraphicsLoaded and
 * handOverLevel stop if the made level is gone.
 */
#include "gui/controller/LevelStartFlow.h"

#include <nlohmann/json.hpp>

#include "core/Debug.h"
#include "core/GfxLoader.h"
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
#include "gui/GuiRequirements.h"
#include "gui/GuiScreenClasses.h"
#include "gui/controller/LevelEndFlow.h"
#include "gui/controller/LevelInPlay.h"
#include "gui/controller/MetaScreensFlow.h"
#include "gui/controller/ShopFlow.h"
#include "gui/controller/iFlowHost.h"
#include "gui/popups/SelectBoostsPopup.h"
#include "gui/screens/iLevelScreens.h"
#include "gui/screens/iMenuScreen.h"

namespace gui {

namespace {

using Json = nlohmann::ordered_json;

// The id of the resource that is checked, not an amount; the amount comes from the level's
// definition.
constexpr int ENERGY = 1;
constexpr const char* LEVEL_MUSIC = "mus_level_01";

}  // namespace

game::LevelDefinitions* LevelStartFlow::levelDefinitions() const {
    game::DefinitionsSystem* definitions =
        m_host.modules() != nullptr ? m_host.modules()->definitionsSystem() : nullptr;
    // Null when the modules or definitions are absent, or when the object is of another class, so
    // callers test the result.
    return definitions != nullptr ? dynamic_cast<game::LevelDefinitions*>(definitions->levelDefinitions()) : nullptr;
}

int LevelStartFlow::currentDisease() const {
    const iMenuScreen* map = m_host.menuScreen();
    // Without a map, disease 1 stands in.
    return map != nullptr ? map->currentDisease() : 1;
}

void LevelStartFlow::onNoConnection() { m_host.showNoInternetPopup(); }

void LevelStartFlow::onBtnLevel(int p_disease, int p_level, bool p_lockCheck) {
    core::Debug::info("[GUIS] level " + std::to_string(p_level) + " of disease " + std::to_string(p_disease));
    // With 6 levels completed, level 7 opens and level 8 is ignored. playLevel passes false and so
    // skips this check and the statistics below.
    if (p_lockCheck && p_level > m_host.completedLevel() + 1) return;
    if (p_level < iFlowHost::BEGINNER_LEVELS && p_lockCheck && m_parts.stats != nullptr) {
        m_parts.stats->addStats(
            "stats:act_client",
            Json{{"action", "ui"},
                 {"data", {{"stage_category", "scene"}, {"stage_id", p_level}, {"action", "gui"}, {"type", "level"}}}});
    }
    game::LevelDefinitions* levels = levelDefinitions();
    if (levels == nullptr) return;
    // Zero or less stands for the definition already loaded; it goes straight to the handler, with
    // no request and no waiting.
    if (p_level <= 0) {
        onLevelDefinitionLoaded(levels->loaded_level());
        return;
    }
    m_host.stopTutorialStep();
    if (iMenuScreen* map = m_host.menuScreen()) map->showLoading(p_level < FIRST_BOOST_LEVEL);
    // One answer is awaited at a time; a file that cannot come ends the wait too.
    stopWaitingForDefinition();
    m_waitingForDefinition = true;
    // Both handlers are connected before the request, so an answer that comes at once is not lost.
    levels->signalOnDefinitionLoaded.addOnce(this, &LevelStartFlow::onLevelDefinitionLoaded);
    levels->signalOnDefinitionFailed.addOnce(this, &LevelStartFlow::onLevelDefinitionFailed);
    levels->getLevelDefinition(p_disease, p_level);
}

void LevelStartFlow::stopWaitingForDefinition() {
    m_waitingForDefinition = false;
    // Each answer takes away the other's handler as well; otherwise a handler left from this
    // request would react to a later one.
    if (game::LevelDefinitions* levels = levelDefinitions()) {
        levels->signalOnDefinitionLoaded.remove(this, &LevelStartFlow::onLevelDefinitionLoaded);
        levels->signalOnDefinitionFailed.remove(this, &LevelStartFlow::onLevelDefinitionFailed);
    }
}

void LevelStartFlow::onLevelDefinitionFailed(int p_levelId, std::string p_fault) {
    // A failure that arrives when no request is open is ignored, so no popup appears for it.
    if (!m_waitingForDefinition) return;
    stopWaitingForDefinition();
    core::Debug::warning("[GUIS] level " + std::to_string(p_levelId) + " cannot be opened: " + p_fault);
    // The map must not stay locked under its overlay: the player may try again.
    if (iMenuScreen* map = m_host.menuScreen()) map->hideLoading(false);
    m_host.showNoInternetPopup();
}

void LevelStartFlow::onLevelDefinitionLoaded(std::shared_ptr<game::LevelDefinition> p_definition) {
    core::Debug::info(p_definition ? "[GUIS] level definition arrived" : "[GUIS] level definition missing");
    stopWaitingForDefinition();
    // The overlay goes before the checks, so a missing definition or record still leaves the map
    // usable.
    if (iMenuScreen* map = m_host.menuScreen()) map->hideLoading(false);
    game::Progress* progress = m_host.progress();
    if (!p_definition || progress == nullptr) return;
    game::ProgressLevel* record = progress->levels().getLevel(p_definition->id_def());
    if (record == nullptr) return;
    // Replaces a level made earlier and not yet handed over.
    m_parts.level.made = base::makeOwned<game::GameLevel>(std::move(p_definition), *record, *progress);
    showSelectBoostsScreen();
    m_host.setMapActive(false);
}

void LevelStartFlow::showSelectBoostsScreen() {
    game::GameLevel* level = m_parts.level.made.get();
    if (level == nullptr) return;
    const int id = level->definition().id_def();
    // Early levels skip the choice and the lock check: each of the DOCTORS places gets the same
    // first boost and play starts directly.
    if (id < FIRST_BOOST_LEVEL) {
        onBtnPlay(std::vector<int>(DOCTORS, FIRST_LEVELS_BOOST));
        return;
    }
    GuiRequirements* modules = m_host.modules();
    if (modules != nullptr && modules->prerequisitesSystem() != nullptr &&
        modules->prerequisitesSystem()->isLocked(id)) {
        m_parts.metaScreens.showLevelLockedPopup(id);
        return;
    }
    if (id == FIRST_BOOST_LEVEL && m_parts.stats != nullptr) {
        m_parts.stats->addStats(
            "stats:act_client",
            Json{{"action", "ui"},
                 {"data", {{"stage_category", "scene"}, {"stage_id", 4}, {"action", "popup"}, {"order_id", 1}}}});
    }
    // Built on first need and then reused, so its signals are connected once; setLevel fills it
    // anew for each level.
    if (m_selectBoostsPopup == nullptr && m_parts.classes.selectBoosts && modules != nullptr) {
        modules->parsePopupsUI();
        if (base::Owned<SelectBoostsPopup> popup = m_parts.classes.selectBoosts(*modules)) {
            popup->init();
            popup->signalOnPlay.add(this, &LevelStartFlow::onBtnPlay);
            popup->signalOnBack.add(this, &LevelStartFlow::onSelectBoostsBack);
            m_selectBoostsPopup = m_host.append(std::move(popup));
        }
    }
    if (m_selectBoostsPopup == nullptr) {
        // No boost choice in this build: the level starts with the first boosts.
        onBtnPlay(std::vector<int>(DOCTORS, FIRST_LEVELS_BOOST));
        return;
    }
    m_selectBoostsPopup->setLevel(*level);
    m_selectBoostsPopup->show(m_host.container());
}

void LevelStartFlow::onSelectBoostsBack() {
    if (m_selectBoostsPopup != nullptr) {
        m_selectBoostsPopup->setCloseSound(true);
        m_selectBoostsPopup->hide();
    }
    // Going back gives the level up; picking it again makes a new one from its definition.
    m_parts.level.made = nullptr;
    iMenuScreen* map = m_host.menuScreen();
    if (map == nullptr) return;
    m_host.showMenuScreen(iFlowHost::STATE_BACK);
    map->initTutorial();
}

void LevelStartFlow::onBtnPlay(const std::vector<int>& p_boosts) {
    game::GameLevel* level = m_parts.level.made.get();
    game::Progress* progress = m_host.progress();
    // The lock turns away a second press while the graphics are on their way.
    if (m_lock_for_load || level == nullptr || progress == nullptr) return;
    const int energy = level->definition().energy();
    // Energy is only checked here, not taken. On a shortage the made level is kept, so play can be
    // pressed again after a purchase.
    if (!progress->unlimitedEnergy() && !progress->resources().isEnoughResource(ENERGY, energy)) {
        // The player stays where he is, with the energy shop over it.
        m_parts.shops.onBtnBuyEnergy();
        return;
    }
    // Kept in a member because the boosts are set only once the graphics have loaded, in
    // onLevelGraphicsLoaded.
    m_selectedBoosts = p_boosts;
    // A map on its way back (a retry from the failed screen) would come up over
    // the level: the level goes first, the map returns after it.
    m_parts.levelEnd.cancelMenuReload();
    unloadInMenu();
    if (iMenuScreen* map = m_host.menuScreen()) map->showLoading(level->definition().id_def() < FIRST_BOOST_LEVEL);
    // Starts the countdown that ends in loadLevelGraphics; the lock holds until
    // onLevelGraphicsLoaded.
    m_lock_for_load = true;
    m_load_next_tick = LOAD_LEVEL_DELAY_MS;
}

void LevelStartFlow::unloadInMenu() {
    iMenuScreen* map = m_host.menuScreen();
    // The map is cleared and hidden before the graphics it draws with are unloaded; its room atlas
    // goes last.
    if (map != nullptr) {
        map->clearMap();
        map->disposeBtnWheel();
        map->hide();
    }
    core::GfxLoader::unloadInMenu();
    core::GfxLoader::disposeCardsAtlas();
    if (map != nullptr) map->unloadRoomAtlas();
}

void LevelStartFlow::loadLevelGraphics() {
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &LevelStartFlow::onLevelGraphicsLoaded);
    // The level's own disease: the map's, except for a level handed in from
    // outside, which may belong to another ward than the one on the map.
    game::GameLevel* level = m_parts.level.made.get();
    const auto& disease = level != nullptr ? level->definition().diseaseDefinition() : nullptr;
    // Remembered so that parsing and unloading later name the disease that was loaded, even if the
    // map has moved to another one.
    m_graphicsDisease = disease ? disease->id_def() : currentDisease();
    core::GfxLoader::loadInGame(*m_graphicsDisease);
    core::GfxLoader::start();
}

void LevelStartFlow::unloadLevelGraphics() {
    // With nothing remembered, the map's current disease is used.
    core::GfxLoader::unloadInGame(m_graphicsDisease.value_or(currentDisease()));
    m_graphicsDisease.reset();
}

void LevelStartFlow::onLevelGraphicsLoaded() {
    m_load_next_tick = 0;
    // Released before the level is tested, so a level dropped during loading does not block the
    // next play.
    m_lock_for_load = false;
    game::GameLevel* level = m_parts.level.made.get();
    if (level == nullptr) return;
    level->initConditions();
    level->setBoosts(m_selectedBoosts);
    // This wait counts calls of onTick, not milliseconds as the one before the loading does.
    m_play_level_next_tick = PLAY_LEVEL_DELAY_TICKS;
}

void LevelStartFlow::handOverLevel() {
    LevelInPlay& play = m_parts.level;
    if (!play.made) return;
    core::Debug::info("[GUIS] level " + std::to_string(play.made->id()) + " handed over");
    core::GfxLoader::parseIngameAtlas(m_graphicsDisease.value_or(currentDisease()));
    if (iMenuScreen* map = m_host.menuScreen()) map->hideLoading(true);
    // Set before the signal, because a receiver that takes the level leaves play.made empty.
    play.running = play.made.get();
    // The game system takes the level over; from here on it owns it.
    m_signals.play.dispatch(play.made, false, 0);
    // Still set means no receiver moved the level out, so it is freed here and does not linger
    // into the next start.
    if (play.made) {
        core::Debug::warning("[GUIS] nobody took the level over; it is dropped");
        play.made = nullptr;
    }
}

void LevelStartFlow::startGame(game::Game& p_game) {
    core::SoundsSystem::inMenu = false;
    if (m_parts.sounds != nullptr) m_parts.sounds->startLoop(LEVEL_MUSIC);
    if (m_selectBoostsPopup != nullptr) {
        // The closing sound is silenced for this one hide, as the level is starting, and switched
        // on again for later ones.
        m_selectBoostsPopup->setCloseSound(false);
        m_selectBoostsPopup->hide();
        m_selectBoostsPopup->setCloseSound(true);
    }
    LevelInPlay& play = m_parts.level;
    GuiRequirements* modules = m_host.modules();
    // After a restart the level screen is still live and is used again; a new one is built only
    // when the return to the map has removed it.
    if (!play.screen.live() && m_parts.classes.gameScreen && modules != nullptr) {
        modules->parsePopupsUI();
        if (base::Owned<iGameScreen> screen =
                m_parts.classes.gameScreen(m_host.container(), m_parts.guiLayer, *modules)) {
            screen->init();
            screen->signalOnRestart.add(this, &LevelStartFlow::onRestartRequest);
            screen->signalOnGiveUp.add(this, &LevelStartFlow::onGiveUp);
            screen->signalOnNoConnection.add(this, &LevelStartFlow::onNoConnection);
            m_parts.shops.connectBuySignals(*screen);
            play.screen = m_host.append(std::move(screen));
        }
    }
    // The running level was noted by handOverLevel; if it or the screen is gone, nothing is shown.
    game::GameLevel* level = play.running.live();
    iGameScreen* screen = play.screen.live();
    if (screen == nullptr || level == nullptr) return;
    screen->onStartGame(p_game, *level, play.containers.get());
    screen->setMoves(level->current_moves());
    screen->show(m_host.container());
}

void LevelStartFlow::onRestartRequest(game::GameLevel* p_level) {
    game::Progress* progress = m_host.progress();
    if (p_level == nullptr || progress == nullptr) return;
    // A restart before the first move asks for no energy: with 20 of 20 moves left the amount is
    // 0, with 19 of 20 it is the level's full energy.
    const int energy = p_level->current_moves() == p_level->moves() ? 0 : p_level->definition().energy();
    if (!progress->unlimitedEnergy() && !progress->resources().isEnoughResource(ENERGY, energy)) {
        m_parts.shops.onBtnBuyEnergy();
        return;
    }
    // The pause is closed before the restart is signalled, and only once the energy check has
    // passed.
    if (iGameScreen* screen = m_parts.level.screen.live()) screen->onClosePauseBtn();
    m_signals.restart.dispatch();
}

void LevelStartFlow::onGiveUp() { m_signals.end.dispatch(std::string("exit")); }

void LevelStartFlow::playLevel(int p_levelId) {
    // Can be called from outside at any time, so a destroyed flow or missing modules end it
    // quietly.
    if (isDestroyed() || m_host.modules() == nullptr) return;
    auto* definitions = m_host.modules()->definitionsSystem();
    if (definitions == nullptr || definitions->diseaseDefinitions() == nullptr) return;
    auto disease = definitions->diseaseDefinitions()->getDiseaseByLevel(p_levelId, false);
    if (!disease) return;
    // The map's signal carries no arguments, so level and disease wait in members for
    // onPlayLevelDiseaseLoaded.
    m_play_level = p_levelId;
    m_play_disease = disease->id_def();
    iMenuScreen* map = m_host.menuScreen();
    if (map == nullptr) {
        // No map has to change wards, so the level is requested at once.
        onBtnLevel(m_play_disease, m_play_level, false);
        return;
    }
    map->showLoading(false);
    // Fires once, so later changes of disease on the map do not open this level again.
    map->signalOnDiseaseLoaded.addOnce(this, &LevelStartFlow::onPlayLevelDiseaseLoaded);
    map->loadDisease(m_play_disease);
}

void LevelStartFlow::onPlayLevelDiseaseLoaded() { onBtnLevel(m_play_disease, m_play_level, false); }

void LevelStartFlow::onUpdate(int p_milliseconds) {
    // Zero or less means no wait is running. The counter is set back to 0 before the loading
    // starts, so one play loads the graphics once.
    if (m_load_next_tick <= 0) return;
    m_load_next_tick -= p_milliseconds;
    if (m_load_next_tick > 0) return;
    m_load_next_tick = 0;
    loadLevelGraphics();
}

void LevelStartFlow::onTick() {
    if (m_play_level_next_tick <= 0) return;
    // Each call counts as one, however much time has passed; the call that reaches 0 hands the
    // level over.
    m_play_level_next_tick -= 1;
    if (m_play_level_next_tick > 0) return;
    m_play_level_next_tick = 0;
    handOverLevel();
}

void LevelStartFlow::_destroy() {
    // These signals belong to objects outside this flow, so its handlers are taken off before it
    // goes; a late answer would otherwise reach a destroyed object.
    if (game::LevelDefinitions* levels = levelDefinitions()) {
        levels->signalOnDefinitionLoaded.removeReceiver(this);
        levels->signalOnDefinitionFailed.removeReceiver(this);
    }
    core::GfxLoader::signalOnAllLoaded().removeReceiver(this);
    base::Object::_destroy();
}

}  // namespace gui
