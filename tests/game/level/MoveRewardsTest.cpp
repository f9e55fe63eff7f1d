/*
 * Wins short levels and checks what becomes of the moves left over: on level 12 they turn into
 * gems, on level 7 they stay unspent. Three tests play a level by placing tiles, waiting for the
 * board to open, releasing one chain and ticking on. The last one builds the reward state itself
 * and ticks that directly, to follow one icon through its flight. Gems are read from the shared
 * progress resources.
 */
#include <gtest/gtest.h>

#include "../enemy/WaveFixture.h"
#include "LevelFixture.h"
#include "core/render/RenderSystem.h"
#include "core/render/ostrel/NodeHandle.h"
#include "game/GraphicContainers.h"
#include "game/grid/BoostInGrid.h"
#include "game/progress/ProgressResources.h"
#include "game/states/StateMoveRewards.h"
#include "ostrel/Node.h"

namespace leveltest {
namespace {

// A boost whose move reward collects the tiles it is given.
class SetBoost : public game::BoostInGrid {
public:
    game::ProgressBoost& boostInstance() override { return m_instance; }
    bool canBeFirst() const override { return true; }
    bool movable() const override { return false; }
    bool activated() const override { return false; }
    void setActivated(bool) override {}
    const game::GridTileList& tiles() const override { return set; }
    void applyBoost(game::GridTile&, game::GridSnake&, game::Grid&, game::GridTileList&, game::GridTileList&) override {
    }
    void revertBoost(game::GridSnake&, game::GridTileList&, game::GridTileList&) override {}
    void hideBoost(game::GridSnake&) override {}
    void applyHit(game::GridTile&, game::Grid&) override {}
    game::GridTilePtr getRandomTile(game::GridTile&, game::GridSnake&, game::Grid&, game::GridTileList&,
                                    game::GridTileList&) override {
        return nullptr;
    }
    void removeTile(game::GridTile&, game::GridTileList&) override {}
    void addRandomTile(const game::GridTilePtr&, game::GridSnake&, game::Grid&, game::GridTileList&,
                       game::GridTileList&) override {}
    bool hasTile(const game::GridTile&) const override { return false; }
    void onEndTurn() override {}
    void showExplodeAnimation(game::GridTile&) override {}
    // Ignores the tile and grid passed in. The list is returned by value, so the caller works on
    // its own copy and set stays as the test filled it.
    game::GridTileList getTilesForMoveReward(game::GridTile&, game::Grid&) override { return set; }

