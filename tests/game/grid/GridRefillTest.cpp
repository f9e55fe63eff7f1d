/*
 * Checks that a refill planned in advance and the same refill played tick by tick end with the
 * same board. A test builds a level, has GridRefill plan the landing cells, colours the planned
 * tiles, and notes the plan as plain text and numbers before prepareGenerate takes the tiles over.
 * The play helper then ticks the refill until the grid signals that it has finished, and the
 * resulting grid is compared with the notes. Other tests cover the path without animation, which
 * puts the plan straight on the grid, and the time planning takes.
 */
#include "game/grid/GridRefill.h"

#include <gtest/gtest.h>

#include <sstream>

#include "BoardFixture.h"
#include "base/Random.h"
#include "game/definitions/enemy/EnemyEggDefinition.h"
#include "support/CpuTime.h"

namespace gridtest {
namespace {

using game::GridTilePtr;
using game::TileGrid;

class GridRefillTest : public BoardFixture {
protected:
    // A random level: some inputs (one maybe below a stop), walls, blocks,
    // boxes, jails, portals, a stop and an egg.
    std::string randomElements(base::Random& p_random) {
        // One seeded generator serves the whole run of random boards, so the number and order of
        // draws here decide the boards that follow. Adding a draw changes the boards after it.
        std::ostringstream xml;
        xml << "<inputs>";
        for (int c = 0; c < 7; ++c) {
            if (p_random.range(0, 4) != 0) xml << "<input r=\"0\" c=\"" << c << "\"/>";
        }
        if (p_random.range(0, 2) == 0)
            xml << "<input r=\"" << p_random.range(2, 4) << "\" c=\"" << p_random.range(0, 6) << "\"/>";
        xml << "</inputs><obstacles>";
        for (int k = p_random.range(0, 8); k > 0; --k) {
            xml << "<obstacle r=\"" << p_random.range(0, 6) << "\" c=\"" << p_random.range(0, 6)
                << "\" id_obstacle=\"1\" level=\"" << p_random.range(1, 3) << "\" side=\""
                << (p_random.range(0, 1) ? "right" : "bottom") << "\"/>";
        }
        constexpr int TOTALS[] = {4, 2, 5};
        for (int k = p_random.range(0, 5); k > 0; --k) {
            xml << "<obstacle r=\"" << p_random.range(1, 6) << "\" c=\"" << p_random.range(0, 6) << "\" id_obstacle=\""
                << TOTALS[p_random.range(0, 2)] << "\" level=\"1\"/>";
        }
        xml << "</obstacles>";
        if (p_random.range(0, 2) == 0) {
            // The first end lies in rows 4 to 6 and the second in rows 0 to 3, so the two can
            // never share a cell.
            xml << "<portals><portal r1=\"" << p_random.range(4, 6) << "\" c1=\"" << p_random.range(0, 6) << "\" r2=\""
                << p_random.range(0, 3) << "\" c2=\"" << p_random.range(0, 6)
                << "\" id_obstacle1=\"17\" id_obstacle2=\"18\"/></portals>";
        }
        xml << "<orders>";
        if (p_random.range(0, 2) == 0) {
            xml << "<order type=\"stop\" r=\"" << p_random.range(0, 4) << "\" c=\"" << p_random.range(0, 6)
                << "\" id_obstacle=\"14\" moves=\"3\"/>";
        }
        if (p_random.range(0, 2) == 0) {
            xml << "<order type=\"egg\" r=\"" << p_random.range(0, 5) << "\" c=\"" << p_random.range(0, 6)
                << "\" id_obstacle=\"11\" moves=\"2\" health=\"1\" cnt=\"1\"/>";
        }
        xml << "</orders>";
        if (p_random.range(0, 2) == 0) {
            xml << "<static><tile r=\"6\" c=\"" << p_random.range(0, 6) << "\"/></static>";
        }
        return xml.str();
    }

