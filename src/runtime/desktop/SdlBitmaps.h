// Decodes the game's PNG and JPEG pictures into straight-alpha RGBA rows. The
// size in the file's header is checked before anything is decoded, so a
// damaged or hostile file cannot make the game allocate gigabytes.
#pragma once

#include <optional>
#include <string>

#include "runtime/Device.h"

namespace runtime::desktop {

class SdlBitmaps : public iBitmaps {
public:
    std::optional<Bitmap> decode(const std::string& p_bytes) const override;

    struct Size {
        int width = 0;
        int height = 0;
    };
    // The picture size that a PNG or JPEG header declares; nullopt when the
    // bytes are neither or the header is cut short.
    static std::optional<Size> headerSize(const std::string& p_bytes);
};

}  // namespace runtime::desktop
