// The recolour power-up: the free units around the aimed tile take its colour
// for good, one after another, and the move refills the board.
#pragma once

#include <memory>
#include <vector>

#include "game/grid/GridTile.h"
#include "game/powerups/PowerUp.h"

namespace game {

class PowerUpColor : public PowerUp {
public:
    static constexpr int ID = 1;
    static constexpr double FIRST_DELAY_S = 0.1;
    static constexpr double STEP_S = 0.05;
    // The cells around the aim, in the order they turn.
    static constexpr int AROUND[12][2] = {{1, 0},  {2, 0},  {1, 1},   {0, 1},  {0, 2},  {-1, 1},
                                          {-1, 0}, {-2, 0}, {-1, -1}, {0, -1}, {0, -2}, {1, -1}};

    using PowerUp::PowerUp;

    bool canApplyAt(int p_r, int p_c) override;
    void prepare(int p_r, int p_c) override;
    void apply(int p_r, int p_c) override;
    const std::vector<GridTilePtr>& scheduled() const { return m_tiles; }

protected:
    void _destroy() override;

private:
    void recolour(std::weak_ptr<GridTile> p_tile, int p_colour);

    std::vector<GridTilePtr> m_tiles;
};

}  // namespace game
