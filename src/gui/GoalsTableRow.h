// One row of the goals table: the goal's icon, when it has one, and its text
// with the count to reach.
#pragma once

#include <string>

#include "core/gui/components/ShadowLabel.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace gui {

class GoalsTableRow : public QMGuiElement {
public:
    static constexpr double ICON_SCALE = 1.5;
    static constexpr double FONT_SIZE = 1;
    static constexpr double TEXT_X = 20;
    static constexpr double TEXT_Y = -2;

    explicit GoalsTableRow(core::iGuiModules* p_modules) : QMGuiElement(p_modules, 0, 0) {}

    // An empty icon file gives a row without icon.
    void setup(const std::string& p_iconFile, double p_scale, const std::string& p_text);

    core::iSprite* icon() const { return m_icon.get(); }
    core::ShadowLabel* text() const { return m_label; }

protected:
    void _destroy() override;

private:
    base::Owned<core::iSprite> m_icon;
    core::ShadowLabel* m_label = nullptr;
};

}  // namespace gui
