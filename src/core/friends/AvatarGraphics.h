// Draws the friends' avatars with the render system the application made: each
// avatar is one of its sprites, and a downloaded picture becomes a texture of
// the running engine. Without an engine (the solver) pictures make no texture.
#pragma once

#include "core/friends/iAvatarGraphics.h"
#include "core/render/iRenderSystem.h"

namespace core {

class AvatarGraphics : public iAvatarGraphics {
public:
    explicit AvatarGraphics(iRenderSystem& p_renderSystem) : m_renderSystem(p_renderSystem) {}

    base::Owned<iAvatarSprite> createSprite() override;
    std::shared_ptr<ostrel::Texture> makeTexture(const std::string& p_id, runtime::Bitmap p_bitmap) override;

private:
    iRenderSystem& m_renderSystem;
};

}  // namespace core
