// An image part of a clip: a region of its atlas page placed on a symbol, with
// the offset, turn and scale the clip file gives it.
#pragma once

#include <memory>
#include <string>

#include "clip/Attachment.h"
#include "clip/iTextureRegistry.h"

namespace clip {

class RegionAttachment : public Attachment {
public:
    // The registry's fallback picture for a region an atlas lacks. It belongs to
    // a start-up atlas and outlives every clip, so no clip ever releases it.
    static constexpr const char* DEV_TEXTURE = "dev";

    RegionAttachment(std::string p_name, std::shared_ptr<ClipTexture> p_texture, iTextureRegistry* p_registry);

    double x = 0;  // the texture's centre in the symbol's axes
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees
    double width = 0;
    double height = 0;
    double r = 1, g = 1, b = 1, a = 1;
    std::string path;

    const std::shared_ptr<ClipTexture>& rendererObject() const { return m_texture; }

    // Releases the texture in the registry, except the shared fallback.
    void dispose() override;

private:
    std::shared_ptr<ClipTexture> m_texture;
    iTextureRegistry* m_registry;
};

}  // namespace clip
