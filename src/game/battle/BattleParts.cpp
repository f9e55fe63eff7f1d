/*
 * Wires one level's battle objects together from the level context and the stored assets.
 * unitServices gathers what units need to draw, sound and move; the player's army and the enemy
 * factory both get their services through it, but only the enemy factory passes a simulation
 * along. Each create method returns its object already initialised, and ownership goes to the
 * caller.
 */
#include "game/battle/BattleParts.h"

#include "core/render/iScreen.h"
#include "game/GraphicContainers.h"
#include "game/battle/BattleCalculator.h"
#include "game/enemy/EnemyFactory.h"
#include "game/physics/SimulationSystem.h"
#include "game/units/PlayerActors.h"

namespace game {

UnitServices BattleParts::unitServices(const LevelContext& p_context, iSimulationSystem* p_simulation) const {
    UnitServices units;
    units.renderSystem = p_context.renderSystem;
    units.container = p_context.containers != nullptr ? p_context.containers->containerActors : nullptr;
    if (p_context.screen != nullptr) units.assetsScale = p_context.screen->assetsScale();
    units.sounds = p_context.sounds;
    // The cast gives null both for a null argument and for a simulation of another class, so units
    // may come without one.
    units.simulation = dynamic_cast<SimulationSystem*>(p_simulation);
    units.clips = m_assets.clips;
    units.presets = m_assets.presets;
    units.effectClips = p_context.effectClips;
    return units;
}

base::Owned<iSimulationSystem> BattleParts::createSimulation(const LevelContext& p_context) const {
    auto simulation = base::makeOwned<SimulationSystem>();
    // Without a screen the simulation is returned without its init call.
    if (p_context.screen != nullptr) simulation->init(*p_context.screen, {p_context.spawnX, p_context.spawnY});
    return simulation;
}

base::Owned<iPlayerActors> BattleParts::createPlayerActors(const LevelContext& p_context) const {
    auto army = base::makeOwned<PlayerActors>(unitServices(p_context, nullptr));
    army->init();
    return army;
}

base::Owned<iEnemyFactory> BattleParts::createEnemyFactory(const LevelContext& p_context, EnemyGroupList& p_groups,
                                                           iSimulationSystem& p_simulation) const {
    auto factory = base::makeOwned<EnemyFactory>();
    EnemyFactory::Setup setup;
    // The wave list goes in by address, so the factory works with the caller's own list and not a
    // copy.
    setup.waves = &p_groups;
    setup.layers = p_context.containers;
    setup.definitions = p_context.definitions;
    setup.screen = p_context.screen;
    setup.level = p_context.level;
    setup.turn = p_context.gameTurn;
    setup.spawnPosition = {p_context.spawnX, p_context.spawnY};
    setup.units = unitServices(p_context, &p_simulation);
    setup.gridSounds = m_assets.gridSounds;
    setup.develop = p_context.developScreen;
    factory->initialize(setup);
    return factory;
}

base::Owned<iBattleCalculator> BattleParts::createBattleCalculator(const LevelContext& p_context) const {
    // The definitions are dereferenced here, so unlike the screen or the containers they must be
    // present; turn and level may be null.
    auto calculator = base::makeOwned<BattleCalculator>(*p_context.definitions, p_context.gameTurn, p_context.level);
    calculator->init();
    return calculator;
}

}  // namespace game
