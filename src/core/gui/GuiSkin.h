// A texture skin of the interface skins file: the picture a layout element
// shows, with its scale and opacity.
#pragma once

#include <string>

#include "core/gui/GuiPrototype.h"

namespace core {

class GuiSkin {
public:
    virtual ~GuiSkin() = default;

    // Sets each of the prototype's properties by name.
    void bind(const GuiPrototype& p_prototype);
    // One property from its text; false for a name the skin lacks.
    virtual bool setProperty(const std::string& p_name, const std::string& p_value);

    std::string id;
    // An at-sign followed by a texture id.
    std::string texture;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
};

}  // namespace core
