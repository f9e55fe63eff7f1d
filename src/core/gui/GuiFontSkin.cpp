/*
 * Turns the text properties of a font skin into typed fields, leaving the names common to all
 * skins to GuiSkin.
 */
#include "core/gui/GuiFontSkin.h"

#include "core/gui/GuiElement.h"

namespace core {

bool GuiFontSkin::setProperty(const std::string& p_name, const std::string& p_value) {
    if (GuiSkin::setProperty(p_name, p_value)) return true;
    if (p_name == "fontId") {
        fontId = p_value;
    } else if (p_name == "autoSize") {
        // Any text other than "false", "0" or an empty one counts as true, "no" included.
        autoSize = !(p_value == "false" || p_value == "0" || p_value.empty());
    } else if (p_name == "color") {
        setColor(static_cast<int>(GuiElement::layoutNumber(p_value)));
    } else if (p_name == "fontScale") {
        fontScale = GuiElement::layoutNumber(p_value);
    } else {
        return false;
    }
    return true;
}

void GuiFontSkin::setColor(int p_color) {
    // 0xFF8000 gives red 1, green 128 / 255, about 0.502, and blue 0.
    red = ((p_color >> 16) & 0xff) / 255.0;
    green = ((p_color >> 8) & 0xff) / 255.0;
    blue = (p_color & 0xff) / 255.0;
}

}  // namespace core
