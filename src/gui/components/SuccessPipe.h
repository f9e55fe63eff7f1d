// The tick that marks a met condition of a locked level, loaded on demand.
#pragma once

#include "gui/components/DynamicSprite.h"

namespace gui {

class SuccessPipe : public DynamicSprite {
public:
    static constexpr const char* NAME = "Gr_Ui_Icon_Ingame_Goal_Done";
    explicit SuccessPipe(core::iGuiModules* p_modules) : DynamicSprite(p_modules, NAME) {}
};

}  // namespace gui
