/*
 * Reads a picture's size from its PNG or JPEG header bytes without decoding any pixels.
 * imageHeaderSize tries PNG first, then JPEG, and passes on what the header declares, even a side
 * of 0. decodableImageSize builds on it and adds the limits on the sides and the check of a JPEG's
 * end.
 */
#include "runtime/ImageHeader.h"

#include <cstdint>

#include "runtime/Device.h"

namespace runtime {

namespace {

// Callers check the bounds first. The cast to an unsigned byte keeps values from 0x80 up from
// being sign-extended. The bytes 01 2C give 1 * 256 + 44 = 300.
std::uint32_t bigEndian(const std::string& p_bytes, std::size_t p_at, int p_count) {
    std::uint32_t value = 0;
    for (int i = 0; i < p_count; ++i) value = (value << 8) | static_cast<std::uint8_t>(p_bytes[p_at + i]);
    return value;
}

std::optional<ImageSize> pngSize(const std::string& p_bytes) {
    static constexpr char SIGNATURE[] = "\x89PNG\r\n\x1a\n";
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    if (p_bytes.size() < 24 || p_bytes.compare(0, 8, SIGNATURE, 8) != 0) return std::nullopt;
    if (p_bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
    const std::uint32_t width = bigEndian(p_bytes, 16, 4);
    const std::uint32_t height = bigEndian(p_bytes, 20, 4);
    // A side this large could turn negative in the casts below, so the size is given as the
    // largest int instead.
    if (width > 0x7fffffffu || height > 0x7fffffffu) return ImageSize{0x7fffffff, 0x7fffffff};
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<ImageSize> jpegSize(const std::string& p_bytes) {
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
        // These markers stand alone, with no length field to skip by.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const std::uint32_t length = bigEndian(p_bytes, at + 2, 2);
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie within the range but start no frame, so they are skipped like other
        // segments.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > p_bytes.size()) return std::nullopt;
            // The size follows the marker, the length and one precision byte: FF C0 00 11 08 01 2C
            // 01 90 gives height 300 and width 400.
            const int height = static_cast<int>(bigEndian(p_bytes, at + 5, 2));
            const int width = static_cast<int>(bigEndian(p_bytes, at + 7, 2));
            return ImageSize{width, height};
        }
        // The length counts its own two bytes but not the marker: from offset 2, a length of 16
        // leads to 20.
        at += 2 + length;
    }
    return std::nullopt;
}

// The end-of-image marker, allowing for a little padding after it.
bool endsJpeg(const std::string& p_bytes) {
    constexpr std::size_t SLACK = 64;
    const std::size_t from = p_bytes.size() > SLACK ? p_bytes.size() - SLACK : 0;
    // The last marker counts, as an embedded thumbnail may hold an earlier one. In 1000 bytes it
    // must start at 936 or later.
    const std::size_t at = p_bytes.rfind("\xFF\xD9");
    return at != std::string::npos && at >= from;
}

}  // namespace

std::optional<ImageSize> imageHeaderSize(const std::string& p_bytes) {
    if (auto size = pngSize(p_bytes)) return size;
    return jpegSize(p_bytes);
}

std::optional<ImageSize> decodableImageSize(const std::string& p_bytes) {
    const auto declared = imageHeaderSize(p_bytes);
    if (!declared || declared->width <= 0 || declared->height <= 0 || declared->width > iBitmaps::MAX_SIDE ||
        declared->height > iBitmaps::MAX_SIDE) {
        return std::nullopt;
    }
    if (!pngSize(p_bytes) && !endsJpeg(p_bytes)) return std::nullopt;
    return declared;
}

}  // namespace runtime
