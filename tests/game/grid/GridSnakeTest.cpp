// The player's chain: which tiles it takes and gives back, the boosts that ride
// in it, the rewards it collects beside itself and the formations it sends
// into battle.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/definitions/boost/BoostDefinitions.h"
#include "game/grid/GridSnake.h"
#include "game/grid/GridSnakeChecker.h"
#include "game/grid/match/Matches.h"
#include "game/progress/ProgressBoost.h"

namespace {

using game::GridTilePtr;

// A boost that marks nothing and only says what kind it is.
class FakeBoost : public game::BoostInGrid {
public:
    explicit FakeBoost(std::shared_ptr<game::BoostDefinition> p_definition) : m_instance(std::move(p_definition)) {}
    game::ProgressBoost& boostInstance() override { return m_instance; }
    // The chain checker depends on this for a tile that would open a chain, so a reassembly boost
    // can join a chain but not start one.
    bool canBeFirst() const override { return m_instance.boostDefinition()->type() != "reassembly"; }
    // Line boosts report themselves movable, which makes the snake carry them along at its head.
    bool movable() const override {
        const std::string kind = m_instance.boostDefinition()->type();
        return kind == "horizontal" || kind == "vertical";
    }
    bool activated() const override { return false; }
    void setActivated(bool) override {}
    const game::GridTileList& tiles() const override { return m_tiles; }
    void applyBoost(game::GridTile& p_tile, game::GridSnake&, game::Grid&, game::GridTileList&,
                    game::GridTileList&) override {
        previews.push_back({p_tile.r(), p_tile.c()});
    }
    void revertBoost(game::GridSnake&, game::GridTileList&, game::GridTileList&) override { ++reverts; }
    void hideBoost(game::GridSnake&) override {}
    void applyHit(game::GridTile&, game::Grid&) override {}
    GridTilePtr getRandomTile(game::GridTile&, game::GridSnake&, game::Grid&, game::GridTileList&,
                              game::GridTileList&) override {
        return nullptr;
    }
    void removeTile(game::GridTile&, game::GridTileList&) override {}
    void addRandomTile(const GridTilePtr&, game::GridSnake&, game::Grid&, game::GridTileList&,
                       game::GridTileList&) override {}
    bool hasTile(const game::GridTile&) const override { return false; }
    void onEndTurn() override {}
    void showExplodeAnimation(game::GridTile&) override {}

    std::vector<std::pair<int, int>> previews;
    int reverts = 0;

private:
    game::ProgressBoost m_instance;
    game::GridTileList m_tiles;
};

class GridSnakeTest : public gridtest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The reward and start tests rely on these obstacles: the wall closes (3,1) off from
        // (4,1), and the jail stands on (4,2) under (3,2).
        build(
            "<obstacles><obstacle r=\"3\" c=\"1\" id_obstacle=\"6\" level=\"-1\" side=\"bottom\"/>"
            "<obstacle r=\"4\" c=\"2\" id_obstacle=\"5\" level=\"1\"/></obstacles>");
        // The snake is made from the current grid, so it comes after build(), and a test that
        // builds again must make a new one.
        snake = base::makeOwned<game::GridSnake>(*grid, *definitions, level->getDamages());
        snake->init();
    }
    void TearDown() override {
        // The snake goes before the board it was made from.
        snake = nullptr;
        BoardFixture::TearDown();
    }
    GridTilePtr boostTile(int p_r, int p_c, int p_boostId, FakeBoost** p_boost = nullptr) {
        auto tile = putUnit(p_r, p_c, 0);
        auto boost = base::makeOwned<FakeBoost>(definitions->boostDefinitions()->get(p_boostId));
        // The raw pointer is taken before ownership moves to the item, and is good for as long as
        // the item keeps the boost.
        if (p_boost != nullptr) *p_boost = boost.get();
        tile->item()->setBoost(std::move(boost));
        return tile;
    }
    base::Owned<game::GridSnake> snake;
};

TEST_F(GridSnakeTest, TheRecolourBoostCannotStartAChain) {
    const game::GridSnakeChecker step(&grid->obstaclesChecker());
    // A null first tile asks whether the second one could open a chain.
    EXPECT_FALSE(step.canConnect(nullptr, boostTile(0, 0, 12).get()));
    EXPECT_TRUE(step.canConnect(nullptr, boostTile(0, 1, 2).get()));
    EXPECT_TRUE(step.canConnect(nullptr, putUnit(0, 2, 5).get()));
    EXPECT_FALSE(step.canConnect(nullptr, grid->getObstacleTile(4, 2).get()));
}

