/*
 * Fills one row with an optional icon and a left-aligned label, and drops the icon before the base
 * class tears down.
 */
#include "gui/GoalsTableRow.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

void GoalsTableRow::setup(const std::string& p_iconFile, double p_scale, const std::string& p_text) {
    if (m_modules == nullptr || m_modules->renderSystem() == nullptr) return;
    if (!p_iconFile.empty()) {
        // Without a screen the assets scale counts as 0.5; a factor of 0.4 then gives 0.5 * 1.5 *
        // 0.4 = 0.3 on both axes.
        const double assets = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 0.5;
        m_icon = m_modules->renderSystem()->createSprite();
        m_icon->initialize(p_iconFile);
        m_icon->setScale(assets * ICON_SCALE * p_scale, assets * ICON_SCALE * p_scale);
        m_icon->addToContainer(m_container.get());
    }
    m_label = addLabel("text");
    m_label->setTextAlign(core::ShadowLabel::TEXT_ALIGN_LEFT);
    m_label->setFontSize(FONT_SIZE);
    m_label->setText(p_text);
    m_label->setPosition(TEXT_X, TEXT_Y);
}

void GoalsTableRow::_destroy() {
    m_icon = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
