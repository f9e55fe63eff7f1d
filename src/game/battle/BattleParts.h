// Makes the battle side of one played level from its context: the movement
// simulation, the player's army, the enemy factory that fills the level's wave
// list, the battle calculation, and the services of the units the board sends.
#pragma once

#include "base/Object.h"
#include "game/iLevelParts.h"
#include "game/units/UnitServices.h"

namespace game {

class iGridClips;
class iGridSounds;
class iParticlePresets;

class BattleParts {
public:
    // What the context does not hold: where clips and particle presets come
    // from, and the board's sounds that the orders' spits play.
    struct Assets {
        iGridClips* clips = nullptr;
        iParticlePresets* presets = nullptr;
        iGridSounds* gridSounds = nullptr;
    };

    BattleParts() = default;
    explicit BattleParts(const Assets& p_assets) : m_assets(p_assets) {}

    base::Owned<iSimulationSystem> createSimulation(const LevelContext& p_context) const;
    base::Owned<iPlayerActors> createPlayerActors(const LevelContext& p_context) const;
    base::Owned<iEnemyFactory> createEnemyFactory(const LevelContext& p_context, EnemyGroupList& p_groups,
                                                  iSimulationSystem& p_simulation) const;
    base::Owned<iBattleCalculator> createBattleCalculator(const LevelContext& p_context) const;
    // The services of the level's units, for the board's army emitter too.
    UnitServices unitServices(const LevelContext& p_context, iSimulationSystem* p_simulation) const;

private:
    Assets m_assets;
};

}  // namespace game
