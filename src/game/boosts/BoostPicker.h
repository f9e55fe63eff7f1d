// The picker: while in the chain it takes tiles of its own colour from
// anywhere on the board, and they attack with the chain; at release it hits
// each of their cells.
#pragma once

#include "game/boosts/BoostBase.h"

namespace game {

class BoostPicker : public BoostBase {
public:
    using BoostBase::BoostBase;

    void applyBoost(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                    GridTileList& p_rewards) override;
    std::shared_ptr<GridTile> getRandomTile(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid,
                                            GridTileList& p_tilesByBoost, GridTileList& p_rewards) override;
    void addRandomTile(const std::shared_ptr<GridTile>& p_tile, GridSnake& p_snake, Grid& p_grid,
                       GridTileList& p_tilesByBoost, GridTileList& p_rewards) override;
    void applyHit(GridTile& p_tile, Grid& p_grid) override;
    GridTileList getTilesForMoveReward(GridTile& p_tile, Grid& p_grid) override;

protected:
    void hide(GridSnake* p_snake) override;

private:
    GridTileList pool(GridSnake& p_snake, Grid& p_grid, const GridTileList& p_tilesByBoost,
                      const GridTileList& p_rewards, const GridTile* p_except) const;
};

}  // namespace game