TEST_F(GridSnakeTest, TheLongestChainEndsOnARecolourBoostItCannotStartOn) {
    auto head = putUnit(0, 0, 6);
    head->item()->setBoost(base::makeOwned<FakeBoost>(definitions->boostDefinitions()->get(12)));
    putUnit(0, 1, 6);
    putUnit(0, 2, 6);
    // Runs after the last unit is placed, so that the searches below see the neighbours of the
    // whole row.
    game::Matches::fillNeighbors(grid->grid());
    game::Matches matches(3, 99);
    const std::vector<GridTilePtr> chain = matches.findLong(grid->grid(), &grid->obstaclesChecker());
    ASSERT_EQ(chain.size(), 3u);
    // The row can be walked from either end, but (0,0) cannot open it, so the one valid order is
    // (0,2), (0,1), (0,0).
    EXPECT_EQ(chain.back(), head);
    EXPECT_EQ(matches.findWeak(grid->grid(), &grid->obstaclesChecker()).back(), head);
}

TEST_F(GridSnakeTest, TheChainGrowsFromItsHeadAndShrinksOnlyByTheTileBeforeIt) {
    auto a = putUnit(3, 1, 5);
    auto b = putUnit(3, 2, 5);
    // Diagonal to (3,2), so the chain also has to accept a diagonal step.
    auto c = putUnit(2, 3, 5);
    auto far = putUnit(3, 5, 5);
    for (const auto& tile : {a, b, c}) {
        ASSERT_TRUE(snake->canAdd(*tile));
        snake->add(tile);
    }
    EXPECT_FALSE(snake->canAdd(*far));
    EXPECT_FALSE(snake->canAdd(*b));
    // Stepping back means touching the tile before the head. The head itself and tiles further
    // back do not shorten the chain.
    EXPECT_TRUE(snake->canRemove(*b));
    EXPECT_FALSE(snake->canRemove(*c));
    EXPECT_FALSE(snake->canRemove(*a));
    EXPECT_EQ(snake->removeLast(), c);
    EXPECT_EQ(snake->getLastTile(), b);
    snake->rollBack();
    EXPECT_EQ(snake->size(), 0u);
}

TEST_F(GridSnakeTest, RewardsBesideTheChainAreCollectedOnceAndOnlyAcrossOpenEdges) {
    auto beside = putUnit(2, 2, 1, "reward");    // below (2, 3)'s left and above (3, 2)
    auto walled = putUnit(4, 1, 2, "reward");    // under (3, 1), behind its bottom wall
    auto diagonal = putUnit(1, 4, 3, "reward");  // diagonal to (2, 3)
    auto jailed = grid->getObstacleTile(4, 2);   // under (3, 2), in a jail
    // Gives the jail a reward to hold, so that it is the jail and not a missing item that keeps it
    // from being collected.
    jailed->createItem(4, "reward", false);
    auto box = putUnit(3, 0, 11, "box");  // left of (3, 1)
    for (const auto& tile : {putUnit(3, 1, 5), putUnit(3, 2, 5), putUnit(2, 3, 5)}) snake->add(tile);
    // Rewards are listed as they were collected: (3,1) takes the box, then (3,2) takes the reward
    // above it. (2,3) also touches that reward but adds nothing, as it is already taken.
    EXPECT_EQ(snake->getRewards(), (game::GridTileList{box, beside}));
    EXPECT_EQ(snake->getRewardsFormations().size(), 2u);
    // Leaving the chain, the tile that collected a reward gives it back.
    snake->removeLast();
    // The tile that left, (2,3), had collected nothing, so both remain. The next to leave is
    // (3,2), which gives back the reward on (2,2).
    EXPECT_EQ(snake->getRewards().size(), 2u);
    snake->removeLast();
    EXPECT_EQ(snake->getRewards(), game::GridTileList{box});
    (void)walled;
    (void)diagonal;
}

