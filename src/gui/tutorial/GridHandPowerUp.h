// A hand that picks a power-up from the power-up panel above the board and drops
// it onto the board, the power-up's clip riding above the finger (levels 8, 19
// and 26, and later levels that teach the damage power-up).
#pragma once

#include <string>

#include "gui/tutorial/GridHand.h"

namespace core {
class iPuppet;
class iRenderSystem;
}  // namespace core

namespace gui {

class GridHandPowerUp : public GridHand {
public:
    enum class Kind { Damage, Recolor, Bomb };
    static constexpr double CLIP_LIFT = 32;  // the clip above the hand, layer units
    static constexpr double CLIP_SCALE = 0.5;

    GridHandPowerUp(Kind p_kind, core::iRenderSystem* p_renderSystem, const core::iScreen* p_screen,
                    core::iSprite* p_hand, core::iDisplayObject* p_handContainer, TutorialTweens* p_tweens);

    // The damage hand starts further left in levels above 19.
    void show(int p_level = 0);
    // Also lets the clip go; the next show makes a new one.
    void stop() override;

    static const char* clipName(Kind p_kind);
    core::iPuppet* clip() const { return m_clip.get(); }
    // The start and end points of the drag, in tutorial-layer units.
    std::pair<double, double> startPoint() const;
    std::pair<double, double> endPoint() const;

private:
    void makeClip();
    void cycle();
    void press();
    void showClip();
    void drag();
    void lift();
    void rest();
    void _destroy() override;

    Kind m_kind;
    core::iRenderSystem* m_renderSystem;
    base::Ref<core::iDisplayObject> m_handContainer;
    base::Owned<core::iPuppet> m_clip;
    int m_level = 0;
};

}  // namespace gui
