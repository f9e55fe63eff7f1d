// The looping glow behind a reward, from the interface clips' shared page,
// which stays loaded for the whole run.
#pragma once

#include "core/render/iPuppet.h"
#include "gui/QMGuiElement.h"
#include "gui/components/ClipSource.h"

namespace gui {

class LightPuppet : public QMGuiElement {
public:
    static constexpr const char* STATE_IDLE = "An_Ui_Effect_Reward_1_light";
    static constexpr const char* NAME = "UI/An_Ui/An_Ui";
    static constexpr ClipSource SOURCE{"An_Ui_Effect_Reward_1_light", NAME, "exports/ANIMATION/UI/An_Ui/An_Ui.atlas",
                                       "exports/ANIMATION/UI/An_Ui/An_Ui_Effect_Reward_1_light.json"};

    explicit LightPuppet(core::iGuiModules* p_modules);

    core::iPuppet* puppet() const { return m_puppet.get(); }

protected:
    void _destroy() override;

private:
    base::Owned<core::iPuppet> m_puppet;
};

}  // namespace gui
