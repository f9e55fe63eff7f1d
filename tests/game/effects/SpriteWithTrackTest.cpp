// The moves icon that flies to a tile with its star trail.
#include "core/render/ostrel/NodeHandle.h"
#include "game/effects/SpriteWithTrack.h"

#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "core/render/iScreen.h"
#include "core/render/ostrel/EnginePreset.h"
#include "core/render/ostrel/ParticleNode.h"

namespace effectstest {
namespace {

struct Screen : core::iScreen {
    int displaySize() const override { return 5; }
    int appWidth() const override { return 320; }
    int appHeight() const override { return 480; }
    double appScale() const override { return 1; }
    double assetsScale() const override { return 0.5; }
    double guiScale() const override { return 1; }
    double transformScale() const override { return 1; }
    int gameOffsetY() const override { return 86; }
    int gameWidth() const override { return 320; }
    int gameHeight() const override { return 566; }
};

class SpriteWithTrackTest : public EffectsFixture {};

TEST_F(SpriteWithTrackTest, TheIconStartsAtTheMovesCounterAndTrailsStarsInWorldSpace) {
    const ostrel::ParticlePreset& stars = core::EnginePreset::of(game::SpriteWithTrack::starsPreset());
    EXPECT_EQ(stars.texture, "particle");
    EXPECT_TRUE(stars.useWorldSpace) << "the stars stay where they were born";
    EXPECT_EQ(stars.energy, 0.25);
    EXPECT_EQ(stars.initialAlpha, 0.75);
    EXPECT_EQ(stars.endAlpha, 0);
    EXPECT_EQ(stars.endScale, 0);
    EXPECT_EQ(stars.initialColor, 0xEBFCA9u);
    EXPECT_EQ(stars.endRedVariance, 0.5);
    EXPECT_EQ(stars.blendMode, ostrel::BlendMode::Normal);

    Screen screen;
    auto layer = renderSystem->createContainer();
    // The layer and the screen are declared before the icon, so they are destroyed after it and
    // stay valid for as long as it holds on to them.
    auto icon = base::makeOwned<game::SpriteWithTrack>(layer.get(), *renderSystem, screen);
    EXPECT_EQ(icon->x(), 300);
    EXPECT_EQ(icon->y(), 141);
    // particleStars returns a more general type; the cast gives null if the trail is not a
    // ParticleNode, so that is checked before the emitter is read.
    auto* trail = dynamic_cast<core::ParticleNode*>(icon->particleStars());
    ASSERT_NE(trail, nullptr);
    ASSERT_NE(trail->emitter(), nullptr);
    // The shared preset says Normal, checked above, yet this emitter has Add: the blend is set for
    // this trail and not taken from the preset.
    EXPECT_EQ(trail->emitter()->settings().blendMode, ostrel::BlendMode::Add);
    EXPECT_EQ(core::nodeOf(icon->container())->numChildren(), 2u) << "the trail under the icon";
    // Moving the icon moves its container, which holds both the icon and the trail node. Stars
    // already born are in world space and so do not come along.
    icon->setX(40);
    icon->setY(500);
    EXPECT_EQ(icon->container()->x(), 40);
    EXPECT_EQ(icon->container()->y(), 500);
    icon->destroy();
    // destroy ends the effect, but the object itself lives until the owning pointer goes, so a
    // late call still reaches it.
    icon->setX(1);  // after the carrier's last step: nothing
    EXPECT_EQ(core::nodeOf(layer)->numChildren(), 0u);
}

}  // namespace
}  // namespace effectstest
