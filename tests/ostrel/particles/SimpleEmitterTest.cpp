/*
 * These tests step an emitter by hand in frames of fixed length and read back how many particles
 * live and where they are. A preset sets rate, life and motion; advancing the emitter gives birth
 * to particles, moves them and ends them, while a burst makes them all at once. The random source
 * is seeded and shared by the emitters of a test, so runs can be repeated. The last test covers an
 * emitter destroyed from within its own completion signal.
 */
#include <gtest/gtest.h>

#include "base/Object.h"
#include "ostrel/Node.h"
#include "ostrel/particles/SimpleEmitter.h"

namespace ostrel {
namespace {

constexpr double FRAME_MS = 16;
// That is 15.625 ms, so 64 frames add up to exactly one second.
constexpr double EXACT_FRAME_MS = 1000.0 / 64;  // exact in binary: counts do not wobble

// A life of 100 seconds outlasts the runs here, so the number alive equals the number ever
// emitted, up to the cap.
ParticlePreset longLived(double p_rate) {
    ParticlePreset preset;
    preset.emission = p_rate;
    preset.energy = 100;
    return preset;
}

class SimpleEmitterTest : public ::testing::Test {
protected:
    // The nodes go before the members do, while the random source their emitters point to still
    // exists. Collecting must follow the reset, or the nodes just dropped would be left for later.
    void TearDown() override {
        m_root.reset();
        base::Reaper::collect();
    }
    // Adds a new node under the root for each emitter, so several can exist in one test. The
    // reference stays good until the root is dropped, and an emitter moves on only when the test
    // advances it.
    SimpleEmitter& make(ParticlePreset p_preset) {
        Node* node = m_root->addChild(Node::create());
        return *node->addComponent<SimpleEmitter>(std::move(p_preset), &m_random);
    }
    static void run(SimpleEmitter& p_emitter, int p_frames, double p_ms = FRAME_MS) {
        for (int i = 0; i < p_frames; ++i) p_emitter.advance(p_ms);
    }

