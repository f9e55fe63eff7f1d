// Every texture of the game by id: pages made from bitmaps, regions cut from them
// by hand or from an atlas XML, and their release. Releasing a page releases
// everything cut from it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ostrel/Texture.h"

namespace ostrel {

class TextureStore {
public:
    TextureStore() = default;
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // nullptr when no texture has that id.
    TexturePtr get(const std::string& p_id) const;
    bool has(const std::string& p_id) const { return m_textures.count(p_id) != 0; }

    // A page from a bitmap (straight alpha unless told otherwise). nullptr, with a
    // reason in lastError(), when the id is taken or the id is empty.
    TexturePtr makeFromBitmap(const std::string& p_id, runtime::Bitmap p_bitmap, bool p_premultiplied = false);
    // The same from a bitmap held elsewhere too (the loader's): the page shares it.
    TexturePtr makeFromBitmap(const std::string& p_id, std::shared_ptr<const runtime::Bitmap> p_bitmap,
                              bool p_premultiplied = false);
    // A page whose bitmap comes later (Texture::setBitmap); it draws nothing until then.
    TexturePtr makeEmpty(const std::string& p_id);

    struct Cut {
        std::string name;
        PixelRect region;  // on the page
        std::optional<TextureFrame> frame;
        bool rotated = false;  // the picture lies turned a quarter-turn counter-clockwise on the page
    };
    // Cuts a region of a page (or of a region: rectangles are relative to it) and
    // registers it as parent id + "_" + name, and also under the bare name when
    // asked. nullptr with lastError() when the parent is unknown or an id is taken.
    TexturePtr cut(const std::string& p_parentId, const Cut& p_cut, bool p_alsoBareName = false);

    // A region that no id names (glyphs of a font, pictures of the engine's own);
    // it is released with its page all the same.
    static TexturePtr makeUnregistered(const std::string& p_name, runtime::Bitmap p_bitmap, bool p_premultiplied);
    static TexturePtr cutUnregistered(const TexturePtr& p_parent, const Cut& p_cut);

    // Reads an atlas XML (<TextureAtlas><SubTexture name x y width height [frameX
    // frameY frameWidth frameHeight] [rotated]/>...) and cuts every region of the
    // page. Regions are registered under their bare names when p_bareNames is set,
    // else as page id + "_" + name. False with lastError() on malformed XML or a
    // taken id; regions before the fault stay registered.
    bool cutAtlas(const std::string& p_pageId, std::string_view p_xml, bool p_bareNames = true);

    // Releases a texture and everything cut from it; unknown ids do nothing.
    void release(const std::string& p_id);
    void releaseAll();

    std::vector<std::string> ids() const;
    const std::string& lastError() const { return m_lastError; }

    // After a lost context: every GPU copy is gone and is made again on demand.
    void forgetGl();

private:
    TexturePtr add(std::string p_id, std::shared_ptr<Texture> p_texture);
    void releaseOne(const std::string& p_id);

    std::map<std::string, TexturePtr, std::less<>> m_textures;
    std::string m_lastError;
};

}  // namespace ostrel
