#include "game/boosts/BoostRecolor.h"

#include <cstdlib>

#include "game/grid/Grid.h"
#include "game/grid/GridSnake.h"
#include "game/grid/obstacles/GridObstaclesChecker.h"

namespace game {

namespace {

// For each row offset from -3 to +3, the column offsets kept, as ranges
// {from, to} (a second range, or {1, 0} for none). Power 2 turns like a
// pinwheel; power 5 is the diamond of three steps.
struct Span {
    int from;
    int to;
};
struct Row {
    Span first;
    Span second;
};
constexpr Span NONE{1, 0};
constexpr Row SHAPES[4][7] = {
    // power 2
    {{NONE, NONE}, {{1, 1}, NONE}, {{-2, 1}, NONE}, {{-1, 1}, NONE}, {{-1, 2}, NONE}, {{-1, -1}, NONE}, {NONE, NONE}},
    // power 3
    {{NONE, NONE},
     {{-1, -1}, {1, 1}},
     {{-2, 2}, NONE},
     {{-1, 1}, NONE},
     {{-2, 2}, NONE},
     {{-1, -1}, {1, 1}},
     {NONE, NONE}},
    // power 4
    {{NONE, NONE}, {{-1, 1}, NONE}, {{-2, 2}, NONE}, {{-2, 2}, NONE}, {{-2, 2}, NONE}, {{-1, 1}, NONE}, {NONE, NONE}},
    // power 5
    {{{0, 0}, NONE},
     {{-1, 1}, NONE},
     {{-2, 2}, NONE},
     {{-3, 3}, NONE},
     {{-2, 2}, NONE},
     {{-1, 1}, NONE},
     {{0, 0}, NONE}},
};

bool inside(const Span& p_span, int p_value) { return p_value >= p_span.from && p_value <= p_span.to; }

}  // namespace

int BoostRecolor::radius(int p_power) {
    if (p_power == 1) return 1;
    if (p_power >= 2 && p_power <= 4) return 2;
    if (p_power == 5) return 3;
    return p_power;
}

bool BoostRecolor::keeps(int p_power, int p_dr, int p_dc) {
    if (p_power < 2 || p_power > 5) return true;
    if (p_dr < -3 || p_dr > 3) return false;
    const Row& row = SHAPES[p_power - 2][p_dr + 3];
    return inside(row.first, p_dc) || inside(row.second, p_dc);
}

void BoostRecolor::applyBoost(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                              GridTileList& p_rewards) {
    const int reach = radius(power());
    for (int dr = -reach; dr <= reach; ++dr) {
        for (int dc = -reach; dc <= reach; ++dc) {
            if (!keeps(power(), dr, dc)) continue;
            const int r = p_tile.r() + dr;
            const int c = p_tile.c() + dc;
            if (GridObstaclesChecker::outside(r, c) || p_grid.isTileLocked(r, c)) continue;
            const GridTilePtr tile = p_grid.getTileOnPosition(r, c);
            if (!tile || tile->obstacle() != nullptr || tile->boost() != nullptr) continue;
            if (taken(*tile, p_snake, p_tilesByBoost, p_rewards)) continue;
            tile->changeColor(colour());
            m_tiles.push_back(tile);
        }
    }
}

void BoostRecolor::revertBoost(GridSnake& p_snake, GridTileList& p_tilesByBoost, GridTileList& p_rewards) {
    for (const GridTilePtr& tile : m_tiles) {
        if (tile) tile->revertColor();
    }
    BoostBase::revertBoost(p_snake, p_tilesByBoost, p_rewards);
}

void BoostRecolor::hide(GridSnake* p_snake) {
    // At the release the paint becomes the tiles' own colour, so nothing that
    // later reverts a colour can bring the old one back.
    if (p_snake == nullptr) return;
    for (const GridTilePtr& tile : m_tiles) {
        if (tile) tile->applyColor();
    }
}

}  // namespace game
