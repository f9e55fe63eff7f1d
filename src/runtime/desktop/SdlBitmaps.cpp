#include "runtime/desktop/SdlBitmaps.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "runtime/ImageHeader.h"

namespace runtime::desktop {

std::optional<Bitmap> SdlBitmaps::decode(const std::string& p_bytes) const {
    const auto declared = decodableImageSize(p_bytes);
    if (!declared) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(p_bytes.data(), static_cast<int>(p_bytes.size()));
    if (source == nullptr) return std::nullopt;
    SDL_Surface* rgba = IMG_Load_RW(source, 1);
    if (rgba == nullptr) return std::nullopt;
    // The decoder gives a PNG with alpha in our byte order already; a copy in
    // another order is made only for the other kinds of file. A page is large:
    // each copy of it costs its size in fresh memory.
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rgba);
        rgba = converted;
        if (rgba == nullptr) return std::nullopt;
    }
    // The decoder must agree with the header it was checked against.
    if (rgba->w != declared->width || rgba->h != declared->height) {
        SDL_FreeSurface(rgba);
        return std::nullopt;
    }
    Bitmap bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    const std::size_t stride = static_cast<std::size_t>(rgba->w) * 4;
    // Copied row by row into reserved room, so the pixels are written once and
    // never zero-filled first.
    bitmap.rgba.reserve(stride * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        const std::uint8_t* from = pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch);
        bitmap.rgba.insert(bitmap.rgba.end(), from, from + stride);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace runtime::desktop
