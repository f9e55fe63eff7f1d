// The solver's longest-chain search and the hint's weak-chain search on the
// boards that cost them most.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/Random.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridServices.h"
#include "game/grid/GridTile.h"
#include "game/grid/match/Matches.h"
#include "game/grid/obstacles/GridObstacleLine.h"
#include "game/grid/obstacles/GridObstaclesChecker.h"

namespace {

// A full board for the searches: a tile with an item in every cell, while lines and locks stay as
// value-initialised. The checker is built from grid, lines and locks, so those three must be
// declared before it.
struct Board {
    game::GridServices services;
    game::TileGrid grid{};
    game::LineGrid lines{};
    game::LockGrid locks{};
    game::GridObstaclesChecker checker{grid, lines, locks};

    // The seed alone decides the layout for a given number of colours, so repeated runs time the
    // same board. p_colours must be at least 1.
    explicit Board(int p_colours, std::uint64_t p_seed) {
        base::Random random(p_seed);
        for (int r = 0; r < game::GRID_SIZE; ++r) {
            for (int c = 0; c < game::GRID_SIZE; ++c) {
                auto tile = std::make_shared<game::GridTile>(services, r, c);
                // Item types start at 5: one colour draws from 0 to 0, so every item gets type 5.
                tile->createItem(5 + random.range(0, p_colours - 1), game::GridItem::TYPE_ARMY, false);
                grid[r][c] = tile;
            }
        }
    }
};

void oneColourLong(benchmark::State& p_state) {
    Board board(1, 1);
    game::Matches matches(3, 99);
    // The board is built before the loop, so only the search is timed; DoNotOptimize keeps its
    // unused result from being optimised away.
    for (auto _ : p_state) benchmark::DoNotOptimize(matches.findLong(board.grid, &board.checker));
}
BENCHMARK(oneColourLong)->Unit(benchmark::kMillisecond);

void twoColoursLong(benchmark::State& p_state) {
    Board board(2, static_cast<std::uint64_t>(p_state.range(0)));
    game::Matches matches(3, 99);
    for (auto _ : p_state) benchmark::DoNotOptimize(matches.findLong(board.grid, &board.checker));
}
// Seeds 1, 2, 3 and 4 are reported separately, since the cost depends on the layout.
BENCHMARK(twoColoursLong)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void fiveColoursWeak(benchmark::State& p_state) {
    Board board(5, 9);
    game::Matches matches(3, 99);
    for (auto _ : p_state) benchmark::DoNotOptimize(matches.findWeak(board.grid, &board.checker));
}
BENCHMARK(fiveColoursWeak)->Unit(benchmark::kMicrosecond);

}  // namespace
