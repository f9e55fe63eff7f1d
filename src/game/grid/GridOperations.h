// What the rest of the game does to the running board: hits on obstacles and
// wall segments, the question whether a move is left and the group count,
// counts and picks of cells for boosts, power-ups, move rewards and the
// shuffle, taking obstacles and tiles off, the worm's walls, clearing the stop
// locks, dimming, and a few board-wide animations and hooks.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "game/grid/GridTile.h"
#include "game/grid/match/Matches.h"

namespace core {
class iDisplayObject;
class iRenderSystem;
class iScreen;
}  // namespace core

namespace game {

class Grid;
class GridObstacleLine;
class ObstacleDefinition;

class GridOperations {
public:
    // A lock hit shines this bright, this long, this many times.
    static constexpr double LOCK_SHINE_BRIGHTNESS = 2;
    static constexpr double LOCK_SHINE_S = 0.2;
    static constexpr int LOCK_SHINE_REPEATS = 2;
    // Locks below a removed stop go one after another.
    static constexpr double UNLOCK_GAP_S = 0.05;

    explicit GridOperations(Grid& p_grid) : m_grid(&p_grid) {}

    // The cell, its side neighbours not cut off by a wall segment, and the four
    // segments around it (unless the cell is locked). p_step: the refill count.
    void hitObstacle(int p_r, int p_c, int p_step, bool p_full, bool p_hitNeighbours);
    // A locked cell shines its lock instead.
    void hitObstacleTotal(int p_r, int p_c, int p_step, bool p_full);
    void hitObstacleBottom(int p_r, int p_c, int p_step, bool p_full);
    void hitObstacleRight(int p_r, int p_c, int p_step, bool p_full);

    // Whether a group of at least the level's weak length can be chained now.
    bool existMatch() const;
    // The full count over the live board; the caller owns the result.
    base::Owned<Matches> detectMatches() const;

    // Cells whose obstacle of that type has its order still active.
    int getNumberOfType(const std::string& p_type) const;
    GridTilePtr getRandomBoostForMoveReward() const;
    GridTilePtr getRandomTileForMoveReward() const;
    // The first colour, not excluded, that reaches the weak length in plain items; 0 for none.
    int getColorCandidate(const std::vector<int>& p_excludedColors) const;
    std::vector<GridTilePtr> getColorCandidates(int p_id) const;
    // As getColorCandidates, unlocked and without a boost.
    std::vector<GridTilePtr> getPickerTiles(int p_id) const;

    GridObstacleLine* setObstacleLine(int p_r, int p_c, std::shared_ptr<ObstacleDefinition> p_rightDefinition,
                                      std::shared_ptr<ObstacleDefinition> p_bottomDefinition, int p_rightPower,
                                      int p_bottomPower, core::iDisplayObject* p_container,
                                      core::iDisplayObject* p_effectsContainer);
    // Takes the obstacle off the cell of p_tile; seconds until the last lock below
    // a stop goes (0 when fake or when nothing lies below).
    double removeObstacle(const GridTile& p_tile, bool p_withDestroy, bool p_fake);
    void removeTile(int p_r, int p_c);

    // Every stop lock goes at once; the lock pictures stay.
    void unlockColumns();
    // p_id 0: every tile; otherwise only unlocked tiles of that colour (or without one).
    void setAlpha(double p_value, int p_id, bool p_withObstacles = false);
    // Before a shuffle regenerates the board: items go unless held by an obstacle.
    void reset();
    void playGoalCompletedAnimation();
    void onEnemyOrdersFinished();

private:
    void shineLock(int p_r, int p_c);
    std::vector<GridTilePtr> plainItems(int p_id, bool p_pickable) const;

    Grid* m_grid;
};

}  // namespace game
