// What every doctor's boost on the board shares: its grade, its reach circles,
// the tiles its preview took, giving those tiles back when the chain lets go
// of it, and the picks and checks the kinds build on. A plain boost reaches
// nothing; each kind adds its own reach.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "game/boosts/BoostGraphics.h"
#include "game/grid/BoostInGrid.h"
#include "game/progress/ProgressBoost.h"

namespace game {

struct GameTurn;

class BoostBase : public BoostInGrid {
public:
    static constexpr double REWARD_GROWTH = 0.15;
    static constexpr const char* HORIZONTAL = "horizontal";
    static constexpr const char* VERTICAL = "vertical";
    static constexpr const char* REASSEMBLY = "reassembly";
    static constexpr const char* PILL = "pill";
    static constexpr const char* PICKER = "picker";
    static constexpr const char* ACTIVATOR = "activator";
    static constexpr const char* RANDOM_RECOLOR = "randomrecolor";

    BoostBase(const ProgressBoost& p_boost, GameTurn& p_gameTurn, base::Owned<BoostGraphics> p_graphics);

    ProgressBoost& boostInstance() override { return m_boost; }
    bool canBeFirst() const override { return true; }
    bool movable() const override { return false; }
    bool activated() const override { return m_activated; }
    void setActivated(bool p_activated) override { m_activated = p_activated; }
    const GridTileList& tiles() const override { return m_tiles; }

    void applyBoost(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                    GridTileList& p_rewards) override;
    void revertBoost(GridSnake& p_snake, GridTileList& p_tilesByBoost, GridTileList& p_rewards) override;
    // The release hides the preview; a revert hides it too, without a chain.
    void hideBoost(GridSnake& p_snake) final { hide(&p_snake); }
    void applyHit(GridTile& p_tile, Grid& p_grid) override;
    std::shared_ptr<GridTile> getRandomTile(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid,
                                            GridTileList& p_tilesByBoost, GridTileList& p_rewards) override;
    void removeTile(GridTile& p_tile, GridTileList& p_tilesByBoost) override;
    void addRandomTile(const std::shared_ptr<GridTile>& p_tile, GridSnake& p_snake, Grid& p_grid,
                       GridTileList& p_tilesByBoost, GridTileList& p_rewards) override;
    bool hasTile(const GridTile& p_tile) const override;
    void onEndTurn() override {}
    void showExplodeAnimation(GridTile& p_tile) override;

    // The boost's colour, its power at its grade and its kind.
    int colour() const { return m_boost.getColorID(); }
    int power() const { return m_boost.power(); }
    std::string type() const;
    BoostGraphics* graphics() const { return m_graphics.get(); }

    static std::string typeOf(BoostInGrid& p_boost);
    static bool isRewardOrBox(const GridTile& p_tile);
    static bool listed(const GridTileList& p_list, const GridTile* p_tile);
    // Takes up to p_count tiles out of the pool at random, in drawing order.
    static GridTileList draw(GridTileList& p_pool, int p_count);
    // p_count tiles drawn from p_first, and what it lacks from p_second after them.
    static GridTileList drawPreferring(GridTileList& p_first, GridTileList& p_second, int p_count);

protected:
    // With p_snake the chain is being released; without, the preview is undone.
    virtual void hide(GridSnake* p_snake);
    virtual void revertTile(GridSnake& p_snake, GridTile& p_tile, GridTileList& p_tilesByBoost,
                            GridTileList& p_rewards);
    void drawExplode(double p_delay, int p_row, int p_column, const GridColor& p_colour);
    // Whether the tile is already taken: in the chain or in one of its lists.
    static bool taken(const GridTile& p_tile, GridSnake& p_snake, const GridTileList& p_tilesByBoost,
                      const GridTileList& p_rewards);
    // Sets off the boost a taken tile carries when its kind is one of p_kinds.
    void activate(const std::shared_ptr<GridTile>& p_tile, const std::vector<std::string>& p_kinds, GridSnake& p_snake,
                  Grid& p_grid, GridTileList& p_tilesByBoost, GridTileList& p_rewards);
    // The tiles a boost with a pick for the turn uses now: the kept candidates
    // that are outside the chain and its army while at least its power of them
    // are; otherwise p_build makes a new pick into p_candidates, used whole.
    GridTileList usableCandidates(GridTileList& p_candidates, GridSnake& p_snake, const GridTileList& p_tilesByBoost,
                                  const std::function<void()>& p_build) const;
    // The hit of the picking kinds: each taken tile's cell and its four edges.
    void hitTakenCells(Grid& p_grid);
    void _destroy() override;

    ProgressBoost m_boost;
    GameTurn* m_gameTurn;
    base::Owned<BoostGraphics> m_graphics;
    GridTileList m_tiles;
    bool m_activated = false;
};

}  // namespace game
