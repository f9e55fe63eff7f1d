// What one boost on the board draws of itself: the pulsing reach circles on
// the cells it reaches while its tile is in the chain, and the blasts of a
// line boost when its tile explodes. Each boost owns one.
#pragma once

#include <string>
#include <vector>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "game/grid/GridServices.h"
#include "game/grid/GridTile.h"

namespace core {
class iDisplayObject;
class iPuppet;
}  // namespace core

namespace game {

class EffectExplode;

class BoostGraphics : public core::AbstractClass {
public:
    static constexpr const char* REACH_CLIP = "An_Ui_Icon_Ingame_Boost_Reach";
    static constexpr const char* REACH_FOLDER = "UI/";
    static constexpr double CIRCLE_SCALE = 0.5;

    // p_container takes the reach circles (the tiles layer), p_effectsContainer
    // the blasts (the actors layer).
    BoostGraphics(const GridServices& p_services, core::iDisplayObject* p_container,
                  core::iDisplayObject* p_effectsContainer, double p_gridScale);

    // Column before row, as the cells of a reach are listed.
    void addCircle(int p_column, int p_row);
    void removeCircle(int p_column, int p_row);
    void destroyCircles();
    int circleCount() const { return static_cast<int>(m_circles.size()); }

    void drawExplode(double p_delay, int p_row, int p_column, const GridColor& p_colour);
    // The shot through the boost's own cell, in the colour of the last blast.
    void drawExplodeSecondary(int p_row, int p_column, double p_rotation);

    // Blasts still waiting for their delay when their boost went: they play on
    // and are freed once they have played. The player input drops them when
    // the level ends.
    static void dropPendingBlasts();
    static int pendingBlasts();

protected:
    void _destroy() override;

private:
    static std::string circleId(int p_column, int p_row);
    static void prunePending();

    GridServices m_services;
    core::iDisplayObject* m_container;
    core::iDisplayObject* m_effectsContainer;
    double m_gridScale;
    base::Owned<core::iPuppet> m_animationReach;
    std::vector<std::string> m_circles;
    std::vector<base::Owned<EffectExplode>> m_effects;
    EffectExplode* m_explodeEffect = nullptr;
};

}  // namespace game