TEST_F(GridSnakeTest, FormationsCarryColourDoctorDamageUnitsAndMultipliers) {
    auto first = putUnit(1, 1, 6);
    first->setIconPosition(100.7, 50.2);
    auto second = putUnit(1, 2, 6);
    second->powerUpMultiplier = 60;
    FakeBoost* boost = nullptr;
    auto third = boostTile(1, 3, 17, &boost);  // a pill of the blue doctor
    third->powerUpMultiplier = 60;
    auto reward = putUnit(0, 1, 2, "reward");
    for (const auto& tile : {first, second, third}) snake->add(tile);

    const auto formations = snake->getFormations();
    ASSERT_EQ(formations.size(), 3u);
    EXPECT_EQ(formations[0].id_color, 6);
    EXPECT_EQ(formations[0].id_pawn, 6);
    EXPECT_EQ(formations[0].unitDamage, 20);
    EXPECT_EQ(formations[0].attackers, 5);
    // The icon position is cut to whole numbers, not rounded: 100.7 gives 100.
    EXPECT_EQ(formations[0].x, 100);
    EXPECT_EQ(formations[0].y, 50);
    EXPECT_DOUBLE_EQ(formations[0].damageMultiplier, 1);
    EXPECT_DOUBLE_EQ(formations[1].damageMultiplier, 60);
    EXPECT_EQ(formations[2].id_boost, 17);
    // The tile was placed with colour 0; its pawn colour comes from the boost. The boost's
    // multiplier and the tile's own 60 are multiplied, not added.
    EXPECT_EQ(formations[2].id_pawn, 6);
    EXPECT_DOUBLE_EQ(formations[2].damageMultiplier, boost->boostInstance().multiplier() * 60);

    const auto rewards = snake->getRewardsFormations();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].id_color, 2);
    EXPECT_EQ(rewards[0].attackers, 0);
    EXPECT_EQ(rewards[0].unitDamage, 0);
    EXPECT_DOUBLE_EQ(rewards[0].damageMultiplier, 1);
    (void)reward;
}

TEST_F(GridSnakeTest, ALineBoostTravelsWithTheHeadAndWalksBackHome) {
    FakeBoost* boost = nullptr;
    auto line = boostTile(5, 1, 1, &boost);
    auto second = putUnit(5, 2, 5);
    auto third = putUnit(5, 3, 5);
    snake->add(line);
    snake->add(second);
    // Adding a tile swaps it with the line boost: the boost moves on to (5,2), the unit takes
    // (5,1), and the boost remains the last tile although it was added first.
    EXPECT_EQ(grid->getObstacleTile(5, 2), line);
    EXPECT_EQ(grid->getObstacleTile(5, 1), second);
    EXPECT_EQ(snake->getLastTile(), line);
    snake->add(third);
    EXPECT_EQ(grid->getObstacleTile(5, 3), line);
    EXPECT_EQ(boost->previews.back(), (std::pair{5, 3}));

    // One step back: the boost returns a cell, the plain tile it passed leaves.
    EXPECT_EQ(snake->removeLast(), third);
    EXPECT_EQ(grid->getObstacleTile(5, 2), line);
    EXPECT_EQ(grid->getObstacleTile(5, 3), third);
    snake->rollBack();
    EXPECT_EQ(grid->getObstacleTile(5, 1), line);
    EXPECT_EQ(grid->getObstacleTile(5, 2), second);
    EXPECT_EQ(snake->size(), 0u);
    // Walking home must leave no movement running on the boost.
    EXPECT_FALSE(line->tween());
}

TEST_F(GridSnakeTest, ALongChainShakesTileByTileAndALeavingTileCancelsItsShake) {
    drawn();
    build();
    // SetUp's snake was made from the board just replaced. drawn() comes before build() so that
    // the items get graphics to ask for a state.
    snake = base::makeOwned<game::GridSnake>(*grid, *definitions, level->getDamages());
    snake->init();
    std::vector<GridTilePtr> tiles;
    for (int c = 0; c < 3; ++c) {
        tiles.push_back(putUnit(2, c, 5));
        tiles.back()->item()->setPuppet();
        snake->add(tiles.back());
    }
    const auto state = [&](int p_index) {
        return tiles[static_cast<std::size_t>(p_index)]->item()->graphics()->state();
    };
    snake->showShakeAnimation(1);
    snake->onTick(1);
    snake->onTick(1);
    EXPECT_EQ(state(0), "shake");
    EXPECT_NE(state(1), "shake");
    // Takes the third tile out while its shake is still due. The ticks of 100 and 200 that follow
    // let the second tile shake, but must not set off the third.
    snake->removeLast();
    snake->onTick(100);
    EXPECT_EQ(state(1), "shake");
    snake->onTick(200);
    EXPECT_NE(state(2), "shake");
}

TEST_F(GridSnakeTest, AResetAfterAReleaseEmptiesTheChainAndTellsItsListeners) {
    struct Listener : base::Object {
        int resets = 0;
        void onReset() { ++resets; }
    } listener;
    // Listens before the add, so a signal sent at the wrong time would be counted as well.
    snake->signalOnResetSnake.add(&listener, &Listener::onReset);
    snake->add(putUnit(0, 0, 5));
    snake->reset();
    EXPECT_EQ(snake->size(), 0u);
    EXPECT_EQ(listener.resets, 1);
}

}  // namespace
