// The activator's volley: a shot on the boost's cell and a small projectile to
// each target, flying a quarter second per cell, rising to a cell above the
// target and dropping onto it.
#pragma once

#include <vector>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "core/tweens/Actuators.h"
#include "game/grid/GridServices.h"
#include "game/grid/GridTile.h"

namespace core {
class iDisplayObject;
class iParticle;
class iSprite;
}  // namespace core

namespace game {

struct GraphicContainers;

class EffectActivator : public core::AbstractClass {
public:
    static constexpr const char* SHOT = "An_Boost_Picker_Shot";
    static constexpr const char* BIG_EXPLODE_XML = "activator_big_explode";
    static constexpr const char* SMALL_EXPLODE_XML = "activator_small_explode";
    static constexpr double BURST_LIFE_S = 0.5;
    static constexpr double SMALL_BURST_SCALE = 0.5;
    static constexpr double SECONDS_PER_CELL = 0.25;
    static constexpr double SHOT_SCALE = 0.8;
    static constexpr double MINI_START_SCALE = 0.5;

    struct Target {
        double x = 0;
        double y = 0;
    };

    EffectActivator(const GraphicContainers& p_containers, const GridServices& p_services);

    void show(int p_row, int p_column, const std::vector<Target>& p_targets, const GridColor& p_colour, int p_colourId);
    void onUpdate(int p_milliseconds) { m_actuators->onUpdate(p_milliseconds); }
    std::size_t flying() const { return m_minis.size(); }
    // Bursts still on the board.
    std::size_t bursts() const { return m_bursts.size(); }

    // The projectile picture of each colour 5 to 9.
    static const char* miniTexture(int p_colourId);

protected:
    void _destroy() override;

private:
    // A burst at the bottom of the layer, gone after half a second.
    void burst(const std::string& p_preset, core::iDisplayObject* p_layer, double p_x, double p_y, double p_scale);

    core::iDisplayObject* m_particles;
    core::iDisplayObject* m_gameGui;
    GridServices m_services;
    base::Owned<core::Actuators> m_actuators;
    std::vector<base::Owned<core::iSprite>> m_minis;
    std::vector<base::Owned<core::iParticle>> m_bursts;
};

}  // namespace game
