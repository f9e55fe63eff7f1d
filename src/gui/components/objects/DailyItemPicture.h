// The picture of one daily reward, shared by the calendar's days and the claim
// boxes: a resource's icon, or a power-up's animated icon.
#pragma once

#include "core/gui/GuiElement.h"
#include "game/daily/IDailyItem.h"
#include "gui/GuiRequirements.h"

namespace gui {

class DailyItemPicture {
public:
    static constexpr const char* NO_ICON = "Daily calendar item icon not found!";

    // None for an item without a picture (logged when p_warn is set).
    static base::Owned<core::GuiElement> create(GuiRequirements* p_modules, const game::IDailyItem& p_item,
                                                bool p_warn);
};

}  // namespace gui
