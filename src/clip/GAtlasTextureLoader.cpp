/*
 * Fills the texture fields of atlas pages and regions from the registry, creating there what it
 * lacks. A page must be loaded before its regions, because each new region is cut from the page's
 * texture. Bitmaps are needed only while pages load; the textures are held until dispose releases
 * them.
 */
#include "clip/GAtlasTextureLoader.h"

#include <algorithm>

#include "clip/ClipErrors.h"

namespace clip {

GAtlasTextureLoader::GAtlasTextureLoader(iTextureRegistry& p_registry, BitmapRef p_bitmap)
    : m_registry(&p_registry), m_singleBitmap(std::move(p_bitmap)) {
    if (!m_singleBitmap) throw ArgumentError("bitmap cannot be null.");
}

GAtlasTextureLoader::GAtlasTextureLoader(iTextureRegistry& p_registry, std::map<std::string, BitmapRef> p_bitmaps)
    : m_registry(&p_registry), m_bitmaps(std::move(p_bitmaps)) {
    for (const auto& [path, bitmap] : m_bitmaps) {
        if (!bitmap) throw ArgumentError("Object for path \"" + path + "\" must be a Bitmap or BitmapData: null");
    }
}

void GAtlasTextureLoader::loadPage(AtlasPage& p_page, const std::string& p_path) {
    // The single bitmap wins whatever the path; the map is searched only without one.
    BitmapRef bitmap = m_singleBitmap;
    if (!bitmap) {
        const auto it = m_bitmaps.find(p_path);
        if (it != m_bitmaps.end()) bitmap = it->second;
    }
    // Needed even if the registry already has the texture, because the page size is read from the
    // bitmap. No page can therefore be loaded after letBitmapsGo.
    if (!bitmap) throw GClipError("BitmapData not found with name: " + p_path);
    std::shared_ptr<ClipTexture> texture = m_registry->find(p_path);
    if (!texture) texture = m_registry->fromBitmap(p_path, bitmap);
    if (!texture) throw GClipError("BitmapData not found with name: " + p_path);
    m_textures[p_path] = texture;
    m_activePath = p_path;
    p_page.rendererObject = texture;
    p_page.width = bitmap->width;
    p_page.height = bitmap->height;
}

void GAtlasTextureLoader::loadRegion(AtlasRegion& p_region) {
    AtlasPage& page = *p_region.page;
    // The page name keeps equal region names of different pages apart: region "arm" of page "hero"
    // becomes "hero_arm". A region named like its page stands for the whole page and reuses that
    // id.
    const std::string id = p_region.name == page.name ? page.name : page.name + "_" + p_region.name;
    // A reused texture is not added to m_subtextures, which lists only the ids cut by this loader.
    if (std::shared_ptr<ClipTexture> existing = m_registry->find(id)) {
        p_region.rendererObject = std::move(existing);
        return;
    }
    if (!page.rendererObject) throw GClipError("BitmapData not found with name: " + page.name);
    const TextureRect source{static_cast<double>(p_region.x), static_cast<double>(p_region.y),
                             static_cast<double>(p_region.width), static_cast<double>(p_region.height)};
    const TextureRect frame{p_region.offsetX, p_region.offsetY, static_cast<double>(p_region.originalWidth),
                            static_cast<double>(p_region.originalHeight)};
    p_region.rendererObject = m_registry->cut(*page.rendererObject, p_region.name, source, frame);
    if (std::find(m_subtextures.begin(), m_subtextures.end(), id) == m_subtextures.end()) {
        m_subtextures.push_back(id);
    }
}

void GAtlasTextureLoader::unloadPage(AtlasPage& p_page) {
    // Released under the texture's own id, not the page name. The page keeps its pointer.
    if (p_page.rendererObject) m_registry->release(p_page.rendererObject->id());
}

std::shared_ptr<ClipTexture> GAtlasTextureLoader::activeTexture() const {
    const auto it = m_textures.find(m_activePath);
    return it != m_textures.end() ? it->second : nullptr;
}

void GAtlasTextureLoader::letBitmapsGo() {
    m_singleBitmap.reset();
    m_bitmaps.clear();
}

void GAtlasTextureLoader::dispose() {
    for (const auto& [path, texture] : m_textures) m_registry->release(texture->id());
    m_textures.clear();
    m_subtextures.clear();
    m_singleBitmap.reset();
    m_bitmaps.clear();
    m_activePath.clear();
}

}  // namespace clip
