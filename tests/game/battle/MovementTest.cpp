/*
 * Checks how units move: a particle in a scaled-down simulation does the moving, and its unit
 * takes over the place on its own tick. The base fixture sets up a simulation with an attack
 * position and an army that heads for it; the derived one adds germs tied to slots of a formation
 * by springs. A step runs only while a static flag is on, so the flag is cleared before and after
 * each test. Some tests skip the step and call a module's update on one particle, which shows a
 * single rule alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "../enemy/WaveFixture.h"
#include "core/render/particles/ParticleEmitter.h"
#include "game/PlayerActor.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyActor.h"
#include "game/physics/ActorMovement.h"
#include "game/physics/ActorParticle.h"
#include "game/physics/ModuleEnemyMovement.h"
#include "game/physics/ModulePlayerMovement2.h"
#include "game/physics/SimulationSystem.h"
#include "game/units/PlayerActors.h"

namespace enemytest {
namespace {

using game::ActorParticle;
using game::SimulationSystem;

// Turns screen units into simulation units; a unit at 100 has its particle at 40.
constexpr double S = SimulationSystem::SIM_SCALE;

// A simulation with the attack position at (160, 100), the player's army and,
// when asked, a target wave standing there.
class MovementTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimulationSystem::RUNNING = false;
        simulation = base::makeOwned<SimulationSystem>();
        simulation->init(screen, {160, 100});
        game::UnitServices units;
        units.simulation = simulation.get();
        army = base::makeOwned<game::PlayerActors>(units);
        army->init();
        pawn = std::make_shared<game::PawnDefinition>();
        pawn->setId_def(5);
        pawn->type = "army";
        pawn->collision_radius = 5;
    }
    // The owners of units go before the simulation that holds their particles, and the army before
    // the wave it only points to. Collecting comes last, once all of them are released.
    void TearDown() override {
        army = nullptr;
        formation = nullptr;
        wave = nullptr;
        simulation = nullptr;
        SimulationSystem::RUNNING = false;
        base::Reaper::collect();
    }

    // An army unit flying from (x, y), its clock already past the drift.
    game::PlayerActor& unitAt(double p_x, double p_y, double p_energy = 600) {
        // The unit is created in a passing group. It has to move to the army, since `pending` ends
        // with this method while the reference to the unit is returned.
        game::Actors pending(army->services());
        game::PlayerActor& unit = pending.create();
        unit.setDefinition(pawn);
        // Set before the movement component is added, so the particle starts from this place.
        unit.setPosition(p_x, p_y);
        pending.transferTo(*army);
        unit.addMovementComponent(0, false);
        unit.start();
        // `energy` serves as an age in milliseconds. Drift ends at 500 and steering begins after
        // it, so 600 starts a unit in flight, while tests of the drift pass 0.
        particleOf(unit).energy = p_energy;
        return unit;
    }
    static ActorParticle& particleOf(game::Actor& p_unit) {
        return *static_cast<game::ActorMovement*>(p_unit.movementComponent())->particle();
    }
    void targetWave() {
        wave =
            base::makeOwned<game::EnemyGroup>(std::make_shared<game::EnemyGroupDefinition>(), game::Vector2D{160, 100});
        wave->init();
        army->setTargetEnemyGroup(wave.get());
    }
    void step(int p_milliseconds = 30) {
        // The flag stays on after the step, so a test of the stopped simulation has to tick it
        // before its first step.
        SimulationSystem::RUNNING = true;
        simulation->onTick(p_milliseconds);
    }

    FixedScreen screen;
    base::Owned<SimulationSystem> simulation;
    base::Owned<game::PlayerActors> army;
    base::Owned<game::EnemyGroup> wave;
    base::Owned<game::Enemy> formation;
    std::shared_ptr<game::PawnDefinition> pawn;
};

TEST_F(MovementTest, TheSimulationStepsOnlyWhileRunningAndAtMostFiftyMilliseconds) {
    game::PlayerActor& unit = unitAt(160, 400);
    const double y = particleOf(unit).y;
    simulation->onTick(30);
    EXPECT_EQ(particleOf(unit).y, y) << "not running";
    // Uncut, 120 ms would carry it 8 x 120 / 30 = 32 simulation units; 50 ms give 13.33.
    step(120);
    // Straight up at the capped speed of 8 per 30 ms, for 50 ms.
    EXPECT_NEAR(particleOf(unit).y, y - 8 * 50.0 / 30, 1e-9);
    unit.onTick(16);
    EXPECT_NEAR(unit.position_y(), particleOf(unit).y / S, 1e-9) << "the unit follows its particle";
}

TEST_F(MovementTest, ParticlesComeFromTheirEmitterAndLeaveAtTheNextRunningStep) {
    ActorParticle* soldier = simulation->createBody("army");
    ActorParticle* germ = simulation->createBody("enemy");
    ActorParticle* other = simulation->createBody("Actor");
    EXPECT_EQ(soldier->type, ActorParticle::TYPE_ARMY);
    EXPECT_EQ(soldier->energy, 0);
    EXPECT_EQ(germ->type, ActorParticle::TYPE_ENEMY);
    EXPECT_EQ(other->type, ActorParticle::TYPE_ENEMY);
    EXPECT_EQ(simulation->enemyEmitter()->particles().size(), 2U);

    simulation->removeBody(*germ);
    simulation->onTick(16);
    EXPECT_EQ(simulation->enemyEmitter()->particles().size(), 2U) << "not running: still there";
    step();
    EXPECT_EQ(simulation->enemyEmitter()->particles().size(), 1U);
}

TEST_F(MovementTest, AUnitIsShownWhereItsParticleIsInScreenUnits) {
    game::PlayerActor& unit = unitAt(10, 10);
    particleOf(unit).x = 40;
    particleOf(unit).y = 80;
    unit.onTick(16);
    EXPECT_DOUBLE_EQ(unit.position_x(), 100);
    EXPECT_DOUBLE_EQ(unit.position_y(), 200);
    // A place that is no number goes back to the unit's.
    particleOf(unit).x = std::numeric_limits<double>::quiet_NaN();
    unit.onTick(16);
    EXPECT_DOUBLE_EQ(particleOf(unit).x, 100 * S);
    EXPECT_DOUBLE_EQ(unit.position_x(), 100);
    // Destroying the unit lets its particle go.
    ActorParticle& particle = particleOf(unit);
    // No running step follows, so the dead particle is still in its emitter and can be read.
    army->removeAll();
    EXPECT_TRUE(particle.dead);
    EXPECT_EQ(particle.actor(), nullptr);
}

TEST(ActorParticleTest, HeadingsWrapOnce) {
    ActorParticle particle;
    // One full turn is added or taken at most: 720 - 360 stays at 360 and -400 + 360 at -40.
    for (const auto& [set, read] : std::vector<std::pair<int, int>>{{-30, 330}, {400, 40}, {720, 360}, {-400, -40}}) {
        particle.setAngleDegrees(set);
        EXPECT_EQ(particle.angleDegrees(), read) << set;
    }
    particle.setAngleDegrees(180);
    EXPECT_DOUBLE_EQ(particle.angle(), 3.141592653589793);
}

TEST_F(MovementTest, ArmyUnitsFirstDriftThenSteerAndStandStillInBetween) {
    game::PlayerActor& first = unitAt(160, 400, 0);
    // Three units away, near enough to push the first one sideways; alone it would have no reason
    // to leave x 160.
    game::PlayerActor& second = unitAt(163, 400, 0);
    const double x = particleOf(first).x;
    step(30);
    EXPECT_NE(particleOf(first).x, x) << "moved by its neighbour";
    EXPECT_EQ(particleOf(first).velocityY, 0) << "no steering yet";

    // At exactly 500 ms neither acts.
    particleOf(first).energy = 490;
    particleOf(second).energy = 490;
    const double y = particleOf(first).y;
    // 490 + 10 gives exactly 500, too late for drift and too early for steering. The next step
    // reaches 510.
    step(10);
    EXPECT_EQ(particleOf(first).energy, 500);
    EXPECT_EQ(particleOf(first).velocityX, 0);
    EXPECT_EQ(particleOf(first).y, y);
    step(10);
    EXPECT_LT(particleOf(first).y, y) << "steering from 500 ms on";
}

TEST_F(MovementTest, AUnitNearItsTargetIsFixedForGood) {
    game::PlayerActor& unit = unitAt(160, 160, 0);
    unitAt(162, 160, 0);
    step();
    EXPECT_TRUE(particleOf(unit).fixed);
    // Put far off by hand, the particle must keep its mark; it isn't worked out again from the
    // distance.
    particleOf(unit).y = 500 * S;
    const double x = particleOf(unit).x;
    step();
    EXPECT_TRUE(particleOf(unit).fixed);
    EXPECT_EQ(particleOf(unit).x, x) << "no more drift";
}

TEST_F(MovementTest, TouchingUnitsSlowToHalfAndKeepTheirMarkWhileTheWaveOwesDamage) {
    targetWave();
    game::PlayerActor& near = unitAt(160, 120);
    game::PlayerActor& far = unitAt(160, 400);
    step();
    EXPECT_TRUE(near.overlapEnemy);
    EXPECT_FALSE(far.overlapEnemy);
    // Halving comes before the cap: 15 / 2 = 7.5 stays below 8, while cutting first would leave 4.
    EXPECT_DOUBLE_EQ(particleOf(near).velocityY, -7.5);
    EXPECT_DOUBLE_EQ(particleOf(far).velocityY, -8) << "15, cut to 8";
    EXPECT_EQ(army->firstActor(), &near);

    wave->setSimulationHealth(10);
    // 200 units off the wave it touches nothing, so only the 10 of damage still owed can hold the
    // mark.
    near.setPosition(160, 300);
    step();
    EXPECT_TRUE(near.overlapEnemy) << "held while damage is owed";
    wave->setSimulationHealth(0);
    near.setPosition(160, 300);
    step();
    EXPECT_FALSE(near.overlapEnemy);
}

TEST_F(MovementTest, WithoutAWaveUnitsHeadForTheAttackPositionAndNeverTouch) {
    game::PlayerActor& unit = unitAt(100, 300);
    // Ten seconds of steps. The way is about 84 simulation units, at up to 13.33 a step along each
    // axis, so the unit has long arrived and is swinging.
    for (int i = 0; i < 200; ++i) {
        step(50);
        unit.onTick(50);
        EXPECT_FALSE(unit.overlapEnemy);
    }
    // It swings about the point by up to one step of 8 x 50 / 30 simulation units.
    EXPECT_NEAR(unit.position_x(), 160, 8 * 50 / 30.0 / S);
    EXPECT_NEAR(unit.position_y(), 100, 8 * 50 / 30.0 / S);
}

TEST_F(MovementTest, EachArmyComponentIsCutOnItsOwnAndTheFieldHoldsThem) {
    // Toward a point far to the right and a little up: (14.55, -3.64) becomes (8, -3.64).
    game::ModulePlayerMovement2 module({160 + 400, 300 - 100});
    module.scale = S;
    game::PlayerActor& unit = unitAt(160, 300);
    module.update(*simulation->armyEmitter(), particleOf(unit), 30);
    EXPECT_DOUBLE_EQ(particleOf(unit).velocityX, 8);
    // 15 / sqrt(17) = 3.64 is under the cap and stays whole, so the cut bends the heading, unlike
    // the germs' cap.
    EXPECT_NEAR(particleOf(unit).velocityY, -15 / std::sqrt(17.0), 1e-9);

    game::ModulePlayerMovement2 outward({-1000, 2000});
    outward.scale = S;
    for (int i = 0; i < 100; ++i) outward.update(*simulation->armyEmitter(), particleOf(unit), 50);
    EXPECT_EQ(particleOf(unit).x, 0);
    EXPECT_DOUBLE_EQ(particleOf(unit).y, 566 * S);
}

TEST_F(MovementTest, AFluidPushThatIsNoNumberIsRepaired) {
    game::PlayerActor& unit = unitAt(160, 400, 0);
    ActorParticle& particle = particleOf(unit);
    particle.density = 1;
    particle.fluidX = std::numeric_limits<double>::quiet_NaN();
    particle.fluidY = 0;
    // Only the module runs, so it works on the density and push set above. The NaN gives way to a
    // small push, 0.001 x 0.5 = 0.0005, not to none.
    simulation->armyModule()->update(*simulation->armyEmitter(), particle, 30);
    EXPECT_NEAR(particle.velX, 0.001 / 1.0 * 0.5, 1e-12);
    EXPECT_FALSE(std::isnan(particle.x));
}

TEST_F(MovementTest, AUnitRightOnItsTargetStaysWhereItIs) {
    // The distance is 0, and dividing by it for a direction would make the place NaN.
    game::PlayerActor& unit = unitAt(160, 100);
    step();
    EXPECT_DOUBLE_EQ(particleOf(unit).x, 160 * S);
    EXPECT_DOUBLE_EQ(particleOf(unit).y, 100 * S);
}

TEST_F(MovementTest, UnitsOutlivingTheirSimulationLetGoOfNothing) {
    game::PlayerActor& unit = unitAt(160, 300);
    // The reverse of the tear-down order: the unit must keep its place and not reach for the
    // particle that went with the simulation.
    simulation = nullptr;
    unit.onTick(16);
    EXPECT_DOUBLE_EQ(unit.position_y(), 300);
    army->removeAll();
    EXPECT_TRUE(army->empty());
}

// --- The germs ----------------------------------------------------------------

class EnemyMovementTest : public MovementTest {
protected:
    game::EnemyActor& germ(double p_mass, int p_slotX = 0, int p_slotY = 0, bool p_fixed = false) {
        // The first germ makes the formation, and later ones join it.
        if (!formation) {
            formation = base::makeOwned<game::Enemy>(nullptr, std::make_shared<game::EnemyDefinition>(),
                                                     game::Vector2D{160, 100}, army->services());
            formation->init();
            formation->body.x = 160;
            formation->body.y = 60;
        }
        auto kind = std::make_shared<game::PawnDefinition>();
        kind->collision_mass = p_mass;
        game::EnemyActor& unit = formation->createActor<game::EnemyActor>();
        unit.setParentGroup(formation.get());
        unit.init();
        unit.setDefinition(kind);
        // A slot is the formation's body plus this offset, and the germ starts on it: 160 + 10 =
        // 170.
        unit.setPosition(160 + p_slotX, 60 + p_slotY);
        unit.formationX = p_slotX;
        unit.formationY = p_slotY;
        unit.addMovementComponent(p_fixed);
        return unit;
    }
    void update(game::EnemyActor& p_unit, double p_milliseconds = 30) {
        // Moves this one germ without a simulation step, so the flag and the other germs play no
        // part.
        simulation->enemyModule()->update(*simulation->enemyEmitter(), particleOf(p_unit), p_milliseconds);
    }
};

TEST(EnemyCapTest, TheCapKeepsTheDirection) {
    struct Case {
        double x, y, cutX, cutY;
    };
    // The larger part is cut to 2 and the other shrinks by the same factor: (-4, 2) is halved to
    // (-2, 1), and (1, -1) is within the cap.
    for (const Case& c : {Case{3, 1, 2, 2.0 / 3}, Case{-4, 2, -2, 1}, Case{1, 5, 0.4, 2}, Case{1, -1, 1, -1}}) {
        double x = c.x;
        double y = c.y;
        game::ModuleEnemyMovement::capKeepingDirection(x, y);
        EXPECT_DOUBLE_EQ(x, c.cutX) << c.x << ", " << c.y;
        EXPECT_DOUBLE_EQ(y, c.cutY) << c.x << ", " << c.y;
    }
}

TEST_F(EnemyMovementTest, AGermOnItsSlotStaysAndSpringsActOnlyBeyondTheirRest) {
    game::EnemyActor& onSlot = germ(500);
    const double x = particleOf(onSlot).x;
    update(onSlot);
    EXPECT_EQ(particleOf(onSlot).x, x);
    EXPECT_EQ(particleOf(onSlot).velocityX, 0);

    // 8 units below the slot: a free germ rests there, a fixed one is pulled.
    game::EnemyActor& free = germ(500);
    game::EnemyActor& fixed = germ(500, 0, 0, true);
    for (game::EnemyActor* unit : {&free, &fixed}) particleOf(*unit).y = (60 + 8) * S;
    update(free);
    update(fixed);
    EXPECT_EQ(particleOf(free).velocityY, 0);
    EXPECT_LT(particleOf(fixed).velocityY, 0);
    // Far off, the vertical spring is twice the horizontal one.
    particleOf(free).x = (160 + 100) * S;
    particleOf(free).y = (60 + 100) * S;
    update(free);
    // Both offsets are 100, so the ratio of the speeds is that of the springs. The cap shrinks
    // both parts alike and can't disturb it.
    EXPECT_NEAR(particleOf(free).velocityY, 2 * particleOf(free).velocityX, 1e-12);
}

TEST_F(EnemyMovementTest, GermsStayInTheFieldButMayRiseAboveIt) {
    game::EnemyActor& unit = germ(500);
    ActorParticle& particle = particleOf(unit);
    particle.y = 500 * S;
    update(unit);
    EXPECT_EQ(particle.y, simulation->enemyModule()->maxHeight);
    EXPECT_EQ(particle.velocityY, 0);
    particle.x = 400 * S;
    update(unit);
    EXPECT_EQ(particle.x, simulation->enemyModule()->maxWidth);
    particle.x = -10;
    update(unit);
    EXPECT_EQ(particle.x, 0);
    particle.y = -40;
    // Without the mark a spring would pull the germ toward its slot, and y would not stay at
    // exactly -40.
    particle.staticParticle = true;
    update(unit);
    EXPECT_EQ(particle.y, -40) << "a static germ is left alone, and nothing holds y above 0";
}

TEST_F(EnemyMovementTest, TheFluidMovesALightGermTwiceAsMuch) {
    game::EnemyActor& light = germ(500);
    game::EnemyActor& heavy = germ(1000);
    for (game::EnemyActor* unit : {&light, &heavy}) {
        particleOf(*unit).density = 1;
        particleOf(*unit).fluidX = 0.0001;
        update(*unit, 0);
    }
    EXPECT_NEAR(particleOf(light).velX, 2 * particleOf(heavy).velX, 1e-15);
    for (game::EnemyActor* unit : {&light, &heavy}) {
        particleOf(*unit).density = 1;
        particleOf(*unit).fluidX = 100;
        update(*unit, 0);
    }
    // The limit shrinks with the mass as well: 0.2 / 500 = 0.0004 and 0.2 / 1000 = 0.0002.
    EXPECT_DOUBLE_EQ(particleOf(light).velX, 0.0004);
    EXPECT_DOUBLE_EQ(particleOf(heavy).velX, 0.0002);
    // A push that is no number is dropped with the particle's density.
    particleOf(light).fluidY = std::numeric_limits<double>::quiet_NaN();
    update(light, 0);
    EXPECT_EQ(particleOf(light).density, 0);
    EXPECT_FALSE(std::isnan(particleOf(light).velY));
}

TEST_F(EnemyMovementTest, AGermWithoutMassTakesNoPushButKeepsItsSlot) {
    // The push is shared out by mass, so a mass of 0 needs its own case. The spring doesn't ask
    // for the mass and still pulls.
    game::EnemyActor& unit = germ(0);
    particleOf(unit).density = 1;
    particleOf(unit).fluidX = 5;
    particleOf(unit).y = (60 + 50) * S;
    update(unit);
    EXPECT_EQ(particleOf(unit).velX, 0);
    EXPECT_LT(particleOf(unit).velocityY, 0) << "pulled back to its slot";
}

TEST_F(EnemyMovementTest, AGermFollowsItsTurningFormation) {
    game::EnemyActor& unit = germ(500, 10, 0);
    formation->body.x = 200;
    // Each round steps the particle first and then lets the unit take over its place, so the check
    // sees the last step. The slot is now at 200 + 10 = 210.
    for (int i = 0; i < 400; ++i) {
        step(50);
        unit.onTick(50);
    }
    // A free germ rests within 10 units (and the rounding) of its slot.
    EXPECT_NEAR(unit.position_x(), 210, 10.5);
    EXPECT_NEAR(unit.position_y(), 60, 10.5);
}

}  // namespace
}  // namespace enemytest
