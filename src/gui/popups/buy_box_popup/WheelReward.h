// The animated treasure kit of one grade, as a slice of the box wheel shows it:
// the kit's clip idling in a loop, without its shadow. The kit holds its page
// while it lives and builds once the page is in memory.
#pragma once

#include "core/render/iPuppet.h"
#include "gui/DynamicContainer.h"

namespace gui {

class WheelReward : public DynamicContainer {
public:
    static constexpr double SCALE = 0.8;  // of the art scale
    static constexpr const char* STATE = "idle";
    static constexpr const char* SHADOW = "shadow_1";

    WheelReward(core::iGuiModules* p_modules, int p_grade);

    core::iPuppet* puppet() const { return m_puppet.get(); }

protected:
    void handleOnLoaded() override;
    void _destroy() override;

private:
    int m_grade;
    base::Owned<core::iPuppet> m_puppet;
};

}  // namespace gui
