/*
 * Runs the game between the application and its parts: it builds the progress, store, tutorial and
 * panel, then starts, ticks, ends and restarts levels. A start comes in through onBtnPlay, which
 * charges energy, reports the start and creates the Game on the level held in m_currentLevel.
 * onUpdate notices a finished game, onBtnEndGame records its result, and readyToEnd tears it down
 * after a countdown. A level and a solver's game share the same layers, so starting one puts the
 * other away. initSystem must run before initProgress, and the members it fills may be null, so
 * methods check them.
 */
#include "game/GameSystem.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "base/Numbers.h"
#include "base/ProcessState.h"
#include "core/Debug.h"
#include "core/Duration.h"
#include "core/Renderer.h"
#include "core/Session.h"
#include "core/SoundsSystem.h"
#include "core/Switches.h"
#include "core/render/iScreen.h"
#include "core/server/NetworkSystem.h"
#include "core/server/stats/ReasonStat.h"
#include "game/FinishLevel.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/GraphicContainers.h"
#include "game/StatsSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/PaymentPackageDefinitions.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "game/grid/Grid.h"
#include "game/iDevelopScreen.h"
#include "game/iGameGui.h"
#include "game/iGameSystemParts.h"
#include "game/iSolver.h"
#include "game/iTutorial.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressLevels.h"
#include "game/progress/ProgressPowerUps.h"
#include "game/progress/ProgressResources.h"
#include "game/progress/ProgressRewards.h"
#include "game/shop/PackageStore.h"
#include "runtime/Device.h"

