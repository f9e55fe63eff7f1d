/*
 * Draws the node's picture through the batch and answers hits and bounds from one rectangle
 * centred on the node's origin.
 */
#include "ostrel/Sprite.h"

#include "ostrel/RenderContext.h"

namespace ostrel {

void Sprite::render(RenderContext& p_context) {
    if (!m_texture) return;
    p_context.batch.add(*m_texture, p_context.world, p_context.colour, m_blend, m_filter.get());
}

bool Sprite::hitTest(double p_x, double p_y) const {
    if (!m_texture || m_texture->released()) return false;
    const double w = m_texture->width(), h = m_texture->height();
    // Half-open: a picture 10 wide takes -5 but not 5, so abutting pictures share no edge point.
    return p_x >= -w / 2 && p_x < w / 2 && p_y >= -h / 2 && p_y < h / 2;
}

std::optional<Rect> Sprite::bounds() const {
    if (!m_texture) return std::nullopt;
    const double w = m_texture->width(), h = m_texture->height();
    return Rect{-w / 2, -h / 2, w, h};
}

}  // namespace ostrel
