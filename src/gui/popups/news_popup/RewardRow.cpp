/*
 * Fills one conversion row in a single pass: the greyed icon with the converted amount over it,
 * the arrow, the gems icon and the gem amount, all placed along y 0.
 */
#include "gui/popups/news_popup/RewardRow.h"

#include <memory>

#include "core/render/Filters.h"

namespace gui {

void RewardRow::show(const std::string& p_type, const std::string& p_icon, int p_amount, int p_convertedAmount) {
    // m_icon doubles as the sign that the row is already built, so a second call changes nothing,
    // not even the amounts.
    if (p_type != "resource" || m_modules == nullptr || m_icon != nullptr) return;
    auto label = [this](const std::string& p_name, const std::string& p_text, double p_x, const char* p_align) {
        core::ShadowLabel* text = addLabel(p_name);
        text->setFontSize(FONT_SIZE);
        text->setTextAlign(p_align);
        text->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_MIDDLE);
        text->setPosition(p_x, 0);
        text->setText(p_text);
        return text;
    };
    m_icon = addSprite("converted_icon", p_icon);
    m_icon->setPosition(ICON_X, 0);
    m_icon->setFilter(core::desaturateFilter());
    m_converted = label("converted", std::to_string(p_convertedAmount), ICON_X, core::ShadowLabel::TEXT_ALIGN_CENTER);
    m_arrow = addSprite("arrow", ARROW);
    m_arrow->setPosition(ARROW_X, 0);
    m_gemsIcon = addSprite("gems_icon", GEMS);
    m_gemsIcon->setScale(GEMS_SCALE, GEMS_SCALE);
    m_gemsIcon->setPosition(GEMS_X, 0);
    // Left-aligned from 56, so a longer number grows away from the gems icon at 28 and not over
    // it.
    m_gems = label("gems", std::to_string(p_amount), AMOUNT_X, core::ShadowLabel::TEXT_ALIGN_LEFT);
}

}  // namespace gui
