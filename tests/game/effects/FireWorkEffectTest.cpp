// The fireworks: three bursts with their trails in the shared layer, and a
// layer left empty once they have run their time.
#include "game/effects/FireWorkEffect.h"

#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "game/physics/fireworks/FireWorkParticle.h"

namespace effectstest {
namespace {

class FireWorkEffectTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        fireworks = base::makeOwned<game::FireWorkEffect>(services);
    }
    void TearDown() override {
        fireworks = nullptr;
        EffectsFixture::TearDown();
    }
    void run(int p_milliseconds) {
        EffectsFixture::run(p_milliseconds, [this](int p_ms) { fireworks->onUpdate(p_ms); });
    }
    std::vector<std::pair<double, double>> burstPoints() const {
        std::vector<std::pair<double, double>> points;
        layer->system().forEachEmitter([&](const core::ParticleEmitter& p_emitter) {
            if (p_emitter.duration() == game::FireWorkEffect::DURATION_S)
                points.emplace_back(p_emitter.x(), p_emitter.y());
        });
        return points;
    }

    base::Owned<game::FireWorkEffect> fireworks;
};

TEST_F(FireWorkEffectTest, ThreeBurstsFollowEachOtherAndLeaveNothingBehind) {
    fireworks->burst(160, 280);
    EXPECT_EQ(fireworks->numEmitters(), 1u);
    EXPECT_EQ(layerEmitters(), 51u) << "one firework and a trail for each of its 50 particles";
    EXPECT_EQ(layer->getEmitter(0)->particles().size(), 50u);

    run(450);
    ASSERT_EQ(fireworks->numEmitters(), 2u);
    run(400);
    ASSERT_EQ(fireworks->numEmitters(), 3u);
    const auto points = burstPoints();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], std::make_pair(160.0, 280.0));
    EXPECT_GE(points[1].first, 200);
    EXPECT_LE(points[1].first, 240);
    EXPECT_GE(points[1].second, 320);
    EXPECT_LE(points[1].second, 360);
    EXPECT_EQ(points[2], std::make_pair(70.0, 330.0));

    // Every firework particle dies within 1.5 s and its sparks 0.5 s later: the
    // trails leave the layer long before their firework's 3 s are up.
    run(2100);
    EXPECT_EQ(layerEmitters(), 3u);
    run(1000);
    EXPECT_EQ(fireworks->numEmitters(), 0u);
    EXPECT_EQ(layerEmitters(), 0u);
}

TEST_F(FireWorkEffectTest, AParticlesTrailStopsInThePassItDiesAndNeverEmitsAgain) {
    fireworks->burst(100, 100);
    const core::ParticleEmitter& firework = *layer->getEmitter(0);
    auto* first = dynamic_cast<game::FireWorkParticle*>(firework.particles().front());
    ASSERT_NE(first, nullptr);
    EXPECT_GE(first->totalEnergy, 900);
    EXPECT_LE(first->totalEnergy, 1500);
    base::Ref<core::ParticleEmitter> trail = first->trail;
    ASSERT_TRUE(trail.live());
    while (!first->dead) {
        EXPECT_TRUE(trail->emitting());
        run(TICK_MS);
        if (!first->dead) {
            EXPECT_EQ(std::make_pair(trail->x(), trail->y()), std::make_pair(first->x, first->y));
        }
    }
    EXPECT_FALSE(trail->emitting());
    EXPECT_FALSE(trail->particles().empty()) << "its last sparks still fade";
    run(520);
    EXPECT_EQ(trail.live(), nullptr) << "an idle trail leaves the layer";
}

TEST_F(FireWorkEffectTest, OverlappingBurstsEndOneByOneAndADestroyedEffectDropsWhatWaits) {
    fireworks->burst(100, 100);
    run(200);
    fireworks->burst(200, 300);
    run(900);
    EXPECT_EQ(fireworks->numEmitters(), 6u);
    run(2000);  // 3.1 s: the first call's first burst is over, the others run on
    EXPECT_EQ(fireworks->numEmitters(), 5u);

    fireworks->burst(50, 50);
    fireworks->destroy();
    EXPECT_EQ(layerEmitters(), 0u);
    run(1000);  // the later bursts of the last call never come
    EXPECT_EQ(layerEmitters(), 0u);
}

TEST_F(FireWorkEffectTest, WithoutALayerOrAfterItsTeardownNothingBreaks) {
    fireworks->burst(100, 100);
    m_layerNode = nullptr;  // the application lets its layer go first
    layer = nullptr;
    fireworks->onUpdate(TICK_MS);
    fireworks->burst(100, 100);
    fireworks->destroy();
    game::EffectServices headless;
    auto none = base::makeOwned<game::FireWorkEffect>(headless);
    none->burst(10, 10);
    none->onUpdate(TICK_MS);
    EXPECT_EQ(none->numEmitters(), 0u);
}

}  // namespace
}  // namespace effectstest
