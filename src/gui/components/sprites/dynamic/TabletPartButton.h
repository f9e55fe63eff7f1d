// The home button at the foot of the patient tablet, loaded on demand.
#pragma once

#include "gui/components/DynamicSprite.h"

namespace gui {

class TabletPartButton : public DynamicSprite {
public:
    static constexpr const char* NAME = "tablet/Gr_Ui_Tablet_Part_3";
    explicit TabletPartButton(core::iGuiModules* p_modules) : DynamicSprite(p_modules, NAME) {}
};

}  // namespace gui
