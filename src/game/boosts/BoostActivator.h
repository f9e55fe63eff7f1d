// The activator: while in the chain it takes tiles from anywhere on the board,
// those that serve an open goal first; they attack with the chain (rewards and
// boxes go to the player), some boosts among them are set off, and at release
// it hits each of their cells, also obstacles that hold no item.
#pragma once

#include "game/boosts/BoostBase.h"

namespace game {

class iGameLevel;

class BoostActivator : public BoostBase {
public:
    BoostActivator(const ProgressBoost& p_boost, GameTurn& p_gameTurn, base::Owned<BoostGraphics> p_graphics,
                   iGameLevel& p_level)
        : BoostBase(p_boost, p_gameTurn, std::move(p_graphics)), m_level(&p_level) {}

    void applyBoost(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                    GridTileList& p_rewards) override;
    std::shared_ptr<GridTile> getRandomTile(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid,
                                            GridTileList& p_tilesByBoost, GridTileList& p_rewards) override;
    void addRandomTile(const std::shared_ptr<GridTile>& p_tile, GridSnake& p_snake, Grid& p_grid,
                       GridTileList& p_tilesByBoost, GridTileList& p_rewards) override;
    void removeTile(GridTile& p_tile, GridTileList& p_tilesByBoost) override;
    void applyHit(GridTile& p_tile, Grid& p_grid) override;
    GridTileList getTilesForMoveReward(GridTile& p_tile, Grid& p_grid) override;
    void onEndTurn() override { m_candidates.clear(); }
    const GridTileList& candidates() const { return m_candidates; }

protected:
    void hide(GridSnake* p_snake) override;
    void revertTile(GridSnake& p_snake, GridTile& p_tile, GridTileList& p_tilesByBoost,
                    GridTileList& p_rewards) override;
    void _destroy() override;

private:
    // The goal tiles, and the other tiles that carry no boost.
    void pools(GridSnake& p_snake, Grid& p_grid, const GridTileList& p_tilesByBoost, const GridTileList& p_rewards,
               const GridTile* p_except, GridTileList& p_goals, GridTileList& p_others) const;
    bool servesGoal(const GridTile& p_tile) const;
    void take(const GridTilePtr& p_tile, GridTileList& p_tilesByBoost, GridTileList& p_rewards);

    iGameLevel* m_level;
    GridTileList m_candidates;
};

}  // namespace game
