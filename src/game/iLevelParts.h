// Makes the moving parts of one played level: the units and their movement,
// the enemy side, the player's input with its board, the battle calculation
// and the power-ups. The level owns what it gets and destroys it with itself.
// The program's composition root provides the real parts; tests their own.
#pragma once

#include "base/Object.h"
#include "game/iBattleCalculator.h"
#include "game/iEnemyFactory.h"
#include "game/iPlayerActors.h"
#include "game/iPlayerInput.h"
#include "game/iPowerUpSystem.h"
#include "game/iSimulationSystem.h"

namespace core {
class iDisplayObject;
class iRenderSystem;
class iScreen;
class NetworkSystem;
class SoundsSystem;
}  // namespace core

namespace game {

class DefinitionsSystem;
class GameLevel;
struct GameTurn;
struct GraphicContainers;
class iDevelopScreen;
class iFlyingResources;
class iTutorial;
class Progress;

// What one level is played with: the scene's services and the level's own
// state, all outliving its parts.
struct LevelContext {
    core::iScreen* screen = nullptr;
    core::iRenderSystem* renderSystem = nullptr;
    core::SoundsSystem* sounds = nullptr;
    core::NetworkSystem* network = nullptr;
    DefinitionsSystem* definitions = nullptr;
    Progress* progress = nullptr;
    GameLevel* level = nullptr;
    GraphicContainers* containers = nullptr;
    GameTurn* gameTurn = nullptr;
    // The solver plays without these.
    iFlyingResources* flyingResources = nullptr;
    iTutorial* tutorial = nullptr;
    iDevelopScreen* developScreen = nullptr;
    // Where the units fly and the waves stand, in game-area units.
    double spawnX = 0;
    double spawnY = 0;
};

class iLevelParts {
public:
    virtual ~iLevelParts() = default;
    virtual base::Owned<iSimulationSystem> createSimulation(const LevelContext& p_context) = 0;
    virtual base::Owned<iPlayerActors> createPlayerActors(const LevelContext& p_context) = 0;
    // Fills p_groups with the level's waves as they come.
    virtual base::Owned<iEnemyFactory> createEnemyFactory(const LevelContext& p_context, EnemyGroupList& p_groups,
                                                          iSimulationSystem& p_simulation) = 0;
    virtual base::Owned<iPlayerInput> createPlayerInput(const LevelContext& p_context, iPlayerActors& p_units,
                                                        iSimulationSystem& p_simulation, EnemyGroupList& p_groups,
                                                        iEnemyFactory& p_factory) = 0;
    virtual base::Owned<iBattleCalculator> createBattleCalculator(const LevelContext& p_context) = 0;
    virtual base::Owned<iPowerUpSystem> createPowerUpSystem(const LevelContext& p_context, iPlayerInput& p_input,
                                                            EnemyGroupList& p_groups, iEnemyFactory& p_factory) = 0;
};

}  // namespace game
