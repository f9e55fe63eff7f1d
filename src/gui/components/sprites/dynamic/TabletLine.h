// The separator line over each text box of the patient tablet, loaded on demand.
#pragma once

#include "gui/components/DynamicSprite.h"

namespace gui {

class TabletLine : public DynamicSprite {
public:
    static constexpr const char* NAME = "tablet/Gr_Ui_Popups_Line";
    explicit TabletLine(core::iGuiModules* p_modules) : DynamicSprite(p_modules, NAME) {}
};

}  // namespace gui
