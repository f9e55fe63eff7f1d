// A line boost: while its tile is in the chain it reaches the cells of its row
// (or column) up to its power on both sides and sets off some boosts there; it
// travels with the chain's head, and at release it hits every cell of its
// reach and blasts outwards from its own cell.
#pragma once

#include <vector>

#include "game/boosts/BoostBase.h"

namespace game {

class BoostLine : public BoostBase {
public:
    // A quarter second per cell between the blasts.
    static constexpr double BLAST_GAP_S = 0.25;

    BoostLine(const ProgressBoost& p_boost, GameTurn& p_gameTurn, base::Owned<BoostGraphics> p_graphics,
              bool p_horizontal);

    bool movable() const override { return true; }
    void applyBoost(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                    GridTileList& p_rewards) override;
    void applyHit(GridTile& p_tile, Grid& p_grid) override;
    void showExplodeAnimation(GridTile& p_tile) override;
    GridTileList getTilesForMoveReward(GridTile& p_tile, Grid& p_grid) override;

protected:
    void hide(GridSnake* p_snake) override;
    void revertTile(GridSnake& p_snake, GridTile& p_tile, GridTileList& p_tilesByBoost,
                    GridTileList& p_rewards) override;

private:
    struct Cell {
        int r;
        int c;
    };
    // The cell p_distance away along the line, on the side p_side (-1 or +1).
    Cell along(const GridTile& p_tile, int p_distance, int p_side) const;

    bool m_horizontal;
    std::vector<std::string> m_sets;
};

}  // namespace game
