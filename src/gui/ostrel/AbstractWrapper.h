// Holds the skins of one interface tree, read from a skins XML: the pictures
// and fonts its layout elements name by id.
#pragma once

#include <string_view>

#include "base/Object.h"
#include "core/gui/GuiElement.h"

namespace gui {

class AbstractWrapper : public base::Object {
public:
    virtual void initialize() {}
    // Every child of the XML's root becomes a skin under its id; with p_clear
    // the earlier skins go first. Malformed XML adds nothing.
    void createSkins(std::string_view p_xml, bool p_clear = true);
    virtual void dispose();

    const core::GuiElement::Skins& skins() const { return m_skins; }

protected:
    void _destroy() override;

    core::GuiElement::Skins m_skins;
};

}  // namespace gui
