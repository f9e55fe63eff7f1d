// The random recolour boost: while in the chain it picks tiles of other
// colours anywhere on the board, those no collect goal needs first, and shows
// them in its colour; the release turns them into its colour for good. The
// pick holds for the turn, so redrawing the chain shows the same tiles.
#pragma once

#include "game/boosts/BoostBase.h"

namespace game {

class iGameLevel;

class BoostRandomRecolor : public BoostBase {
public:
    BoostRandomRecolor(const ProgressBoost& p_boost, GameTurn& p_gameTurn, base::Owned<BoostGraphics> p_graphics,
                       iGameLevel& p_level)
        : BoostBase(p_boost, p_gameTurn, std::move(p_graphics)), m_level(&p_level) {}

    void applyBoost(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                    GridTileList& p_rewards) override;
    void onEndTurn() override { m_candidates.clear(); }
    const GridTileList& candidates() const { return m_candidates; }

protected:
    void hide(GridSnake* p_snake) override;
    void revertTile(GridSnake& p_snake, GridTile& p_tile, GridTileList& p_tilesByBoost,
                    GridTileList& p_rewards) override;
    void _destroy() override;

private:
    void buildCandidates(GridSnake& p_snake, Grid& p_grid, const GridTileList& p_tilesByBoost,
                         const GridTileList& p_rewards);

    iGameLevel* m_level;
    GridTileList m_candidates;
};

}  // namespace game
