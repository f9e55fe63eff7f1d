/*
 * Passes the clip runtime's texture requests to the engine's store by id and hands each result
 * back inside an OstrelClipTexture. A null from the store stays null, so callers must check for
 * it.
 */
#include "clip/OstrelTextureRegistry.h"

#include "base/Numbers.h"

namespace clip {

std::shared_ptr<ClipTexture> OstrelTextureRegistry::wrap(ostrel::TexturePtr p_texture) {
    if (!p_texture) return nullptr;
    return std::make_shared<OstrelClipTexture>(std::move(p_texture));
}

std::shared_ptr<ClipTexture> OstrelTextureRegistry::find(const std::string& p_id) { return wrap(m_store->get(p_id)); }

std::shared_ptr<ClipTexture> OstrelTextureRegistry::fromBitmap(const std::string& p_id,
                                                               std::shared_ptr<const runtime::Bitmap> p_bitmap) {
    // Must come before the store call, which moves p_bitmap away.
    ostrel::Texture::Reload reload = m_reloads && p_bitmap ? m_reloads(p_bitmap) : nullptr;
    ostrel::TexturePtr page = m_store->makeFromBitmap(p_id, std::move(p_bitmap));
    if (page && reload) page->setReload(std::move(reload));
    return wrap(std::move(page));
}

std::shared_ptr<ClipTexture> OstrelTextureRegistry::cut(const ClipTexture& p_parent, const std::string& p_name,
                                                        const TextureRect& p_source, const TextureRect& p_frame) {
    ostrel::TextureStore::Cut cut;
    cut.name = p_name;
    cut.region = {base::truncate(p_source.x), base::truncate(p_source.y), base::truncate(p_source.width),
                  base::truncate(p_source.height)};
    // The atlas gives where the trimmed picture sits inside the untrimmed one;
    // the store wants the margin cut off, as a negative offset.
    const bool trimmed =
        p_frame.x != 0 || p_frame.y != 0 || p_frame.width != p_source.width || p_frame.height != p_source.height;
    // A 30x40 region at 5, 7 inside a 50x60 picture gets the frame -5, -7, 50, 60. An untrimmed
    // region, or a frame without a positive width and height, leaves cut.frame unset.
    if (trimmed && p_frame.width > 0 && p_frame.height > 0) {
        cut.frame = ostrel::TextureFrame{-base::truncate(p_frame.x), -base::truncate(p_frame.y),
                                         base::truncate(p_frame.width), base::truncate(p_frame.height)};
    }
    return wrap(m_store->cut(p_parent.id(), cut));
}

void OstrelTextureRegistry::replaceBitmap(ClipTexture& p_texture, const runtime::Bitmap& p_bitmap) {
    // Only a whole page takes new pixels; a cut region, or a texture of another ClipTexture class,
    // is left unchanged without an error.
    if (auto* texture = dynamic_cast<OstrelClipTexture*>(&p_texture);
        texture != nullptr && texture->texture().isPage()) {
        texture->texture().setBitmap(p_bitmap);
    }
}

}  // namespace clip
