/*
 * Builds the effects, owns them, and lends plain pointers to the service bag so that other screens
 * can reach them. The constructor fills the bag, makePlasma adds the plasma later, and onUpdate
 * advances what exists. In _destroy the plasma, fireworks and explosion leave the bag before they
 * are released.
 */
#include "gui/controller/SharedEffects.h"

#include "core/render/ostrel/TextureManager.h"
#include "gui/FlyingResources.h"
#include "gui/GuiRequirements.h"
#include "gui/effects/ExplosionEffect.h"
#include "gui/effects/FireWorkEffect.h"
#include "gui/effects/PlasmaEffect.h"

namespace gui {

SharedEffects::SharedEffects(GuiRequirements& p_modules, bool p_canDraw) : m_modules(p_modules) {
    if (p_canDraw) {
        m_flyingResources = base::makeOwned<FlyingResources>(&m_modules);
        m_flyingResources->init();
        m_modules.setFlyingResources(m_flyingResources.get());
    }
    m_fireWork = base::makeOwned<FireWorkEffect>(m_modules, 0, 0);
    m_modules.setFireWork(m_fireWork.get());
    m_explosion = base::makeOwned<ExplosionEffect>(m_modules, 0, 0);
    m_modules.setExplosionEffect(m_explosion.get());
}

SharedEffects::~SharedEffects() = default;

void SharedEffects::makePlasma(int p_width, int p_height) {
    // A second call keeps the first plasma and its size, so the pointer in the bag stays valid.
    if (m_plasmaEffect) return;
    // Dividing by 2.0 keeps the half of an odd side: 641 yields 320.5.
    m_plasmaEffect = base::makeOwned<PlasmaEffect>(m_modules, p_width, p_height, p_width / 2.0, p_height / 2.0,
                                                   core::TextureManager::getTexture(PLASMA_TEXTURE));
    m_modules.setPlasmaEffect(m_plasmaEffect.get());
}

void SharedEffects::onUpdate(int p_milliseconds) {
    if (m_fireWork) m_fireWork->onUpdate(p_milliseconds);
    // Null until makePlasma has run.
    if (m_plasmaEffect) m_plasmaEffect->onUpdate(p_milliseconds);
    if (m_explosion) m_explosion->update(p_milliseconds);
}

void SharedEffects::_destroy() {
    m_flyingResources = nullptr;
    // The screens still to go must not find them in the bag.
    m_modules.setPlasmaEffect(nullptr);
    m_modules.setFireWork(nullptr);
    m_modules.setExplosionEffect(nullptr);
    m_plasmaEffect = nullptr;
    m_fireWork = nullptr;
    m_explosion = nullptr;
    base::Object::_destroy();
}

}  // namespace gui
