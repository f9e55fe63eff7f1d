// The card that announces a completed card set: the set's picture before the
// turning light, a line naming the set, and the set's rewards in a row, each
// an icon with its count.
#pragma once

#include <vector>

#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "game/definitions/LevelRewardDefinition.h"
#include "gui/popups/EventPopup.h"

namespace gui {

class RewardEventPopup : public EventPopup {
public:
    static constexpr double MESSAGE_FONT_SIZE = 0.8;
    static constexpr double ITEM_STEP = 70;
    static constexpr double ITEM_INSET = 20;
    static constexpr double ITEM_ICON_SCALE = 0.75;
    static constexpr double ITEM_FONT_SIZE = 0.8;
    static constexpr double ITEM_GAP = 4;
    // The set's picture stands this far above the box that names the set.
    static constexpr double PICTURE_GAP = 24;

    RewardEventPopup(int p_id, GuiRequirements* p_modules, double p_width, double p_height,
                     std::optional<std::string> p_caption, std::string p_message, std::string p_picture,
                     double p_pictureScale, std::vector<game::LevelRewardDefinition> p_rewards);

    // One icon with its count.
    struct Item {
        base::Owned<core::iSprite> icon;
        base::Owned<core::Label> count;
    };
    const std::vector<Item>& items() const { return m_items; }

protected:
    void _init() override;
    void _destroy() override;

private:
    std::vector<game::LevelRewardDefinition> m_rewards;
    std::vector<Item> m_items;
};

}  // namespace gui
