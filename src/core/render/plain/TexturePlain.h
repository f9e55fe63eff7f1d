// One picture of the plain display list's asset store: a loaded file (standing
// in a power-of-two surface) or a region cut from an atlas page.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Device.h"

namespace core {

struct PlainRect {
    double x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PlainRect&, const PlainRect&) = default;
};

class TexturePlain {
public:
    std::shared_ptr<const runtime::Bitmap> bitmapData;
    double bitmapWidth = 0, bitmapHeight = 0;
    // The surface the picture stands in: a power of two for loaded files, the
    // region's size for atlas regions.
    double textureWidth = 0, textureHeight = 0;
    // The part of that surface the picture covers, in fractions.
    PlainRect uvRect{0, 0, 1, 1};
    std::optional<PlainRect> frameRect;  // the region in its atlas
    double frameOffsetX = 0, frameOffsetY = 0;
    std::optional<PlainRect> originalFrameRect;  // the untrimmed frame
    std::shared_ptr<TexturePlain> parent;
    std::string frameName;
    std::vector<std::shared_ptr<TexturePlain>> vSubTextures;

    // For each side the smallest of 2, 4, 8 ... not below it.
    static std::pair<double, double> getTextureDimensionsFromSize(double p_width, double p_height);
    // A rectangle of pixels of this texture as fractions of the topmost surface
    // it was cut from.
    PlainRect getUVRectFromDimensions(double p_x, double p_y, double p_width, double p_height) const;
    void updateUvRect();
    std::string toString() const;
};

}  // namespace core
