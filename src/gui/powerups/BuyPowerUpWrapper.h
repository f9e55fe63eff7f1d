// The interface tree of the power-up purchase popup: its skins and the element
// built from its layout, and the page texture it may have registered.
#pragma once

#include <memory>

#include "core/gui/GuiElement.h"
#include "core/gui/GuiPrototype.h"
#include "gui/ostrel/AbstractWrapper.h"

namespace gui {

class BuyPowerUpWrapper : public AbstractWrapper {
public:
    static constexpr const char* WRAPPER_NAME = "BuyPowerUps";

    // The tree is laid out within a root of that size.
    BuyPowerUpWrapper(core::iGuiModules* p_modules, double p_width, double p_height);

    // Reads the skins, then builds the element from the layout.
    void initialize() override;
    void dispose() override;

    core::GuiElement* prototypeInstance() const { return m_prototypeInstance.get(); }
    // The parsed layout the element was built from.
    const std::shared_ptr<core::GuiPrototype>& layout() const { return m_layout; }

private:
    core::iGuiModules* m_modules;
    double m_width;
    double m_height;
    base::Owned<core::GuiElement> m_prototypeInstance;
    std::shared_ptr<core::GuiPrototype> m_layout;
};

}  // namespace gui
