// One reward of a reward row: a resource's icon with its count beside it, as
// the opened kit's panel and the set reward list them.
#pragma once

#include <string>

#include "core/render/iSprite.h"
#include "gui/screens/boxes_screen/CountedItem.h"

namespace gui {

class RewardItem : public CountedItem {
public:
    static constexpr double ICON_SCALE = 0.75;
    static constexpr int COUNT_GAP = 4;

    RewardItem(GuiRequirements* p_modules, const std::string& p_texture);

    core::iSprite* icon() const { return m_icon.get(); }

protected:
    void _destroy() override;

private:
    base::Owned<core::iSprite> m_icon;
};

}  // namespace gui
