// Makes the textures of a clip atlas in the engine's registry: one per page from
// its bitmap, one sub-texture per region sharing the page's pixels. A texture
// already registered under the same id is reused, so clips of one page share it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clip/TextureLoader.h"
#include "clip/iTextureRegistry.h"

namespace clip {

using BitmapRef = std::shared_ptr<const runtime::Bitmap>;

class GAtlasTextureLoader : public TextureLoader {
public:
    // One bitmap for every page: the form the clips use.
    GAtlasTextureLoader(iTextureRegistry& p_registry, BitmapRef p_bitmap);
    // A bitmap per page path.
    GAtlasTextureLoader(iTextureRegistry& p_registry, std::map<std::string, BitmapRef> p_bitmaps);

    void loadPage(AtlasPage& p_page, const std::string& p_path) override;
    void loadRegion(AtlasRegion& p_region) override;
    void unloadPage(AtlasPage& p_page) override;

    const std::map<std::string, std::shared_ptr<ClipTexture>>& textures() const { return m_textures; }
    const std::vector<std::string>& subtextures() const { return m_subtextures; }
    // The texture of the page loaded last, or nullptr.
    std::shared_ptr<ClipTexture> activeTexture() const;
    iTextureRegistry& registry() const { return *m_registry; }

    // The atlas has made its pages: their pixels now live with the page
    // textures alone, which may keep them on the GPU only.
    void letBitmapsGo();

    void dispose();

private:
    iTextureRegistry* m_registry;
    BitmapRef m_singleBitmap;
    std::map<std::string, BitmapRef> m_bitmaps;
    std::map<std::string, std::shared_ptr<ClipTexture>> m_textures;
    std::vector<std::string> m_subtextures;
    std::string m_activePath;
};

}  // namespace clip
