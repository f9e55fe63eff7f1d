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

}  // namespace core
