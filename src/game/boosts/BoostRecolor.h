// The reassembly boost: while in the chain it paints a shaped area around its
// tile in its colour, so the chain can go on through it; the paint lasts once
// the chain is released. It cannot start a chain.
#pragma once

#include "game/boosts/BoostBase.h"

namespace game {

class BoostRecolor : public BoostBase {
public:
    using BoostBase::BoostBase;

    bool canBeFirst() const override { return false; }
    void applyBoost(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                    GridTileList& p_rewards) override;
    void revertBoost(GridSnake& p_snake, GridTileList& p_tilesByBoost, GridTileList& p_rewards) override;

    // The square's half side for a power.
    static int radius(int p_power);
    // Whether the shape of that power keeps the cell at that offset.
    static bool keeps(int p_power, int p_dr, int p_dc);

protected:
    void hide(GridSnake* p_snake) override;
};

}  // namespace game
