// A view of the scene: shows the world rectangle (0, 0)..(width, height), scaled
// uniformly to fit the drawing surface and centred on it. Cameras draw in the
// order they were made, each the nodes whose camera group shares a bit with its
// mask (or is 0); pointer input is offered to the last made first.
#pragma once

#include <cstdint>

#include "ostrel/Component.h"
#include "ostrel/Geometry.h"

namespace ostrel {

class Engine;

class Camera : public Component {
public:
    Camera(std::uint32_t p_mask, double p_viewWidth, double p_viewHeight);

    std::uint32_t mask() const { return m_mask; }
    void setMask(std::uint32_t p_mask) { m_mask = p_mask; }
    bool shows(std::uint32_t p_group) const { return p_group == 0 || (p_group & m_mask) != 0; }

    double viewWidth() const { return m_viewWidth; }
    double viewHeight() const { return m_viewHeight; }
    void setViewport(double p_width, double p_height);

    // How the view lands on a surface of the given size.
    struct Viewport {
        double zoom = 1;                  // device pixels per world unit
        double offsetX = 0, offsetY = 0;  // device pixels of the world's (0, 0)
        Rect world;                       // the world rectangle the surface shows
    };
    Viewport viewport(int p_surfaceWidth, int p_surfaceHeight) const;
    // Uses the engine's current surface.
    Viewport viewport() const;
    Affine worldToPixels(int p_surfaceWidth, int p_surfaceHeight) const;

protected:
    void onAttach() override;
    void _destroy() override;

private:
    std::uint32_t m_mask;
    double m_viewWidth, m_viewHeight;
    Engine* m_engine = nullptr;
};

}  // namespace ostrel
