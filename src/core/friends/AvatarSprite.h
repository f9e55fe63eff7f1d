// A friend's avatar as a sprite of the render system: black until the friend's
// picture arrives. The map places sprite() on the friend's level button.
#pragma once

#include "core/friends/iAvatarGraphics.h"
#include "core/render/iSprite.h"

namespace core {

class AvatarSprite : public iAvatarSprite {
public:
    explicit AvatarSprite(base::Owned<iSprite> p_sprite) : m_sprite(std::move(p_sprite)) {}

    // None once the avatar is destroyed.
    iSprite* sprite() const { return m_sprite.get(); }

    void initialize(const std::optional<std::string>& p_textureId) override;
    void setTextureDirect(std::shared_ptr<ostrel::Texture> p_texture) override;
    void setScale(double p_x, double p_y) override;
    void setPosition(double p_x, double p_y) override;
    int width() const override;
    int height() const override;

protected:
    void _destroy() override;

private:
    base::Owned<iSprite> m_sprite;
};

}  // namespace core
