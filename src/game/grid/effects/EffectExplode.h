// The blast of a line boost on one cell, and the shot through the boost's own
// cell. The line boosts make one per blasted cell, spreading outward a
// quarter second per cell.
#pragma once

#include "core/AbstractClass.h"
#include "game/grid/GridServices.h"
#include "game/grid/GridTile.h"

namespace core {
class iDisplayObject;
}

namespace game {

class EffectExplode : public core::AbstractClass {
public:
    static constexpr const char* BLAST = "An_Boost_Horizontal_Call_blast";
    static constexpr const char* SHOT = "An_Boost_Horizontal_Call_Shot";
    static constexpr double SHOT_SCALE = 2;

    EffectExplode(const GridServices& p_services, core::iDisplayObject* p_layer, double p_boardScale)
        : m_services(p_services), m_layer(p_layer), m_scale(p_boardScale) {}

    // A blast on the cell after p_delay seconds (at once for 0).
    void show(int p_row, int p_column, double p_delay, const GridColor& p_colour);
    // The shot on the cell, turned by p_rotation, in the colour of the last show.
    void showSecondary(int p_row, int p_column, double p_rotation);
    int blasts() const { return m_blasts; }

private:
    void blast(int p_row, int p_column);

    GridServices m_services;
    core::iDisplayObject* m_layer;
    double m_scale;
    GridColor m_colour;
    int m_blasts = 0;
};

}  // namespace game