    game::GridTileList set;

private:
    game::ProgressBoost m_instance;
};

const std::string KILL_ONE = "<groups>" + wave(2, 30) +
                             "</groups><conditions><condition type=\"kill\" count=\"1\" id_group=\"2\"/></conditions>";

class MoveRewardsTest : public LevelFixture {
protected:
    // Makes sure the cell has a tile and gives it an item of the same kind on each call. Tests
    // call it after play(), as it reaches the grid through the level's parts.
    game::GridTilePtr unit(int p_r, int p_c) {
        game::GridTilePtr tile = parts->input->grid().ensureTile(p_r, p_c);
        tile->createItem(5, "army", false);
        return tile;
    }
    int gems() { return progress->resources().collected[game::ProgressResources::ID_GEMS]; }
};

TEST_F(MoveRewardsTest, EveryGemOfTheLastMovesBoostSetIsCollectedBeforeTheLevelFinishes) {
    game::Game& level = play(12, 2, KILL_ONE);
    // A boost tile whose set is 30 tiles: 3 s of collections, well past the owner's 1 s teardown.
    auto boost = base::makeOwned<SetBoost>();
    // Taken before the boost is moved into the item below, so the test can still fill the set and
    // read wasMoveRewards at the end. It is valid only as long as the item keeps the boost.
    SetBoost& set = *boost;
    for (int r = 0; r < 5; ++r) {
        // Rows 0 to 4 by columns 0 to 5 make the 30 tiles. The boost's own tile at (6, 6) lies
        // outside them, so no tile counts twice.
        for (int c = 0; c < 6; ++c) set.set.push_back(unit(r, c));
    }
    unit(6, 6)->item()->setBoost(std::move(boost));
    ASSERT_TRUE(tickUntilOpen());
    parts->input->release(3);
    ticks(60);  // past the 880 ms goal show
    // The last move reached the boost tile: its own gem at once, the set's one by one.
    EXPECT_EQ(running->current_moves(), 0);
    EXPECT_FALSE(level.finished());
    // The full count is 1 gem for the boost tile plus 30 for its set. Fewer than 31 here means the
    // collection is still under way, which is why the level must not be finished yet.
    EXPECT_LT(gems(), 31);
    ticks(3000 / FRAME + 2);
    EXPECT_TRUE(level.finished());
    EXPECT_EQ(gems(), 31);
    EXPECT_TRUE(set.wasMoveRewards);
}

TEST_F(MoveRewardsTest, AWonLevelBelowEightFinishesWithItsMovesLeft) {
    game::Game& level = play(7, 5, KILL_ONE);
    // Gives the level a tile it could collect, so that zero gems is not just the result of having
    // placed none.
    unit(3, 3);
    ASSERT_TRUE(tickUntilOpen());
    parts->input->release(3);
    ticks(60);  // past the 880 ms goal show
    EXPECT_TRUE(level.finished());
    // Five moves less the one spent by the release.
    EXPECT_EQ(running->current_moves(), 4);
    EXPECT_EQ(gems(), 0);
}

TEST_F(MoveRewardsTest, EachMoveLeftIsAGemFromATileOrTheCounter) {
    game::Game& level = play(12, 4, KILL_ONE);
    // Two tiles for three moves: the third move's gem comes from the counter.
    unit(3, 3);
    unit(4, 4);
    ASSERT_TRUE(tickUntilOpen());
    parts->input->release(3);
    ticks(60);  // past the 880 ms goal show
    EXPECT_TRUE(level.finished());
    // Four moves less the one released leave three: one gem from each of the two tiles and one
    // from the counter.
    EXPECT_EQ(gems(), 3);
    EXPECT_EQ(parts->input->grid().getObstacleTile(3, 3), nullptr);
    EXPECT_EQ(parts->input->grid().getObstacleTile(4, 4), nullptr);
}

TEST_F(MoveRewardsTest, EachMoveFliesTheMovesIconWithItsStarTrailToItsTile) {
    enemytest::FixedScreen screen;
    play(12, 2, KILL_ONE);
    game::GridTilePtr tile = unit(3, 3);
    // The place where the icon has to land; the distances and the last position checked below
    // follow from it.
    tile->setIconPosition(200, 400);
    core::Switches::isGRAPHIC_ON = true;
    auto render = base::makeOwned<core::RenderSystem>();
    render->init();
    game::GraphicContainers layers(*render, nullptr, nullptr);
    auto rewards = base::makeOwned<game::StateMoveRewards>(*running, &screen, *progress, *parts->input, nullptr,
                                                           render.get(), &layers, nullptr);
    // One move left means one reward, so a single icon is expected in flight.
    running->setCurrent_moves(1);
    rewards->giveMoveReward(0, nullptr);

    ostrel::Node* particles = core::nodeOf(layers.containerParticles);
    ASSERT_EQ(particles->numChildren(), 1u) << "one icon in flight";
    ostrel::Node* icon = particles->childAt(0);
    EXPECT_EQ(icon->x(), 300);
    EXPECT_EQ(icon->y(), 55);
    ASSERT_EQ(icon->numChildren(), 2u) << "the star trail under the icon";
    EXPECT_DOUBLE_EQ(icon->childAt(1)->scaleX(), 0.4 * 0.5);
    // Sideways it eases out, downwards it moves evenly: half way through, x is further on.
    for (int k = 0; k < 16; ++k) rewards->onTick(FRAME);
    // Both sides are shares of the way from (300, 55) to (200, 400), which is 100 across and 345
    // down. With y at 0.5, x must be past 0.65, so the icon has to be left of 235.
    EXPECT_GT((300 - icon->x()) / 100, (icon->y() - 55) / 345 + 0.15);
    double lastX = 0;
    double lastY = 0;
    // Starts at 16 to count the ticks already run above. The limit of 40 ends the loop if no gem
    // ever comes.
    int ticksToLand = 16;
    while (gems() == 0 && ticksToLand < 40) {
        // The position is read before each tick because the icon is removed on landing and must
        // not be touched after that.
        lastX = icon->x();
        lastY = icon->y();
        rewards->onTick(FRAME);
        ++ticksToLand;
    }
    EXPECT_EQ(gems(), 1) << "the gem comes as the icon lands";
    EXPECT_NEAR(ticksToLand, 500 / FRAME, 2);
    EXPECT_NEAR(lastX, 200, 1);
    // The last position seen is one tick short of the landing. By then x has slowed almost to a
    // stop, but y still covers 345 in 500 ms, about 0.7 per ms, so it needs the wider tolerance.
    EXPECT_NEAR(lastY, 400, 15);
    EXPECT_EQ(particles->numChildren(), 0u) << "the landed icon is gone";
}

}  // namespace
}  // namespace leveltest
