/*
 * Passes each call on to the one sprite it owns. Once that sprite is gone, setters do nothing and
 * both sizes read 0, so a late call on a destroyed avatar is harmless.
 */
#include "core/friends/AvatarSprite.h"

#include "ostrel/Texture.h"

namespace core {

void AvatarSprite::initialize(const std::optional<std::string>& p_textureId) {
    if (m_sprite) m_sprite->initialize(p_textureId);
}

void AvatarSprite::setTextureDirect(std::shared_ptr<ostrel::Texture> p_texture) {
    if (m_sprite) m_sprite->setTextureDirect(std::move(p_texture));
}

void AvatarSprite::setScale(double p_x, double p_y) {
    if (m_sprite) m_sprite->setScale(p_x, p_y);
}

void AvatarSprite::setPosition(double p_x, double p_y) {
    if (m_sprite) m_sprite->setPosition(p_x, p_y);
}

int AvatarSprite::width() const { return m_sprite ? m_sprite->width() : 0; }

int AvatarSprite::height() const { return m_sprite ? m_sprite->height() : 0; }

void AvatarSprite::_destroy() {
    // Releasing the sprite first is what turns later calls into no-ops.
    m_sprite.reset();
    iAvatarSprite::_destroy();
}

}  // namespace core
