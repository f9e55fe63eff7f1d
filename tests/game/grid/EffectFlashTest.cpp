#include "game/grid/effects/EffectFlash.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "base/Tween.h"
#include "game/grid/effects/EffectActivator.h"
#include "game/grid/effects/EffectLaser.h"

namespace gridtest {
namespace {

class EffectFlashTest : public BoardFixture {};

TEST_F(EffectFlashTest, TargetsTakeTheBoostsColourAsTheFlashReachesThem) {
    build();
    std::vector<game::GridTilePtr> targets;
    std::vector<game::EffectFlash::Target> aims;
    for (int c = 1; c <= 3; ++c) {
        targets.push_back(putUnit(0, c, 6));
        aims.push_back({game::Grid::cellX(c), game::Grid::cellY(0), targets.back()});
    }
    game::EffectFlash flash(containers, services);
    flash.show(0, 0, aims, {1, 0, 0}, 7);
    // One, two and three cells away: 0.1, 0.2 and 0.3 s (timers join on the first tick).
    flash.onUpdate(16);
    flash.onUpdate(101);
    EXPECT_EQ(targets[0]->connectID(), 7);
    EXPECT_EQ(targets[1]->connectID(), 6);
    // A target destroyed on the way is not recoloured.
    targets[2]->destroy();
    flash.onUpdate(100);
    EXPECT_EQ(targets[1]->connectID(), 7);
    flash.onUpdate(100);
    EXPECT_EQ(targets[2]->connectID(), 0);
    // Nothing is recoloured once the effect is gone.
    auto late = putUnit(1, 4, 6);
    flash.show(0, 0, {{game::Grid::cellX(4), game::Grid::cellY(1), late}}, {1, 0, 0}, 7);
    flash.destroy();
    EXPECT_EQ(late->connectID(), 6);
}

TEST_F(EffectFlashTest, ActivatorProjectilesLiveAQuarterSecondPerCell) {
    drawn();
    build();
    game::EffectActivator activator(containers, services);
    activator.show(3, 0, {{game::Grid::cellX(2), game::Grid::cellY(3)}}, {0, 1, 0}, 5);
    EXPECT_EQ(activator.flying(), 1U);
    EXPECT_EQ(presets.asked, std::vector<std::string>{game::EffectActivator::BIG_EXPLODE_XML});
    ASSERT_EQ(activator.bursts(), 1U);
    EXPECT_EQ(recording.particles.back()->bursts, 1);
    activator.onUpdate(16);
    activator.onUpdate(400);
    EXPECT_EQ(activator.flying(), 1U);
    EXPECT_EQ(activator.bursts(), 1U);
    activator.onUpdate(120);
    EXPECT_EQ(activator.flying(), 0U) << "two cells: half a second";
    // The big burst is gone after half a second; the drop lands in a small one.
    activator.onUpdate(150);
    EXPECT_EQ(presets.asked.back(), game::EffectActivator::SMALL_EXPLODE_XML);
    ASSERT_EQ(activator.bursts(), 1U);
    EXPECT_DOUBLE_EQ(recording.particles.back()->x(), game::Grid::cellX(2));
    activator.onUpdate(520);
    EXPECT_EQ(activator.bursts(), 0U);
    EXPECT_EQ(game::EffectActivator::miniTexture(4), nullptr);
}

TEST_F(EffectFlashTest, LaserStarsBurstWhereTheUnitsStrikeInTheFirstPillsColour) {
    drawn();
    build();
    // Less than a cell from the tile: no beam pieces, the stars after 25 ms.
    game::EffectLaser laser(containers, services, game::Grid::cellX(3) + 10, game::Grid::cellY(3));
    laser.show(3, 3, {1, 0, 0});
    EXPECT_TRUE(recording.particles.empty());
    base::TweenClock::shared().advance(0.03);
    EXPECT_EQ(laser.pieces(), 0);
    ASSERT_EQ(recording.particles.size(), 1U);
    RecordingParticle& stars = *recording.particles.front();
    EXPECT_EQ(stars.bursts, 1);
    EXPECT_EQ(stars.colour, (std::vector<double>{1, 0, 0}));
    // A second pill of another colour bursts the same stars, still red.
    laser.show(3, 4, {0, 0, 1});
    base::TweenClock::shared().advance(0.1);
    EXPECT_EQ(recording.particles.size(), 1U);
    EXPECT_EQ(stars.bursts, 2);
    EXPECT_EQ(stars.colour, (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(presets.asked, std::vector<std::string>{game::EffectLaser::PARTICLE_STARS_XML});
    // Nothing bursts once the laser is gone.
    laser.show(3, 3, {1, 0, 0});
    laser.destroy();
    base::TweenClock::shared().advance(0.1);
    EXPECT_EQ(stars.bursts, 2);
}

}  // namespace
}  // namespace gridtest
