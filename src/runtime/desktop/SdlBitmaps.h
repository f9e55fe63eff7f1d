// Decodes the game's PNG and JPEG pictures into straight-alpha RGBA rows, once
// their headers have passed the checks of runtime/ImageHeader.h. Pictures the
// game announces are decoded ahead on worker threads.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/Device.h"
#include "runtime/desktop/DecodeAhead.h"

namespace runtime::desktop {

class SdlBitmaps : public iBitmaps {
public:
    SdlBitmaps();
    std::optional<Bitmap> decode(const std::string& p_bytes) const override;
    void decodeAhead(std::string p_bytes) override;
    void forgetAhead() override;

    // The decode itself, safe on any thread.
    static std::optional<Bitmap> decodeNow(const std::string& p_bytes);

private:
    std::unique_ptr<DecodeAhead> m_ahead;
};

}  // namespace runtime::desktop
