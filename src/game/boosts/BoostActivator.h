// The activator: while in the chain it takes tiles from anywhere on the board,
// those that serve an open goal first; they attack with the chain (rewards and
// boxes go to the player), some boosts among them are set off, and at release
// it hits each of their cells, also obstacles that hold no item.
#pragma once

#include "game/boosts/BoostBoardPick.h"

namespace game {

class BoostActivator : public BoostBoardPick {
public:
    using BoostBoardPick::BoostBoardPick;

    void applyBoost(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                    GridTileList& p_rewards) override;
    std::shared_ptr<GridTile> getRandomTile(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid,
                                            GridTileList& p_tilesByBoost, GridTileList& p_rewards) override;
    void addRandomTile(const std::shared_ptr<GridTile>& p_tile, GridSnake& p_snake, Grid& p_grid,
                       GridTileList& p_tilesByBoost, GridTileList& p_rewards) override;
    void removeTile(GridTile& p_tile, GridTileList& p_tilesByBoost) override;
    void applyHit(GridTile& p_tile, Grid& p_grid) override;
    GridTileList getTilesForMoveReward(GridTile& p_tile, Grid& p_grid) override;

protected:
    void hide(GridSnake* p_snake) override;
    void revertTile(GridSnake& p_snake, GridTile& p_tile, GridTileList& p_tilesByBoost,
                    GridTileList& p_rewards) override;

private:
    // The goal tiles, and the other tiles that carry no boost.
    void pools(GridSnake& p_snake, Grid& p_grid, const GridTileList& p_tilesByBoost, const GridTileList& p_rewards,
               const GridTile* p_except, GridTileList& p_goals, GridTileList& p_others) const;
    bool servesGoal(const GridTile& p_tile) const;
    void take(const GridTilePtr& p_tile, GridTileList& p_tilesByBoost, GridTileList& p_rewards);
};

}  // namespace game
