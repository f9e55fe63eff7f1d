#include "game/grid/effects/EffectFlash.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/grid/effects/EffectActivator.h"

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
    activator.onUpdate(16);
    activator.onUpdate(400);
    EXPECT_EQ(activator.flying(), 1U);
    activator.onUpdate(120);
    EXPECT_EQ(activator.flying(), 0U) << "two cells: half a second";
    EXPECT_EQ(game::EffectActivator::miniTexture(4), nullptr);
}

}  // namespace
}  // namespace gridtest
