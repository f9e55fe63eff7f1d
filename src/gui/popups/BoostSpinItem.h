// One face of a doctor's boost selector: the boost's picture, darkened while
// the boost is still locked by level.
#pragma once

#include <memory>
#include <string>

#include "core/render/iSprite.h"
#include "game/definitions/hero/DoctorBoostDefinition.h"
#include "gui/QMGuiElement.h"

namespace gui {

class BoostSpinItem : public QMGuiElement {
public:
    static constexpr double DISABLED_TINT = 0.1;

    BoostSpinItem(core::iGuiModules* p_modules, int p_width, int p_height);

    // Places the face at (x, y) and, with a texture, shows it p_height high.
    void show(const std::string& p_texture, double p_x, double p_y, double p_height);
    void disable();
    core::iSprite* icon() const { return m_icon.get(); }

    std::shared_ptr<game::DoctorBoostDefinition> doctorBoost;

protected:
    void _destroy() override;

private:
    base::Owned<core::iSprite> m_icon;
};

}  // namespace gui
