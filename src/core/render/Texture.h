// A texture of the running engine as game and interface code hold it: handed
// from the texture manager or the picture loader to a sprite or an emitter,
// never looked into above core.
#pragma once

#include <memory>

namespace ostrel {
class Texture;
}

namespace core {

using TexturePtr = std::shared_ptr<ostrel::Texture>;

// Its size in pixels.
int textureWidth(const ostrel::Texture& p_texture);
int textureHeight(const ostrel::Texture& p_texture);
// Released textures draw nothing ever again (their store or page let them go).
bool textureReleased(const ostrel::Texture& p_texture);

}  // namespace core
