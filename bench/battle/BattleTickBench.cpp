// The heaviest battle's tick: every tile of the board released at once, its
// units flying at a wave of several germ formations, stepped with the fluid
// push and copied back to the units as the level does on each game tick.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/Object.h"
#include "base/Random.h"
#include "core/render/iScreen.h"
#include "game/Actors.h"
#include "game/PlayerActor.h"
#include "game/definitions/enemy/EnemyGroupDefinition.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyActor.h"
#include "game/enemy/EnemyGroup.h"
#include "game/physics/SimulationSystem.h"
#include "game/units/PlayerActors.h"

namespace {

// The simulation is built first and handed to the army and the wave as a plain pointer in
// UnitServices, so it has to outlive both. Soldiers are made in a pending list and get their
// movement once they are transferred to the army; germs are made directly in their formations. A
// tick advances the army, the wave and then the simulation. The benchmark runs a stretch of ticks
// untimed and then times single ticks of the same continuing battle.
class PhoneScreen : public core::iScreen {
public:
    int displaySize() const override { return 5; }
    int appWidth() const override { return 320; }
    int appHeight() const override { return 566; }
    double appScale() const override { return 1; }
    double assetsScale() const override { return 0.5; }
    double guiScale() const override { return 1; }
    double transformScale() const override { return 1; }
    int gameOffsetY() const override { return 0; }
    int gameWidth() const override { return 320; }
    int gameHeight() const override { return 566; }
};

// 49 tiles of five units each, and four formations of ten germs.
constexpr int ARMY_UNITS = 49 * 5;
constexpr int FORMATIONS = 4;
constexpr int GERMS = 10;
constexpr int TICK_MS = 17;

struct Battle {
    PhoneScreen screen;
    base::Owned<game::SimulationSystem> simulation = base::makeOwned<game::SimulationSystem>();
    base::Owned<game::PlayerActors> army;
    base::Owned<game::EnemyGroup> wave;

    Battle() {
        // The fixed seed gives every run the same starting positions, so that timings can be
        // compared.
        base::Random random(7);
        simulation->init(screen, {160, 100});
        game::UnitServices units;
        units.simulation = simulation.get();
        army = base::makeOwned<game::PlayerActors>(units);
        army->init();

        auto soldier = std::make_shared<game::PawnDefinition>();
        soldier->setId_def(5);
        soldier->type = "army";
        soldier->collision_radius = 8;
        game::Actors pending(units);
        for (int i = 0; i < ARMY_UNITS; ++i) {
            game::PlayerActor& unit = pending.create();
            unit.setDefinition(soldier);
            // Units whose index is equal modulo 49 share a tile, five to each. Unit 10 is in
            // column 3 of row 1: x is 20 + 3 * 46 = 158 before the random shift, y is 346. The
            // shift is in x alone and is what keeps the five from starting at one point.
            unit.setPosition(20 + (i % 49) % 7 * 46 + random.range(-5, 5), 300 + (i % 49) / 7 * 46);
        }
        pending.transferTo(*army, [](game::Actor& p_unit) {
            // The cast is unchecked; it holds because the pending list was filled only with
            // PlayerActor units.
            auto& unit = static_cast<game::PlayerActor&>(p_unit);
            unit.addMovementComponent(0, false);
            unit.start();
        });

        auto definition = std::make_shared<game::EnemyGroupDefinition>();
        // The units figure reported at the end counts on the wave having one formation for each
        // definition added here.
        for (int f = 0; f < FORMATIONS; ++f) definition->addEnemy(std::make_shared<game::EnemyDefinition>());
        wave = base::makeOwned<game::EnemyGroup>(definition, game::Vector2D{160, 100}, units);
        wave->init();
        wave->setSimulationHealth(1000);
        army->setTargetEnemyGroup(wave.get());
        auto germ = std::make_shared<game::PawnDefinition>();
        germ->collision_mass = 750;
        int f = 0;
        for (const auto& formation : wave->enemies()) {
            // Formations stand at x 80, 130, 180 and 230. Germs are offset by up to 30 to either
            // side, so neighbouring formations overlap: the first reaches 110, the second begins
            // at 100.
            formation->body.x = 80 + 50 * f++;
            formation->body.y = 100;
            for (int g = 0; g < GERMS; ++g) {
                auto& unit = formation->createActor<game::EnemyActor>();
                unit.setParentGroup(formation.get());
                unit.init();
                unit.setDefinition(germ);
                unit.formationX = random.range(-30, 30);
                unit.formationY = random.range(-30, 30);
                unit.setPosition(formation->body.x + unit.formationX, formation->body.y + unit.formationY);
                unit.addMovementComponent(false);
            }
        }
        // A static flag shared by the whole process, set once the battle is complete. The
        // destructor clears it, so two Battles must not overlap in time.
        game::SimulationSystem::RUNNING = true;
    }
    ~Battle() {
        game::SimulationSystem::RUNNING = false;
        // Reset by hand, users before the simulation they point to: the members' own destructors
        // run only after this body, too late for the collect below.
        army = nullptr;
        wave = nullptr;
        simulation = nullptr;
        base::Reaper::collect();
    }
    void tick() {
        army->onTick(TICK_MS);
        wave->onTick(TICK_MS);
        simulation->onTick(TICK_MS);
    }
};

void heaviestBattleTick(benchmark::State& p_state) {
    Battle battle;
    // Let the units close in on the wave first, where the crowd is densest.
    for (int i = 0; i < 60; ++i) battle.tick();
    // Iterations are not independent: each carries the battle on from where the last one left it,
    // beginning after 60 * 17 = 1,020 ms of simulated time.
    for (auto _ : p_state) battle.tick();
    p_state.counters["units"] = ARMY_UNITS + FORMATIONS * GERMS;
}
BENCHMARK(heaviestBattleTick)->Unit(benchmark::kMicrosecond);

}  // namespace
