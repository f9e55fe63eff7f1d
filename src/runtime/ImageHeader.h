// What a PNG or JPEG says of itself before any of it is decoded. The size in
// the file's header is checked first, so a damaged or hostile file cannot make
// the game allocate gigabytes.
#pragma once

#include <optional>
#include <string>

namespace runtime {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The picture size that a PNG or JPEG header declares; nullopt when the bytes
// are neither or the header is cut short.
std::optional<ImageSize> imageHeaderSize(const std::string& p_bytes);
// The declared size of a picture that may go to a decoder: a PNG, or a JPEG
// that ends in its end marker (one cut short still decodes, padded with grey),
// no side 0 or above iBitmaps::MAX_SIDE. Nullopt for anything else.
std::optional<ImageSize> decodableImageSize(const std::string& p_bytes);

}  // namespace runtime
