// Answers what chains a board allows: how many groups of like-coloured units
// there are and how large, where a chain of the level's weak length lies (the
// hint, the colour generators' trail test, the shuffle), and which chain is the
// longest (the solver's move). Every step is judged by the chain's own step
// test, so walls, blocked cells and closed corners count as for the finger.
//
// Works on the live board and on planning copies alike. Reward and box tiles
// never start or join a group: they cannot be chained on their own.
#pragma once

#include <cstdint>
#include <vector>

#include "core/AbstractClass.h"
#include "game/grid/GridSnakeChecker.h"
#include "game/grid/GridTile.h"
#include "game/grid/match/Match.h"
#include "game/grid/obstacles/GridObstaclesChecker.h"

namespace game {

class Matches : public core::AbstractClass {
public:
    // A path search gives up after this many extended steps and keeps the best
    // found so far; the pruning below makes it unreachable on ordinary boards.
    static constexpr std::int64_t DEFAULT_STEP_BOUND = 20000;
    // Whatever the level's weak length, the longest chain worth reporting.
    static constexpr int LONG_MIN_GROUP = 3;

    Matches(int p_minWeak, int p_minStrong);

    // Fills the counters and group records; with p_onlyCheck answers true at the
    // first group of at least min_weak tiles, else false.
    bool detectMatchThrees(const TileGrid& p_grid, const GridObstaclesChecker* p_checker, bool p_onlyCheck = false);
    // A chain of exactly min_weak tiles, in chain order, starting the look-out at
    // a random cell; empty when there is none. p_connectID 0 takes any colour.
    std::vector<GridTilePtr> findWeak(const TileGrid& p_grid, const GridObstaclesChecker* p_checker,
                                      int p_connectID = 0);
    // The longest chain (of 3 or more tiles); the first found of equally long
    // ones in scan order. Empty when no group reaches 3 tiles.
    std::vector<GridTilePtr> findLong(const TileGrid& p_grid, const GridObstaclesChecker* p_checker,
                                      int p_connectID = 0);

    // Links every tile with the tiles among its eight neighbours, in the order
    // up-left, up, up-right, left, right, down, down-right, down-left.
    static void fillNeighbors(const TileGrid& p_grid);

    int weakCount = 0;
    int weak = 0;
    int strongCount = 0;
    int strong = 0;
    int min_weak() const { return m_minWeak; }
    int min_strong() const { return m_minStrong; }
    const std::vector<Match>& matches() const { return m_matches; }

    void setStepBound(std::int64_t p_steps) { m_stepBound = p_steps; }
    // Whether the last findLong ran into the step bound.
    bool boundReached() const { return m_boundReached; }

protected:
    void _destroy() override;

private:
    struct Search;

    // Whether the tile can be part of a group at all.
    bool groupable(const GridTile* p_tile) const;
    void processTile(const TileGrid& p_grid, int p_r, int p_c, std::vector<GridTilePtr>& p_group);
    void unprocess(const GridTile* p_tile);
    // The best path of the group from each of its tiles in growth order.
    std::vector<GridTilePtr> searchGroup(const TileGrid& p_grid, const std::vector<GridTilePtr>& p_group, int p_stopAt,
                                         std::size_t p_mustBeat);

    int m_minWeak;
    int m_minStrong;
    GridSnakeChecker m_snakeChecker;
    GridArray<bool> m_processed{};
    std::vector<Match> m_matches;
    std::int64_t m_stepBound = DEFAULT_STEP_BOUND;
    std::int64_t m_steps = 0;
    bool m_boundReached = false;
};

}  // namespace game
