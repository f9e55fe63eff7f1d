/*
 * Connects the game system to the running application and to the level parts. The progress
 * services look up Main and its systems afresh on each call and keep no pointer, so they may be
 * used before the application exists or after it has gone: a missing system turns a call into a
 * no-op or an empty answer. The level parts take the other way and throw, since a level has
 * nothing to fall back on.
 */
#include "GameParts.h"

#include <stdexcept>

#include "Main.h"
#include "core/server/NetworkSystem.h"
#include "core/server/stats/StatsStateData.h"
#include "game/StatsSystem.h"
#include "game/WheelSystem.h"
#include "game/iGameGui.h"

namespace app {

namespace {
// Null while there is no Main, so callers test the result before use.
core::iStatsSystem* stats() { return Main::instance() != nullptr ? Main::instance()->statsSystem() : nullptr; }
core::SoundsSystem* sounds() {
    core::Application* application = Main::instance() != nullptr ? Main::instance()->application() : nullptr;
    return application != nullptr ? application->sounds() : nullptr;
}
}  // namespace

std::int64_t ProgressServices::serverTime() const { return core::NetworkSystem::server_time_fake(); }

void ProgressServices::addStats(const std::string& p_action, const nlohmann::ordered_json& p_data) {
    if (core::iStatsSystem* system = stats()) system->addStats(p_action, p_data);
}

std::optional<game::iProgressServices::LevelCounters> ProgressServices::levelCounters() const {
    // dynamic_cast of a null pointer gives null, so this one test covers both no statistics system
    // and one of another type.
    auto* system = dynamic_cast<game::StatsSystem*>(stats());
    if (system == nullptr) return std::nullopt;
    const core::StatsStateData& state = system->stateData();
    return LevelCounters{state.currentLevel, state.movesLeft()};
}

void ProgressServices::setSoundSwitches(bool p_effects, bool p_music) {
    core::SoundsSystem* system = sounds();
    if (system == nullptr) return;
    system->setGfx(p_effects);
    system->setActive(p_music);
}

std::unique_ptr<game::iWheelSystem> GameParts::createWheelSystem() { return std::make_unique<game::WheelSystem>(); }

// The pointer form gives null for a GUI system without the game's face; a cast to a reference
// would throw instead.
game::iGameGui* GameParts::gameGui(core::iGuiSystem& p_gui) { return dynamic_cast<game::iGameGui*>(&p_gui); }

namespace {
// Thrown inside the level's start: the frame loop shows it on the error screen.
[[noreturn]] void missing() { throw std::runtime_error(MissingLevelParts::MESSAGE); }
}  // namespace

// missing() is marked noreturn, which is why these bodies need no return value.
base::Owned<game::iSimulationSystem> MissingLevelParts::createSimulation(const game::LevelContext&) { missing(); }
base::Owned<game::iPlayerActors> MissingLevelParts::createPlayerActors(const game::LevelContext&) { missing(); }
base::Owned<game::iEnemyFactory> MissingLevelParts::createEnemyFactory(const game::LevelContext&, game::EnemyGroupList&,
                                                                       game::iSimulationSystem&) {
    missing();
}
base::Owned<game::iPlayerInput> MissingLevelParts::createPlayerInput(const game::LevelContext&, game::iPlayerActors&,
                                                                     game::iSimulationSystem&, game::EnemyGroupList&,
                                                                     game::iEnemyFactory&) {
    missing();
}
base::Owned<game::iBattleCalculator> MissingLevelParts::createBattleCalculator(const game::LevelContext&) { missing(); }
base::Owned<game::iPowerUpSystem> MissingLevelParts::createPowerUpSystem(const game::LevelContext&, game::iPlayerInput&,
                                                                         game::EnemyGroupList&, game::iEnemyFactory&) {
    missing();
}

}  // namespace app
