// The walls of one cell: the segment on its right edge and the one on its
// bottom edge, each with its own power. A standing segment stops chain steps,
// falls and slides across its edge and shields the cell behind it; the left
// and top edges of a cell belong to its neighbours.
#pragma once

#include <memory>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "core/render/iDisplayObject.h"
#include "core/render/iSprite.h"
#include "game/definitions/obstacle/ObstacleDefinition.h"
#include "game/grid/GridServices.h"

namespace game {

class GridObstacleLine : public core::AbstractClass {
public:
    static constexpr double effectDelay = 0.4;
    static constexpr double FLASH_SECONDS = 0.2;
    // A quarter turn: the right wall stands upright.
    static constexpr double RIGHT_ROTATION = -1.57;
    static constexpr const char* HIT_CLIP = "An_Obstacle_Thin_Destructible_1_hit";
    static constexpr const char* HIT_ANIMATION = "hit";
    static constexpr const char* HIT_SOUND = "sfx_obstacle_hit_01";

    enum class Side { Right, Bottom };

    // A null kind is allowed for a side of power 0.
    void initialize(std::shared_ptr<ObstacleDefinition> p_right, std::shared_ptr<ObstacleDefinition> p_bottom,
                    int p_rightPower, int p_bottomPower, int p_r, int p_c, const GridServices& p_services,
                    core::iDisplayObject* p_container, core::iDisplayObject* p_effectsContainer);
    void addRight(std::shared_ptr<ObstacleDefinition> p_kind, int p_power) {
        add(Side::Right, std::move(p_kind), p_power);
    }
    void addBottom(std::shared_ptr<ObstacleDefinition> p_kind, int p_power) {
        add(Side::Bottom, std::move(p_kind), p_power);
    }
    bool isRight() const { return stands(m_sides[0]); }
    bool isBottom() const { return stands(m_sides[1]); }
    void hitRight(int p_step, bool p_full) { hit(Side::Right, p_step, p_full); }
    void hitBottom(int p_step, bool p_full) { hit(Side::Bottom, p_step, p_full); }

    int rightPower() const { return m_sides[0].power; }
    int bottomPower() const { return m_sides[1].power; }
    const std::shared_ptr<ObstacleDefinition>& rightDefinition() const { return m_sides[0].kind; }
    const std::shared_ptr<ObstacleDefinition>& bottomDefinition() const { return m_sides[1].kind; }
    core::iSprite* picture(Side p_side) const { return m_sides[index(p_side)].picture.get(); }
    // The asset the side shows; -1 without picture.
    int frameIndex(Side p_side) const { return m_sides[index(p_side)].frame; }
    int r() const { return m_r; }
    int c() const { return m_c; }
    void onStart() {}

protected:
    void _destroy() override;

private:
    struct SideState {
        std::shared_ptr<ObstacleDefinition> kind;
        int givenPower = 0;
        int power = 0;
        int lastHitStep = 0;
        base::Owned<core::iSprite> picture;
        int frame = -1;
    };
    static int index(Side p_side) { return p_side == Side::Right ? 0 : 1; }
    static bool stands(const SideState& p_side) { return p_side.power > 0 || p_side.power == -1; }
    void add(Side p_side, std::shared_ptr<ObstacleDefinition> p_kind, int p_power);
    void hit(Side p_side, int p_step, bool p_full);
    void showFrame(SideState& p_side);
    void showHitEffectVertical() { showHitEffect(Side::Right); }
    void showHitEffectHorizontal() { showHitEffect(Side::Bottom); }
    void showHitEffect(Side p_side);

    GridServices m_services;
    core::iDisplayObject* m_container = nullptr;
    core::iDisplayObject* m_effectsContainer = nullptr;
    SideState m_sides[2];
    int m_r = 0;
    int m_c = 0;
};

}  // namespace game
