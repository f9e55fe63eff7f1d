// The framed blue panel that stretches to any height: a top, a centre and a
// bottom slice drawn 1:1, its upper edge on the element's origin. It backs the
// goals of the level popups, the event cards and many result and shop panels;
// the inset variant frames a well inside a panel, the yellow one an offer.
#pragma once

#include "base/Signal.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace gui {

class BlueBox : public QMGuiElement {
public:
    static constexpr const char* TOP = "bg_blue_top.png";
    static constexpr const char* CENTER = "bg_blue_center.png";
    static constexpr const char* BOTTOM = "bg_blue_bottom.png";
    static constexpr const char* INSIDE_TOP = "bg_frame_blue_top.png";
    static constexpr const char* INSIDE_CENTER = "bg_frame_blue_center.png";
    static constexpr const char* INSIDE_BOTTOM = "bg_frame_blue_bottom.png";
    static constexpr const char* YELLOW_TOP = "bg_blue_top_yellow.png";
    static constexpr const char* YELLOW_CENTER = "bg_blue_center_yellow.png";
    static constexpr const char* YELLOW_BOTTOM = "bg_blue_bottom_yellow.png";
    static constexpr const char* YELLOW_INSIDE_TOP = "bg_frame_yellow_top.png";
    static constexpr const char* YELLOW_INSIDE_CENTER = "bg_frame_yellow_center.png";
    static constexpr const char* YELLOW_INSIDE_BOTTOM = "bg_frame_yellow_bottom.png";
    static constexpr double DEFAULT_HEIGHT = 100;
    // A darkened top is for boxes under a tab.
    static constexpr double TOP_DARK = 0.7;
    // Each slice reaches this far under the next, so no seam shows.
    static constexpr double SLICE_OVERLAP = 1;

    explicit BlueBox(core::iGuiModules* p_modules, bool p_inside = false, double p_height = DEFAULT_HEIGHT,
                     bool p_yellow = false, bool p_topDark = false);

    // The slices' input, then the children's. Slices are made untouchable by
    // init, so call it after init to hear clicks.
    void mouseEnabled(bool p_enabled) override;
    // The box's height and the slices' width, in the parent's units.
    double height() const override;
    double width() const override;
    double topHeight() const;
    // Stretches a built box to a new height, as init would have made it.
    void setBoxHeight(double p_height);

    core::iSprite* top() const { return m_top.get(); }
    core::iSprite* center() const { return m_center.get(); }
    core::iSprite* bottom() const { return m_bottom.get(); }

    // A click on any slice.
    base::Signal<> signalOnMouseClick;

protected:
    void _init() override;
    void _destroy() override;

private:
    base::Owned<core::iSprite> makeSlice(const char* p_texture, double p_scale);
    void onSliceClick();
    void layOut();

    bool m_inside;
    bool m_yellow;
    bool m_topDark;
    double m_boxHeight;
    double m_sliceScale = 1;
    base::Owned<core::iSprite> m_top;
    base::Owned<core::iSprite> m_center;
    base::Owned<core::iSprite> m_bottom;
};

}  // namespace gui
