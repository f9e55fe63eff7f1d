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
};

// None while the node is not shown or draws nothing. With p_drawnOnly, parts
// of alpha 0 (hit areas that draw nothing) are left out.
inline std::optional<StageRect> stageBounds(const ostrel::Node& p_node, bool p_drawnOnly = false) {
    const ostrel::Engine* engine = ostrel::Engine::current();
    if (engine == nullptr || !p_node.shownInTree()) return std::nullopt;
    const ostrel::Camera* camera = nullptr;
    for (auto it = engine->cameras().rbegin(); it != engine->cameras().rend() && camera == nullptr; ++it) {
        const ostrel::Camera* candidate = *it;
        const bool live = candidate->active() && candidate->node() != nullptr && candidate->node()->shownInTree();
        if (live && candidate->shows(p_node.effectiveCameraGroup())) camera = candidate;
    }
    if (camera == nullptr) return std::nullopt;
    const ostrel::Affine toPixels = camera->worldToPixels(engine->surfaceWidth(), engine->surfaceHeight());
    StageRect box{1e30, 1e30, -1e30, -1e30};
    const std::function<void(const ostrel::Node&)> walk = [&](const ostrel::Node& p_shown) {
        if (!p_shown.visible() || !p_shown.active()) return;
        if (p_drawnOnly && p_shown.alpha() <= 0) return;
        const ostrel::Affine world = p_shown.worldTransform();
        for (const auto& component : p_shown.components()) {
            const std::optional<ostrel::Rect> bounds = component->bounds();
            if (!bounds) continue;
            const double xs[] = {bounds->x, bounds->x + bounds->width};
            const double ys[] = {bounds->y, bounds->y + bounds->height};
            for (const double x : xs) {
                for (const double y : ys) {
                    const double wx = world.applyX(x, y), wy = world.applyY(x, y);
                    const double px = toPixels.applyX(wx, wy), py = toPixels.applyY(wx, wy);
                    box.left = std::min(box.left, px);
                    box.right = std::max(box.right, px);
                    box.top = std::min(box.top, py);
                    box.bottom = std::max(box.bottom, py);
                }
            }
        }
        for (const auto& child : p_shown.children()) walk(*child);
    };
    walk(p_node);
    if (box.left > box.right) return std::nullopt;
    return box;
}

}  // namespace support
