// The random recolour boost: while in the chain it picks tiles of other
// colours anywhere on the board, those no collect goal needs first, and shows
// them in its colour; the release turns them into its colour for good. The
// pick holds for the turn, so redrawing the chain shows the same tiles.
#pragma once

#include "game/boosts/BoostBoardPick.h"

namespace game {

class BoostRandomRecolor : public BoostBoardPick {
public:
    using BoostBoardPick::BoostBoardPick;

    void applyBoost(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                    GridTileList& p_rewards) override;

protected:
    void hide(GridSnake* p_snake) override;
    void revertTile(GridSnake& p_snake, GridTile& p_tile, GridTileList& p_tilesByBoost,
                    GridTileList& p_rewards) override;

private:
    void buildCandidates(GridSnake& p_snake, Grid& p_grid, const GridTileList& p_tilesByBoost,
                         const GridTileList& p_rewards);
};

}  // namespace game
