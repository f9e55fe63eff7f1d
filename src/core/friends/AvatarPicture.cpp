/*
 * Checks a picture's address by the text before its first colon, and blends decoded pixels over
 * white in a copy, leaving the input as it was.
 */
#include "core/friends/AvatarPicture.h"

#include <algorithm>
#include <cctype>

namespace core {

bool AvatarPicture::fromWeb(const std::string& p_url) {
    const std::size_t colon = p_url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = p_url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

runtime::Bitmap AvatarPicture::onWhite(const runtime::Bitmap& p_picture) {
    runtime::Bitmap out = p_picture;
    for (std::size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
        const unsigned alpha = p_picture.rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // Adding 127 rounds to nearest: black at alpha 128 gives (0 + 32385 + 127) / 255 =
            // 127, and alpha 0 gives 255.
            out.rgba[i + c] =
                static_cast<std::uint8_t>((p_picture.rgba[i + c] * alpha + 255 * (255 - alpha) + 127) / 255);
        }
        out.rgba[i + 3] = 255;
    }
    return out;
}

}  // namespace core
