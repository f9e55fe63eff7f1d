// A cell's occupant: its neutral answers, its move tween, its colour and recolour,
// its obstacle's removal and its explosion.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/grid/obstacles/GridObstacle.h"

namespace {

using game::GridTile;

class GridTileTest : public gridtest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // A static of Grid, set before build() so that the distances below hold: one cell is 46
        // pixels.
        game::Grid::tileSize = 46;
        build();
    }
};

TEST_F(GridTileTest, ATileWithNothingAnswersWithNothing) {
    // Built directly from the services, without the grid, and given neither an item nor an
    // obstacle.
    GridTile tile(services, 2, 3);
    EXPECT_EQ(tile.connectID(), 0);
    EXPECT_EQ(tile.type(), "");
    EXPECT_EQ(tile.boost(), nullptr);
    EXPECT_EQ(tile.scale(), 1);
    EXPECT_TRUE(tile.canMove());
    EXPECT_FALSE(tile.isTotal());
    EXPECT_FALSE(tile.isSpecial());
    EXPECT_EQ(tile.rewards(), nullptr);
    // Colours are optional: an id without one gives an empty value, so test the result before
    // dereferencing it, as 5 has a colour and 10 has none.
    EXPECT_FALSE(GridTile::getColorByItem(10));
    EXPECT_FALSE(GridTile::getColorPlasmaByItem(0));
    EXPECT_EQ(*GridTile::getColorByItem(5), (game::GridColor{0.45, 0.878, 0}));
}

TEST_F(GridTileTest, OnlyTheFinalStepSlowsDownLandsAndClicksOnce) {
    // A one-cell fall at 3 ticks: 46, 30.67, 15.33 (slowing to 0.6), 6.13 (0.36), arrived.
    auto first = putUnit(0, 2, 5);
    // Lands in the same tick as the first, so the single queued sound checked below shows that
    // simultaneous landings share one click.
    auto second = putUnit(0, 4, 6);
    for (const auto& tile : {first, second}) {
        // The target fields hold the cell where the whole fall ends, while setTween() gets the end
        // of the present step. Here both are row 1, which makes this step the final one.
        tile->targetX = static_cast<int>(game::Grid::cellX(tile->c()));
        tile->targetY = static_cast<int>(game::Grid::cellY(1));
        tile->setTween(tile->targetX, tile->targetY, 3);
    }
    // Distance covered after each tick: 46 / 3 = 15.33 twice, then 0.6 of that, 9.2, which gives
    // 39.87. A fourth step at 0.36 would add 5.52 and reach only 45.39, yet the tile must stand
    // exactly on its cell after it.
    const double expected[] = {15.33, 30.67, 39.87};
    for (double moved : expected) {
        for (const auto& tile : {first, second}) tile->onTick(1);
        EXPECT_NEAR(first->icon_y() - game::Grid::cellY(0), moved, 0.01);
        EXPECT_TRUE(first->tween());
    }
    for (const auto& tile : {first, second}) tile->onTick(1);
    EXPECT_FALSE(first->tween());
    EXPECT_EQ(first->icon_y(), game::Grid::cellY(1));
    EXPECT_EQ(sounds.queue, 1);

    // A step toward an intermediate cell keeps its speed and makes no sound.
    sounds.queue = 0;
    // The fall now ends in row 5 but the step only goes from row 1 to row 2, so three full steps
    // of 15.33 finish it.
    first->targetY = static_cast<int>(game::Grid::cellY(5));
    first->setTween(first->targetX, game::Grid::cellY(2), 3);
    for (int tick = 0; tick < 3; ++tick) first->onTick(1);
    EXPECT_FALSE(first->tween());
    EXPECT_DOUBLE_EQ(first->tweenCoefficient(), 1);
    EXPECT_EQ(sounds.queue, 0);
}

TEST_F(GridTileTest, ARecolourIsPendingUntilAppliedAndOnlyPlainUnitsTakeIt) {
    auto unit = putUnit(3, 3, 5);
    unit->setAlpha(0.25);
    unit->changeColor(7);
    // Repeating the same colour must not turn the pending 7 into the one to go back to: the revert
    // still gives 5.
    unit->changeColor(7);
    EXPECT_EQ(unit->connectID(), 7);
    EXPECT_TRUE(unit->item()->canConnectWith(7));
    unit->revertColor();
    EXPECT_EQ(unit->connectID(), 5);

    unit->changeColor(8);
    // Once applied, 8 is the item's own colour and the revert that follows has nothing to undo.
    unit->applyColor();
    unit->revertColor();
    EXPECT_EQ(unit->connectID(), 8);
    EXPECT_EQ(unit->item()->id_def(), 8);

    auto reward = putUnit(4, 4, 2, "reward");
    reward->changeColor(6);
    EXPECT_EQ(reward->connectID(), 2);
}

