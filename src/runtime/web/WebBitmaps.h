// Decodes the game's PNG and JPEG pictures in the page's own memory, at once,
// into straight-alpha RGBA rows, once their headers have passed the checks of
// runtime/ImageHeader.h.
#pragma once

#include "runtime/Device.h"

namespace runtime::web {

class WebBitmaps : public iBitmaps {
public:
    std::optional<Bitmap> decode(const std::string& p_bytes) const override;
};

}  // namespace runtime::web
