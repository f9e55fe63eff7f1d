// A dark blue inset panel centred on its origin that stretches to any height:
// the prerequisite rows of the level-locked popup and the patient tablet sit
// on it. Built at once by its constructor.
#pragma once

#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace gui {

class DarkBlueBubble : public QMGuiElement {
public:
    static constexpr const char* TOP = "bg_frame_blue_top.png";
    static constexpr const char* CENTER = "bg_frame_blue_center.png";
    static constexpr const char* BOTTOM = "bg_frame_blue_bottom.png";
    static constexpr double DEFAULT_HEIGHT = 100;
    // The middle reaches this far into each end slice, covering the joints.
    static constexpr double OVERLAY_PX = 3;

    explicit DarkBlueBubble(core::iGuiModules* p_modules, double p_height = DEFAULT_HEIGHT);

    // Never less than the two end slices together.
    void setHeight(double p_height);
    // The top slice's width and the stored height, whatever the scale.
    double width() const override;
    double height() const override { return m_bubbleHeight; }

    core::iSprite* top() const { return m_top.get(); }
    core::iSprite* middle() const { return m_middle.get(); }
    core::iSprite* bottom() const { return m_bottom.get(); }

protected:
    void _destroy() override;

private:
    base::Owned<core::iSprite> m_top;
    base::Owned<core::iSprite> m_bottom;
    base::Owned<core::iSprite> m_middle;
    double m_scale = 1;
    double m_bubbleHeight = 0;
};

}  // namespace gui
