#include "runtime/desktop/SdlBitmaps.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "runtime/ImageHeader.h"

namespace runtime::desktop {

namespace {

// Workers beside the frame thread: a start-up batch is a handful of pages, and
// the machine's other cores are the driver's rasteriser's.
constexpr int AHEAD_WORKERS = 3;
// Enough for the largest batch the game announces at once (the start-up's
// global set, a map's room with its characters); each is a page in memory.
constexpr std::size_t AHEAD_KEPT = 10;

}  // namespace

SdlBitmaps::SdlBitmaps() : m_ahead(std::make_unique<DecodeAhead>(&SdlBitmaps::decodeNow, AHEAD_WORKERS, AHEAD_KEPT)) {}

std::optional<Bitmap> SdlBitmaps::decode(const std::string& p_bytes) const { return m_ahead->decode(p_bytes); }

void SdlBitmaps::decodeAhead(std::string p_bytes) {
    // The decoders are set up here, on the frame thread, before any worker
    // uses them; afterwards each decode only reads that set-up.
    static const bool initialised = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    (void)initialised;
    if (!decodableImageSize(p_bytes)) return;
    m_ahead->announce(std::move(p_bytes));
}

void SdlBitmaps::forgetAhead() { m_ahead->forget(); }

std::optional<Bitmap> SdlBitmaps::decodeNow(const std::string& p_bytes) {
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
