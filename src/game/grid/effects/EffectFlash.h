// The flash of the picker and random-recolour boosts: from the boost's cell a
// flash flies to each target tile, a tenth of a second per cell, and on
// arrival recolours the target for good and blasts on it.
#pragma once

#include <memory>
#include <vector>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "core/tweens/Actuators.h"
#include "game/grid/GridServices.h"
#include "game/grid/GridTile.h"

namespace core {
class iPuppet;
}

namespace game {

struct GraphicContainers;

class EffectFlash : public core::AbstractClass {
public:
    static constexpr const char* SHOT = "An_Boost_Picker_Shot";
    static constexpr const char* FLASH = "An_Boost_Picker_flash";
    static constexpr const char* BLAST = "An_Boost_Picker_Blast";
    static constexpr double SECONDS_PER_CELL = 0.1;
    static constexpr double SHOT_SCALE = 0.8;
    static constexpr double FLASH_SCALE = 1.3 * 2;
    static constexpr double BLAST_SCALE = 0.48;

    struct Target {
        double x = 0;
        double y = 0;
        std::weak_ptr<GridTile> tile;
    };

    EffectFlash(const GraphicContainers& p_containers, const GridServices& p_services);

    void show(int p_row, int p_column, const std::vector<Target>& p_targets, const GridColor& p_colour, int p_colourId);
    void onUpdate(int p_milliseconds) { m_actuators->onUpdate(p_milliseconds); }

protected:
    void _destroy() override;

private:
    void arrive(int p_show, std::weak_ptr<GridTile> p_tile, double p_x, double p_y, GridColor p_colour, int p_colourId);

    core::iDisplayObject* m_actors;
    core::iDisplayObject* m_particles;
    GridServices m_services;
    base::Owned<core::Actuators> m_actuators;
    // One flash clip per show, gone at the show's first arrival.
    std::vector<base::Owned<core::iPuppet>> m_flashes;
    int m_stateId = 0;
};

}  // namespace game
