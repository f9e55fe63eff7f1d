/*
 * Extends the event card with a row of rewards inside its box. The base class builds the box,
 * message, picture and light in its _init(); this class then moves them and adds the icons and
 * counts, so the base must run first. The items are held here and released before the base is torn
 * down.
 */
#include "gui/popups/RewardEventPopup.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/RewardDefinition.h"
#include "gui/FontColor.h"

namespace gui {

RewardEventPopup::RewardEventPopup(int p_id, GuiRequirements* p_modules, double p_width, double p_height,
                                   std::optional<std::string> p_caption, std::string p_message, std::string p_picture,
                                   double p_pictureScale, std::vector<game::LevelRewardDefinition> p_rewards)
    : EventPopup(p_id, p_modules, p_width, p_height, std::move(p_caption), std::move(p_message), std::move(p_picture),
                 p_pictureScale),
      m_rewards(std::move(p_rewards)) {}

void RewardEventPopup::_init() {
    EventPopup::_init();
    // Without the box or the message there is nothing to place against, and items() stays empty.
    if (m_box == nullptr || !m_message) return;
    core::iRenderSystem* render = m_modules->renderSystem();
    const double art = m_modules->screen()->assetsScale();
    // The line goes to the lower half of the box, the rewards to the upper.
    const double wrap = MESSAGE_WRAP;
    m_message->setFontSize(MESSAGE_FONT_SIZE);
    const int height = core::Label::setText(m_message->text(), static_cast<int>(wrap), *m_message);
    // The text is centred on 70% of the box's height: with the box at y 50, 100 high, and a text
    // 20 high, it starts at 50 + 70 - 10 = 110.
    m_message->setPosition(MESSAGE_SHIFT_X - wrap / 2.0, m_box->y() + m_box->height() * 0.7 - height / 2.0);
    // No upper text here: the picture and its light come down to the box, so
    // the set and the line that names it read together.
    if (m_picture) {
        // Half the picture's height is taken off so that its lower edge, not its middle, keeps the
        // gap.
        const double pictureY = m_box->y() - PICTURE_GAP - m_picture->height() / 2.0;
        m_picture->setY(pictureY);
        if (m_light) m_light->setY(pictureY);
    }
    const double rowY = m_box->y() + m_box->height() * 0.3;
    // In a box 300 wide the items start at -130, -60 and 10. The step is fixed whatever the icon's
    // width, and the row neither wraps nor centres itself.
    double x = -m_boxWidth / 2 + ITEM_INSET;
    for (const game::LevelRewardDefinition& reward : m_rewards) {
        Item item;
        item.icon = render->createSprite();
        const auto& definition = reward.rewardDefinition;
        const auto asset = definition ? definition->asset() : nullptr;
        // A reward without a definition or asset gets no picture file but still takes its place
        // and shows its count.
        item.icon->initialize(asset ? std::optional<std::string>(asset->file) : std::nullopt);
        item.icon->setScale(art * ITEM_ICON_SCALE, art * ITEM_ICON_SCALE);
        // The scale is set before the width is read, since the icon's place and its count's both
        // depend on it.
        item.icon->setPosition(x + item.icon->width() / 2.0, rowY);
        item.icon->addToContainer(m_container.get());
        item.count = base::makeOwned<core::Label>();
        item.count->init(0, 0, m_container.get(), std::to_string(reward.cnt), render);
        item.count->setFontSize(ITEM_FONT_SIZE);
        item.count->setColor(FontColor::TEXT);
        item.count->setPosition(x + item.icon->width() + ITEM_GAP, rowY - item.count->height() / 2.0);
        m_items.push_back(std::move(item));
        x += ITEM_STEP;
    }
}

void RewardEventPopup::_destroy() {
    m_items.clear();
    EventPopup::_destroy();
}

}  // namespace gui
