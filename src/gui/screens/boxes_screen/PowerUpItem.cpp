/*
 * Looks up a power-up's definition, lets it build an icon through the puppet factory and hangs
 * that icon in the item's container, then adds the count.
 */
#include "gui/screens/boxes_screen/PowerUpItem.h"

#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/powerups/PowerUpsDefinitions.h"
#include "gui/components/PowerUpPuppet.h"
#include "gui/components/PowerUpPuppetFactory.h"

namespace gui {

PowerUpItem::PowerUpItem(GuiRequirements* p_modules, int p_powerUpId) : RewardRowItem(p_modules) {
    if (!m_container) return;
    game::DefinitionsSystem* definitions = p_modules->definitionsSystem();
    // Stays null without a definitions system as well as for an id that gives no definition; the
    // item then shows a count without an icon.
    auto powerUp = definitions != nullptr ? definitions->powerUpsDefinitions()->get(p_powerUpId) : nullptr;
    if (powerUp) {
        PowerUpPuppetFactory factory(p_modules);
        m_iconOwner = powerUp->createPuppet(factory);
        // The owner keeps the object under its general type, and the cast yields null when it is
        // absent or not a PowerUpPuppet.
        m_icon = dynamic_cast<PowerUpPuppet*>(m_iconOwner.get());
        if (m_icon != nullptr) {
            m_icon->setPosition(ICON_X, 0);
            m_icon->addToContainer(m_container.get());
        }
    }
    addCount();
}

void PowerUpItem::_destroy() {
    // Released before the base class drops the container the icon hangs in.
    m_iconOwner = nullptr;
    RewardRowItem::_destroy();
}

}  // namespace gui
