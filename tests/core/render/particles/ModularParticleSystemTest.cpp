/*
 * Drives particle emitters, and the system that holds them, with fixed steps in milliseconds and
 * reads back what became of the particles. The emitter tests use modules that write to a shared
 * log or move a particle, so that births, updates and removals can be checked in order. Other
 * tests take something away while it is in use: a module in the middle of a step, an emitter
 * inside its own completion signal, the object a particle points at. The fluid tests share a
 * fixture with a grid and one participating emitter; they place particles by hand, step the system
 * and compare density and push with values worked out in the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "core/render/particles/ModularParticleSystem.h"

namespace core {
namespace {

// Lets a test tell by dynamic_cast that a pool hands out its own kind of particle and not a plain
// Particle.
struct Tagged : Particle {
    int serial = 0;  // a field of the game's own kind
};

// Writes what it is asked to do into a shared log.
struct Recorder : iParticleModule {
    // The log is held by reference, so it has to outlive the calls the emitter makes into this
    // module.
    Recorder(std::string p_name, std::vector<std::string>& p_log) : name(std::move(p_name)), log(p_log) {}
    void spawn(ParticleEmitter&, Particle& p_particle) override {
        // A recorder counts births for itself. Two recorders added before the same burst reach the
        // same number, so the second overwrites data[0] with an equal value and both log one
        // serial per particle.
        p_particle.data[0] = ++born;
        log.push_back(name + " spawn " + std::to_string(int(p_particle.data[0])));
    }
    void update(ParticleEmitter& p_emitter, Particle& p_particle, double) override {
        log.push_back(name + " update " + std::to_string(int(p_particle.data[0])));
        // Runs after the log line, so an update that takes out its own module or emitter is still
        // on record.
        if (onUpdate) onUpdate(p_emitter, p_particle);
    }
    std::string name;
    std::vector<std::string>& log;
    int born = 0;
    std::function<void(ParticleEmitter&, Particle&)> onUpdate;
};

TEST(ParticleEmitterTest, ModulesRunInOrderForEveryParticleInOrderOfBirth) {
    std::vector<std::string> log;
    auto emitter = base::makeOwned<ParticleEmitter>();
    // Set before the burst, because a particle takes over the emitter's place at birth.
    emitter->setPosition(5, 6);
    emitter->addModule(std::make_shared<Recorder>("a", log));
    emitter->addModule(std::make_shared<Recorder>("b", log));
    Particle* last = emitter->burst(2);
    ASSERT_EQ(last, emitter->particles().back());
    EXPECT_EQ(last->x, 5);
    EXPECT_EQ(last->y, 6);
    emitter->step(16);
    EXPECT_EQ(log, (std::vector<std::string>{"a spawn 1", "b spawn 1", "a spawn 2", "b spawn 2", "a update 1",
                                             "b update 1", "a update 2", "b update 2"}));
}

TEST(ParticleEmitterTest, AModuleTakenOutDuringTheStepIsSkippedFromThenOn) {
    std::vector<std::string> log;
    auto emitter = base::makeOwned<ParticleEmitter>();
    auto a = std::make_shared<Recorder>("a", log);
    auto b = std::make_shared<Recorder>("b", log);
    emitter->addModule(a);
    emitter->addModule(b);
    emitter->burst(3);
    // a takes b out while updating particle 2; then a takes itself out on particle 3.
    Recorder* bare = b.get();
    // bare is copied because b is reset before the step runs. a can be captured by reference: the
    // local shared_ptr lives through both steps and keeps this function alive while it removes its
    // own module. A copy of a would make the recorder own itself.
    a->onUpdate = [&, bare](ParticleEmitter& p_emitter, Particle& p_particle) {
        if (p_particle.data[0] == 2) p_emitter.removeModule(*bare);
        if (p_particle.data[0] == 3) p_emitter.removeModule(*a);
    };
    // Removing b during the step therefore drops its last owner while the emitter is still walking
    // through its modules.
    b.reset();  // the emitter holds the only reference to b now
    emitter->step(16);
    EXPECT_EQ(log, (std::vector<std::string>{"a spawn 1", "b spawn 1", "a spawn 2", "b spawn 2", "a spawn 3",
                                             "b spawn 3", "a update 1", "b update 1", "a update 2", "a update 3"}));
    EXPECT_EQ(emitter->numModules(), 0u);
    log.clear();
    emitter->step(16);
    EXPECT_TRUE(log.empty());
}

// 50 rounds of 80 births are 4000 lives. With made() still at 100 afterwards, they must have been
// lived by the same particles.
TEST(ParticleEmitterTest, TheDeadGoBackToThePoolAtTheEndOfTheStepAndComeBackClean) {
    auto pool = std::make_shared<ParticlePoolOf<Tagged>>(100);
    auto emitter = base::makeOwned<ParticleEmitter>(pool);
    base::Owned<base::Object> carried = base::makeOwned<base::Object>();

    for (int round = 0; round < 50; ++round) {
        emitter->burst(80);
        for (Particle* particle : emitter->particles()) {
            EXPECT_FALSE(particle->target);  // nothing carried over from an earlier life
            EXPECT_EQ(particle->data[1], 0);
            // carried lives to the end of the test, so an empty target in the next round comes
            // from a reset in between and not from the death of the object.
            particle->target = carried.get();
            particle->data[1] = 9;
            particle->dead = true;
        }
        EXPECT_EQ(emitter->particles().size(), 80u);  // flagged, not yet gone
        emitter->step(16);
        EXPECT_TRUE(emitter->particles().empty());
    }
    EXPECT_EQ(pool->made(), 100u);
    EXPECT_EQ(pool->available(), 100u);

    // More than were made ahead: the pool grows once and keeps them.
    emitter->burst(150);
    EXPECT_EQ(dynamic_cast<Tagged*>(emitter->lastParticle()) != nullptr, true);
    const std::size_t grown = pool->made();
    EXPECT_GE(grown, 150u);
    emitter->clear();
    // clear() has to hand the 150 back to the pool, or this burst would make it grow a second
    // time.
    emitter->burst(150);
    EXPECT_EQ(pool->made(), grown);
}

// Moves a particle only while the object it carries is alive.
struct Carrier : iParticleModule {
    void update(ParticleEmitter&, Particle& p_particle, double p_ms) override {
        if (p_particle.target.live() == nullptr) return;
        p_particle.x += p_ms;
    }
};

TEST(ParticleEmitterTest, AParticleOutlivesWhatItCarries) {
    auto emitter = base::makeOwned<ParticleEmitter>();
    emitter->addModule(std::make_shared<Carrier>());
    base::Owned<base::Object> unit = base::makeOwned<base::Object>();
    emitter->burst(1)->target = unit.get();
    emitter->step(10);
    // The first step moved x by its 10 ms. Once the object is gone the target reads as null, so
    // the second step adds nothing and x stays 10.
    unit.reset();
    base::Reaper::collect();
    emitter->step(10);
    EXPECT_EQ(emitter->particles()[0]->x, 10);
}

TEST(ParticleEmitterTest, RateDurationAndLooping) {
    auto once = base::makeOwned<ParticleEmitter>();
    once->setRate(64);
    once->setDuration(0.5);
    int completions = 0;
    struct Counter : base::Object {
        int* count;
        void onComplete(ParticleEmitter*) { ++*count; }
    } counter;
    counter.count = &completions;
    once->signalOnComplete.add(&counter, &Counter::onComplete);
    // 1000 / 64 is 15.625 ms, which a double holds exactly, and at 64 a second that is one birth
    // per step. The duration of 0.5 s ends after 32 of the 64 steps; the remaining steps must
    // neither add particles nor report completion again.
    for (int i = 0; i < 64; ++i) once->step(1000.0 / 64);
    EXPECT_EQ(once->particles().size(), 32u);  // half a second of 64 a second, then no more
    EXPECT_TRUE(once->finished());
    EXPECT_EQ(completions, 1);

    auto looping = base::makeOwned<ParticleEmitter>();
    looping->setRate(64);
    // 0.1 s is 6.4 of these steps, so the duration runs out in the middle of a step. 64 births in
    // one second show that starting over loses no fraction of a particle.
    looping->setDuration(0.1);
    looping->setLooping(true);
    for (int i = 0; i < 64; ++i) looping->step(1000.0 / 64);
    EXPECT_EQ(looping->particles().size(), 64u);
    EXPECT_FALSE(looping->finished());
}

struct Remover : base::Object {
    ModularParticleSystem* system = nullptr;
    int calls = 0;
    void onComplete(ParticleEmitter* p_emitter) {
        ++calls;
        system->removeEmitter(*p_emitter);  // dropped at once: the emitter is destroyed inside its own report
    }
};

TEST(ParticleSystemTest, AnEmitterMayBeDestroyedInsideItsOwnCompletionOrItsOwnModule) {
    ModularParticleSystem system;
    Remover remover;
    remover.system = &system;
    ParticleEmitter* first = system.addEmitter(base::makeOwned<ParticleEmitter>());
    // 20 ms: the first step of 16 ms leaves the emitter running, the second brings it to 32 ms and
    // completes it.
    first->setDuration(0.02);
    first->burst(5);
    first->signalOnComplete.add(&remover, &Remover::onComplete);

    // The second is taken out by its own module while it updates its first particle.
    std::vector<std::string> log;
    auto module = std::make_shared<Recorder>("m", log);
    ParticleEmitter* second = system.addEmitter(base::makeOwned<ParticleEmitter>());
    second->addModule(module);
    second->burst(3);
    module->onUpdate = [&](ParticleEmitter& p_emitter, Particle&) { system.removeEmitter(p_emitter); };
    ParticleEmitter* third = system.addEmitter(base::makeOwned<ParticleEmitter>());
    third->burst(1);

    system.step(16);
    system.step(16);
    EXPECT_EQ(remover.calls, 1);
    // first and second are raw pointers to emitters the system has already let go of. They are
    // read before Reaper::collect() runs, so that call has to stay last.
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_TRUE(second->isDestroyed());
    EXPECT_EQ(std::count(log.begin(), log.end(), "m update 1"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "m update 2"), 0);
    EXPECT_EQ(system.numEmitters(), 1u);
    EXPECT_EQ(system.emitter(0), third);
    EXPECT_EQ(system.emitter(1), nullptr);
    base::Reaper::collect();
}

class FluidTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_system.setNeighbourInteraction(true);
        m_system.layGrid(0, 0, 128, 128, 20);
        m_emitter = m_system.addEmitter(base::makeOwned<ParticleEmitter>());
        m_emitter->setNeighbourInteraction(true);
    }
    Particle& at(double p_x, double p_y) {
        // burst() puts the particle where the emitter is, so the coordinates are written
        // afterwards. The reference is good until the particle goes back to the pool.
        Particle& particle = *m_emitter->burst(1);
        particle.x = p_x;
        particle.y = p_y;
        return particle;
    }
    ModularParticleSystem m_system;
    ParticleEmitter* m_emitter = nullptr;
};

TEST_F(FluidTest, SparseParticlesDrawTogetherDenseOnesPushApartFarOnesDoNotMeet) {
    Particle& left = at(50, 50);
    Particle& right = at(54, 50);
    right.velocityX = -1;  // closing in: viscosity damps it
    Particle& far = at(100, 100);
    m_system.step(16);
    // The pair is 4 apart with a reach of 16, so q is 0.75, the density 0.5625 and the near
    // density about 0.42. The pressure part of push comes to about -1.68 and the closing speed
    // adds 0.075, which leaves about -1.61: left is drawn to the right.
    const double q = 1 - 4.0 / 16;
    EXPECT_DOUBLE_EQ(left.density, q * q);
    EXPECT_DOUBLE_EQ(right.nearDensity, q * q * q);
    // Below the rest density the pair pulls together; the closing speed adds a push.
    const double push = q * ((2 * q * q - 4) + q * 2 * q * q * q) + 0.1 * q * 1;
    EXPECT_DOUBLE_EQ(left.fluidX, -push);
    EXPECT_DOUBLE_EQ(right.fluidX, push);
    EXPECT_GT(left.fluidX, 0);
    EXPECT_EQ(left.fluidY, 0);
    EXPECT_EQ(far.density, 0);
    EXPECT_EQ(far.fluidX, 0);

    // A packed 3 x 3 block is above rest: its corner is pushed out of it.
    m_emitter->clear();
    // left, right and far went back to the pool with clear(). They must not be read from here on,
    // since the block may be made of the same particles.
    std::vector<Particle*> block;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) block.push_back(&at(20 + column, 20 + row));
    }
    m_system.step(16);
    EXPECT_LT(block[0]->fluidX, 0);
    EXPECT_LT(block[0]->fluidY, 0);
    EXPECT_NEAR(block[4]->fluidX, 0, 1e-9);  // the middle is pushed alike from every side
}

TEST_F(FluidTest, ParticlesOnOneSpotCountAsDenseButGiveNoNaN) {
    Particle& a = at(30, 30);
    Particle& b = at(30, 30);
    Particle& c = at(33, 30);
    m_system.step(16);
    for (const Particle* p : {&a, &b, &c}) {
        EXPECT_TRUE(std::isfinite(p->fluidX) && std::isfinite(p->fluidY));
        EXPECT_GT(p->density, 0);
    }
    // At a distance of 3, q is 0.8125 and its square about 0.66. a gets 1 from b and 0.66 from c,
    // about 1.66 together; c gets 0.66 twice, about 1.32.
    EXPECT_GT(a.density, c.density);  // a and b count each other fully
    EXPECT_LT(a.fluidX, 0);           // still pushed away from c
}

TEST_F(FluidTest, OnlyEmittersThatTakePartAndOnlyWithAGridAndInteractionOn) {
    ParticleEmitter* aside = m_system.addEmitter(base::makeOwned<ParticleEmitter>());
    Particle& outsider = *aside->burst(1);
    outsider.x = outsider.y = 40;
    // Only 1 away from the outsider, well within reach. Both densities stay 0 because the
    // outsider's emitter was not told to take part.
    Particle& member = at(41, 40);
    m_system.step(16);
    EXPECT_EQ(outsider.density, 0);
    EXPECT_EQ(member.density, 0);

    Particle& other = at(42, 40);
    m_system.setNeighbourInteraction(false);
    m_system.step(16);
    EXPECT_EQ(other.density, 0);
    m_system.setNeighbourInteraction(true);
    m_system.step(16);
    EXPECT_GT(other.density, 0);

    ModularParticleSystem ungridded;  // interaction on but no grid laid: no effect
    ungridded.setNeighbourInteraction(true);
    ParticleEmitter* e = ungridded.addEmitter(base::makeOwned<ParticleEmitter>());
    e->setNeighbourInteraction(true);
    // Both particles are born on one spot, where they would count each other fully if there were a
    // grid.
    e->burst(2);
    ungridded.step(16);
    EXPECT_EQ(e->particles()[0]->density, 0);
}

}  // namespace
}  // namespace core
