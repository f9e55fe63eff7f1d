// The game's own interface element: an element whose services are read as the
// GUI's service bag. Screens, popups and most of the game's widgets derive
// from it.
#pragma once

#include "core/gui/GuiElement.h"
#include "gui/GuiRequirements.h"

namespace gui {

class QMGuiElement : public core::GuiElement {
public:
    explicit QMGuiElement(core::iGuiModules* p_modules, double p_width = UNDEFINED_SIZE,
                          double p_height = UNDEFINED_SIZE)
        : GuiElement(p_modules, p_width, p_height), m_bag(dynamic_cast<GuiRequirements*>(p_modules)) {}

    // The bag, or none when the element was given other services; none too
    // once the element is destroyed.
    GuiRequirements* modules() const { return m_modules != nullptr ? m_bag : nullptr; }

private:
    GuiRequirements* m_bag;
};

}  // namespace gui
