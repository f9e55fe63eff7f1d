// A font skin of the interface skins file: the colour and size of a layout
// element's text. Bound texts are always in the game's font.
#pragma once

#include "core/gui/GuiSkin.h"

namespace core {

class GuiFontSkin : public GuiSkin {
public:
    bool setProperty(const std::string& p_name, const std::string& p_value) override;
    // 0xRRGGBB into the three channels.
    void setColor(int p_color);

    std::string fontId;
    bool autoSize = false;
    double red = 1;
    double green = 1;
    double blue = 1;
    double fontScale = 1;
};

}  // namespace core
