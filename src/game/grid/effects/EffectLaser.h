// The pill's laser: fire on the tile, and a trail of beam pieces running from
// the tile toward the enemies, one piece every 25 ms, each shown for 0.2 s.
#pragma once

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "core/tweens/Actuators.h"
#include "game/grid/GridServices.h"
#include "game/grid/GridTile.h"

namespace core {
class iDisplayObject;
class iParticle;
class iPuppet;
}  // namespace core

namespace game {

struct GraphicContainers;

class EffectLaser : public core::AbstractClass {
public:
    static constexpr const char* BEAM = "An_Boost_Enemy_Damage_beam";
    static constexpr const char* FIRE = "An_Boost_Enemy_Damage_Fire";
    static constexpr const char* PARTICLE_STARS_XML = "hit_white_stars";
    static constexpr double PIECE_GAP_S = 0.025;
    static constexpr double PIECE_LIFE_S = 0.2;
    static constexpr double BEAM_SCALE = 1.8;
    static constexpr double FIRE_SCALE = 2;

    // p_attackX, p_attackY: the point above the board the units fly at.
    EffectLaser(const GraphicContainers& p_containers, const GridServices& p_services, double p_attackX,
                double p_attackY);

    void show(int p_row, int p_column, const GridColor& p_colour);
    void onUpdate(int p_milliseconds) { m_actuators->onUpdate(p_milliseconds); }
    // Beam pieces drawn now.
    int pieces() const { return m_pieces; }

protected:
    void _destroy() override;

private:
    void addPiece(double p_x, double p_y, double p_rotation);
    // The stars burst where the units strike; made at the first burst, in
    // that burst's place and colour, and burst again by every later pill.
    void burstStars(double p_x, double p_y, const GridColor& p_colour);

    core::iDisplayObject* m_actors;
    core::iDisplayObject* m_particles;
    GridServices m_services;
    double m_attackX;
    double m_attackY;
    base::Owned<core::Actuators> m_actuators;
    base::Owned<core::iPuppet> m_beam;
    base::Owned<core::iParticle> m_stars;
    int m_stateId = 0;
    int m_pieces = 0;
};

}  // namespace game
