// Where a picture shows a part of the interface and whether it is drawn there:
// the box round what a node draws, in device pixels of the stage, the buttons
// of a screen that show, and a read-back picture that shows a box inside the
// window and drawn (not the black of the bars or of an empty frame).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "core/gui/GuiElement.h"
#include "core/gui/components/Button.h"
#include "core/render/iDisplayObject.h"
#include "core/render/ostrel/NodeHandle.h"
#include "ostrel/Camera.h"
#include "ostrel/Engine.h"
#include "ostrel/Node.h"
#include "support/Pixels.h"
#include "support/StageBounds.h"
#include "support/VirtualStage.h"

namespace support {

inline std::optional<StageRect> drawnRect(const core::iDisplayObject& p_object) {
    const ostrel::Node* node = core::nodeOf(p_object);
    return node != nullptr ? stageBounds(*node, true) : std::nullopt;
}

// The buttons of an element and of everything in it that the picture shows:
// in the drawn tree and not faded out.
inline void addShownButtons(const core::GuiElement& p_root, std::vector<const core::Button*>& p_buttons) {
    for (const auto& child : p_root.elements()) {
        const auto* button = dynamic_cast<const core::Button*>(child.get());
        const ostrel::Node* node =
            button != nullptr && button->container() != nullptr ? core::nodeOf(button->container()) : nullptr;
        if (node != nullptr && node->shownInTree() && node->worldColour().a > 0) p_buttons.push_back(button);
        addShownButtons(*child, p_buttons);
    }
}

// A read-back of the whole window, and where the stage lies in it.
struct Picture {
    const std::vector<std::uint8_t>& pixels;
    int windowWidth, windowHeight;
    int stageLeft, stageTop, stageWidth, stageHeight;
};
inline Picture pictureOf(const VirtualStage& p_stage, const std::vector<std::uint8_t>& p_pixels) {
    return {p_pixels,      p_stage.surfaceWidth(), p_stage.surfaceHeight(), p_stage.left(),
            p_stage.top(), p_stage.width(),        p_stage.height()};
}

// The box lies on the stage within p_slack pixels, and more than a quarter of
// what it covers in the window is drawn, not black.
inline ::testing::AssertionResult drawnInside(const Picture& p_picture, const StageRect& p_box, double p_slack = 1) {
    if (p_box.left < -p_slack || p_box.top < -p_slack || p_box.right > p_picture.stageWidth + p_slack ||
        p_box.bottom > p_picture.stageHeight + p_slack) {
        return ::testing::AssertionFailure()
               << "the box (" << p_box.left << ", " << p_box.top << ")-(" << p_box.right << ", " << p_box.bottom
               << ") leaves the " << p_picture.stageWidth << " x " << p_picture.stageHeight << " stage";
    }
    int drawn = 0, all = 0;
    for (int y = static_cast<int>(p_box.top) + 1; y < static_cast<int>(p_box.bottom) - 1; ++y) {
        for (int x = static_cast<int>(p_box.left) + 1; x < static_cast<int>(p_box.right) - 1; ++x) {
            const int windowX = x + p_picture.stageLeft, windowY = y + p_picture.stageTop;
            if (windowX < 0 || windowY < 0 || windowX >= p_picture.windowWidth || windowY >= p_picture.windowHeight) {
                continue;
            }
            const Rgba colour = pixelAt(p_picture.pixels, p_picture.windowWidth, windowX, windowY);
            drawn += colour[0] + colour[1] + colour[2] > 0 ? 1 : 0;
            ++all;
        }
    }
    if (all == 0) return ::testing::AssertionFailure() << "the box covers no pixel of the window";
    if (drawn <= all / 4) return ::testing::AssertionFailure() << "only " << drawn << " of " << all << " drawn";
    return ::testing::AssertionSuccess();
}

// The box keeps at least p_margin pixels from each edge of a stage of that
// size: nothing a player reads or taps runs to the window's edge.
inline ::testing::AssertionResult keepsMargin(const StageRect& p_box, double p_stageWidth, double p_stageHeight,
                                              double p_margin) {
    if (p_box.left >= p_margin && p_box.top >= p_margin && p_box.right <= p_stageWidth - p_margin &&
        p_box.bottom <= p_stageHeight - p_margin) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << p_box.left << ", " << p_box.top << ")-(" << p_box.right << ", "
                                         << p_box.bottom << ") comes within " << p_margin << " px of the edges of the "
                                         << p_stageWidth << " x " << p_stageHeight << " stage";
}

// The colours of a box, each channel in steps of 16: one for a flat fill.
inline std::size_t coloursIn(const Picture& p_picture, const StageRect& p_box) {
    std::set<int> colours;
    const int left = std::max(0, static_cast<int>(p_box.left)), top = std::max(0, static_cast<int>(p_box.top));
    const int right = std::min(p_picture.stageWidth, static_cast<int>(p_box.right));
    const int bottom = std::min(p_picture.stageHeight, static_cast<int>(p_box.bottom));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Rgba c =
                pixelAt(p_picture.pixels, p_picture.windowWidth, x + p_picture.stageLeft, y + p_picture.stageTop);
            colours.insert((c[0] / 16) << 8 | (c[1] / 16) << 4 | c[2] / 16);
        }
    }
    return colours.size();
}

}  // namespace support
