/*
 * Builds one icon under a container created in the constructor. A caller fills it through
 * initSprite or initPuppet and then hangs it on a parent with addToContainer. Without a render
 * system there is no container, and both init methods then record the id and stop before they
 * touch the modules.
 */
#include "gui/screens/win_screen/RewardIcon.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/powerups/PowerUpsDefinitions.h"
#include "gui/components/PowerUpPuppet.h"
#include "gui/components/PowerUpPuppetFactory.h"

namespace gui {

RewardIcon::RewardIcon(GuiRequirements* p_modules) : m_modules(p_modules) {
    if (p_modules != nullptr && p_modules->renderSystem() != nullptr) {
        m_container = p_modules->renderSystem()->createContainer();
    }
}

void RewardIcon::initSprite(const std::string& p_id, const std::string& p_texture, double p_scale) {
    m_id = p_id;
    if (!m_container) return;
    // A factor of 0 counts as 1: at an art scale of 0.5, factors 0 and 1 both give 0.5, and 2
    // gives 1.
    const double scale = m_modules->screen()->assetsScale() * (p_scale != 0 ? p_scale : 1);
    m_sprite = m_modules->renderSystem()->createSprite();
    m_sprite->initialize(p_texture);
    m_sprite->setScale(scale, scale);
    m_sprite->addToContainer(m_container.get());
}

void RewardIcon::initPuppet(const std::string& p_id, int p_powerUpId) {
    m_id = p_id;
    if (!m_container) return;
    game::DefinitionsSystem* definitions = m_modules->definitionsSystem();
    auto powerUp = definitions != nullptr ? definitions->powerUpsDefinitions()->get(p_powerUpId) : nullptr;
    if (!powerUp) return;
    PowerUpPuppetFactory factory(m_modules);
    m_puppet = powerUp->createPuppet(factory);
    // The puppet is kept as a plain base object; the cast finds the kind that can be displayed and
    // gives null for a missing puppet too.
    if (auto* clip = dynamic_cast<PowerUpPuppet*>(m_puppet.get())) clip->addToContainer(m_container.get());
}

void RewardIcon::addToContainer(core::iDisplayObject* p_container) {
    if (m_container && p_container != nullptr) p_container->add(m_container.get());
}

double RewardIcon::height() const { return m_sprite ? m_sprite->height() : 0; }

void RewardIcon::_destroy() {
    m_puppet = nullptr;
    m_sprite = nullptr;
    m_container = nullptr;
    base::Object::_destroy();
}

}  // namespace gui
