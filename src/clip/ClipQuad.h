// What a clip hands the engine to draw: one textured quad per visible image
// part, in world coordinates, with colour, alpha and filter. The engine's quad
// batcher takes them in order; the clip never touches GL.
#pragma once

#include <memory>

#include "clip/ClipTexture.h"

namespace ostrel {
class Filter;
}

namespace clip {

using FilterRef = std::shared_ptr<ostrel::Filter>;

struct ClipQuad {
    const ClipTexture* texture = nullptr;
    double x = 0;  // where the texture's pivot lands
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // radians
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;
    ostrel::Filter* filter = nullptr;
};

// The world values of the node a clip sits on, as the engine computes them.
struct ClipNodeWorld {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // radians
    double alpha = 1;
    double red = 1;
    double green = 1;
    double blue = 1;
};

}  // namespace clip
