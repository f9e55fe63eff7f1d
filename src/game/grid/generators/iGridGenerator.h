// Decides what every new tile of a refill becomes: a tile the level
// prescribes, a boost, or a unit drawn with weights that follow the player's
// progress (dynamic difficulty). The input layer makes one per level and asks
// it once per refill, then again when the refill has come to rest.
#pragma once

#include <memory>
#include <vector>

#include "core/AbstractClass.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/grid/GridTile.h"
#include "game/grid/obstacles/GridObstaclesChecker.h"

namespace game {

class iGameLevel;
class ProgressBoost;

// The boosts a refill places: the level's placements on the start board, the
// board's own boosts on a regenerating shuffle.
using BoostGrid = GridArray<std::shared_ptr<const ProgressBoost>>;

class iGridGenerator : public core::AbstractClass {
public:
    // Fills every new tile in place and returns the same tiles in order.
    // p_planned: the board as the plan leaves it; p_definition: the start grid
    // or a shuffle's grid (null otherwise).
    virtual std::vector<GridTilePtr> generate(iGameLevel& p_level, const TileGrid* p_planned,
                                              std::vector<GridTilePtr>& p_newTiles,
                                              const LevelDefinition::Grid* p_definition, const BoostGrid* p_boosts) = 0;
    // Whether the settled board holds a chain; false makes the input layer shuffle.
    virtual bool onGeneratingFinished(iGameLevel& p_level, int p_shuffleCount) = 0;
};

}  // namespace game
