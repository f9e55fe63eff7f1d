#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "game/boosts/BoostInGrid.h"
#include "game/progress/ProgressResources.h"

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
    game::GridTileList getTilesForMoveReward(game::GridTile&, game::Grid&) override { return set; }

    game::GridTileList set;

private:
    game::ProgressBoost m_instance;
};

const std::string KILL_ONE = "<groups>" + wave(2, 30) +
                             "</groups><conditions><condition type=\"kill\" count=\"1\" id_group=\"2\"/></conditions>";

class MoveRewardsTest : public LevelFixture {
protected:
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
    SetBoost& set = *boost;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 6; ++c) set.set.push_back(unit(r, c));
    }
    unit(6, 6)->item()->setBoost(std::move(boost));
    ASSERT_TRUE(tickUntilOpen());
    parts->input->release(3);
    ticks(60);  // past the 880 ms goal show
    // The last move reached the boost tile: its own gem at once, the set's one by one.
    EXPECT_EQ(running->current_moves(), 0);
    EXPECT_FALSE(level.finished());
    EXPECT_LT(gems(), 31);
    ticks(3000 / FRAME + 2);
    EXPECT_TRUE(level.finished());
    EXPECT_EQ(gems(), 31);
    EXPECT_TRUE(set.wasMoveRewards);
}

TEST_F(MoveRewardsTest, AWonLevelBelowEightFinishesWithItsMovesLeft) {
    game::Game& level = play(7, 5, KILL_ONE);
    unit(3, 3);
    ASSERT_TRUE(tickUntilOpen());
    parts->input->release(3);
    ticks(60);  // past the 880 ms goal show
    EXPECT_TRUE(level.finished());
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
    EXPECT_EQ(gems(), 3);
    EXPECT_EQ(parts->input->grid().getObstacleTile(3, 3), nullptr);
    EXPECT_EQ(parts->input->grid().getObstacleTile(4, 4), nullptr);
}

}  // namespace
}  // namespace leveltest
