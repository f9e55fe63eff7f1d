// The light at the top right of the patient tablet, loaded on demand.
#pragma once

#include "gui/components/DynamicSprite.h"

namespace gui {

class TabletPartDiode : public DynamicSprite {
public:
    static constexpr const char* NAME = "tablet/Gr_Ui_Tablet_Part_2";
    explicit TabletPartDiode(core::iGuiModules* p_modules) : DynamicSprite(p_modules, NAME) {}
};

}  // namespace gui
