/*
 * Recolours the tiles around the aim in two stages. prepare() collects the eligible tiles and
 * starts one timer for each, which later calls recolour(); apply() drops the list and sends the
 * move. The timers hold their own weak references, so clearing the list does not cancel them.
 */
#include "game/powerups/PowerUpColor.h"

#include "core/tweens/QMActuator.h"
#include "game/grid/Grid.h"
#include "game/grid/GridItem.h"
#include "game/grid/obstacles/GridObstaclesChecker.h"
#include "game/input/PlayerInput.h"

namespace game {

bool PowerUpColor::canApplyAt(int p_r, int p_c) {
    const GridTilePtr tile = m_playerInput->grid().getTileOnPosition(p_r, p_c);
    if (!tile || tile->boost() != nullptr) return false;
    return tile->type() != GridItem::TYPE_REWARD && tile->type() != GridItem::TYPE_BOX;
}

void PowerUpColor::prepare(int p_r, int p_c) {
    Grid& grid = m_playerInput->grid();
    const GridTilePtr centre = grid.getTileOnPosition(p_r, p_c);
    if (!centre) return;
    // Read once, so each timer applies the colour the centre had at this moment, even if the
    // centre changes later.
    const int colour = centre->connectID();
    m_tiles.clear();
    for (const auto& offset : AROUND) {
        const int r = p_r + offset[0];
        const int c = p_c + offset[1];
        // The bounds test must come first, because an aim near the border yields cells off the
        // board that must not reach the grid lookups.
        if (GridObstaclesChecker::outside(r, c) || grid.isTileLocked(r, c)) continue;
        const GridTilePtr tile = grid.getTileOnPosition(r, c);
        if (!tile || tile->obstacle() != nullptr || tile->boost() != nullptr) continue;
        m_tiles.push_back(tile);
        // The size already includes this tile, so the first turns after 0.15 s and a twelfth after
        // 0.7 s. Skipped cells add no pause.
        const double delay = FIRST_DELAY_S + STEP_S * static_cast<double>(m_tiles.size());
        // On the tween library's clock: it runs on while the level is paused.
        if (auto timer = core::QMActuator::create(this, delay, {}); base::Tween* waiting = timer.live()) {
            // A weak reference lets the tile be destroyed while the timer waits; recolour() then
            // finds nothing to lock and does nothing.
            std::weak_ptr<GridTile> target = tile;
            waiting->onComplete(this, [this, target, colour] { recolour(target, colour); });
        }
    }
}

void PowerUpColor::recolour(std::weak_ptr<GridTile> p_tile, int p_colour) {
    if (const GridTilePtr tile = p_tile.lock()) {
        tile->changeColor(p_colour);
        tile->applyColor();
    }
}

void PowerUpColor::apply(int p_r, int p_c) {
    if (!m_playerInput->grid().getTileOnPosition(p_r, p_c)) return;
    m_tiles.clear();
    m_playerInput->onAddArmy();
    m_playerInput->flushArmy(false);
}

void PowerUpColor::_destroy() {
    m_tiles.clear();
    PowerUp::_destroy();
}

}  // namespace game
