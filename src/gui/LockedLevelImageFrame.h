// The glimpse of a level the player cannot enter yet, in its picture frame;
// the level-locked popup shows it. Both pictures load on demand.
#pragma once

#include "core/render/iSprite.h"
#include "gui/DynamicContainer.h"
#include "gui/ImageFrame.h"

namespace gui {

class LockedLevelImageFrame : public DynamicContainer {
public:
    static constexpr const char* SCREENSHOT = "exports/DYNAMIC/Gr_Ui_Printscreen_Locked";

    explicit LockedLevelImageFrame(core::iGuiModules* p_modules);

    core::iSprite* screenshot() const { return m_screenshot.get(); }
    ImageFrame* frame() const { return m_frame; }

protected:
    void handleOnLoaded() override;
    void _destroy() override;

private:
    base::Owned<core::iSprite> m_screenshot;
    ImageFrame* m_frame = nullptr;
};

}  // namespace gui
