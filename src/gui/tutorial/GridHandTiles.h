// A hand that plays a chain as the player would draw it (level 1): it presses
// the first cell, slides from tile to tile, each growing and glowing and joined
// to the one before by the chain's line, holds, lets go, and starts over.
#pragma once

#include "game/grid/GridTile.h"
#include "gui/tutorial/GridHand.h"

namespace game {
class GridConnectLines;
}

namespace gui {

class GridHandTiles : public GridHand {
public:
    static constexpr double TILE_SCALE = 1.3;  // the size and glow of a tile in a chain

    GridHandTiles(const core::iScreen* p_screen, core::iSprite* p_hand, TutorialTweens* p_tweens, bool p_ownClock);

    // The tiles of the path in order (an entry may be missing) and the level's lines.
    void show(game::GridConnectLines* p_lines, std::vector<game::GridTilePtr> p_tiles);
    // Also gives the tiles back their idle look and size and clears the lines.
    void stop() override;

private:
    void cycle();
    void press();
    void onCell();
    void release();
    void lift();
    void hidden();
    void shrinkEnlarged();
    game::GridConnectLines* lines() const;

    base::Ref<game::GridConnectLines> m_lines;
    std::vector<game::GridTilePtr> m_tiles;
    std::size_t m_cell = 0;
    // Tiles grown in this cycle, shrunk again at its end or by a stop.
    std::size_t m_enlarged = 0;
};

}  // namespace gui