    // The planned items get colours the way a generator gives them.
    static void colour(const std::vector<GridTilePtr>& p_tiles, base::Random& p_random) {
        // The plan grid shares these tiles, so colouring the list also colours what occupancy
        // reads from the plan. Callers must colour first and take the text afterwards.
        for (const auto& tile : p_tiles) tile->setIdDef(p_random.range(5, 7), "army");
    }

    // Holds copied values and not tile pointers, so the expectation stays as planned whatever play
    // does to the tiles.
    struct Expected {
        int r, c, colour;
    };
    static std::vector<Expected> landing(const std::vector<GridTilePtr>& p_tiles) {
        std::vector<Expected> cells;
        for (const auto& tile : p_tiles) cells.push_back({tile->r(), tile->c(), tile->connectID()});
        return cells;
    }
    // Gives one character a cell, row by row: a dot for an empty cell, a hash for a tile without
    // an item such as a box, otherwise the last digit of the colour. Colour 6 gives 6, and an item
    // in a jail reads as its colour. Ids ten apart look alike, so 1 and 11 both give 1.
    static std::string occupancy(const TileGrid& p_grid) {
        std::string text;
        for (const auto& row : p_grid) {
            for (const auto& tile : row) text += !tile ? '.' : tile->item() ? char('0' + tile->connectID() % 10) : '#';
        }
        return text;
    }

