/*
 * Builds the flying icon as one container holding a star particle node and a sprite, so that
 * moving the container moves both. The constructor assembles the parts, the accessors forward to
 * the container, and destruction lets the children go before it.
 */
#include "game/effects/SpriteWithTrack.h"

#include <optional>
#include <string>

#include "EmbeddedFiles.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/render/iRenderSystem.h"
#include "core/render/iScreen.h"

namespace game {

// The lambda runs on the first call and its result is kept from then on. A missing or unreadable
// file is logged and replaced by the default preset; for a missing one the logged reason is empty.
const core::ParticlePreset& SpriteWithTrack::starsPreset() {
    static const core::ParticlePresetPtr preset = [] {
        std::string error;
        const std::optional<std::string_view> text = embeddedFile(PARTICLE_STARS_XML);
        core::ParticlePresetPtr parsed = text ? core::parseParticlePreset(*text, &error) : nullptr;
        if (!parsed) core::Debug::error(std::string("[Effe] the star trail preset does not read: ") + error);
        return parsed ? parsed : core::defaultParticlePreset();
    }();
    return *preset;
}

SpriteWithTrack::SpriteWithTrack(core::iDisplayObject* p_container, core::iRenderSystem& p_renderSystem,
                                 const core::iScreen& p_screen) {
    m_container = p_renderSystem.createContainer();
    if (p_container != nullptr) p_container->add(m_container.get());
    // With an app width of 640 the icon starts at x = 620.
    m_container->setPosition(p_screen.appWidth() - COUNTER_FROM_RIGHT, p_screen.gameOffsetY() + COUNTER_FROM_TOP);

    m_particleStars = p_renderSystem.createParticle(starsPreset());
    // Without a particle node the icon flies with no trail.
    if (m_particleStars) {
        m_particleStars->setBlendModeAdd();
        m_container->add(m_particleStars.get());
    }
    m_sprite = p_renderSystem.createSprite();
    m_sprite->initialize(ICON);
    m_sprite->setScale(ICON_SCALE * p_screen.assetsScale(), ICON_SCALE * p_screen.assetsScale());
    m_sprite->addToContainer(m_container.get());
}

// Once destroyed, the container is gone: reads give 0 and writes do nothing.
double SpriteWithTrack::x() const { return m_container ? m_container->x() : 0; }
double SpriteWithTrack::y() const { return m_container ? m_container->y() : 0; }
void SpriteWithTrack::setX(double p_x) {
    if (m_container) m_container->setX(p_x);
}
void SpriteWithTrack::setY(double p_y) {
    if (m_container) m_container->setY(p_y);
}

void SpriteWithTrack::_destroy() {
    m_sprite = nullptr;
    m_particleStars = nullptr;
    m_container = nullptr;
    AbstractClass::_destroy();
}

}  // namespace game
