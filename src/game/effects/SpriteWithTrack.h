// The moves icon that flies from the moves counter to a tile for every move
// left at the end of a won level, leaving a short trail of stars. The carrier
// tweens x, y and time, calls onUpdate() on each step and destroys the icon
// when its tween ends.
#pragma once

#include "core/AbstractClass.h"
#include "core/render/ParticlePreset.h"
#include "core/render/iDisplayObject.h"
#include "core/render/iParticle.h"
#include "core/render/iSprite.h"

namespace core {
class iRenderSystem;
class iScreen;
}  // namespace core

namespace game {

class SpriteWithTrack : public core::AbstractClass {
public:
    static constexpr const char* PARTICLE_STARS_XML = "particles/stars.xml";
    static constexpr const char* ICON = "Gr_Ui_Icon_Ingame_Moves_Blue.png";
    static constexpr double ICON_SCALE = 0.4;  // of the art scale
    // The moves counter, from the right edge and from the game area's top.
    static constexpr int COUNTER_FROM_RIGHT = 20;
    static constexpr int COUNTER_FROM_TOP = 55;

    SpriteWithTrack(core::iDisplayObject* p_container, core::iRenderSystem& p_renderSystem,
                    const core::iScreen& p_screen);

    // The star trail's preset, read once from the compiled-in files.
    static const core::ParticlePreset& starsPreset();

    double x() const;
    double y() const;
    void setX(double p_x);
    void setY(double p_y);
    // The trail is the particle node's own: nothing to draw here.
    void onUpdate() {}

    // Tweened by the carrier; nothing reads it.
    int time = 0;
    int getTime() const { return time; }
    void setTime(double p_time) { time = static_cast<int>(p_time); }

    core::iDisplayObject* container() const { return m_container.get(); }
    core::iParticle* particleStars() const { return m_particleStars.get(); }

protected:
    void _destroy() override;

private:
    base::Owned<core::iDisplayObject> m_container;
    base::Owned<core::iParticle> m_particleStars;
    base::Owned<core::iSprite> m_sprite;
};

}  // namespace game
