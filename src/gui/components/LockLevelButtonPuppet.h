// The burst over a map level button that has just been unlocked: it stands
// still until played, runs once and says so.
#pragma once

#include "base/Signal.h"
#include "core/render/iPuppet.h"
#include "gui/QMGuiElement.h"
#include "gui/components/ClipSource.h"

namespace gui {

class LockLevelButtonPuppet : public QMGuiElement {
public:
    static constexpr const char* STATE_IDLE = "An_Ui_Map_Level_Unlock";
    static constexpr const char* NAME = "UI/An_Ui_Map_Level_Unlock/An_Ui_Map_Level_Unlock";
    static constexpr ClipSource SOURCE{"An_Ui_Map_Level_Unlock", NAME,
                                       "exports/ANIMATION/UI/An_Ui_Map_Level_Unlock/An_Ui_Map_Level_Unlock.atlas",
                                       "exports/ANIMATION/UI/An_Ui_Map_Level_Unlock/An_Ui_Map_Level_Unlock.json"};

    // The page is the map's: it is loaded while the map is shown.
    explicit LockLevelButtonPuppet(core::iGuiModules* p_modules);

    void play();
    core::iPuppet* puppet() const { return m_puppet.get(); }

    base::Signal<LockLevelButtonPuppet*> onAnimationEndSignal;

protected:
    void _destroy() override;

private:
    void onEnd();
    base::Owned<core::iPuppet> m_puppet;
};

}  // namespace gui