    base::Owned<Node> m_root = Node::create();
    base::Random m_random{7};
};

TEST_F(SimpleEmitterTest, EmitsAtItsRateAndAFractionAlreadyGivesAParticle) {
    struct Case {
        const char* what;
        double rate, time, delay;
        bool emit;
        int frames;
        std::size_t expected;
    };
    // At 16 a second a frame owes 0.25 of a particle. The count is rounded up, so the first frame
    // gives 1, 64 frames give exactly 16, and 16.5 owed gives 17.
    const Case cases[] = {
        {"16 a second for 1 s", 16, 0, 0, true, 64, 16},
        {"the first frame already gives one", 16, 0, 0, true, 1, 1},
        {"one a frame", 64, 0, 0, true, 60, 60},
        // In phase on 66 of 128 frames (both ends of each phase count): 16.5 owed.
        {"half of every second", 16, 0.5, 0.5, true, 128, 17},
        {"not emitting", 16, 0, 0, false, 64, 0},
        {"no rate", 0, 0, 0, true, 64, 0},
    };
    for (const Case& c : cases) {
        ParticlePreset preset = longLived(c.rate);
        // Zero in the table stands for no limit. The setting is then left unset, which means
        // emitting without end.
        if (c.time > 0) preset.emissionTime = c.time;
        preset.emissionDelay = c.delay;
        preset.emit = c.emit;
        SimpleEmitter& emitter = make(preset);
        run(emitter, c.frames, EXACT_FRAME_MS);
        EXPECT_EQ(emitter.numParticles(), c.expected) << c.what;
    }
}

TEST_F(SimpleEmitterTest, OneSeedGivesOneCountWithTheVarianceWithinItsRange) {
    ParticlePreset preset = longLived(20);
    preset.emissionVariance = 30;
    std::size_t counts[2] = {};
    for (std::size_t& count : counts) {
        // Both rounds must start from the same seed, since the emitters draw from one shared
        // source.
        m_random.seed(99);
        SimpleEmitter& emitter = make(preset);
        run(emitter, 125);  // 2 s
        count = emitter.numParticles();
    }
    EXPECT_EQ(counts[0], counts[1]);
    // In 2 s the base rate alone gives 40, and the variance only adds to it. The full 50 a second
    // would give 100, plus one for rounding up.
    EXPECT_GT(counts[0], 40u);
    EXPECT_LE(counts[0], 101u);
}

TEST_F(SimpleEmitterTest, BurstMakesEmissionPlusVarianceAndStopsEmitting) {
    ParticlePreset preset;  // a box opening: 20 or 21, many never live at all
    preset.emission = 20;
    preset.emissionVariance = 2;
    preset.energy = -6;
    // Lives range from -6 to 10 seconds, so a good part of the draws are zero or less.
    preset.energyVariance = 16;
    preset.emit = false;
    for (int seed = 1; seed <= 20; ++seed) {
        m_random.seed(seed);
        SimpleEmitter& emitter = make(preset);
        emitter.burst();
        // The count just after the burst includes particles that will not outlive their first
        // frame. The variance adds less than 2 and only whole particles count, hence 20 or 21.
        EXPECT_GE(emitter.numParticles(), 20u);
        EXPECT_LE(emitter.numParticles(), 21u);
        EXPECT_FALSE(emitter.emitting());
        const std::size_t born = emitter.numParticles();
        emitter.advance(FRAME_MS);  // lives of 0 or less end in the frame of birth
        EXPECT_LT(emitter.numParticles(), born);
    }

    // A preset that bursts when emitting does so on its first frame, once.
    ParticlePreset bursting = longLived(5);
    bursting.burst = true;
    SimpleEmitter& emitter = make(bursting);
    // Steady emission at 5 a second would have made 3 particles in these 0.48 s, so the 5 come
    // from the burst alone.
    run(emitter, 30);
    EXPECT_EQ(emitter.numParticles(), 5u);
    EXPECT_FALSE(emitter.emitting());
}

TEST_F(SimpleEmitterTest, TheStoreStopsGrowingOnceWarm) {
    ParticlePreset preset;
    preset.emission = 200;
    preset.energy = 0.5;
    SimpleEmitter& emitter = make(preset);
    run(emitter, 60);  // 0.96 s: past one life
    // By now births and deaths balance at 200 a second * 0.5 s = 100 alive. From here the store
    // must reuse its room rather than grow.
    const std::size_t capacity = emitter.capacity();
    const std::size_t alive = emitter.numParticles();
    EXPECT_NEAR(double(alive), 100, 5);
    run(emitter, 600);
    EXPECT_EQ(emitter.capacity(), capacity);
    EXPECT_NEAR(double(emitter.numParticles()), double(alive), 5);

    ParticlePreset capped = longLived(1000);
    capped.maxParticles = 50;
    SimpleEmitter& full = make(capped);
    // The rate would make 1600 particles in 1.6 s; the cap holds the number at 50.
    run(full, 100);
    EXPECT_EQ(full.numParticles(), 50u);
}

TEST_F(SimpleEmitterTest, ParticlesMoveTurnAndFadeAsTheirSettingsSay) {
    constexpr double PI = 3.14159265358979323846;
    struct Case {
        const char* what;
        double velocity, acceleration, angle, nodeRotation;
        bool worldSpace;
        double x, y;  // after one frame of 100 ms
    };
    // Velocity is per second, so 100 moves 10 in a frame of 100 ms. Acceleration is per
    // millisecond: 1 * 100 gives a speed of 100 before the move, and again 10. In local space the
    // node's rotation turns the path but its position stays out of it; in world space 5, 5 is
    // added, giving 5, 15.
    const Case cases[] = {
        {"along the x axis", 100, 0, 0, 0, false, 10, 0},
        {"turned by the dispersion angle", 100, 0, PI, 0, false, -10, 0},
        {"turned with the node", 100, 0, 0, PI / 2, false, 0, 10},
        {"in world space from the node", 100, 0, 0, PI / 2, true, 5, 15},
        {"speeding up first, then moving", 0, 1, 0, 0, false, 10, 0},
    };
    for (const Case& c : cases) {
        ParticlePreset preset;
        preset.emission = 1;
        // An emission of 1 with a burst gives exactly one particle, born in the first frame.
        preset.burst = true;
        preset.initialVelocity = c.velocity;
        preset.initialAcceleration = c.acceleration;
        preset.dispersionAngle = c.angle;
        preset.useWorldSpace = c.worldSpace;
        preset.initialScale = 2;
        preset.endScale = 0;
        preset.initialColor = 0xFF8000;
        preset.endColor = 0x000000;
        preset.endAlpha = 0;
        preset.initialAngle = 0.5;
        preset.initialAngularVelocity = 0.01;
        SimpleEmitter& emitter = make(preset);
        // The node is placed before the first advance because the particle takes its start from
        // the node at birth, not when the emitter is made.
        emitter.node()->setPosition(5, 5);
        emitter.node()->setRotation(c.nodeRotation);
        emitter.advance(100);
        ASSERT_EQ(emitter.numParticles(), 1u) << c.what;
        const SimpleEmitter::Speck& speck = emitter.particles()[0];
        EXPECT_NEAR(speck.x, c.x, 1e-9) << c.what;
        EXPECT_NEAR(speck.y, c.y, 1e-9) << c.what;
        // A tenth of its life of one second.
        EXPECT_DOUBLE_EQ(speck.scale, 1.8) << c.what;
        // Alpha starts from its default of 1 and ends at 0.
        EXPECT_DOUBLE_EQ(speck.alpha, 0.9) << c.what;
        EXPECT_DOUBLE_EQ(speck.red, 0.9) << c.what;
        EXPECT_NEAR(speck.green, 0.9 * 128 / 255.0, 1e-12) << c.what;
        // Angular velocity is per millisecond: 0.5 + 0.01 * 100 = 1.5.
        EXPECT_DOUBLE_EQ(speck.rotation, 1.5) << c.what;
    }
}

TEST_F(SimpleEmitterTest, PausedDoesNothing) {
    ParticlePreset preset = longLived(100);
    preset.paused = true;
    SimpleEmitter& emitter = make(preset);
    run(emitter, 50);
    EXPECT_EQ(emitter.numParticles(), 0u);
    emitter.setPaused(false);
    run(emitter, 1);
    // One frame owes 100 * 0.016 = 1.6, rounded up to 2. The 0.8 s spent paused is not made up
    // for; it would have added 80.
    EXPECT_EQ(emitter.numParticles(), 2u);
}

// Listens to the emitter and is also the sole owner of its node, so its handler can end the
// emitter that is calling it.
struct Closer : base::Object {
    base::Owned<Node> node;
    int calls = 0;
    void onComplete(SimpleEmitter*) {
        ++calls;
        node.reset();  // the emitter goes with its node, from inside its own report
    }
};

TEST_F(SimpleEmitterTest, ItsOwnerMayDestroyItInsideTheCompletionReport) {
    ParticlePreset preset;
    preset.emission = 10;
    preset.energy = 0.1;
    preset.emit = false;
    Closer closer;
    closer.node = Node::create();
    SimpleEmitter* emitter = closer.node->addComponent<SimpleEmitter>(preset, &m_random);
    emitter->signalOnComplete.add(&closer, &Closer::onComplete);
    emitter->burst();
    // The ten particles live 100 ms, so they end in the seventh frame of 16 ms. The remaining
    // frames of this run already call a destroyed emitter.
    run(*emitter, 10);
    EXPECT_EQ(closer.calls, 1);
    EXPECT_FALSE(closer.node);
    // The raw pointer can still be read because the reaper has not collected yet; that happens in
    // TearDown. Collecting before this line would leave it dangling.
    EXPECT_TRUE(emitter->isDestroyed());
    run(*emitter, 10);  // a late call on the destroyed emitter does nothing
    EXPECT_EQ(closer.calls, 1);
}

}  // namespace
}  // namespace ostrel
