// The line that links the tiles of a chain: one short segment halfway along
// each link, pointing along it, drawn below the tiles. All segments are extra
// drawings of one hidden clip, so a chain of any length is one clip. The tile
// emitter draws the player's chain with it, the tutorial its hands' chains.
#pragma once

#include <string>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "game/GraphicContainers.h"
#include "game/grid/GridServices.h"

namespace core {
class iPuppet;
}

namespace game {

class GridConnectLines : public core::AbstractClass {
public:
    static constexpr const char* CLIP = "An_Unit_All_Connect_1";
    static constexpr const char* FOLDER = "UNITS/";
    static constexpr double SCALE = 1.88;

    GridConnectLines(const GraphicContainers& p_containers, const GridServices& p_services);

    // The link from cell (r1, c1) to its neighbour (r2, c2).
    void add(int p_r1, int p_c1, int p_r2, int p_c2);
    // Takes out the link that leads into the cell.
    void remove(int p_r, int p_c);
    void reset();
    // The line's thickness follows the chain's length multiplier.
    void onDamageMultiplier(double p_multiplier);

    // The link's id: the cell it leads into, as "r.c".
    static std::string linkId(int p_r, int p_c) { return std::to_string(p_r) + "." + std::to_string(p_c); }
    // The state of the clip for a length multiplier.
    static const char* stateFor(double p_multiplier);
    core::iPuppet* clip() const { return m_clip.get(); }

protected:
    void _destroy() override;

private:
    const GraphicContainers* m_containers;
    GridServices m_services;
    base::Owned<core::iPuppet> m_clip;
    std::string m_state;
};

}  // namespace game
