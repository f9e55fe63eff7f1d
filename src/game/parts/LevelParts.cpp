/*
 * Builds the parts of a level from two sources: the assets kept since construction and the
 * LevelContext handed to each call. The simulation, units, enemy factory and battle calculator
 * come straight from m_battle, while the input and the power-ups are put together here by filling
 * a Services struct. The parameters set the order of calls: the input needs the units, simulation,
 * waves and factory to exist already, and the power-ups need that finished input.
 */
#include "game/parts/LevelParts.h"

#include "core/Debug.h"
#include "core/Switches.h"
#include "core/render/iScreen.h"
#include "core/render/ostrel/TextureManager.h"
#include "game/GameLevel.h"
#include "game/grid/Grid.h"
#include "game/parts/LevelPlayerInput.h"
#include "game/parts/LevelStreamEffect.h"
#include "game/powerups/PowerUpSystem.h"
#include "game/units/PlayerActors.h"

namespace game {

// The battle side gets only the clips, presets and grid sounds; the power-up particles, effects
// and dpi are read from m_assets by the methods below.
LevelParts::LevelParts(const Assets& p_assets)
    : m_assets(p_assets), m_battle(BattleParts::Assets{p_assets.clips, p_assets.presets, p_assets.gridSounds}) {}

base::Owned<iSimulationSystem> LevelParts::createSimulation(const LevelContext& p_context) {
    return m_battle.createSimulation(p_context);
}

base::Owned<iPlayerActors> LevelParts::createPlayerActors(const LevelContext& p_context) {
    return m_battle.createPlayerActors(p_context);
}

base::Owned<iEnemyFactory> LevelParts::createEnemyFactory(const LevelContext& p_context, EnemyGroupList& p_groups,
                                                          iSimulationSystem& p_simulation) {
    return m_battle.createEnemyFactory(p_context, p_groups, p_simulation);
}

base::Owned<iBattleCalculator> LevelParts::createBattleCalculator(const LevelContext& p_context) {
    return m_battle.createBattleCalculator(p_context);
}

base::Owned<iPlayerInput> LevelParts::createPlayerInput(const LevelContext& p_context, iPlayerActors& p_units,
                                                        iSimulationSystem& p_simulation, EnemyGroupList& p_groups,
                                                        iEnemyFactory& p_factory) {
    PlayerInputHost::Services host;
    host.definitions = p_context.definitions;
    host.level = p_context.level;
    host.gameTurn = p_context.gameTurn;
    host.waves = &p_groups;
    host.factory = &p_factory;
    // Null when the units are another implementation: the host's army calls then return at once,
    // while the damage preview, which doesn't use the army, still works.
    host.army = dynamic_cast<PlayerActors*>(&p_units);
    host.attackX = p_context.spawnX;
    host.attackY = p_context.spawnY;
    // The host copies its services in this constructor, so they must be complete by now.
    auto input = base::makeOwned<LevelPlayerInput>(host, m_battle.unitServices(p_context, &p_simulation));

    // The host and units fields stay unset here because start() overwrites both with the input's
    // own.
    PlayerInput::Services services;
    services.level = p_context.level;
    services.gameTurn = p_context.gameTurn;
    services.definitions = p_context.definitions;
    services.containers = p_context.containers;
    services.grid.renderSystem = p_context.renderSystem;
    services.grid.screen = p_context.screen;
    services.grid.sounds = m_assets.gridSounds;
    services.grid.clips = m_assets.clips;
    services.grid.presets = m_assets.presets;
    services.grid.gameTurn = p_context.gameTurn;
    services.progress = p_context.progress;
    services.flying = p_context.flyingResources;
    services.attackX = p_context.spawnX;
    services.attackY = p_context.spawnY;
    input->start(services, createStream(p_context));
    return input;
}

base::Owned<iPowerUpSystem> LevelParts::createPowerUpSystem(const LevelContext& p_context, iPlayerInput& p_input,
                                                            EnemyGroupList& p_groups, iEnemyFactory& p_factory) {
    // Any other implementation of the input ends in an error report and an empty result, so the
    // caller must cope with having no power-ups.
    auto* input = dynamic_cast<PlayerInput*>(&p_input);
    if (input == nullptr) {
        core::Debug::error("[Level] the power-ups need the real player input");
        return nullptr;
    }
    PowerUpSystem::Services services;
    services.renderSystem = p_context.renderSystem;
    services.containers = p_context.containers;
    services.screen = p_context.screen;
    services.progress = p_context.progress;
    services.gameTurn = p_context.gameTurn;
    services.clips = m_assets.clips;
    services.particles = m_assets.powerUpParticles;
    services.dpi = m_assets.dpi;
    return base::makeOwned<PowerUpSystem>(services, *input, p_groups, &p_factory);
}

std::unique_ptr<iStreamEffect> LevelParts::createStream(const LevelContext& p_context) const {
    // The screen test also guards the dereference just below.
    if (!core::Switches::isGRAPHIC_ON || p_context.screen == nullptr || !m_assets.effects.particles.live()) {
        return nullptr;
    }
    const core::iScreen& screen = *p_context.screen;
    const int width = screen.appWidth();
    const int height = screen.appHeight();
    // Dividing by 2.0 keeps the half of an odd size: a width of 1125 gives 562.5, where whole
    // division would give 562.
    auto effect = base::makeOwned<StreamEffect>(m_assets.effects, width, height, width / 2.0, height / 2.0,
                                                core::TextureManager::getTexture(STREAM_TEXTURE));
    // The wrapper takes over the effect and rounds the input's fractional coordinates to the whole
    // units it draws in.
    return std::make_unique<LevelStreamEffect>(std::move(effect));
}

}  // namespace game
