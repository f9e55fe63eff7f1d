/*
 * Drives the graphics of one enemy unit through its animations and checks what reaches the
 * recording doubles of the renderer. The fixture builds a germ from a pawn definition, adds
 * graphics at half scale and keeps borrowed pointers to the component and to the puppet made for
 * it. A test calls a show method or an event on the germ, then reads the puppet's state, the
 * emitters and the debris factor. That factor is static, so it is reset between uses.
 */
#include "game/units/ActorGraphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UnitsFixture.h"
#include "game/enemy/EnemyActor.h"
#include "game/physics/debris/DebrisModule.h"

namespace unittest {
namespace {

class ActorGraphicsTest : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        // A dying germ leaves its clips with this holder, so the services carry it before the germ
        // receives them.
        services.effectClips = oneShotClips;
        germ = base::makeOwned<game::EnemyActor>();
        germ->setServices(services);
        germ->init();
        auto pawn = std::make_shared<game::PawnDefinition>();
        pawn->setId_def(3);
        pawn->type = "enemy";
        pawn->animation = std::make_shared<game::AssetDefinition>();
        pawn->animation->file = "SS_An_Enemy_Adult_1";
        pawn->explodeAnimation = std::make_shared<game::AssetDefinition>();
        pawn->explodeAnimation->file = "SS_An_Enemy_1_die";
        germ->setDefinition(pawn);
        germ->setPosition(40, 50);
        germ->addGraphicsComponent(&render, layer.get(), 0.5);
        look = germ->graphicsComponent();
        // Adding the graphics made this puppet last. The pointer stays on the germ's own clip when
        // an explosion adds another puppet.
        clip = render.puppets.back();
    }
    void TearDown() override {
        germ = nullptr;
        oneShotClips = nullptr;
        game::DebrisModule::reset();
        UnitsFixture::TearDown();
    }
    base::Owned<game::GridEffectClip> oneShotClips = base::makeOwned<game::GridEffectClip>();
    // The clip in that state, as an animation of it ran.
    void in(const std::string& p_state) {
        // A forced idle puts the cases on the same footing; otherwise the state left by the case
        // before could refuse the calls below.
        look->showIdleAnimation(true);
        if (p_state == "spit") look->showSpitAnimation(3);
        if (p_state == "taunt") look->showTauntAnimation();
        if (p_state == "fear") look->showFearAnimation();
        // Set on the clip itself, which reaches the state without the bursts and the debris factor
        // of showHitAnimation.
        if (p_state == "hit02") clip->setState("hit02", false);
        ASSERT_EQ(clip->state(), p_state);
    }

    base::Owned<game::EnemyActor> germ;
    game::ActorGraphics* look = nullptr;
    gridtest::RecordingPuppet* clip = nullptr;
};

TEST_F(ActorGraphicsTest, AGermIsItsClipIdlingAtHalfScale) {
    EXPECT_EQ(clip->clip, "SS_An_Enemy_Adult_1");
    EXPECT_EQ(clips.folders.back(), "ENEMY/");
    EXPECT_EQ(clip->state(), "idle");
    EXPECT_TRUE(clip->loop);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(clip->x(), 40);
    EXPECT_EQ(look->sprite(), nullptr) << "the clip took the picture's place";
    clip->setAlpha(0.4);
    EXPECT_DOUBLE_EQ(look->alpha(), 0.4);
}

TEST_F(ActorGraphicsTest, OnlyTheStatesOfTheTableLetEachAnimationIn) {
    struct Case {
        const char* from;
        const char* call;
        bool acts;
    };
    // Idle and taunt let a hit in, and taunt also gives way to spit and fear. A running spit or
    // fear refuses each call tried on it here. The egg is refused because of its pawn, since idle
    // does let a spit of pawn 3 in.
    const Case cases[] = {
        {"idle", "hit", true},    {"taunt", "hit", true},   {"spit", "hit", false},  {"hit02", "hit", false},
        {"fear", "hit", false},   {"taunt", "spit", true},  {"fear", "spit", false}, {"idle", "taunt", true},
        {"fear", "taunt", false}, {"spit", "taunt", false}, {"taunt", "fear", true}, {"spit", "fear", false},
        {"idle", "egg", false},
    };
    for (const Case& c : cases) {
        in(c.from);
        const std::size_t particles = render.particles.size();
        // Each case starts from factor 1. Without the reset the 20 of an earlier hit would still
        // stand when a refused hit is checked.
        game::DebrisModule::reset();
        const std::string call = c.call;
        if (call == "hit") look->showHitAnimation(3);
        if (call == "spit") look->showSpitAnimation(3);
        if (call == "egg") look->showSpitAnimation(game::ActorGraphics::EGG_PAWN);
        if (call == "taunt") look->showTauntAnimation();
        if (call == "fear") look->showFearAnimation();
        const bool changed = clip->state() != c.from;
        EXPECT_EQ(changed, c.acts) << c.call << " from " << c.from;
        if (call == "hit") {
            EXPECT_EQ(game::DebrisModule::attackFactor, c.acts ? 20 : 1) << "from " << c.from;
            if (!c.acts) {
                EXPECT_EQ(render.particles.size(), particles);
            }
        }
    }
}

