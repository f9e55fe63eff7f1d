// What the shipped game hands its game system: the GUI controller's game-side
// face, the services the player's progress asks for, and the parts a played
// level is made of. Parts this build does not have yet are left out; the game
// system then runs without them.
#pragma once

#include <memory>

#include "game/iDevelopScreen.h"
#include "game/iGameSystemParts.h"
#include "game/iLevelParts.h"
#include "game/iSolver.h"
#include "game/iTutorial.h"
#include "game/progress/iProgressServices.h"

namespace app {

// The progress's services, read from the running application.
class ProgressServices : public game::iProgressServices {
public:
    std::int64_t serverTime() const override;
    void addStats(const std::string& p_action, const nlohmann::ordered_json& p_data) override;
    std::optional<LevelCounters> levelCounters() const override;
    void setSoundSwitches(bool p_effects, bool p_music) override;
};

// The level parts of this build: none yet. A level that starts without them
// ends on the error screen with a message that says so.
class MissingLevelParts : public game::iLevelParts {
public:
    static constexpr const char* MESSAGE = "level play is not part of this build";

    base::Owned<game::iSimulationSystem> createSimulation(const game::LevelContext& p_context) override;
    base::Owned<game::iPlayerActors> createPlayerActors(const game::LevelContext& p_context) override;
    base::Owned<game::iEnemyFactory> createEnemyFactory(const game::LevelContext& p_context,
                                                        game::EnemyGroupList& p_groups,
                                                        game::iSimulationSystem& p_simulation) override;
    base::Owned<game::iPlayerInput> createPlayerInput(const game::LevelContext& p_context, game::iPlayerActors& p_units,
                                                      game::iSimulationSystem& p_simulation,
                                                      game::EnemyGroupList& p_groups,
                                                      game::iEnemyFactory& p_factory) override;
    base::Owned<game::iBattleCalculator> createBattleCalculator(const game::LevelContext& p_context) override;
    base::Owned<game::iPowerUpSystem> createPowerUpSystem(const game::LevelContext& p_context,
                                                          game::iPlayerInput& p_input, game::EnemyGroupList& p_groups,
                                                          game::iEnemyFactory& p_factory) override;
};

class GameParts : public game::iGameSystemParts {
public:
    game::iGameGui* gameGui(core::iGuiSystem& p_gui) override;
    std::unique_ptr<game::iTutorial> createTutorial() override { return nullptr; }
    std::unique_ptr<game::iDevelopScreen> createDevelopScreen() override { return nullptr; }
    std::unique_ptr<game::iWheelSystem> createWheelSystem() override;
    std::unique_ptr<game::iSolver> createSolver() override { return nullptr; }
    game::iLevelParts& levelParts() override { return m_levelParts; }
    game::iFlyingResources* flyingResources() override { return nullptr; }

    ProgressServices& progressServices() { return m_progressServices; }

private:
    MissingLevelParts m_levelParts;
    ProgressServices m_progressServices;
};

}  // namespace app
