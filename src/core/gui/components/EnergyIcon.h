// The energy resource icon, as the shops and the level prices show it.
#pragma once

#include "core/gui/components/NormalSprite.h"

namespace core {

class EnergyIcon : public NormalSprite {
public:
    static constexpr const char* TEXTURE = "Gr_Object_Resource_Energy_1.png";
    explicit EnergyIcon(iGuiModules* p_modules) : NormalSprite(p_modules, TEXTURE) {}
};

}  // namespace core
