// A doctor's boost that a unit on the board carries: its colour and grade, the
// preview it marks while a chain is drawn through it, the hits it deals when
// its tile is released, and its own explosion. Level play implements the seven
// kinds; the board and the chain only call through this.
#pragma once

#include <memory>
#include <vector>

#include "core/AbstractClass.h"

namespace game {

class Grid;
class GridSnake;
class GridTile;
class ProgressBoost;

using GridTileList = std::vector<std::shared_ptr<GridTile>>;

class BoostInGrid : public core::AbstractClass {
public:
    virtual ProgressBoost& boostInstance() = 0;
    // False only for the recolour boost: it cannot start a chain.
    virtual bool canBeFirst() const = 0;
    // The line boosts travel along with the chain's head.
    virtual bool movable() const = 0;
    // Set when another boost's preview set this one off.
    virtual bool activated() const = 0;
    virtual void setActivated(bool p_activated) = 0;
    // The tiles the preview reached.
    virtual const GridTileList& tiles() const = 0;

    // Marks the boost's area while the chain holds it: rewards and boxes go to
    // p_rewards, other tiles to p_tilesByBoost; boosts reached are activated.
    virtual void applyBoost(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                            GridTileList& p_rewards) = 0;
    // Undoes the preview and takes its tiles out of both lists.
    virtual void revertBoost(GridSnake& p_snake, GridTileList& p_tilesByBoost, GridTileList& p_rewards) = 0;
    virtual void hideBoost(GridSnake& p_snake) = 0;
    // Hits the obstacles and wall lines of its area at release.
    virtual void applyHit(GridTile& p_tile, Grid& p_grid) = 0;
    // A replacement pick for a tile the chain took; null when none (only the
    // picking kinds pick).
    virtual std::shared_ptr<GridTile> getRandomTile(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid,
                                                    GridTileList& p_tilesByBoost, GridTileList& p_rewards) = 0;
    virtual void removeTile(GridTile& p_tile, GridTileList& p_tilesByBoost) = 0;
    virtual void addRandomTile(const std::shared_ptr<GridTile>& p_tile, GridSnake& p_snake, Grid& p_grid,
                               GridTileList& p_tilesByBoost, GridTileList& p_rewards) = 0;
    virtual bool hasTile(const GridTile& p_tile) const = 0;
    virtual void onEndTurn() = 0;
    // Draws the boost's own explosion when its item explodes.
    virtual void showExplodeAnimation(GridTile& p_tile) = 0;

    // The tiles a won level's move reward collects with the boost tile,
    // nearest first; the kinds that reach no tiles name none.
    virtual GridTileList getTilesForMoveReward(GridTile& /*p_tile*/, Grid& /*p_grid*/) { return {}; }
    // Set once a move reward has collected the boost's set.
    bool wasMoveRewards = false;
};

}  // namespace game
