// The speaker grille at the top of the patient tablet, loaded on demand.
#pragma once

#include "gui/components/DynamicSprite.h"

namespace gui {

class TabletPartSoundSpace : public DynamicSprite {
public:
    static constexpr const char* NAME = "tablet/Gr_Ui_Tablet_Part_1";
    explicit TabletPartSoundSpace(core::iGuiModules* p_modules) : DynamicSprite(p_modules, NAME) {}
};

}  // namespace gui
