/*
 * Checks the predictive and the reactive generators, which weigh a level's army colours by how far
 * each goal is ahead or behind and then draw the undefined tiles. start() builds a level and grid
 * with known weights, and each test sets goals, collected counts, turn and ready boosts on the
 * fakes before calling generate(). Results are read from the tiles, from the slots' reset counts
 * and from the balance lines the readout collects. The shares of colours are measured over
 * thousands of draws from a seeded random source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BoardFixture.h"
#include "base/Random.h"
#include "game/definitions/boost/BoostDefinitions.h"
#include "game/grid/generators/GridGeneratorDDA.h"
#include "game/grid/generators/GridGeneratorDDAPredictive.h"
#include "game/iBoostSlot.h"
#include "game/iDevelopScreen.h"
#include "game/iPlayerInput.h"
#include "game/progress/ProgressBoost.h"

namespace gridtest {
namespace {

using game::GridTilePtr;

// A level with collect goals, a move allowance and ready boost slots.
class GoalLevel : public FakeLevel {
public:
    using FakeLevel::FakeLevel;
    int moves() const override { return allowance; }
    double difficulty() const override { return level; }
    // A unit without an entry counts as having no goal. The lookup goes through count() and at()
    // because operator[] would insert and cannot be used in a const method.
    int getGoalCnt(int p_unit) const override { return goals.count(p_unit) ? goals.at(p_unit) : 0; }
    int getCollectedCnt(int p_unit) const override { return collected.count(p_unit) ? collected.at(p_unit) : 0; }
    std::vector<game::iBoostSlot*> getReadyBoost() override { return ready; }

    int allowance = 20;
    // This is the difficulty the generators see, not the level's number.
    double level = 0;
    std::map<int, int> goals;
    std::map<int, int> collected;
    // The slots belong to the test that fills this list and must outlive the generate() call.
    std::vector<game::iBoostSlot*> ready;
};

// Counts its resets, so a test can tell a boost that was placed from one still waiting in its
// slot.
class Slot : public game::iBoostSlot {
public:
    explicit Slot(std::shared_ptr<const game::ProgressBoost> p_boost) : m_boost(std::move(p_boost)) {}
    std::shared_ptr<const game::ProgressBoost> boost() const override { return m_boost; }
    void reset() override { ++resets; }
    int resets = 0;

private:
    std::shared_ptr<const game::ProgressBoost> m_boost;
};

class Trails : public game::iTrailSource {
public:
    bool existTrail(int p_unit) override { return withTrail.count(p_unit) > 0; }
    std::set<int> withTrail;
};

class Readout : public game::iDevelopScreen {
public:
    void setBalance(int p_unit, const std::string& p_value, const std::string& p_flag) override {
        // The flag follows after a space only when there is one, so a colour without a goal reads
        // 6=10.00 and one with a goal 5=20.00 false 1.
        lines.push_back(std::to_string(p_unit) + "=" + p_value + (p_flag.empty() ? "" : " " + p_flag));
    }
    std::vector<std::string> lines;
};

class GridGeneratorsTest : public BoardFixture {
protected:
    // Army 5 and 6 of weight 10 each; 8 of weight 0.
    void start(int p_step = 2) {
        // With no correction 5 and 6 are each drawn half of the time, 10 of 20, and 8 not at all.
        const std::string army =
            "<army><unit id_pawn=\"5\" probability=\"10\"/><unit id_pawn=\"6\" probability=\"10\"/>"
            "<unit id_pawn=\"8\" probability=\"0\"/></army>";
        auto definition = makeLevel("");
        pugi::xml_document document;
        const std::string text =
            "<level id=\"1\" disease=\"1\"><weak min_length=\"3\" max_count=\"3\"/>" + army + "</level>";
        ASSERT_TRUE(document.load_string(text.c_str()));
        definition = std::make_shared<game::LevelDefinition>(*definitions);
        definition->load(document);
        goalLevel = std::make_unique<GoalLevel>(definition);
        grid = base::Owned<game::Grid>(new game::Grid(*goalLevel, containers, services, *definitions));
        turn.generateStep = p_step;
    }
    std::vector<GridTilePtr> fresh(int p_count) {
        std::vector<GridTilePtr> tiles;
        for (int k = 0; k < p_count; ++k) {
            // Tiles run down the rows first: number 9 stands at row 2, column 1. After 49 tiles
            // the cells repeat, so the lists of thousands serve only as draws and go in without a
            // planned board.
            auto tile = std::make_shared<game::GridTile>(game::GridServices{}, k % 7, (k / 7) % 7);
            // The id -1 marks a tile whose colour is still to be drawn.
            tile->createItem(-1, "", false);
            tiles.push_back(tile);
        }
        return tiles;
    }
    std::map<int, int> histogram(const std::vector<GridTilePtr>& p_tiles) {
        std::map<int, int> counts;
        for (const auto& tile : p_tiles) ++counts[tile->connectID()];
        return counts;
    }
    std::shared_ptr<const game::ProgressBoost> boost(int p_id) {
        return std::make_shared<game::ProgressBoost>(definitions->boostDefinitions()->get(p_id));
    }

    std::unique_ptr<GoalLevel> goalLevel;
    Trails trails;
    Readout readout;
};

TEST_F(GridGeneratorsTest, PredictiveBandsFollowTheProjectionAgainstTheMoves) {
    start();
    game::GridGeneratorDDAPredictive generator(*grid, turn, *definitions, &trails);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 20 moves, margin 3.
    for (const auto& [projection, band] : std::vector<std::pair<double, int>>{
             {23, 1}, {40, 1}, {inf, 1}, {21, 2}, {20, 3}, {18, 4}, {17, 5}, {nan, 5}}) {
        // Band 1 starts at moves plus margin, 23, and band 5 at moves less margin, 17. Exactly 20
        // is band 3, with bands 2 and 4 on either side of it.
        EXPECT_EQ(generator.band(*goalLevel, projection), band) << projection;
    }
    goalLevel->goals[5] = 10;
    // With nothing collected the projection divides by zero: 10 x 0 / 0 is not a number on turn 0
    // and lands in band 5, while 10 x 1 / 0 on turn 1 is infinite and lands in band 1.
    turn.turn = 0;
    EXPECT_TRUE(std::isnan(generator.projection(*goalLevel, 5)));
    turn.turn = 1;
    EXPECT_TRUE(std::isinf(generator.projection(*goalLevel, 5)));
    goalLevel->collected[5] = 4;
    goalLevel->level = 0.2;
    turn.turn = 8;
    // 10 x 8 / 4 less 5 x 0.2.
    EXPECT_DOUBLE_EQ(generator.projection(*goalLevel, 5), 19);
}

TEST_F(GridGeneratorsTest, ABehindColourWithoutAChainIsDrawnTwiceAsOften) {
    start();
    base::Random::shared().seed(11);
    goalLevel->goals[5] = 10;
    turn.turn = 5;  // nothing collected yet: band 1
    game::GridGeneratorDDAPredictive generator(*grid, turn, *definitions, &trails, &readout);
    auto tiles = fresh(6000);
    generator.generate(*goalLevel, nullptr, tiles, nullptr, nullptr);
    auto counts = histogram(tiles);
    // The weight of 5 doubles to 20 against 10 for 6, so its share is 20 / 30. The tolerance of
    // 0.02 is about three standard deviations at 6000 draws.
    EXPECT_NEAR(counts[5] / 6000.0, 2.0 / 3, 0.02);
    EXPECT_EQ(counts[8], 0);
    // The flag of a colour with a goal ends in its band, here 1.
    EXPECT_EQ(readout.lines, (std::vector<std::string>{"1=0.00", "5=20.00 false 1", "6=10.00", "8=0.00"}));
    // With a chain of it on the board the colour keeps its weight.
    trails.withTrail.insert(5);
    tiles = fresh(6000);
    generator.generate(*goalLevel, nullptr, tiles, nullptr, nullptr);
    EXPECT_NEAR(histogram(tiles)[5] / 6000.0, 0.5, 0.02);
}

TEST_F(GridGeneratorsTest, TheGemChanceRollsOnceOnTheFirstRandomTile) {
    start();
    base::Random::shared().seed(3);
    goalLevel->goals[1] = 4;
    turn.turn = 3;
    game::GridGeneratorDDAPredictive generator(*grid, turn, *definitions, &trails);
    int gems = 0;
    constexpr int CALLS = 3000;
    for (int call = 0; call < CALLS; ++call) {
        // The chance is rolled once a call, so each call gives one sample, on tile 0, and needs
        // fresh undrawn tiles.
        auto tiles = fresh(4);
        generator.generate(*goalLevel, nullptr, tiles, nullptr, nullptr);
        if (tiles[0]->connectID() == 1) ++gems;
        for (std::size_t k = 1; k < tiles.size(); ++k) EXPECT_NE(tiles[k]->connectID(), 1);
    }
    EXPECT_NEAR(static_cast<double>(gems) / CALLS, 0.30, 0.03);
    // The start board never offers one.
    turn.generateStep = 1;
    auto tiles = fresh(50);
    generator.generate(*goalLevel, nullptr, tiles, nullptr, nullptr);
    EXPECT_EQ(histogram(tiles)[1], 0);
}

TEST_F(GridGeneratorsTest, ReadyBoostsTakeTheLastRandomTilesOfTheChainsLength) {
    start();
    base::Random::shared().seed(5);
    // The chain's length is the number of snake positions, here five.
    for (int k = 0; k < 5; ++k) grid->snakePositions.push_back({k, 0});
    Slot first(boost(1));
    Slot second(boost(6));
    goalLevel->ready = {&first, &second};
    game::GridGeneratorDDAPredictive generator(*grid, turn, *definitions, &trails);
    auto tiles = fresh(6);
    generator.generate(*goalLevel, nullptr, tiles, nullptr, nullptr);
    // Two boosts take the last two of the chain's five tiles, numbers 3 and 4. The sixth tile lies
    // past the chain's length and gets none.
    EXPECT_EQ(tiles[2]->boostInstance(), nullptr);
    ASSERT_NE(tiles[3]->boostInstance(), nullptr);
    EXPECT_EQ(tiles[3]->boostInstance()->id_def(), 1);
    ASSERT_NE(tiles[4]->boostInstance(), nullptr);
    EXPECT_EQ(tiles[4]->boostInstance()->id_def(), 6);
    EXPECT_EQ(tiles[5]->boostInstance(), nullptr);
    EXPECT_EQ(first.resets + second.resets, 2);
}

TEST_F(GridGeneratorsTest, TheStartBoardTakesTheLevelsTilesAndPlacesNoReadyBoost) {
    start(1);
    Slot slot(boost(1));
    goalLevel->ready = {&slot};
    game::LevelDefinition::Grid start;
    // An r leaves the cell to the random draw. The list from fresh(3) covers rows 0 to 2 of column
    // 0, which are the cells set below.
    for (auto& row : start) row.fill("r");
    start[0][0] = "6";
    start[1][0] = "0";
    game::BoostGrid placed{};
    placed[2][0] = boost(11);
    auto tiles = fresh(3);
    game::GridGeneratorDDAPredictive generator(*grid, turn, *definitions, &trails);
    generator.generate(*goalLevel, nullptr, tiles, &start, &placed);
    EXPECT_EQ(tiles[0]->connectID(), 6);
    EXPECT_TRUE(tiles[0]->wasDefined());
    // A 0 in the level's grid is drawn at random like an r, and the tile does not count as
    // defined.
    EXPECT_TRUE(tiles[1]->connectID() == 5 || tiles[1]->connectID() == 6);
    EXPECT_FALSE(tiles[1]->wasDefined());
    ASSERT_NE(tiles[2]->boostInstance(), nullptr);
    EXPECT_EQ(tiles[2]->boostInstance()->id_def(), 11);
    // The ready boost stays in its slot for a later step.
    EXPECT_EQ(slot.resets, 0);
}

TEST_F(GridGeneratorsTest, ReactiveBandsAndWeights) {
    start();
    goalLevel->goals[5] = 10;
    goalLevel->allowance = 20;
    game::GridGeneratorDDA generator(*grid, turn, *definitions, &trails, &readout);
    struct Case {
        int collected, turn, band;
    };
    // Lead = collected / 10 - turn / 20.
    for (const Case& test :
         {Case{0, 20, 1}, Case{0, 10, 1}, Case{3, 10, 2}, Case{5, 10, 3}, Case{10, 10, 4}, Case{8, 0, 4}}) {
        goalLevel->collected[5] = test.collected;
        turn.turn = test.turn;
        EXPECT_EQ(generator.band(*goalLevel, 5), test.band) << test.collected << " " << test.turn;
    }
    // Without a move allowance the share of turns used has no value; the colour then counts as
    // ahead.
    goalLevel->allowance = 0;
    EXPECT_EQ(generator.band(*goalLevel, 5), 4);
    // Band 3 adds nothing; the last band takes factor x difficulty off.
    goalLevel->allowance = 20;
    goalLevel->level = 0.5;
    goalLevel->collected[5] = 5;
    turn.turn = 10;
    auto tiles = fresh(1);
    generator.generate(*goalLevel, nullptr, tiles, nullptr, nullptr);
    EXPECT_EQ(readout.lines.at(1), "5=10.00 false 3");
    // Each generate() appends its lines, so without clearing, at(1) would still read the first
    // run.
    readout.lines.clear();
    goalLevel->collected[5] = 8;
    turn.turn = 0;
    generator.generate(*goalLevel, nullptr, tiles, nullptr, nullptr);
    // The lead of 0.8 is band 4: 10 - 10 x 0.5 leaves 5.
    EXPECT_EQ(readout.lines.at(1), "5=5.00 false 4");
}

TEST_F(GridGeneratorsTest, AllWeightsZeroGiveTheLastUnit) {
    start();
    goalLevel->goals[5] = 10;
    goalLevel->goals[6] = 10;
    // Far ahead on a level of difficulty 1: 10 - 10 x 1 for both colours.
    goalLevel->level = 1;
    goalLevel->collected[5] = 9;
    goalLevel->collected[6] = 9;
    game::GridGeneratorDDA generator(*grid, turn, *definitions, &trails);
    auto tiles = fresh(20);
    generator.generate(*goalLevel, nullptr, tiles, nullptr, nullptr);
    // Colour 8 has weight 0 from the start, so the weights add up to nothing and the draw falls
    // through to the last unit of the army.
    for (const auto& tile : tiles) EXPECT_EQ(tile->connectID(), 8);
}

}  // namespace
}  // namespace gridtest
