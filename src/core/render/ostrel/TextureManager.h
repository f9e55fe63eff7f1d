// Finds the game's textures by id in the running engine's texture store: atlas
// regions, loaded bitmaps, downloaded pictures. Sprites and frame animations
// look their pictures up here.
#pragma once

#include <string>
#include <vector>

#include "ostrel/Texture.h"

namespace ostrel {
class TextureStore;
}

namespace core {

class TextureManager {
public:
    // The running engine's store; nullptr while no engine exists.
    static ostrel::TextureStore* store();
    // The texture of that id; when there is none and the id holds ".png", the
    // one of the id with its first ".png" taken out. Logs nothing.
    static ostrel::TexturePtr getTexture(const std::string& p_id);
    // One entry per id, in order, looked up exactly as given (nullptr where unknown).
    static std::vector<ostrel::TexturePtr> getTextures(const std::vector<std::string>& p_ids);
};

}  // namespace core
