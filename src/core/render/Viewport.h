// How the main camera's view lands on the drawing surface, for code that turns
// pointer motion into world units.
#pragma once

#include <optional>

namespace core {

struct Viewport {
    double zoom = 1;                  // device pixels per world unit
    double offsetX = 0, offsetY = 0;  // device pixels of the world's (0, 0)
    struct World {
        double x = 0, y = 0, width = 0, height = 0;
    } world;  // the world rectangle the surface shows
};

// None before the renderer has made its main camera.
std::optional<Viewport> mainViewport();

}  // namespace core
