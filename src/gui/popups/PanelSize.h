// The size of a popup's panel of fixed proportions: as wide as the default
// panel, (appHeight - 30) x guiScale high cut, divided by 1.77 and cut, and as
// high as that width times the popup's own factor, cut.
#pragma once

#include <algorithm>

#include "base/Numbers.h"
#include "core/render/CoreScreen.h"
#include "gui/popups/Popup.h"

namespace gui {

struct PanelSize {
    // The panel's frame: titles and buttons keep inside it.
    static constexpr int FRAME_INSET = 20;

    static int width(const core::CoreScreen* p_screen) {
        if (p_screen == nullptr) return 0;
        const int height = base::truncate((p_screen->appHeight() - Popup::PANEL_MARGIN) * p_screen->guiScale());
        return base::truncate(height / Popup::PANEL_RATIO);
    }
    static int height(int p_width, double p_factor) { return base::truncate(p_width * p_factor); }
    // A title's wrap width: the popups' usual one, narrowed to the frame's inside.
    static int titleWrap(int p_width) { return std::min(Popup::TITLE_WRAP, p_width - 2 * FRAME_INSET); }
};

}  // namespace gui
