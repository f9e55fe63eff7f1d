// Where a node shows on the stage: the box around what it and its shown
// children draw, in device pixels, through the last live camera that shows it.
// Tests place taps with it and read the pixels of a picture inside it.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "ostrel/Camera.h"
#include "ostrel/Engine.h"
#include "ostrel/Node.h"
#include "ostrel/Text.h"

namespace support {

struct StageRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    double centreX() const { return (left + right) / 2; }
    double centreY() const { return (top + bottom) / 2; }
    bool overlaps(const StageRect& p_other) const {
        return left < p_other.right && p_other.left < right && top < p_other.bottom && p_other.top < bottom;
    }
};

// None while the node is not shown or draws nothing. With p_drawnOnly, parts
// of alpha 0 (hit areas that draw nothing) are left out.
// The world-to-pixels map of the last live camera that shows the node; none
// while the node is not shown.
inline std::optional<ostrel::Affine> pixelsOf(const ostrel::Node& p_node) {
    const ostrel::Engine* engine = ostrel::Engine::current();
    if (engine == nullptr || !p_node.shownInTree()) return std::nullopt;
    for (auto it = engine->cameras().rbegin(); it != engine->cameras().rend(); ++it) {
        const ostrel::Camera* candidate = *it;
        const bool live = candidate->active() && candidate->node() != nullptr && candidate->node()->shownInTree();
        if (live && candidate->shows(p_node.effectiveCameraGroup())) {
            return candidate->worldToPixels(engine->surfaceWidth(), engine->surfaceHeight());
        }
    }
    return std::nullopt;
}

// Grows the box by a rectangle in the node's own units.
inline void addToBox(StageRect& p_box, const ostrel::Affine& p_world, const ostrel::Affine& p_toPixels,
                     const ostrel::Rect& p_rect) {
    const double xs[] = {p_rect.x, p_rect.x + p_rect.width};
    const double ys[] = {p_rect.y, p_rect.y + p_rect.height};
    for (const double x : xs) {
        for (const double y : ys) {
            const double wx = p_world.applyX(x, y), wy = p_world.applyY(x, y);
            const double px = p_toPixels.applyX(wx, wy), py = p_toPixels.applyY(wx, wy);
            p_box.left = std::min(p_box.left, px);
            p_box.right = std::max(p_box.right, px);
            p_box.top = std::min(p_box.top, py);
            p_box.bottom = std::max(p_box.bottom, py);
        }
    }
}

inline std::optional<StageRect> stageBounds(const ostrel::Node& p_node, bool p_drawnOnly = false) {
    const std::optional<ostrel::Affine> toPixels = pixelsOf(p_node);
    if (!toPixels) return std::nullopt;
    StageRect box{1e30, 1e30, -1e30, -1e30};
    const std::function<void(const ostrel::Node&)> walk = [&](const ostrel::Node& p_shown) {
        if (!p_shown.visible() || !p_shown.active()) return;
        if (p_drawnOnly && p_shown.alpha() <= 0) return;
        const ostrel::Affine world = p_shown.worldTransform();
        for (const auto& component : p_shown.components()) {
            if (const std::optional<ostrel::Rect> bounds = component->bounds()) {
                addToBox(box, world, *toPixels, *bounds);
            }
        }
        for (const auto& child : p_shown.children()) walk(*child);
    };
    walk(p_node);
    if (box.left > box.right) return std::nullopt;
    return box;
}

// Where the letters of a text stand on the stage: the box around its glyphs,
// narrower than the text's layout box when the text is centred in it.
inline std::optional<StageRect> inkBounds(const ostrel::Node& p_node, const ostrel::Text& p_text) {
    const std::optional<ostrel::Affine> toPixels = pixelsOf(p_node);
    if (!toPixels) return std::nullopt;
    StageRect box{1e30, 1e30, -1e30, -1e30};
    const ostrel::Affine world = p_node.worldTransform();
    const double s = p_text.scale();
    for (const ostrel::Text::PlacedGlyph& placed : p_text.glyphs()) {
        if (placed.glyph == nullptr || !placed.glyph->texture) continue;
        const ostrel::Texture& texture = *placed.glyph->texture;
        addToBox(box, world, *toPixels, {placed.x, placed.y, texture.width() * s, texture.height() * s});
    }
    if (box.left > box.right) return std::nullopt;
    return box;
}

}  // namespace support