TEST_F(GridTileTest, OverrideAndRestoreReturnToTheAlphaBeforeTheOverride) {
    auto unit = putUnit(3, 3, 5);
    unit->setAlpha(0.25);
    // Laid over the 0.25 set before, so restoring must give 0.25 and not full opacity.
    unit->overrideAlpha(1);
    unit->restoreAlpha();
    EXPECT_DOUBLE_EQ(unit->currentAlpha(), 0.25);
}

TEST_F(GridTileTest, ARemovedObstacleLeavesTheCellAtOnceWhileItsPicturesWait) {
    game::LevelObstacleDefinition box;
    box.boxDefinition = kind(3);
    box.boxLevel = 1;
    auto tile = grid->ensureTile(1, 1);
    grid->addObstacleTotal(1, 1, box, tile->containerObstacle(), nullptr);
    // Taken before the removal, because afterwards the tile answers null and the object could no
    // longer be watched.
    base::Ref<game::GridObstacle> obstacle = tile->obstacleRef();
    tile->removeObstacle(true, 0.05);
    EXPECT_EQ(tile->obstacle(), nullptr);
    EXPECT_FALSE(tile->isTotal());
    ASSERT_TRUE(obstacle);
    EXPECT_FALSE(obstacle.isDestroyed());
    // The 0.05 passed to removeObstacle() runs on this shared clock. Nothing moves it here but
    // this call, and 0.06 carries it past the delay in one go.
    base::TweenClock::shared().advance(0.06);
    EXPECT_TRUE(obstacle.isDestroyed());
}

TEST_F(GridTileTest, ARewardsExplosionEndsAtOnceAndATileReadAfterDestroyKeepsItsCell) {
    auto reward = putUnit(5, 2, 1, "reward");
    int finished = 0;
    struct Listener : base::Object {
        int* count;
        void onFinished() { ++*count; }
    } listener;
    listener.count = &finished;
    reward->item()->signalOnExplodeAnimationFinished.add(&listener, &Listener::onFinished);
    reward->showExplodeAnimation();
    EXPECT_EQ(finished, 1);

    // The local pointer keeps the tile object alive after the grid has dropped it, so it can still
    // be read once destroyed: the cell stays (5,2) while the connect id falls to 0.
    grid->remove(5, 2);
    reward->destroy();
    EXPECT_EQ(reward->r(), 5);
    EXPECT_EQ(reward->c(), 2);
    EXPECT_EQ(reward->connectID(), 0);
    // Nothing is compared afterwards; the call itself has to get through on a destroyed tile.
    reward->setScale(1.3);
}

TEST_F(GridTileTest, APlanningCopyOnlyBorrowsTheLiveObstacle) {
    game::LevelObstacleDefinition box;
    box.boxDefinition = kind(3);
    box.boxLevel = 2;
    auto live = grid->ensureTile(1, 1);
    grid->addObstacleTotal(1, 1, box, live->containerObstacle(), nullptr);
    {
        // The inner block ends the copy's life, so both destroy() and the destructor have run
        // before the live obstacle is checked.
        auto copy = std::make_shared<GridTile>(services, 1, 1);
        copy->borrowObstacle(live->obstacleRef());
        EXPECT_TRUE(copy->isTotal());
        copy->setIconPosition(0, 999);
        copy->destroy();
    }
    EXPECT_FALSE(live->obstacle()->isDestroyed());
    EXPECT_TRUE(live->isTotal());
}

TEST_F(GridTileTest, AnOrdersTargetStaysLockedForTheTilesLife) {
    auto unit = putUnit(2, 2, 6);
    // This lock is independent of the obstacle and of the static flag: neither removing the one
    // nor clearing the other opens the tile.
    unit->lockForOrder();
    unit->removeObstacle(true);
    unit->setStaticTile(false);
    EXPECT_TRUE(unit->locked());
}

}  // namespace
