#include "gui/screens/boxes_screen/PowerUpItem.h"

#include "core/render/iRenderSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/powerups/PowerUpsDefinitions.h"
#include "gui/components/PowerUpPuppet.h"
#include "gui/components/PowerUpPuppetFactory.h"

namespace gui {

PowerUpItem::PowerUpItem(GuiRequirements* p_modules, int p_powerUpId) {
    core::iRenderSystem* render = p_modules != nullptr ? p_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    m_container = render->createContainer();
    game::DefinitionsSystem* definitions = p_modules->definitionsSystem();
    auto powerUp = definitions != nullptr ? definitions->powerUpsDefinitions()->get(p_powerUpId) : nullptr;
    if (powerUp) {
        PowerUpPuppetFactory factory(p_modules);
        m_iconOwner = powerUp->createPuppet(factory);
        m_icon = dynamic_cast<PowerUpPuppet*>(m_iconOwner.get());
        if (m_icon != nullptr) {
            m_icon->setPosition(ICON_X, 0);
            m_icon->addToContainer(m_container.get());
        }
    }
    m_label = base::makeOwned<core::Label>();
    m_label->init(0, 0, m_container.get(), EMPTY_COUNT, render);
    m_label->setFontSize(COUNT_FONT_SIZE);
    m_label->setFontColor(1, 1, 1);
    setText(EMPTY_COUNT);
}

void PowerUpItem::setPosition(double p_x, double p_y) {
    if (m_container) m_container->setPosition(p_x, p_y);
}

void PowerUpItem::setText(const std::string& p_text) {
    if (!m_label) return;
    m_label->setText(p_text);
    m_label->setPosition(ICON_X + COUNT_X, -m_label->height() / 2.0);
}

void PowerUpItem::setVisible(bool p_visible) {
    if (m_container) m_container->setVisible(p_visible);
}

bool PowerUpItem::visible() const { return m_container && m_container->visible(); }

void PowerUpItem::addToContainer(core::iDisplayObject* p_container) {
    if (m_container && p_container != nullptr) p_container->add(m_container.get());
}

void PowerUpItem::_destroy() {
    m_label = nullptr;
    m_icon = nullptr;
    m_iconOwner = nullptr;
    m_container = nullptr;
    base::Object::_destroy();
}

}  // namespace gui
