// Makes the real moving parts of every played level: the battle side (units,
// movement, waves, damage), the player's input with its board and the
// power-ups. What the program draws and plays them with is handed in once;
// any of it may be missing, and a level then plays without that part showing
// (the solver plays with none of it).
#pragma once

#include <memory>

#include "game/battle/BattleParts.h"
#include "game/effects/EffectServices.h"
#include "game/iLevelParts.h"
#include "game/iStreamEffect.h"

namespace game {

class iGridClips;
class iGridSounds;
class iParticlePresets;
class iPowerUpParticles;

class LevelParts : public iLevelParts {
public:
    struct Assets {
        iGridClips* clips = nullptr;
        iParticlePresets* presets = nullptr;
        iGridSounds* gridSounds = nullptr;
        iPowerUpParticles* powerUpParticles = nullptr;
        // The particle layer the chain's stream is drawn on.
        EffectServices effects;
        // The device's screen density, for the power-ups' drag threshold.
        double dpi = 72;
    };
    // The texture the chain's stream is made of.
    static constexpr const char* STREAM_TEXTURE = "particle";

    LevelParts() = default;
    explicit LevelParts(const Assets& p_assets);

    base::Owned<iSimulationSystem> createSimulation(const LevelContext& p_context) override;
    base::Owned<iPlayerActors> createPlayerActors(const LevelContext& p_context) override;
    base::Owned<iEnemyFactory> createEnemyFactory(const LevelContext& p_context, EnemyGroupList& p_groups,
                                                  iSimulationSystem& p_simulation) override;
    base::Owned<iPlayerInput> createPlayerInput(const LevelContext& p_context, iPlayerActors& p_units,
                                                iSimulationSystem& p_simulation, EnemyGroupList& p_groups,
                                                iEnemyFactory& p_factory) override;
    base::Owned<iBattleCalculator> createBattleCalculator(const LevelContext& p_context) override;
    base::Owned<iPowerUpSystem> createPowerUpSystem(const LevelContext& p_context, iPlayerInput& p_input,
                                                    EnemyGroupList& p_groups, iEnemyFactory& p_factory) override;

private:
    std::unique_ptr<iStreamEffect> createStream(const LevelContext& p_context) const;

    Assets m_assets;
    BattleParts m_battle;
};

}  // namespace game