TEST_F(ActorGraphicsTest, OneOffAnimationsReturnToIdleAndIdleRestartsOnlyWhenForced) {
    in("taunt");
    look->showSpitAnimation(3);
    EXPECT_EQ(clip->state(), "spit");
    EXPECT_FALSE(clip->loop);
    clip->finish();
    EXPECT_EQ(clip->state(), "idle");
    EXPECT_TRUE(clip->loop);

    // The puppet logs the states it is given, so the count shows a restart of idle that the
    // state's name can't.
    const std::size_t states = clip->states.size();
    look->showIdleAnimation(false);
    EXPECT_EQ(clip->states.size(), states);
    look->showIdleAnimation(true);
    EXPECT_EQ(clip->states.size(), states + 1);
}

TEST_F(ActorGraphicsTest, HitsBurstTheSameTwoEmittersWhereTheyWereMade) {
    for (int hit = 0; hit < 3; ++hit) {
        look->showHitAnimation(3);
        // Played to its end, the clip is idle again; a hit still running would refuse the next one
        // and leave the bursts short of 3.
        clip->finish();
        germ->setPosition(100 + hit, 50);
    }
    ASSERT_EQ(render.particles.size(), 2U);
    EXPECT_EQ(presets.asked, (std::vector<std::string>{"hit_clouds_gasset", "hit_stars_gasset"}));
    for (const RecordingParticle* emitter : render.particles) {
        EXPECT_EQ(emitter->bursts, 3);
        // The germ has moved to 100 and beyond by now. An emitter made anew or carried along would
        // not be at 40.
        EXPECT_DOUBLE_EQ(emitter->x(), 40);
    }
    EXPECT_TRUE(render.particles[1]->additive);
    EXPECT_EQ(render.particles[1]->colour, (std::vector<double>{1, 221.0 / 255, 62.0 / 255}));
}

TEST_F(ActorGraphicsTest, ADyingGermLeavesItsClipToEndAloneWithAnExplosionWhereItStood) {
    germ->setPosition(70, 80);
    germ->onStartDying(nullptr);
    EXPECT_EQ(clip->state(), "die");
    EXPECT_EQ(look->clip(), nullptr);
    gridtest::RecordingPuppet* explosion = render.puppets.back();
    ASSERT_NE(explosion, clip);
    EXPECT_EQ(explosion->clip, "SS_An_Enemy_1_die");
    EXPECT_EQ(explosion->state(), "die");
    EXPECT_DOUBLE_EQ(explosion->x(), 70);
    EXPECT_DOUBLE_EQ(explosion->scaleX(), 1);

    // The graphics hold no clip any more: every call does nothing.
    const std::size_t states = clip->states.size();
    look->showHitAnimation(3);
    look->showIdleAnimation(true);
    look->showTauntAnimation();
    EXPECT_EQ(clip->states.size(), states);
    // With the germ gone, the clip's end callback and the two held clips can't depend on the unit.
    // `look` is not used past this point.
    germ = nullptr;
    EXPECT_TRUE(clip->hasEndCallback()) << "the dying clip goes when its animation ends";
    EXPECT_EQ(oneShotClips->pending(), 2u) << "the level holds the die clip and the explosion";
}

TEST_F(ActorGraphicsTest, AnUnknownClipStaysEmpty) {
    // The copied definition still shares its asset with the fixture's pawn, so a new asset is put
    // in before the file name is changed.
    auto pawn = std::make_shared<game::PawnDefinition>(*germ->definition());
    pawn->animation = std::make_shared<game::AssetDefinition>();
    pawn->animation->file = "XX_Not_A_Germ";
    game::EnemyActor other;
    other.setServices(services);
    other.init();
    other.setDefinition(pawn);
    other.addGraphicsComponent(&render, layer.get(), 0.5);
    EXPECT_EQ(render.puppets.back()->clip, "") << "nothing loaded into it";
    other.destroy();
}

TEST_F(ActorGraphicsTest, AFadeInHoldsThenRisesOverASecond) {
    look->fadeIn();
    EXPECT_DOUBLE_EQ(look->alpha(), 0.3);
    germ->onTick(16);
    // With the tick before, 31 ticks of 16 ms make 496 ms. The next loop brings the sum to 1008
    // ms, part of the way up, and the last to 1616 ms, when the rise is over.
    for (int ms = 0; ms < 480; ms += 16) germ->onTick(16);
    EXPECT_DOUBLE_EQ(look->alpha(), 0.3) << "still waiting";
    for (int ms = 0; ms < 500; ms += 16) germ->onTick(16);
    EXPECT_GT(look->alpha(), 0.5);
    EXPECT_LT(look->alpha(), 1);
    for (int ms = 0; ms < 600; ms += 16) germ->onTick(16);
    EXPECT_DOUBLE_EQ(look->alpha(), 1);
}

}  // namespace
}  // namespace unittest