    // Plays an armed refill to rest; the number of ticks, or -1 when it never rests.
    int play(game::GridRefill& p_refill) {
        bool finished = false;
        struct Watch {
            bool* flag;
            void on() { *flag = true; }
        } watch{&finished};
        grid->signalOnGeneratingFinished.add(&watch, &Watch::on);
        int ticks = 0;
        // The cap turns a refill that never rests into a result of -1 instead of a hang. At 16 ms
        // a tick it allows 80 seconds of play.
        while (!finished && ticks < 5000) {
            p_refill.onTick(16);
            ++ticks;
        }
        // The watch lives on this stack frame while the grid outlives the call, so it must be
        // taken off the signal before returning.
        grid->signalOnGeneratingFinished.remove(&watch, &Watch::on);
        return finished ? ticks : -1;
    }
};

TEST_F(GridRefillTest, PlannedAndPlayedRefillsAgreeOnRandomBoards) {
    base::Random random(2024);
    int boards = 0;
    for (int round = 0; round < 1500; ++round) {
        const std::string elements = randomElements(random);
        build(elements);
        game::GridRefill refill(*grid);
        for (int move = 1; move <= 3; ++move) {
            turn.generateStep = move;
            grid->setTweenSpeed(move == 1 ? 2 : 3);
            std::vector<GridTilePtr> planned;
            // The first move plans the start board and passes the level's grid, with which locked
            // cells are filled where they stand. Later moves pass null and refill what the chain
            // left, and a locked cell then gets nothing.
            const TileGrid plan = refill.calculatePositions(planned, move == 1 ? &grid->gridDefinition() : nullptr);
            colour(planned, random);
            const auto expected = landing(planned);
            const std::string planText = occupancy(plan);
            refill.prepareGenerate(true, planned);
            if (move == 1) refill.setTimeToGenerate(1);
            ASSERT_GE(play(refill), 0) << "round " << round << " move " << move;
            for (const auto& cell : expected) {
                const GridTilePtr& tile = grid->grid()[cell.r][cell.c];
                ASSERT_TRUE(tile && tile->item()) << "round " << round << " move " << move;
                EXPECT_EQ(tile->connectID(), cell.colour)
                    << "round " << round << " (" << cell.r << "," << cell.c << ")";
            }
            EXPECT_EQ(occupancy(grid->grid()), planText) << "round " << round << " move " << move << ": " << elements;
            // Orders leave their tiles static, but after a refill has come to rest the flag must
            // be gone from whatever stands on the grid.
            for (const auto& row : grid->grid()) {
                for (const auto& tile : row) {
                    if (tile) {
                        EXPECT_FALSE(tile->staticTile());
                    }
                }
            }
            // A chain leaves: a few random units go.
            for (int k = random.range(2, 6); k > 0; --k) {
                const int r = random.range(0, 6);
                const int c = random.range(0, 6);
                const GridTilePtr tile = grid->grid()[r][c];
                // Empty cells, tiles without an item and jailed items are passed over, so fewer
                // units than drawn may go.
                if (!tile || !tile->item() || tile->obstacle() != nullptr) continue;
                grid->remove(r, c);
                tile->destroy();
            }
        }
        ++boards;
    }
    EXPECT_EQ(boards, 1500);
}

TEST_F(GridRefillTest, HeadlessRefillKeepsJailsAndLandsLikeTheDrawnOne) {
    // A jail on (6,3) under a full column: the drawn refill renews only its item.
    const std::string elements =
        "<inputs><input r=\"0\" c=\"3\"/></inputs>"
        "<obstacles><obstacle r=\"6\" c=\"3\" id_obstacle=\"5\" level=\"1\"/></obstacles>";
    build(elements);
    game::GridRefill refill(*grid);
    std::vector<GridTilePtr> planned;
    refill.calculatePositionsWithoutGraphic(planned, &grid->gridDefinition());
    base::Random random(5);
    colour(planned, random);
    refill.realizePlan(planned);
    refill.generateWithoutAnimation();
    const GridTilePtr& jailed = grid->grid()[6][3];
    ASSERT_TRUE(jailed);
    EXPECT_TRUE(jailed->isType("jail"));
    ASSERT_NE(jailed->item(), nullptr);
    // The last planned tile belongs to the bottom cell, and the jail takes over its item while its
    // own tile stays.
    EXPECT_EQ(jailed->connectID(), planned.back()->connectID());
    EXPECT_FALSE(refill.generating());
    for (int r = 0; r < 6; ++r) EXPECT_TRUE(grid->grid()[r][3] && grid->grid()[r][3]->item()) << r;
}

TEST_F(GridRefillTest, ALockedEmptyInputGetsNoPlannedItem) {
    // The stop on (1,2) locks (2,2) down, so the input at (3,2) stays empty in
    // the plan as in play, and the items planned after it enter as planned.
    const std::string elements =
        "<inputs><input r=\"3\" c=\"2\"/><input r=\"0\" c=\"0\"/></inputs>"
        "<orders><order type=\"stop\" r=\"1\" c=\"2\" id_obstacle=\"14\" moves=\"3\"/></orders>";
    build(elements);
    game::GridRefill refill(*grid);
    std::vector<GridTilePtr> planned;
    const TileGrid plan = refill.calculatePositions(planned, nullptr);
    EXPECT_FALSE(plan[3][2]);
    base::Random random(9);
    colour(planned, random);
    const auto expected = landing(planned);
    const std::string planText = occupancy(plan);
    refill.prepareGenerate(true, planned);
    ASSERT_GE(play(refill), 0);
    EXPECT_EQ(occupancy(grid->grid()), planText);
    // If the locked input had been planned an item, the list would be one too long and the items
    // for (0,0) could arrive with the colours of others.
    for (const auto& cell : expected) EXPECT_EQ(grid->grid()[cell.r][cell.c]->connectID(), cell.colour);
}

TEST_F(GridRefillTest, TheStartBoardFillsTheColumnUnderAPlacedStop) {
    // Nothing falls past the stop on (0,3), so its locked cells are filled
    // where they stand, drawn or not.
    const std::string elements =
        "<inputs><input r=\"0\" c=\"2\"/><input r=\"0\" c=\"3\"/><input r=\"0\" c=\"4\"/></inputs>"
        "<orders><order type=\"stop\" r=\"0\" c=\"3\" id_obstacle=\"14\" moves=\"2\"/></orders>";
    for (const bool drawn : {true, false}) {
        build(elements);
        turn.generateStep = 1;
        game::GridRefill refill(*grid);
        std::vector<GridTilePtr> planned;
        base::Random random(3);
        if (drawn) {
            const TileGrid plan = refill.calculatePositions(planned, &grid->gridDefinition());
            colour(planned, random);
            const std::string planText = occupancy(plan);
            refill.prepareGenerate(true, planned);
            refill.setTimeToGenerate(1);
            ASSERT_GE(play(refill), 0);
            EXPECT_EQ(occupancy(grid->grid()), planText);
        } else {
            refill.calculatePositionsWithoutGraphic(planned, &grid->gridDefinition());
            colour(planned, random);
            // No ticks and no generateWithoutAnimation here: realizePlan by itself must have
            // filled the locked cells.
            refill.realizePlan(planned);
        }
        for (int r = 1; r < 7; ++r) {
            ASSERT_TRUE(grid->isTileLocked(r, 3)) << r;
            const GridTilePtr& tile = grid->grid()[r][3];
            EXPECT_TRUE(tile && tile->item()) << "drawn " << drawn << " row " << r;
        }
    }
}

TEST_F(GridRefillTest, ALiveEggWithoutItemFallsInThePlanAsInPlay) {
    build("<inputs><input r=\"0\" c=\"1\"/></inputs>");
    auto egg = std::make_shared<game::EnemyEggDefinition>();
    egg->setId_obstacle(11);
    egg->setLevel(1);
    egg->setMoves(2);
    grid->addEnemyOrder(0, 1, egg, true);
    ASSERT_TRUE(grid->grid()[0][1]);
    ASSERT_EQ(grid->grid()[0][1]->item(), nullptr);
    // Placing an order makes the tile static, which would hold the egg at (0,1). Clearing the flag
    // lets it fall.
    grid->grid()[0][1]->setStaticTile(false);
    game::GridRefill refill(*grid);
    std::vector<GridTilePtr> planned;
    const TileGrid plan = refill.calculatePositions(planned, nullptr);
    const std::string planText = occupancy(plan);
    refill.prepareGenerate(true, planned);
    ASSERT_GE(play(refill), 0);
    // The egg has no item and shows as a hash, so equal texts also mean that it landed in the
    // planned cell.
    EXPECT_EQ(occupancy(grid->grid()), planText);
}

TEST_F(GridRefillTest, ARefillWithNothingToDoStillWaitsAndSignalsOnce) {
    build("<inputs></inputs>");
    game::GridRefill refill(*grid);
    turn.generateStep = 2;
    grid->setTweenSpeed(3);
    std::vector<GridTilePtr> planned;
    refill.calculatePositions(planned, nullptr);
    EXPECT_TRUE(planned.empty());
    refill.prepareGenerate(true, planned);
    // 200 ms at 16 ms a tick ends on the 13th tick, which also counts as the
    // first of the three before the step.
    EXPECT_EQ(play(refill), 13 + 2);
    EXPECT_TRUE(refill.generating()) << "the input layer clears it after its check";
    refill.setGenerating(false);
    EXPECT_FALSE(refill.generating());
}

TEST_F(GridRefillTest, ARefillIsPlannedQuickly) {
    build(
        "<inputs><input r=\"0\" c=\"0\"/><input r=\"0\" c=\"1\"/><input r=\"0\" c=\"2\"/><input r=\"0\" c=\"3\"/>"
        "<input r=\"0\" c=\"4\"/><input r=\"0\" c=\"5\"/><input r=\"0\" c=\"6\"/></inputs>");
    game::GridRefill refill(*grid);
    constexpr int RUNS = 20;
    std::size_t planned = 0;
    const double each = support::cpuMilliseconds([&] {
                            for (int k = 0; k < RUNS; ++k) {
                                std::vector<GridTilePtr> tiles;
                                // Planning leaves the grid as it was, so all 20 runs start from
                                // the same empty board and plan 49 tiles each.
                                refill.calculatePositions(tiles, &grid->gridDefinition());
                                planned += tiles.size();
                            }
                        }) /
                        RUNS;
    // Guards the timing: a plan that came back empty would be fast for the wrong reason.
    ASSERT_EQ(planned, 49U * RUNS);
    // The unoptimised build gets ten times the release allowance of 0.2 ms.
    EXPECT_LT(each, 2.0);
}

}  // namespace
}  // namespace gridtest
