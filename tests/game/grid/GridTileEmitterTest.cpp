/*
 * Runs the release of a snake on a fixture board. Tiles are added with addToSnake(), flush() turns
 * them into a battle pack and a buffer, and then either unitFlushAll() empties the cells in one go
 * or unitFlush() with repeated onTick() empties them over time. The units made on the way only
 * record what they are given, and the factory notes the groups it hands out, so a test can count
 * them and see when they die.
 */
#include "game/grid/GridTileEmitter.h"

#include <gtest/gtest.h>

#include <deque>

#include "BoardFixture.h"
#include "game/Actors.h"
#include "game/PlayerActor.h"
#include "game/definitions/PawnDefinitions.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/iActorsFactory.h"

namespace gridtest {
namespace {

using game::GridTilePtr;

class Unit : public game::PlayerActor {
public:
    // A null definition is stored as 0, which is also what a unit that never got one shows.
    void setDefinition(std::shared_ptr<game::PawnDefinition> p_pawn) override { pawn = p_pawn ? p_pawn->id_def() : 0; }
    void setFormation(int p_x, int p_y) override {
        x = p_x;
        y = p_y;
    }
    void setPosition(double, double) override {}
    void addGraphicsComponent(double) override {}
    int pawn = 0;
    int x = 0;
    int y = 0;
};

// Plays two roles: the factory handed to the emitter, and each group that factory makes. Units
// created through a group land in that group's own list, so factory.units stays empty unless a
// unit is asked of the factory itself.
class Group : public game::Actors, public game::iActorsFactory {
public:
    game::PlayerActor& create() override { return units.emplace_back(); }
    base::Owned<game::Actors> createActors() override {
        auto group = base::makeOwned<Group>();
        // Only a reference is noted, since the group belongs to the caller. Its isDestroyed()
        // later tells whether the caller has let it go.
        groups.emplace_back(group.get());
        return group;
    }
    // A deque, because create() hands out references and growth at the end does not move existing
    // units, as a vector's would.
    std::deque<Unit> units;
    std::vector<base::Ref<Group>> groups;
};

class ArmyLevel : public FakeLevel {
public:
    using FakeLevel::FakeLevel;
    // Matches on the id of the entry's unit. Entries without a unit are passed over, the first
    // match wins and an unknown id gives null.
    std::shared_ptr<game::ArmyDefinition> getArmyDefinitionByID(int p_unit) const override {
        for (const auto& entry : definition().army()) {
            if (entry->unit && entry->unit->id_def() == p_unit) return entry;
        }
        return nullptr;
    }
};

class GridTileEmitterTest : public BoardFixture {
protected:
    // Replaces the fixture's grid, so tiles must be put on the board after this call. The level
    // comes first because the grid is built on it, and the emitter on both.
    game::GridTileEmitter& start(const std::string& p_elements = "") {
        level = std::make_unique<ArmyLevel>(makeLevel(p_elements));
        grid = base::Owned<game::Grid>(new game::Grid(*level, containers, services, *definitions));
        game::GridTileEmitter::Services parts;
        parts.units = &factory;
        emitter = base::makeOwned<game::GridTileEmitter>(*grid, *level, *definitions, parts);
        return *emitter;
    }
    void TearDown() override {
        // Goes before the fixture's own teardown, because it was built on the grid and the level.
        emitter = nullptr;
        BoardFixture::TearDown();
    }
    Group factory;
    base::Owned<game::GridTileEmitter> emitter;
};

TEST_F(GridTileEmitterTest, AReleaseGivesTheFormationsAndEmptiesTheCellsTileByTile) {
    // A box of power 2 beside two tiles of the chain.
    auto& emit = start("<obstacles><obstacle r=\"4\" c=\"3\" id_obstacle=\"2\" level=\"2\"/></obstacles>");
    std::vector<GridTilePtr> chain;
    // The box stands at (4,3): (3,3) is above it and (4,4) to its right, while (3,2) touches it
    // only at a corner.
    chain.push_back(putUnit(3, 2, 5));
    chain.push_back(putUnit(3, 3, 5));
    chain.push_back(putUnit(4, 4, 5));
    for (const auto& tile : chain) emit.addToSnake(tile);
    ASSERT_EQ(emit.snakeLength(), 3);
    const int power = grid->getObstacle(4, 3)->totalPower();
    turn.generateStep = 2;

    const game::BattlePack pack = emit.flush();
    EXPECT_EQ(pack.armySnake.size(), 3U);
    EXPECT_EQ(emit.snakeLength(), 0);
    ASSERT_EQ(grid->snakePositions.size(), 3U);
    EXPECT_EQ(grid->snakePositions.front().c, 4) << "the head first";
    // The buffer keeps the order of adding, unlike snakePositions, whose front is the tile added
    // last, (4,4).
    EXPECT_EQ(emit.buffer(), chain);
    for (const auto& tile : chain) EXPECT_EQ(tile->emmitType, "snake");
    // Still on the board until processed.
    EXPECT_EQ(grid->grid()[3][2], chain[0]);

    // Headless: all at once; the box loses one point although two tiles hit it.
    emit.unitFlushAll();
    EXPECT_FALSE(emit.emitting());
    for (const auto& tile : chain) EXPECT_FALSE(grid->grid()[tile->r()][tile->c()]);
    EXPECT_EQ(grid->getObstacle(4, 3)->totalPower(), power - 1);
    EXPECT_TRUE(factory.units.empty()) << "no units without graphics";
}

TEST_F(GridTileEmitterTest, TilesLeaveOneHundredMillisecondsApartWithTheirUnits) {
    drawn();
    auto& emit = start();
    for (int c = 0; c < 3; ++c) emit.addToSnake(putUnit(6, c, 6));
    emit.flush();
    emit.unitFlush();
    EXPECT_TRUE(emit.emitting());
    EXPECT_FALSE(grid->grid()[6][0]);
    // Six ticks make 96 ms, just short of the gap, and the seventh makes 112. The cap of 100 ends
    // the loop if the second cell never empties.
    int ticks = 0;
    while (grid->grid()[6][1] && ticks < 100) {
        emit.onTick(16);
        ++ticks;
    }
    EXPECT_EQ(ticks, 7) << "100 ms at 16 ms a tick";
    // Two tiles have left by now, and their ten units share one group.
    ASSERT_EQ(factory.groups.size(), 1U);
    EXPECT_EQ(factory.groups[0]->units.size(), 10U);
    EXPECT_EQ(factory.groups[0]->units[0].pawn, 6);

    // The emitter owns the release's group until someone takes its units.
    emitter = nullptr;
    EXPECT_TRUE(factory.groups[0].isDestroyed());
}

TEST_F(GridTileEmitterTest, UnitsStandInARingOfFiveOrThreeForLongChains) {
    game::PawnDefinition pawn;
    pawn.cnt = 5;
    pawn.setId_def(7);
    const auto five = game::GridTileEmitter::emit(pawn, 1.5);
    ASSERT_EQ(five.size(), 5U);
    // Compared index by index, so the order of the places counts as well: the centre first, then
    // the four around it.
    const std::vector<std::pair<int, int>> offsets = {{0, 0}, {-4, 2}, {1, -4}, {1, 4}, {-4, -2}};
    for (std::size_t i = 0; i < five.size(); ++i) {
        EXPECT_EQ(five[i].formationX, offsets[i].first) << i;
        EXPECT_EQ(five[i].formationY, offsets[i].second) << i;
        EXPECT_EQ(five[i].id_def, 7);
    }
    EXPECT_EQ(game::GridTileEmitter::emit(pawn, 1.75).size(), 3U);
}

}  // namespace
}  // namespace gridtest
