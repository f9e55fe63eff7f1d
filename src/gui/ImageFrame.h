// The picture frame of four sides loaded on demand, centred on its origin; it
// rings the locked level's glimpse. Its sides are laid out when their pictures
// arrive, on the bitmap loader's next all-loaded notification.
#pragma once

#include <array>
#include <string>

#include "core/render/iSprite.h"
#include "gui/DynamicContainer.h"

namespace gui {

class ImageFrame : public DynamicContainer {
public:
    static constexpr const char* TOP = "exports/DYNAMIC/Gr_Ui_Frame_Top";
    static constexpr const char* LEFT = "exports/DYNAMIC/Gr_Ui_Frame_Left";
    static constexpr const char* RIGHT = "exports/DYNAMIC/Gr_Ui_Frame_Right";
    static constexpr const char* BOTTOM = "exports/DYNAMIC/Gr_Ui_Frame_Bottom";
    static constexpr std::array<const char*, 4> PATHS = {TOP, LEFT, RIGHT, BOTTOM};

    explicit ImageFrame(core::iGuiModules* p_modules);

    core::iSprite* top() const { return m_top.get(); }
    core::iSprite* left() const { return m_left.get(); }
    core::iSprite* right() const { return m_right.get(); }
    core::iSprite* bottom() const { return m_bottom.get(); }

protected:
    void handleOnLoaded() override;
    void _destroy() override;

private:
    base::Owned<core::iSprite> m_top;
    base::Owned<core::iSprite> m_left;
    base::Owned<core::iSprite> m_right;
    base::Owned<core::iSprite> m_bottom;
};

}  // namespace gui
