// The glowing stream the player's chain draws across the board. The effects
// layer implements it; the player input only steers it.
#pragma once

#include "game/grid/GridTile.h"

namespace core {
class iDisplayObject;
}

namespace game {

class iStreamEffect {
public:
    virtual ~iStreamEffect() = default;
    virtual core::iDisplayObject* container() = 0;
    // Begins at a point; a call while it runs changes nothing.
    virtual void start(const GridColor& p_colour, double p_x, double p_y) = 0;
    virtual void addEffect(double p_x, double p_y) = 0;
    virtual void removeEffect(double p_x, double p_y) = 0;
    virtual void stop() = 0;
    virtual void onUpdate(int p_milliseconds) = 0;
    virtual void setStrong(int p_level) = 0;
    virtual void setColor(const GridColor& p_colour) = 0;
};

}  // namespace game
