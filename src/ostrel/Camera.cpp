/*
 * Fits a camera's view onto the drawing surface and converts world units to device pixels.
 * viewport() works out zoom and margins, and worldToPixels() builds its transform from that
 * result. The camera joins the current engine when attached and leaves it when destroyed.
 */
#include "ostrel/Camera.h"

#include <algorithm>

#include "ostrel/Engine.h"

namespace ostrel {

Camera::Camera(std::uint32_t p_mask, double p_viewWidth, double p_viewHeight)
    : m_mask(p_mask), m_viewWidth(p_viewWidth), m_viewHeight(p_viewHeight) {}

void Camera::setViewport(double p_width, double p_height) {
    m_viewWidth = p_width;
    m_viewHeight = p_height;
}

Camera::Viewport Camera::viewport(int p_surfaceWidth, int p_surfaceHeight) const {
    Viewport result;
    if (m_viewWidth <= 0 || m_viewHeight <= 0 || p_surfaceWidth <= 0 || p_surfaceHeight <= 0) return result;
    // The smaller ratio keeps the whole view visible. View 400 x 300 on 1000 x 600: min(2.5, 2) =
    // 2, offsetX (1000 - 800) / 2 = 100, and the world rectangle starts 50 units left of the node
    // and is 500 wide.
    result.zoom = std::min(p_surfaceWidth / m_viewWidth, p_surfaceHeight / m_viewHeight);
    result.offsetX = (p_surfaceWidth - m_viewWidth * result.zoom) / 2;
    result.offsetY = (p_surfaceHeight - m_viewHeight * result.zoom) / 2;
    // The camera's node moves the view: its position is the world point at the view's top-left.
    const double originX = node() != nullptr ? node()->x() : 0;
    const double originY = node() != nullptr ? node()->y() : 0;
    result.world = {originX - result.offsetX / result.zoom, originY - result.offsetY / result.zoom,
                    p_surfaceWidth / result.zoom, p_surfaceHeight / result.zoom};
    return result;
}

Camera::Viewport Camera::viewport() const {
    // Without an engine the view serves as its own surface, cut to whole pixels.
    if (m_engine == nullptr) return viewport(int(m_viewWidth), int(m_viewHeight));
    return viewport(m_engine->surfaceWidth(), m_engine->surfaceHeight());
}

Affine Camera::worldToPixels(int p_surfaceWidth, int p_surfaceHeight) const {
    const Viewport v = viewport(p_surfaceWidth, p_surfaceHeight);
    const double originX = node() != nullptr ? node()->x() : 0;
    const double originY = node() != nullptr ? node()->y() : 0;
    return {v.zoom, 0, 0, v.zoom, v.offsetX - originX * v.zoom, v.offsetY - originY * v.zoom};
}

void Camera::onAttach() {
    m_engine = Engine::current();
    if (m_engine != nullptr) m_engine->addCamera(this);
}

void Camera::_destroy() {
    // Done before the base call, which clears node().
    if (m_engine != nullptr) m_engine->removeCamera(this);
    m_engine = nullptr;
    Component::_destroy();
}

}  // namespace ostrel
