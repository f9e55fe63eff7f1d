// Decodes the game's PNG and JPEG pictures into straight-alpha RGBA rows, once
// their headers have passed the checks of runtime/ImageHeader.h.
#pragma once

#include <optional>
#include <string>

#include "runtime/Device.h"

namespace runtime::desktop {

class SdlBitmaps : public iBitmaps {
public:
    std::optional<Bitmap> decode(const std::string& p_bytes) const override;
};

}  // namespace runtime::desktop
