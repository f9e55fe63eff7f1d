/*
 * Builds stb_image into this unit, for PNG and JPEG from memory, and wraps it in one decode call
 * that gives nothing on any failure.
 */
#include "runtime/web/WebBitmaps.h"

#include <climits>

#include "runtime/ImageHeader.h"

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 8192
#define STB_IMAGE_IMPLEMENTATION
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#include <stb_image.h>
#pragma clang diagnostic pop

namespace runtime::web {

std::optional<Bitmap> WebBitmaps::decode(const std::string& p_bytes) const {
    const auto declared = decodableImageSize(p_bytes);
    // stb_image takes the length as an int, so a longer input must stop before the cast below.
    if (!declared || p_bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(p_bytes.data()),
                                            static_cast<int>(p_bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) return std::nullopt;
    // The decoder must agree with the header it was checked against.
    if (width != declared->width || height != declared->height) {
        stbi_image_free(pixels);
        return std::nullopt;
    }
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    // The 4 passed to the loader makes it deliver four bytes a pixel whatever channels says: 100
    // by 50 pixels copy 20000 bytes. The copy comes before the loader's buffer is freed.
    bitmap.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return bitmap;
}

}  // namespace runtime::web
