/*
 * Fills a skin from a parsed prototype: bind passes each property given as text to the virtual
 * setProperty, which stores it by name and reads numbers through GuiElement::layoutNumber.
 */
#include "core/gui/GuiSkin.h"

#include "core/gui/GuiElement.h"

namespace core {

void GuiSkin::bind(const GuiPrototype& p_prototype) {
    for (const auto& [name, value] : p_prototype.properties) {
        // Typed values are passed over, and a name that setProperty refuses is ignored.
        if (const auto* text = std::get_if<std::string>(&value)) setProperty(name, *text);
    }
}

bool GuiSkin::setProperty(const std::string& p_name, const std::string& p_value) {
    if (p_name == "id") {
        id = p_value;
    } else if (p_name == "texture") {
        texture = p_value;
    } else if (p_name == "scaleX") {
        scaleX = GuiElement::layoutNumber(p_value);
    } else if (p_name == "scaleY") {
        scaleY = GuiElement::layoutNumber(p_value);
    } else if (p_name == "alpha") {
        alpha = GuiElement::layoutNumber(p_value);
    } else {
        return false;
    }
    return true;
}

}  // namespace core
