// One object of the plain display list: a box placed by its top-left corner,
// with children, and a picture or a text field of its own. The developer panels'
// kind of drawing: no GPU, no cameras, no filters.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "runtime/Device.h"

namespace core {

// Where a pointer event happened, in stage pixels.
struct PlainPointer {
    double stageX = 0;
    double stageY = 0;
};

class PlainContainer : public std::enable_shared_from_this<PlainContainer> {
public:
    struct Bounds {
        double x = 0, y = 0, width = 0, height = 0;
    };
    struct TextField {
        std::string text;
        double size = 18;                   // pixels
        std::uint32_t colour = 0xFF00FF00;  // 0xAARRGGBB
        std::optional<double> boxWidth, boxHeight;
    };

    PlainContainer() = default;
    PlainContainer(const PlainContainer&) = delete;
    PlainContainer& operator=(const PlainContainer&) = delete;

    // Index 0 or more inserts there, otherwise on top; a child in another
    // container moves. False for a loop or no child.
    bool addChild(const std::shared_ptr<PlainContainer>& p_child, int p_index = -1);
    bool removeChild(const PlainContainer& p_child);
    void removeFromParent();
    PlainContainer* parent() const { return m_parent; }
    const std::vector<std::shared_ptr<PlainContainer>>& children() const { return m_children; }

    // Placement in the parent: the top-left corner, scale, turn in degrees.
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;
    bool mouseChildren = true;
    bool handCursor = false;

    // A picture drawn at the object's origin, or a text field.
    std::shared_ptr<const runtime::Bitmap> bitmap;
    std::optional<TextField> textField;

    // What its own picture or text covers, in its own units.
    Bounds ownBounds() const;
    // What the object and its children cover, in its own units.
    Bounds bounds() const;
    // The covered size in the parent's units.
    double width() const;
    double height() const;

    base::Signal<const PlainPointer&> signalOnClick;
    base::Signal<const PlainPointer&> signalOnDown;
    base::Signal<const PlainPointer&> signalOnUp;

private:
    bool isAncestorOf(const PlainContainer& p_other) const;

    PlainContainer* m_parent = nullptr;
    std::vector<std::shared_ptr<PlainContainer>> m_children;
};

}  // namespace core
