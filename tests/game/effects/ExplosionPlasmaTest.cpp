// The reward-star spray and the long-chain plasma in the shared layer.
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "game/effects/ExplosionEffect.h"
#include "game/effects/FireWorkEffect.h"
#include "game/effects/PlasmaEffect.h"
#include "game/physics/plasma/PlasmaModule.h"

namespace effectstest {
namespace {

class ExplosionPlasmaTest : public EffectsFixture {};

TEST_F(ExplosionPlasmaTest, ASprayIsThreeEmittersWhoseStarsShareOneLifeAndAreGoneInASecond) {
    auto explosion = base::makeOwned<game::ExplosionEffect>(services);
    explosion->burst(160, 300);
    ASSERT_EQ(explosion->numEmitters(), 3u);
    ASSERT_EQ(layerEmitters(), 3u);
    const core::ParticleEmitter& first = *layer->getEmitter(0);
    ASSERT_EQ(first.particles().size(), 10u);
    // The first star's life is the measure for the rest: any value from 800 to 1000 passes, but
    // the loop then compares with ==, so a life drawn per star would fail.
    const double life = first.particles().front()->totalEnergy;
    EXPECT_GE(life, 800);
    EXPECT_LE(life, 1000);
    for (const core::Particle* star : first.particles()) {
        EXPECT_EQ(star->totalEnergy, life);
        EXPECT_EQ(star->scaleX, 1) << "full size until the first step";
        EXPECT_LE(star->velocityY, 0) << "upward";
    }
    run(TICK_MS, [&](int p_ms) { explosion->update(p_ms); });
    EXPECT_EQ(first.particles().front()->scaleX, 0.5);

    int steps = 0;
    while (!first.particles().empty()) {
        const std::size_t before = first.particles().size();
        run(TICK_MS, [&](int p_ms) { explosion->update(p_ms); });
        ++steps;
        // The step that kills the stars may only take the size from 10 to 0; a step that left,
        // say, 7 would mean their lives differ.
        EXPECT_TRUE(first.particles().empty() || first.particles().size() == before) << "all die in one step";
    }
    // The tick run before the loop is not in steps, so the measured time is one tick short from
    // the start; the tolerance of two ticks takes that in.
    EXPECT_NEAR(steps * TICK_MS, life, 2 * TICK_MS);
    // The emitters are still in the layer when their stars have died, which is why first could be
    // read in the loop. This run removes them, so first must not be used after it.
    run(200, [&](int p_ms) { explosion->update(p_ms); });
    EXPECT_EQ(explosion->numEmitters(), 0u);
    EXPECT_EQ(layerEmitters(), 0u);
    explosion->burst(10, 10);
    explosion->destroy();
    EXPECT_EQ(layerEmitters(), 0u);
}

TEST_F(ExplosionPlasmaTest, PlasmaKeepsItsFirstTintMovesItsBirthLineAndStopsAtOnce) {
    constexpr int WIDTH = 320, HEIGHT = 568;
    auto plasma = base::makeOwned<game::PlasmaEffect>(services, WIDTH, HEIGHT, WIDTH / 2.0, HEIGHT / 2.0, nullptr);
    plasma->stop();  // stopped: nothing
    plasma->start(20, 0.5, 0.25, 1);
    // A start while the plasma runs changes only part of the field: delta goes from 20 to 10,
    // while red stays 0.5 although 1 is passed.
    plasma->start(10, 1, 0, 0);
    ASSERT_TRUE(plasma->running());
    EXPECT_EQ(plasma->module()->red(), 0.5);
    EXPECT_EQ(plasma->module()->delta, 10);
    ASSERT_EQ(layerEmitters(), 1u);

    // 10 ms: five births, each moved at most 0.4 px inward from 10 px outside.
    layer->update(10);
    const auto& particles = layer->getEmitter(0)->particles();
    ASSERT_EQ(particles.size(), 5u);
    for (const core::Particle* glow : particles) {
        // Only the side that was crossed gives a positive term, so the maximum is the distance
        // outside. A glow at x = -9.8, y = 100 gives max(9.8, -329.8, -100, -468) = 9.8.
        const double outside = std::max({-glow->x, glow->x - WIDTH, -glow->y, glow->y - HEIGHT});
        EXPECT_GE(outside, 9.5);
        EXPECT_LE(outside, 10);
        EXPECT_EQ(glow->green, 0.25);
    }
    run(1000, [&](int p_ms) { plasma->onUpdate(p_ms); });
    // Five births in 10 ms would make about 500 in this second; fewer than 300 alive shows that
    // glows die on the way.
    EXPECT_GT(particles.size(), 200u);
    EXPECT_LT(particles.size(), 300u);

    plasma->stop();
    EXPECT_FALSE(plasma->running());
    EXPECT_EQ(layerEmitters(), 0u);
    plasma->start(20, 1, 0, 0);  // a new field takes the new tint
    EXPECT_EQ(plasma->module()->red(), 1);
    m_layerNode = nullptr;  // the layer goes first: stop and destroy stay quiet
    layer = nullptr;
    // No stop has been called since the last start: running turns false because the layer is gone.
    EXPECT_FALSE(plasma->running());
    plasma->stop();
    plasma->destroy();
}

// Another emitter's module that ends the plasma and the fireworks in the middle of a layer step.
struct EndsEffectsInAStep : core::iParticleModule {
    void update(core::ParticleEmitter&, core::Particle& p_particle, double) override {
        plasma->stop();
        fireworks->destroy();
        p_particle.dead = true;
    }
    // Both pointers are borrowed and update uses them unchecked, so they must be set before the
    // layer's first step.
    game::PlasmaEffect* plasma = nullptr;
    game::FireWorkEffect* fireworks = nullptr;
};

TEST_F(ExplosionPlasmaTest, EffectsEndedDuringTheLayersOwnStepLeaveItWhole) {
    auto ender = std::make_shared<EndsEffectsInAStep>();
    auto first = base::makeOwned<core::ParticleEmitter>();
    first->addModule(ender);
    // The layer takes ownership in the next call, so a plain pointer is kept to burst the emitter
    // afterwards.
    core::ParticleEmitter* stopper = first.get();
    layer->addEmitter(std::move(first));
    stopper->burst(1);
    auto plasma = base::makeOwned<game::PlasmaEffect>(services, 320, 568, 160, 284, nullptr);
    auto fireworks = base::makeOwned<game::FireWorkEffect>(services);
    ender->plasma = plasma.get();
    ender->fireworks = fireworks.get();
    plasma->start(20, 1, 1, 1);
    fireworks->burst(100, 100);
    // 53 is this emitter, one for the plasma, and the firework with its 50 trails.
    ASSERT_EQ(layerEmitters(), 53u);
    layer->update(TICK_MS);
    EXPECT_EQ(layerEmitters(), 1u) << "only the emitter that ended them";
    EXPECT_FALSE(plasma->running());
    // A second step walks the layer's emitters once more, which would trip over an entry left
    // behind by the removals.
    layer->update(TICK_MS);
    EXPECT_EQ(layerEmitters(), 1u);
}

}  // namespace
}  // namespace effectstest
