#include "runtime/desktop/SdlBitmaps.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>

namespace runtime::desktop {

namespace {

std::uint32_t bigEndian(const std::string& p_bytes, std::size_t p_at, int p_count) {
    std::uint32_t value = 0;
    for (int i = 0; i < p_count; ++i) value = (value << 8) | static_cast<std::uint8_t>(p_bytes[p_at + i]);
    return value;
}

std::optional<SdlBitmaps::Size> pngSize(const std::string& p_bytes) {
    static constexpr char SIGNATURE[] = "\x89PNG\r\n\x1a\n";
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    if (p_bytes.size() < 24 || p_bytes.compare(0, 8, SIGNATURE, 8) != 0) return std::nullopt;
    if (p_bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
    const std::uint32_t width = bigEndian(p_bytes, 16, 4);
    const std::uint32_t height = bigEndian(p_bytes, 20, 4);
    if (width > 0x7fffffffu || height > 0x7fffffffu) return SdlBitmaps::Size{0x7fffffff, 0x7fffffff};
    return SdlBitmaps::Size{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<SdlBitmaps::Size> jpegSize(const std::string& p_bytes) {
    if (p_bytes.size() < 4 || static_cast<std::uint8_t>(p_bytes[0]) != 0xFF ||
        static_cast<std::uint8_t>(p_bytes[1]) != 0xD8) {
        return std::nullopt;
    }
    // Walk the marker segments up to the first start-of-frame.
    std::size_t at = 2;
    while (at + 4 <= p_bytes.size()) {
        if (static_cast<std::uint8_t>(p_bytes[at]) != 0xFF) return std::nullopt;
        const std::uint8_t marker = static_cast<std::uint8_t>(p_bytes[at + 1]);
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const std::uint32_t length = bigEndian(p_bytes, at + 2, 2);
        if (length < 2) return std::nullopt;
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > p_bytes.size()) return std::nullopt;
            const int height = static_cast<int>(bigEndian(p_bytes, at + 5, 2));
            const int width = static_cast<int>(bigEndian(p_bytes, at + 7, 2));
            return SdlBitmaps::Size{width, height};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// The end-of-image marker, allowing for a little padding after it.
bool endsJpeg(const std::string& p_bytes) {
    constexpr std::size_t SLACK = 64;
    const std::size_t from = p_bytes.size() > SLACK ? p_bytes.size() - SLACK : 0;
    const std::size_t at = p_bytes.rfind("\xFF\xD9");
    return at != std::string::npos && at >= from;
}

}  // namespace

std::optional<SdlBitmaps::Size> SdlBitmaps::headerSize(const std::string& p_bytes) {
    if (auto size = pngSize(p_bytes)) return size;
    return jpegSize(p_bytes);
}

std::optional<Bitmap> SdlBitmaps::decode(const std::string& p_bytes) const {
    const auto declared = headerSize(p_bytes);
    if (!declared || declared->width <= 0 || declared->height <= 0 || declared->width > MAX_SIDE ||
        declared->height > MAX_SIDE) {
        return std::nullopt;
    }
    // A JPEG cut short still decodes, padded with grey; refuse it by its missing end marker.
    if (!pngSize(p_bytes) && !endsJpeg(p_bytes)) return std::nullopt;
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
