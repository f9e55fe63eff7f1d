// One power-up of a reward row: the power-up's animated icon with its count
// beside it.
#pragma once

#include "gui/screens/boxes_screen/CountedItem.h"

namespace gui {

class PowerUpPuppet;

class PowerUpItem : public CountedItem {
public:
    static constexpr int ICON_X = 25;
    static constexpr int COUNT_X = 25;  // right of the icon's centre

    // No icon for a power-up that is not defined or of a kind without a clip.
    PowerUpItem(GuiRequirements* p_modules, int p_powerUpId);

    PowerUpPuppet* icon() const { return m_icon; }

protected:
    void _destroy() override;

private:
    base::Owned<base::Object> m_iconOwner;
    PowerUpPuppet* m_icon = nullptr;
};

}  // namespace gui
