// Finds the game's textures by id in the running engine's texture store: atlas
// regions, loaded bitmaps, downloaded pictures. Sprites and frame animations
// look their pictures up here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/render/Texture.h"

namespace ostrel {
class TextureStore;
}
namespace runtime {
struct Bitmap;
}

namespace core {

class TextureManager {
public:
    // The running engine's store; nullptr while no engine exists.
    static ostrel::TextureStore* store();
    // The texture of that id; when there is none and the id holds ".png", the
    // one of the id with its first ".png" taken out. Logs nothing.
    static TexturePtr getTexture(const std::string& p_id);
    // One entry per id, in order, looked up exactly as given (nullptr where unknown).
    static std::vector<TexturePtr> getTextures(const std::vector<std::string>& p_ids);
    // A texture of the store made from a picture (straight alpha) under that id;
    // nullptr while no engine exists.
    static TexturePtr makeFromBitmap(const std::string& p_id, runtime::Bitmap p_bitmap);
    // Lets the texture of that id go; nothing when there is none.
    static void release(const std::string& p_id);

    // Registers an atlas: its page under p_name and every region of the XML both
    // under its own name and as p_name + "_" + region. A missing page or XML, an
    // unreadable XML or a region name already taken ends on the error screen;
    // without graphics (the solver) a missing page is expected and skipped.
    static void loadAtlas(const std::string& p_name, std::shared_ptr<const runtime::Bitmap> p_page,
                          std::optional<std::string_view> p_xml);
    // The page of that name with every region cut from it.
    static void unloadAtlas(const std::string& p_name);
    // Every clip's cached data, then every texture of the store (a restart).
    static void dispose();
};

}  // namespace core
