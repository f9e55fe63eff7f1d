// One slice of the box wheel: a purple wedge from the wheel's centre outward
// with the animated kit of its grade on its axis.
#pragma once

#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace gui {

class WheelReward;

class WheelSlice : public QMGuiElement {
public:
    static constexpr const char* ODD = "img_wheel_purple_dark.png";
    static constexpr const char* EVEN = "img_wheel_purple_light.png";
    // The kit's distance from the centre, of the wedge picture's width.
    static constexpr double REWARD_AT = 0.65;
    // The wedge fills this much of its picture, from the centre out.
    static constexpr double WEDGE_OF_PICTURE = 0.444;

    WheelSlice(core::iGuiModules* p_modules, int p_grade, bool p_odd);

    int grade() const { return m_grade; }
    WheelReward* reward() const { return m_reward; }

protected:
    void _destroy() override;

private:
    int m_grade;
    base::Owned<core::iSprite> m_back;
    WheelReward* m_reward = nullptr;
};

}  // namespace gui