namespace game {

namespace {

constexpr int ENERGY = ProgressResources::ID_ENERGY;
constexpr int GOLD = ProgressResources::ID_GOLD;

// A missing name, text that does not start with a number and a number too large for int all give
// 0. std::stoi stops at the first character that does not fit, so "12x" gives 12.
int parameterInt(const std::map<std::string, std::string>& p_params, const char* p_name) {
    const auto found = p_params.find(p_name);
    if (found == p_params.end()) return 0;
    try {
        return std::stoi(found->second);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// Both references are kept as plain pointers, so the parts and the services must outlive the game
// system.
GameSystem::GameSystem(iGameSystemParts& p_parts, iProgressServices& p_progressServices)
    : m_parts(&p_parts), m_progressServices(&p_progressServices) {}

GameSystem::~GameSystem() = default;

// m_endingLevel stays set after readyToEnd until the next start clears it, so the flag counts only
// while a game exists. Without that test the menu would stay deaf after a level.
bool GameSystem::lockedInput() const { return m_game && m_endingLevel; }

bool GameSystem::developScreenShown() const { return m_developScreen && m_developScreen->shown(); }

core::iProgressSystem* GameSystem::progress() { return m_progress.get(); }

namespace {

// Once a signal has fired nobody can listen again; an empty one of its own answers.
base::Signal<>& spentReset() {
    static base::Signal<> spent;
    return spent;
}
base::Signal<>& spentVideo() {
    static base::Signal<> spent;
    return spent;
}

// The two spare signals are function statics and outlive a GameSystem. Registering them here lets
// the process state drop listeners that were added to them.
const base::ProcessState::Part SPENT_SIGNALS_STATE{"game::GameSystem", [] {
                                                       spentReset().removeAll();
                                                       spentVideo().removeAll();
                                                   }};

}  // namespace

// The real signal exists from initSystem until its one dispatch. Before and after that the caller
// gets the spare one, so the reference is valid but a listener added to it hears nothing from this
// class.
base::Signal<>& GameSystem::signalOnReset() { return m_signalOnReset ? *m_signalOnReset : spentReset(); }

base::Signal<>& GameSystem::signalOnVideo() { return m_signalOnVideo ? *m_signalOnVideo : spentVideo(); }

void GameSystem::initSystem(const std::map<std::string, std::string>& p_parameters, core::iGuiSystem* p_gui,
                            const core::AppServices& p_services) {
    m_params = p_parameters;
    m_services = p_services;
    // A failed cast ends the set-up here with m_progress still null, which is why later methods
    // test it before use.
    auto* definitions = dynamic_cast<DefinitionsSystem*>(p_services.definitions);
    if (definitions == nullptr) {
        core::Debug::error("[Game] the definitions are not the game's own");
        return;
    }
    // The progress is made first because the finish step, the panel, the tutorial and the GUI
    // below are all given it.
    m_progress = base::makeOwned<Progress>(*definitions, *m_progressServices, p_services.localization);
    m_statsSystem = dynamic_cast<StatsSystem*>(p_services.stats);
    m_guiSystem = p_gui != nullptr ? m_parts->gameGui(*p_gui) : nullptr;
    // Fresh signals are made here, so reset and video can each fire once per initSystem.
    m_signalOnReset.emplace();
    m_signalOnVideo.emplace();
    if (m_guiSystem != nullptr) {
        m_guiSystem->signalOnPlay.add(this, &GameSystem::onGuiPlay);
        m_guiSystem->signalOnEnd.add(this, &GameSystem::onGuiEnd);
        m_guiSystem->signalOnRestart.add(this, &GameSystem::onBtnRestartLevel);
        m_guiSystem->signalOnBuyPackage.add(this, &GameSystem::onBuyPackage);
        m_guiSystem->signalOnMenuScreenInitialized.add(this, &GameSystem::onMenuScreenInitialized);
    }
    m_timeToEnd = 0;
    if (p_services.device != nullptr) {
        // Read once and captured by value: the product id callback belongs to the store and runs
        // after this method's locals are gone.
        const bool ios = core::Session::isIOS();
        m_packageStore = base::makeOwned<PackageStore>(p_services.device->paymentStore(),
                                                       [ios](const PaymentPackageDefinition& p_package) {
                                                           return PackageStore::defaultProductId(p_package, ios);
                                                       });
        m_packageStore->signalOnPackagePaid.add(this, &GameSystem::onPackagePaid);
    }
    // The state data pointer is null when the statistics are not the game's own StatsSystem; the
    // general statistics service is passed separately and may still be there.
    m_finishLevel = std::make_unique<FinishLevel>(
        *m_progress, p_services.stats, m_statsSystem ? &m_statsSystem->stateData() : nullptr, p_services.network);
    m_finishLevel->init();
    m_wheelSystem = m_parts->createWheelSystem();
    if (m_wheelSystem) m_wheelSystem->init();
    m_developScreen = m_parts->createDevelopScreen();
    if (m_developScreen) {
        m_developScreen->signalOnReset.add(this, &GameSystem::onBtnReset);
        m_developScreen->signalOnVideo.add(this, &GameSystem::onBtnVideo);
        m_developScreen->signalOnToggle.add(this, &GameSystem::onDevelopToggle);
        m_developScreen->signalOnSolveStartClick.add(this, &GameSystem::onSolveStartClick);
        m_developScreen->signalOnPlay.add(this, &GameSystem::onTesterPlayLevel);
        m_developScreen->setProgress(m_progress.get());
    }
    m_tutorial = m_parts->createTutorial(p_services);
    if (m_tutorial) {
        m_tutorial->setProgress(m_progress.get());
        core::iDisplayObject* layer =
            p_services.renderer != nullptr ? p_services.renderer->tutorialContainer() : nullptr;
        if (layer != nullptr && m_tutorial->container() != nullptr) layer->add(m_tutorial->container());
    }
    // Done after the tutorial and the progress exist, since the GUI is handed plain pointers to
    // both.
    if (m_guiSystem != nullptr) {
        m_guiSystem->setGameSystem(this);
        m_guiSystem->setTutorial(m_tutorial.get());
        m_guiSystem->setProgress(m_progress.get());
    }
    // Gives the grid its screen measures at set-up, before a level can be started.
    if (p_services.screen != nullptr) Grid::onResize(*p_services.screen);
}

// Needs the progress that initSystem creates and does nothing without it. The rewards are reached
// only after init has run.
void GameSystem::initProgress() {
    if (!m_progress) return;
    m_progress->init();
    m_progress->setResourceEffects(m_parts->resourceEffects());
    m_progress->rewards().signalChangeCooldown.add(this, &GameSystem::onChangeCooldown);
    m_progress->rewards().signalChangeGems.add(this, &GameSystem::onChangeGems);
    m_progress->rewards().signalChangeMoves.add(this, &GameSystem::onChangeMoves);
}

void GameSystem::onChangeCooldown(int p_value) {
    if (m_developScreen) m_developScreen->onChangeCooldown(p_value);
}
void GameSystem::onChangeGems(int p_value) {
    if (m_developScreen) m_developScreen->onChangeGems(p_value);
}
void GameSystem::onChangeMoves(int p_value) {
    if (m_developScreen) m_developScreen->onChangeMoves(p_value);
}

void GameSystem::pause() {
    if (m_game) m_game->pause();
}
void GameSystem::unPause() {
    if (m_game) m_game->unPause();
}

// Clears the player's progress and takes the panel off, then tells the GUI last, so that it sees
// the progress already reset.
void GameSystem::reset() {
    if (m_progress) m_progress->reset();
    // The reset comes from the panel's own button: it is taken off now and freed with the game system.
    if (m_developScreen) m_developScreen->destroy();
    if (m_guiSystem != nullptr) m_guiSystem->onResetProgress();
}

// --- Level start ---------------------------------------------------------------

void GameSystem::onGuiPlay(base::Owned<GameLevel>& p_level, bool p_restart, int p_moves) {
    // The move takes the level out of the GUI's handle; from here the game system owns it.
    onBtnPlay(std::move(p_level), p_restart, p_moves);
}

void GameSystem::setCurrentLevel(base::Owned<GameLevel> p_level) { m_currentLevel = std::move(p_level); }

// A restart is free when not one move was spent. If the file gives 30 moves for the player's win
// and fail counts, restarting with 30 left costs 0, while 29 left costs the full energy. A first
// start pays whatever p_movesLeft says, and unlimited energy makes every start free.
int GameSystem::startPrice(const GameLevel& p_level, const Progress& p_progress, bool p_restart, int p_movesLeft) {
    if (p_progress.unlimitedEnergy()) return 0;
    const LevelDefinition& definition = p_level.definition();
    const bool untouched =
        p_restart && p_movesLeft == definition.getMoves(p_level.level().win_cnt, p_level.level().fail_cnt);
    return untouched ? 0 : definition.energy();
}

// p_moves serves the price alone: it is the count left in the play being restarted. The new play
// begins with level.moves().
void GameSystem::onBtnPlay(base::Owned<GameLevel> p_level, bool p_restart, int p_moves) {
    if (!p_level || !m_progress) return;
    m_endingLevel = false;
    // A level still on screen from an earlier start goes first, and so does a
    // solver's game: both would play on the same layers.
    if (m_game) readyToEnd();
    m_solver.reset();
    // Stored after readyToEnd, which clears m_currentLevel; set any earlier, the new level would
    // be dropped together with the old game.
    m_currentLevel = std::move(p_level);
    GameLevel& level = *m_currentLevel;
    const int id = level.id();

    if (!m_progress->unlimitedEnergy()) {
        // A free restart still records its change of 0.
        m_progress->resources().addResource(ENERGY, -startPrice(level, *m_progress, p_restart, p_moves),
                                            core::ReasonStat("level_start", id));
    }
    core::StatsStateData* counters = m_statsSystem != nullptr ? &m_statsSystem->stateData() : nullptr;
    // Cleared before startEvent runs, because the goals in that event read the actual enemy from
    // these counters and would otherwise describe the previous level's enemy.
    if (counters != nullptr) {
        counters->resetLevelStats();
        counters->currentLevel = id;
    }
    if (m_services.stats != nullptr) {
        m_services.stats->addStats("stats:act_client", {{"action", "level"}, {"data", startEvent(level)}});
    }
    // Synced after the energy was charged, so the exported progress already holds the price of
    // this start.
    if (m_services.network != nullptr) m_services.network->sync(m_progress->exportData());
    if (m_tutorial) m_tutorial->onRestartLevel();

    m_game = base::makeOwned<Game>();
    Game::Setup setup;
    setup.scene = m_services.renderer != nullptr ? m_services.renderer->gameContainer() : nullptr;
    setup.context.screen = m_services.screen;
    setup.context.renderSystem = m_services.renderSystem;
    setup.context.sounds = m_services.sounds;
    setup.context.network = m_services.network;
    setup.context.definitions = dynamic_cast<DefinitionsSystem*>(m_services.definitions);
    setup.context.progress = m_progress.get();
    // The game gets a plain pointer into m_currentLevel. The game must therefore be dropped before
    // the level wherever both are cleared.
    setup.context.level = &level;
    // Without a GUI there are no layers and the level is set up with null containers.
    setup.context.containers = m_guiSystem != nullptr ? &m_guiSystem->createContainers() : nullptr;
    setup.context.tutorial = m_tutorial.get();
    setup.context.developScreen = m_developScreen.get();
    setup.context.flyingResources = m_parts->flyingResources();
    setup.stats = m_services.stats;
    setup.counters = counters;
    setup.parts = &m_parts->levelParts();
    m_game->initialize(setup);
    // The play's move count is filled in before the GUI receives the game, so startGame finds the
    // full number.
    level.setCurrent_moves(level.moves());
    if (m_guiSystem != nullptr) m_guiSystem->startGame(*m_game);
}

// Describes a level nobody has moved in yet: with 30 moves, left and total are both 30 and done is
// 0. Without counters the enemy id and health are given as 0.
nlohmann::ordered_json GameSystem::startEvent(GameLevel& p_level) const {
    const int moves = p_level.moves();
    const core::StatsStateData* counters = m_statsSystem != nullptr ? &m_statsSystem->stateData() : nullptr;
    return {{"action", "start"},
            {"level_id", p_level.id()},
            {"moves",
             {{"left", moves},
              {"done", 0},
              {"total", moves},
              {"extra", 0},
              {"bonus_125", 0},
              {"bonus_150", 0},
              {"bonus_175", 0},
              {"bonus_200", 0}}},
            {"boost", Game::extractStatBoosts(p_level, *m_progress)},
            {"doctor", Game::extractStatDoctors(p_level, *m_progress)},
            {"goals", p_level.extractStatGoals(counters ? counters->actualEnemyId() : 0,
                                               counters ? counters->actualEnemyHp() : 0)}};
}

// --- Ticks and input -------------------------------------------------------------

void GameSystem::onUpdate(int p_milliseconds) {
    // The countdown runs before the game's tick, so a game whose time is up is removed without
    // another tick. With 40 ms left, a 50 ms update gives -10, which is set to 0 and ends the
    // level. A value of 0 means no countdown is running.
    if (m_timeToEnd > 0) {
        m_timeToEnd -= p_milliseconds;
        if (m_timeToEnd <= 0) {
            m_timeToEnd = 0;
            readyToEnd();
        }
    }
    if (m_game) {
        m_game->onTick(p_milliseconds);
        // m_game is tested again because its own tick may have led to the teardown. The game keeps
        // ticking during the countdown and stays finished, so m_endingLevel prevents its result
        // from being recorded on every update.
        if (m_game && !m_endingLevel && m_game->finished()) onBtnEndGame(m_game->result());
    }
    if (m_solver) m_solver->onTick(p_milliseconds);
    if (m_tutorial) m_tutorial->onTick(p_milliseconds);
    if (m_guiSystem != nullptr) m_guiSystem->onUpdate(p_milliseconds);
}

// Carries just the GUI's tick; the game, the solver and the tutorial advance in onUpdate.
void GameSystem::onTick(int p_milliseconds) {
    if (m_guiSystem != nullptr) m_guiSystem->onTick(p_milliseconds);
}

void GameSystem::onResize() {
    if (m_guiSystem != nullptr) m_guiSystem->onResize();
    if (m_game) m_game->onResize();
}

void GameSystem::onDeactivate() {
    if (m_game) m_game->onDeactivate();
}

void GameSystem::onConnect() {
    if (m_developScreen) m_developScreen->setPID(core::Session::PID());
}

void GameSystem::onAllLoaded() {
    core::Debug::info("[Game] GUI on all loaded");
    core::Duration::print("[Game] init gui");
    auto* definitions = dynamic_cast<DefinitionsSystem*>(m_services.definitions);
    // Prices can be asked for only now that the definitions are loaded, as the request is built
    // from the payment packages.
    if (m_packageStore && definitions != nullptr && definitions->paymentPackageDefinitions() != nullptr) {
        m_packageStore->requestPrices(*definitions->paymentPackageDefinitions());
    }
    if (m_guiSystem != nullptr) m_guiSystem->onAllLoaded();
    if (m_developScreen && m_services.screen != nullptr) {
        m_developScreen->init(m_services.screen->appWidth(), m_services.screen->appHeight());
        m_developScreen->setVersion(VERSION_TEXT);
    }
}

void GameSystem::onAppInitialized() {
    if (m_guiSystem != nullptr) m_guiSystem->onAppInitialized();
    if (m_tutorial) m_tutorial->init();
}

void GameSystem::onMouseUp(double p_x, double p_y) {
    if (lockedInput() || m_services.screen == nullptr || developScreenShown()) return;
    // The board and the GUI use different scales. With an appScale of 2 and a transformScale of 4,
    // a release at x = 400 reaches the game as 200 and the GUI as 100.
    if (m_game) m_game->onMouseUp(p_x / m_services.screen->appScale(), p_y / m_services.screen->appScale());
    const double scale = m_services.screen->transformScale();
    if (m_guiSystem != nullptr) m_guiSystem->onMouseUp(p_x / scale, p_y / scale);
}

void GameSystem::onMouseDown(double p_x, double p_y) {
    // Presses are dropped under the same conditions as releases and moves: during the ending
    // countdown, without a screen to scale by, and while the panel covers the game.
    if (lockedInput() || m_services.screen == nullptr || developScreenShown()) return;
    if (m_game) m_game->onMouseDown(p_x / m_services.screen->appScale(), p_y / m_services.screen->appScale());
    const double scale = m_services.screen->transformScale();
    if (m_guiSystem != nullptr) m_guiSystem->onMouseDown(p_x / scale, p_y / scale);
}

void GameSystem::onMouseMove(double p_x, double p_y) {
    if (lockedInput() || m_services.screen == nullptr || developScreenShown()) return;
    if (m_game) m_game->onMouseMove(p_x / m_services.screen->appScale(), p_y / m_services.screen->appScale());
    const double scale = m_services.screen->transformScale();
    if (m_guiSystem != nullptr) m_guiSystem->onMouseMove(p_x / scale, p_y / scale);
}

void GameSystem::onKeyUp(unsigned p_code) {
    // Keys need no scaling, so a missing screen does not stop them, and neither does an open
    // panel.
    if (lockedInput()) return;
    if (m_game) m_game->onKeyUp(p_code);
    if (m_guiSystem != nullptr) m_guiSystem->onKeyUp(p_code);
}

// --- Level end and restart ---------------------------------------------------------

void GameSystem::onBtnEndGame(const std::string& p_result) {
    // Makes the call harmless when no level is being played, which onLevelDefinitionsLoaded relies
    // on.
    if (!m_game || !m_currentLevel) return;
    // The result is recorded at once and the teardown alone waits, so closing the program during
    // the countdown comes after finish has run.
    m_finishLevel->finish(m_currentLevel->definition(), m_currentLevel->level(), p_result, false, m_currentLevel.get());
    m_endingLevel = true;
    m_timeToEnd = END_DELAY_MS;
    m_result = p_result;
    // Leaving a level has no ending to wait for, so the countdown is skipped and the level is gone
    // when this call returns.
    if (p_result == RESULT_EXIT) {
        m_timeToEnd = 0;
        readyToEnd();
    }
}

void GameSystem::readyToEnd() {
    if (!m_game) return;
    // The three figures are copied out first because the GUI needs them after the game has been
    // dropped.
    const int turn = m_game->turn();
    const int strong = m_game->strong();
    const int weak = m_game->weak();
    if (m_progress) m_progress->resources().onEndGame();
    // Destroyed now, freed when the frame ends: the click that asked may still be on the stack.
    m_game = nullptr;
    // Stops a countdown that is still running when a new start or a restart ends the level early;
    // otherwise it would run on into the next game.
    m_timeToEnd = 0;
    // The level is still alive here because endGame receives a reference to it; it is dropped just
    // after.
    if (m_guiSystem != nullptr && m_currentLevel) m_guiSystem->endGame(m_result, *m_currentLevel, turn, strong, weak);
    m_currentLevel = nullptr;
}

void GameSystem::onBtnRestartLevel() {
    if (!m_game || !m_currentLevel) return;
    // Set before readyToEnd, which passes m_result to the GUI's endGame.
    m_result = RESULT_RESTART;
    m_endingLevel = true;
    m_finishLevel->finish(m_currentLevel->definition(), m_currentLevel->level(), RESULT_RESTART, false,
                          m_currentLevel.get());
    // Copied before the teardown drops the level they live in.
    std::shared_ptr<LevelDefinition> definition = m_currentLevel->sharedDefinition();
    std::vector<int> boosts = m_currentLevel->selectedBoosts;
    const int moves = m_currentLevel->current_moves();
    // The old level is fully removed first. The new one is built from the three copies, and the
    // moves left decide the price in startPrice.
    readyToEnd();
    restartGame(std::move(definition), std::move(boosts), moves);
}

void GameSystem::restartGame(std::shared_ptr<LevelDefinition> p_definition, std::vector<int> p_boosts, int p_moves) {
    if (!p_definition || !m_progress) return;
    // Without a record for this level nothing is started, and the player is left with the old
    // level already closed.
    ProgressLevel* record = m_progress->levels().getLevel(p_definition->id_def());
    if (record == nullptr) return;
    auto level = base::makeOwned<GameLevel>(std::move(p_definition), *record, *m_progress);
    // The goals and boost slots are set up here once, since onBtnPlay expects a level that is
    // ready to play.
    level->initConditions();
    level->setBoosts(p_boosts);
    // Moves bought in earlier plays go with the restart.
    level->resetMoves();
    // The GUI gets the pointer before the handle is moved into onBtnPlay; after the move, level no
    // longer holds it.
    if (m_guiSystem != nullptr) m_guiSystem->setLevelInstance(level.get());
    onBtnPlay(std::move(level), true, p_moves);
}

// --- The developer panel and the solver -------------------------------------------------

void GameSystem::onMenuScreenInitialized() {
    // The panel starts with the menu screen, and not in production.
    if (!core::Switches::isProduction() && m_developScreen) m_developScreen->start();
}

void GameSystem::onBtnReset() {
    if (!m_signalOnReset) return;
    // Fires once; the application rebuilds itself between frames, never inside this call.
    m_signalOnReset->dispatch();
    m_signalOnReset.reset();
}

void GameSystem::onBtnVideo() {
    if (!m_signalOnVideo) return;
    m_signalOnVideo->dispatch();
    m_signalOnVideo.reset();
}

// The level stands still while the panel is open and goes on when it closes.
void GameSystem::onDevelopToggle(bool p_shown) {
    if (p_shown) {
        pause();
    } else {
        unPause();
    }
}

// Remembers the wanted level and loads all level files first; the play itself goes on in
// onLevelDefinitionsLoaded. A second request before the load ends replaces the first number.
void GameSystem::onTesterPlayLevel(int p_levelId) {
    m_tester_play_level = p_levelId;
    auto* definitions = dynamic_cast<DefinitionsSystem*>(m_services.definitions);
    core::Definitions* levels = definitions != nullptr ? definitions->levelDefinitions() : nullptr;
    if (levels == nullptr) return;
    // Listening first and once: a load that finishes inside loadAll is heard too.
    if (!m_listeningToLevels && levels->signalAllLoaded() != nullptr) {
        levels->signalAllLoaded()->add(this, &GameSystem::onLevelDefinitionsLoaded);
        m_listeningToLevels = true;
    }
    levels->loadAll();
}

void GameSystem::onLevelDefinitionsLoaded() {
    // Closes a level in play before the records change; leaving it this way also tears it down
    // without the countdown.
    onBtnEndGame(RESULT_EXIT);
    if (!m_progress) return;
    auto* definitions = dynamic_cast<DefinitionsSystem*>(m_services.definitions);
    // Read once before the loop, since the wins recorded there may move it.
    const int completed = m_progress->completed_level();
    if (definitions != nullptr && m_tester_play_level > completed) {
        // Marks the levels in between as won and leaves the wanted one open. With level 3
        // completed and 7 wanted, levels 4, 5 and 6 are finished; a wanted level of 3 or lower
        // changes nothing.
        for (int id = completed + 1; id < m_tester_play_level; ++id) {
            auto level =
                std::dynamic_pointer_cast<LevelDefinition>(definitions->getDefinition("levels", std::to_string(id)));
            ProgressLevel* record = m_progress->levels().getLevel(id);
            // A number without a definition or a record is passed over and the loop goes on.
            if (level && record != nullptr) skipLevel(*level, *record, Game::RESULT_WIN);
        }
    }
    if (m_guiSystem != nullptr) {
        m_guiSystem->closeAll();
        m_guiSystem->playLevel(m_tester_play_level);
    }
}

// Records a result for a level that was not played, so there is no GameLevel to hand over and the
// fourth argument is true, where a real ending passes false.
void GameSystem::skipLevel(const LevelDefinition& p_definition, ProgressLevel& p_record, const std::string& p_result) {
    if (m_finishLevel) m_finishLevel->finish(p_definition, p_record, p_result, true, nullptr);
}

void GameSystem::onSolveStartClick() {
    auto* definitions = dynamic_cast<DefinitionsSystem*>(m_services.definitions);
    auto* levels = definitions != nullptr ? dynamic_cast<LevelDefinitions*>(definitions->levelDefinitions()) : nullptr;
    // Without a loaded level the click is ignored, unless the program runs as a solver; then it is
    // refused with a reason and the program is asked to quit.
    if (levels == nullptr || !levels->loaded_level()) {
        if (core::Switches::isSOLVER) refuseSolverLevel(levels != nullptr ? levels->loaded_level_fault() : "");
        return;
    }
    if (m_services.sounds != nullptr) m_services.sounds->setMute(true);
    // The solver's game takes the level's layers: a level being played is put
    // away first, without a result, and the solver before it goes with its game.
    putAwayLevel();
    m_solver = m_parts->createSolver();
    if (!m_solver) return;
    if (core::Switches::isGRAPHIC_ON && m_guiSystem != nullptr) m_guiSystem->hideMenuScreen();
    // Parameters that were not given arrive as 0.
    m_solver->start(levels->loaded_level(), parameterInt(m_params, "HERO_ID"), parameterInt(m_params, "HERO_LEVEL"));
}

// Unlike readyToEnd, this calls neither the GUI's endGame nor the resources' onEndGame, and no
// result is recorded. The solver goes even when no level is open, and the game goes before the
// level it points into.
void GameSystem::putAwayLevel() {
    m_solver.reset();
    if (!m_game) return;
    m_game = nullptr;
    m_currentLevel = nullptr;
    m_endingLevel = false;
    m_timeToEnd = 0;
}

void GameSystem::refuseSolverLevel(const std::string& p_fault) {
    // Without a window nobody could close the program: say why and end it.
    std::string reason = !core::Switches::LEVEL_GIVEN ? "no LEVEL was given"
                         : core::Switches::LEVEL_DATA.empty()
                             ? "LEVEL does not unpack (Base64 text of zlib-packed level XML expected)"
                             : "LEVEL does not hold a valid level file";
    // The loader's own fault text is added when there is one, and only if a level was given, as it
    // would say nothing about an absent one.
    if (core::Switches::LEVEL_GIVEN && !p_fault.empty()) reason += " (" + p_fault + ")";
    std::fprintf(stderr, "quillomar: the solver has no level to play: %s\n", reason.c_str());
    if (m_services.device != nullptr) m_services.device->quit(SOLVER_NO_LEVEL_STATUS);
}

// --- Packages ---------------------------------------------------------------------

void GameSystem::onBuyPackage(int p_packageId) {
    auto* definitions = dynamic_cast<DefinitionsSystem*>(m_services.definitions);
    if (definitions == nullptr || definitions->paymentPackageDefinitions() == nullptr || !m_progress) return;
    auto package = definitions->paymentPackageDefinitions()->get(p_packageId);
    if (!package) return;
    if (package->packType != PaymentPackageDefinition::PACK_TYPE_GEM) {
        // Paid with money: credited once the store reports it paid.
        if (m_packageStore) m_packageStore->buy(p_packageId);
        return;
    }
    ProgressResources& resources = m_progress->resources();
    // Checked before anything is taken, so a player short of gold keeps the balance and gets
    // nothing.
    if (!resources.isEnoughResource(GOLD, package->goldPrice)) return;
    resources.addResource(GOLD, -package->goldPrice, core::ReasonStat("buy_gems", p_packageId));
    // Bought with gold inside the game, so there is no receipt and no confirmation to send.
    consumePackage(PackageRecord{p_packageId, std::nullopt}, false);
}

// Credits a package's rewards, from a gold purchase or a paid order. p_confirm decides whether the
// server is told that the order was used up.
void GameSystem::consumePackage(const PackageRecord& p_record, bool p_confirm) {
    auto* definitions = dynamic_cast<DefinitionsSystem*>(m_services.definitions);
    auto package = definitions != nullptr && definitions->paymentPackageDefinitions() != nullptr
                       ? definitions->paymentPackageDefinitions()->get(p_record.id_item)
                       : nullptr;
    if (!package || !m_progress) {
        core::Debug::trace("Undefined package definition. id: " + std::to_string(p_record.id_item));
        return;
    }
    // Asked before the rewards are handled, because the answer chooses the branch: when the GUI
    // answers true, this method just sends the statistics for each reward; otherwise it adds the
    // reward itself.
    const bool shown = m_guiSystem != nullptr && m_guiSystem->consumePackage(package->id_def(), package->packType);
    for (const PaymentPackageDefinition::Reward& reward : package->rewards) {
        const core::ReasonStat reason("consume_package", package->id_def());
        if (reward.type == PaymentPackageDefinition::REWARD_TYPE_RESOURCE) {
            if (shown) {
                m_progress->resources().sendResourceStats(reward.id_reward, reward.cnt, reason);
            } else {
                m_progress->resources().addResource(reward.id_reward, reward.cnt, reason);
            }
        } else if (shown) {
            m_progress->powerUps().sendStats(reward.id_reward, reward.cnt, reason);
        } else {
            m_progress->powerUps().addPowerUp(reward.id_reward, reward.cnt, false, reason);
        }
    }
    // The user's rate grows by the package's rate for gold packs alone: a rate of 10 and a pack of
    // 5 give 15. The multipack marks are set within the same case.
    if (package->packType == PaymentPackageDefinition::PACK_TYPE_GOLD) {
        core::Session::setUser_rate(core::Session::user_rate() + package->rate);
        if (package->category == "multipack") {
            core::Session::setLast_pack_position(package->position);
            core::Session::setBought_multipack(1);
        }
    }
    // Sent after the rewards were handled, with the package's id as text.
    m_signalOnPackageConsumed.dispatch(std::to_string(p_record.id_item));
    if (p_confirm && m_services.network != nullptr) {
        // Exported at the end, so the progress sent with the confirmation includes what was added
        // above. The pack is null when the record carries no receipt.
        nlohmann::ordered_json data = {{"progress", m_progress->exportData()}};
        data["pack"] = p_record.id ? nlohmann::ordered_json(*p_record.id) : nlohmann::ordered_json(nullptr);
        m_services.network->addAction("game:act_consume_pack", data);
    }
}

void GameSystem::onPackagePaid(int p_packageId, const std::string& p_receipt) {
    // A paid order is confirmed to the server with its receipt, unlike a purchase made with gold.
    consumePackage(PackageRecord{p_packageId, p_receipt}, true);
}

// --- Forwarding to the GUI -----------------------------------------------------------

void GameSystem::onConnectionLost() {
    if (m_guiSystem != nullptr) m_guiSystem->connectingFailed();
}
void GameSystem::onFBCanceled() {
    if (m_guiSystem != nullptr) m_guiSystem->hideLoading();
}
void GameSystem::onConnectFBConfirmed(bool p_reward) {
    if (m_guiSystem == nullptr) return;
    // The GUI takes in the loaded progress before it is told of the confirmed connection and its
    // reward.
    m_guiSystem->onLoadProgress(true, true);
    m_guiSystem->onConnectFBConfirmed(p_reward);
}
void GameSystem::onEndIntro() {
    if (m_guiSystem != nullptr) m_guiSystem->onEndIntro();
}
void GameSystem::refreshFBState() {
    if (m_guiSystem != nullptr) m_guiSystem->refreshFBState(false);
}
void GameSystem::onLoadProgress() {
    if (m_guiSystem != nullptr) m_guiSystem->onLoadProgress();
}

void GameSystem::_destroy() {
    // The level goes first: its teardown still reads the progress and the tutorial.
    m_game = nullptr;
    // Dropped after the game, which holds a plain pointer to it.
    m_currentLevel = nullptr;
    m_guiSystem = nullptr;
    m_tutorial.reset();
    m_signalOnReset.reset();
    m_signalOnVideo.reset();
    m_packageStore = nullptr;
    m_progress = nullptr;
    // The wheel and the finish step are closed by an explicit destroy before their owners let them
    // go.
    if (m_wheelSystem) m_wheelSystem->destroy();
    m_wheelSystem.reset();
    if (m_finishLevel) m_finishLevel->destroy();
    m_finishLevel.reset();
    m_developScreen.reset();
    m_solver.reset();
    // The base class is closed last, once the members of this class are gone.
    core::iGameSystem::_destroy();
}

}  // namespace game
