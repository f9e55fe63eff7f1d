// The engine's texture registry as the clip runtime needs it: look a texture up
// by id, make one from a bitmap, cut a sub-texture, release one. The engine
// implements it; keeping it this small keeps clips free of engine internals.
#pragma once

#include <memory>
#include <string>

#include "clip/ClipTexture.h"
#include "runtime/Device.h"

namespace clip {

// Pixels of a page: where a region lies, or where its trimmed rectangle sits
// inside the untrimmed picture.
struct TextureRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

class iTextureRegistry {
public:
    virtual ~iTextureRegistry() = default;

    // The texture registered under p_id, or nullptr.
    virtual std::shared_ptr<ClipTexture> find(const std::string& p_id) = 0;
    // A new texture from a bitmap, registered under p_id; it shares the bitmap.
    virtual std::shared_ptr<ClipTexture> fromBitmap(const std::string& p_id,
                                                    std::shared_ptr<const runtime::Bitmap> p_bitmap) = 0;
    // A rectangle of p_parent sharing its pixels, registered as the parent's id,
    // "_" and p_name. The frame places the trimmed rectangle in the untrimmed one.
    virtual std::shared_ptr<ClipTexture> cut(const ClipTexture& p_parent, const std::string& p_name,
                                             const TextureRect& p_source, const TextureRect& p_frame) = 0;
    // Drops the id and every texture cut from it; a second release does nothing.
    virtual void release(const std::string& p_id) = 0;
    // Gives a texture new pixels and uploads them again.
    virtual void replaceBitmap(ClipTexture& p_texture, const runtime::Bitmap& p_bitmap) = 0;
};

}  // namespace clip
