// The chain's stream along the tiles being drawn, and the debris field above
// the board with the rush of a hit.
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "core/render/dummy/DummyRenderSystem.h"
#include "core/render/iScreen.h"
#include "core/render/particles/ParticleEmitter.h"
#include "game/effects/DebrisEffect.h"
#include "game/effects/StreamEffect.h"
#include "game/physics/debris/DebrisModule.h"
#include "game/physics/debris/DebrisParticle.h"
#include "game/physics/plasma/StreamModule.h"

namespace effectstest {
namespace {

class StreamDebrisTest : public EffectsFixture {
protected:
    void TearDown() override {
        // attackFactor is static, so a rush set in one test would still be there in the next one
        // without this.
        game::DebrisModule::reset();
        EffectsFixture::TearDown();
    }
    base::Owned<game::StreamEffect> makeStream() {
        // The services are read at each call, so a test can swap the render system first and get a
        // stream built on the swapped one.
        return base::makeOwned<game::StreamEffect>(services, 320, 568, 160, 284, nullptr);
    }
};

TEST_F(StreamDebrisTest, TheStreamFollowsTheChainAsItGrowsAndBacksUp) {
    auto stream = makeStream();
    ASSERT_NE(stream->container(), nullptr);
    stream->addEffect(1, 1);  // stopped: nothing
    stream->start(game::GridColor{0, 80 / 255.0, 225 / 255.0}, 20, 40);
    ASSERT_TRUE(stream->running());
    // This reference is for the path of the first start only; after stop and a new start the
    // module is fetched again.
    const game::StreamModule& path = *stream->module();
    struct Step {
        bool add;
        int x, y;
        int rate;
        std::size_t pieces;
        int strong;
    };
    // After each change the rate is 50 for every tile beyond the first: three tiles give 100, two
    // give 50, one gives 0. A lone start differs, with a rate of 50 and strong at 1 before any
    // tile is added.
    const Step steps[] = {
        {true, 66, 40, 50, 2, 0},    // two tiles: the zero-length piece and one real one
        {true, 112, 40, 100, 3, 0},  // three tiles: three pieces share the births
        {false, 112, 40, 50, 1, 0},  // backed up: first to second tile, no zero-length piece
        {false, 66, 40, 0, 0, 0},    // back to the first tile: nothing is born
    };
    EXPECT_EQ(stream->rate(), 50);
    EXPECT_EQ(path.strong, 1);
    for (const Step& step : steps) {
        if (step.add) {
            stream->addEffect(step.x, step.y);
        } else {
            stream->removeEffect(step.x, step.y);
        }
        EXPECT_EQ(stream->rate(), step.rate) << step.x;
        EXPECT_EQ(stream->emitter()->rate(), step.rate) << step.x;
        EXPECT_EQ(path.numPieces(), step.pieces) << step.x;
        EXPECT_EQ(path.strong, step.strong) << step.x;
    }
    // With no pieces left there is nothing to measure 0.7 along, and the answer is the first
    // tile's x, 20.
    EXPECT_EQ(path.pathAt(0.7).x, 20);

    stream->stop();
    EXPECT_FALSE(stream->running());
    stream->stop();
    stream->start(std::nullopt, 0, 0, 1, 0, 0);  // no colour object: the reals count
    EXPECT_EQ(stream->module()->m_r, 1);
    EXPECT_EQ(stream->module()->numPieces(), 1u) << "a new path";
}

TEST_F(StreamDebrisTest, ALongChainScattersWhiteSparksAroundItsPath) {
    auto stream = makeStream();
    stream->start(game::GridColor{1, 215 / 255.0, 46 / 255.0}, 0, 100);
    // Eleven tiles on top of the first make a chain of twelve, from x = 0 to x = 220 on a straight
    // line, so a particle's distance from the path is simply its distance from y = 100.
    for (int tile = 1; tile < 12; ++tile) stream->addEffect(tile * 20, 100);
    ASSERT_EQ(stream->module()->strong, 3);
    // The accessor gives a const emitter, while burst changes it. Bursting directly gives 600
    // births with no time passing, so none has aged or died before the count.
    auto& emitter = const_cast<core::ParticleEmitter&>(*stream->emitter());
    emitter.burst(600);
    int sparks = 0;
    for (const core::Particle* particle : emitter.particles()) {
        // A life of exactly 1000 is what tells a spark from the other particles here; a new
        // lifetime for either kind would break this test's sorting.
        const bool spark = particle->totalEnergy == 1000;
        sparks += spark ? 1 : 0;
        EXPECT_LE(std::abs(particle->y - 100), spark ? 10 : 2);
        EXPECT_EQ(particle->blend, spark ? core::BlendMode::Normal : core::BlendMode::Add);
        if (!spark) {
            EXPECT_LE(particle->scaleX, 4);
        }
    }
    // The draw is random, so only about a third of the 600 is asked for. With independent births
    // the spread is about 12, so 45 leaves nearly four times that.
    EXPECT_NEAR(sparks, 200, 45);
    // Born particles fade out within 0.6 s (1 s for sparks) once the chain is back to one tile.
    for (int tile = 11; tile >= 1; --tile) stream->removeEffect(tile * 20, 100);
    // The bound is inclusive so that more than 1000 ms are played whatever the tick's length,
    // enough for the longest-lived sparks.
    for (int elapsed = 0; elapsed <= 1000; elapsed += TICK_MS) stream->onUpdate(TICK_MS);
    EXPECT_TRUE(emitter.particles().empty());
    stream->destroy();
}

TEST_F(StreamDebrisTest, WithoutGraphicsTheStreamAndTheDebrisDoNothing) {
    // The dummy is declared before the effects that draw with it, so it is destroyed after them.
    auto dummy = base::makeOwned<core::DummyRenderSystem>();
    services.renderSystem = dummy.get();
    auto stream = makeStream();
    stream->start(game::GridColor{1, 1, 1}, 1, 1);
    stream->addEffect(2, 2);
    stream->onUpdate(TICK_MS);
    EXPECT_FALSE(stream->running());
    auto debris = base::makeOwned<game::DebrisEffect>(services);
    debris->burst(0, 0, 1);
    debris->update(TICK_MS);
    EXPECT_EQ(debris->numEmitters(), 0u);
}

TEST_F(StreamDebrisTest, DebrisDriftsWithinTheAreaAboveTheBoardAndAHitsRushDecays) {
    struct Screen : core::iScreen {
        int displaySize() const override { return 5; }
        int appWidth() const override { return 320; }
        int appHeight() const override { return 568; }
        double appScale() const override { return 1; }
        double assetsScale() const override { return 0.5; }
        double guiScale() const override { return 1; }
        double transformScale() const override { return 1; }
        int gameOffsetY() const override { return -2; }
        int gameWidth() const override { return 320; }
        int gameHeight() const override { return 566; }
    } screen;
    services.screen = &screen;
    auto debris = base::makeOwned<game::DebrisEffect>(services);
    for (int disease : {0, 5}) debris->burst(0, 0, disease);
    EXPECT_EQ(debris->numEmitters(), 0u);
    debris->burst(0, 0, 3);
    ASSERT_EQ(debris->numEmitters(), 2u);

    game::DebrisModule::attackFactor = game::DebrisModule::HIT_ATTACK;
    // The second update leaves 16 as it was and the third gives 16 x 0.8 = 12.8, so the rush does
    // not fall with every update.
    const double expected[] = {16, 16, 12.8};
    for (double factor : expected) {
        debris->update(TICK_MS);
        EXPECT_DOUBLE_EQ(game::DebrisModule::attackFactor, factor);
    }

    // Speed 0.5 straight right at factor 20 is held to 3 px per 60 ms; 0.1 gives 2.
    game::DebrisModule module(1, 1, 1);
    module.maxWidth = 320;
    // The area ends above the board: 568 - 322 - 10 = 236.
    module.maxHeight = 568 - 7 * 46 - 10;
    core::ParticleEmitter emitter;
    for (double speed : {0.5, 0.1}) {
        game::DebrisParticle speck;
        speck.maxVelocityX = speed;
        speck.x = 100;
        speck.y = 100;
        speck.maxEnergy = 1000;
        // Set again for each speck, so that both start from the same factor whatever a step does
        // to the static value.
        game::DebrisModule::attackFactor = 20;
        module.update(emitter, speck, 60);
        EXPECT_DOUBLE_EQ(speck.x, 100 + std::min(3.0, speed * 20)) << speed;
    }
    game::DebrisParticle leaving;
    // One pixel from the right edge, a step of 3 px would end at 322, past the width of 320. The
    // speck is then placed at least 20 px inside: x from 20 to 300, y from 20 to 216.
    leaving.x = 319;
    leaving.y = 100;
    leaving.maxVelocityX = 0.5;
    // Energy starts at its most, so the 0 found afterwards must come from the new placement and
    // not from a default.
    leaving.energy = leaving.maxEnergy = 1000;
    module.update(emitter, leaving, 60);
    EXPECT_GE(leaving.x, 20);
    EXPECT_LE(leaving.x, 300);
    EXPECT_GE(leaving.y, 20);
    EXPECT_LE(leaving.y, module.maxHeight - 20);
    EXPECT_EQ(leaving.alpha, 0) << "placed anew, it grows in from nothing";
    EXPECT_EQ(leaving.energy, 0);
    emitter.destroy();
    debris->destroy();
}

}  // namespace
}  // namespace effectstest
