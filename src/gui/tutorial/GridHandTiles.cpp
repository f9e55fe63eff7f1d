/*
 * Runs a repeating loop in which a hand draws a chain over a list of tiles: cycle, press, onCell
 * once per tile, release, lift, hidden, then cycle again. The phases hand over to one another
 * through the base class's wait and tween calls, and m_cell carries the position along the path
 * between them. show starts the loop, and stop ends it and undoes tile sizes and lines at whatever
 * phase it stands.
 */
#include "gui/tutorial/GridHandTiles.h"

#include "core/render/iSprite.h"
#include "game/grid/effects/GridConnectLines.h"

namespace gui {

GridHandTiles::GridHandTiles(const core::iScreen* p_screen, core::iSprite* p_hand, TutorialTweens* p_tweens,
                             bool p_ownClock)
    : GridHand(p_screen, p_hand, p_tweens, p_ownClock) {}

game::GridConnectLines* GridHandTiles::lines() const { return m_lines.live(); }

void GridHandTiles::show(game::GridConnectLines* p_lines, std::vector<game::GridTilePtr> p_tiles) {
    m_lines = p_lines;
    m_tiles = std::move(p_tiles);
    if (core::iSprite* sprite = hand()) sprite->setRotation(0);
    begin();
    cycle();
}

void GridHandTiles::cycle() {
    // A null first tile, as a missing grid gives, ends the loop here: no phase is scheduled after
    // it.
    if (m_screen == nullptr || m_tiles.empty() || !m_tiles.front()) return;
    const auto [x, y] = cellPoint(*m_screen, m_tiles.front()->r(), m_tiles.front()->c());
    placeHand(x, y, m_basicScale * HAND_SCALE);
    m_cell = 0;
    m_enlarged = 0;
    wait(REST, static_cast<Phase>(&GridHandTiles::press));
}

void GridHandTiles::press() {
    if (!goesOn()) return;
    tween(handObject(), HAND_SPEED, scaleTo(m_basicScale), static_cast<Phase>(&GridHandTiles::onCell));
}

void GridHandTiles::onCell() {
    if (!goesOn() || m_cell >= m_tiles.size()) return;
    const game::GridTilePtr& tile = m_tiles[m_cell];
    if (!tile) return;
    tile->setScale(TILE_SCALE);
    // One past the tile just grown, so shrinkEnlarged covers it. With three tiles m_cell runs 0,
    // 1, 2 while m_enlarged becomes 1, 2, 3; the third visit finds no next tile and waits for
    // release.
    m_enlarged = m_cell + 1;
    if (m_cell > 0 && m_tiles[m_cell - 1]) {
        if (game::GridConnectLines* chain = lines())
            chain->add(m_tiles[m_cell - 1]->r(), m_tiles[m_cell - 1]->c(), tile->r(), tile->c());
    }
    ++m_cell;
    if (m_cell >= m_tiles.size()) {
        wait(REST, static_cast<Phase>(&GridHandTiles::release));
        return;
    }
    const game::GridTilePtr& next = m_tiles[m_cell];
    if (!next) return;
    const auto [x, y] = cellPoint(*m_screen, next->r(), next->c());
    tween(handObject(), HAND_SPEED, moveTo(x, y), static_cast<Phase>(&GridHandTiles::onCell));
}

void GridHandTiles::release() {
    if (!goesOn()) return;
    shrinkEnlarged();
    if (game::GridConnectLines* chain = lines()) chain->reset();
    tween(handObject(), HAND_SPEED, scaleTo(m_basicScale * HAND_SCALE), static_cast<Phase>(&GridHandTiles::lift));
}

void GridHandTiles::lift() {
    if (!goesOn()) return;
    if (core::iSprite* sprite = hand()) sprite->setVisible(false);
    // Hidden between two cycles, so the visibility test does not apply here.
    wait(REST, static_cast<Phase>(&GridHandTiles::hidden));
}

void GridHandTiles::hidden() {
    if (!m_running) return;
    cycle();
}

void GridHandTiles::shrinkEnlarged() {
    // Undoes the factor 1.3 with its reciprocal for the tiles grown in this cycle. Clearing the
    // count afterwards keeps a stop that follows release from shrinking them twice.
    for (std::size_t i = 0; i < m_enlarged && i < m_tiles.size(); ++i) {
        if (m_tiles[i]) m_tiles[i]->setScale(1 / TILE_SCALE);
    }
    m_enlarged = 0;
}

void GridHandTiles::stop() {
    // Read before the base class's stop, because the cleanup below goes by the state at the moment
    // of the call.
    const bool wasRunning = running();
    GridHand::stop();
    if (!wasRunning) return;
    // A stop mid-chain gives the tiles their size back, so the player's own
    // chain does not grow them twice.
    shrinkEnlarged();
    for (const game::GridTilePtr& tile : m_tiles) {
        if (tile) tile->resetAnimation();
    }
    if (game::GridConnectLines* chain = lines()) chain->reset();
    m_tiles.clear();
    m_lines = nullptr;
}

}  // namespace gui
