// A plain board for the match and refill tests: tiles from rows of text, wall
// segments and locks, and the checker over them. Digits 5-9 are unit colours,
// 'g' a gem reward, 'b' the box tile, '.' an empty cell.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/definitions/obstacle/ObstacleDefinition.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridServices.h"
#include "game/grid/GridTile.h"
#include "game/grid/obstacles/GridObstacleLine.h"
#include "game/grid/obstacles/GridObstaclesChecker.h"

namespace game::test {

struct PlainBoard {
    GridServices services;
    TileGrid grid{};
    LineGrid lines{};
    LockGrid locks{};
    std::unique_ptr<GridObstaclesChecker> checker;

    explicit PlainBoard(const std::vector<std::string>& p_rows) {
        for (int r = 0; r < static_cast<int>(p_rows.size()) && r < GRID_SIZE; ++r) {
            for (int c = 0; c < static_cast<int>(p_rows[r].size()) && c < GRID_SIZE; ++c) put(r, c, p_rows[r][c]);
        }
        checker = std::make_unique<GridObstaclesChecker>(grid, lines, locks);
    }

    void put(int p_r, int p_c, char p_kind) {
        if (p_kind == '.') return;
        auto tile = std::make_shared<GridTile>(services, p_r, p_c);
        if (p_kind == 'g') {
            tile->createItem(1, GridItem::TYPE_REWARD, false);
        } else if (p_kind == 'b') {
            tile->createItem(11, GridItem::TYPE_BOX, false);
        } else {
            tile->createItem(p_kind - '0', GridItem::TYPE_ARMY, false);
        }
        grid[p_r][p_c] = tile;
    }

    // A standing wall on the right or bottom edge of the cell.
    void wall(int p_r, int p_c, bool p_right, bool p_bottom) {
        auto kind = std::make_shared<ObstacleDefinition>();
        kind->type = ObstacleDefinition::TYPE_EDGE;
        auto line = base::makeOwned<GridObstacleLine>();
        line->initialize(p_right ? kind : nullptr, p_bottom ? kind : nullptr, p_right ? -1 : 0, p_bottom ? -1 : 0, p_r,
                         p_c, services, nullptr, nullptr);
        lines[p_r][p_c] = std::move(line);
    }

    static std::string cells(const std::vector<GridTilePtr>& p_path) {
        std::string text;
        for (const auto& tile : p_path) text += "(" + std::to_string(tile->r()) + "," + std::to_string(tile->c()) + ")";
        return text;
    }
};

}  // namespace game::test
