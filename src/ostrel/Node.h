// A thing in the scene: a place, scale, turn, colour and opacity that apply to
// its children and to its components (what it draws). Nodes form one tree under
// the engine's root; a parent owns its children.
//
// Lifetime: a node is a base::Object. A node outside any tree is held by an
// Owned handle; addChild takes that ownership, removeChild gives it back.
// destroy() takes a node out of its parent and destroys its subtree and its
// components; a node may be destroyed inside its own pointer signal.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "ostrel/Component.h"
#include "ostrel/Geometry.h"
#include "ostrel/PointerInput.h"

namespace ostrel {

class Node : public base::Object {
public:
    Node() = default;
    static base::Owned<Node> create() { return base::makeOwned<Node>(); }

    // --- Tree ------------------------------------------------------------
    Node* parent() const { return m_parent; }
    const std::vector<base::Owned<Node>>& children() const { return m_children; }
    std::size_t numChildren() const { return m_children.size(); }
    Node* childAt(std::size_t p_index) const {
        return p_index < m_children.size() ? m_children[p_index].get() : nullptr;
    }
    // Index 0 or more inserts there (0 = drawn first, below the others); an index
    // past the end or -1 appends on top. Returns the child.
    Node* addChild(base::Owned<Node> p_child, int p_index = -1);
    // Moves a node that already sits in a tree (under another parent or this one).
    // Refused (false) for this node itself or one of its ancestors.
    bool moveChild(Node& p_child, int p_index = -1);
    // Takes the child out and hands it back; empty when it is not a child.
    base::Owned<Node> removeChild(Node& p_child);
    base::Owned<Node> removeFromParent();
    int indexOf(const Node& p_child) const;
    bool isAncestorOf(const Node& p_node) const;

    // --- Components --------------------------------------------------------
    template <class T, class... A>
    T* addComponent(A&&... p_args) {
        return static_cast<T*>(attach(base::Owned<Component>(base::makeOwned<T>(std::forward<A>(p_args)...))));
    }
    Component* attach(base::Owned<Component> p_component);
    void removeComponent(Component& p_component);
    template <class T>
    T* component() const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    const std::vector<base::Owned<Component>>& components() const { return m_components; }

    // --- Placement -----------------------------------------------------------
    double x() const { return m_x; }
    double y() const { return m_y; }
    void setX(double p_x) { m_x = p_x; }
    void setY(double p_y) { m_y = p_y; }
    void setPosition(double p_x, double p_y) {
        m_x = p_x;
        m_y = p_y;
    }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double p_scale) { m_scaleX = p_scale; }
    void setScaleY(double p_scale) { m_scaleY = p_scale; }
    void setScale(double p_x, double p_y) {
        m_scaleX = p_x;
        m_scaleY = p_y;
    }
    double rotation() const { return m_rotation; }  // radians, clockwise on screen
    void setRotation(double p_radians) { m_rotation = p_radians; }

    Affine localTransform() const { return Affine::compose(m_x, m_y, m_scaleX, m_scaleY, m_rotation); }
    // Up to the root of the tree this node is in (the camera's world).
    Affine worldTransform() const;
    // World values of the transform: position, scale (a mirror gives a negative x
    // scale), rotation.
    struct WorldPlacement {
        double x, y, scaleX, scaleY, rotation;
    };
    WorldPlacement worldPlacement() const;

    // --- Look ------------------------------------------------------------------
    double red() const { return m_colour.r; }
    double green() const { return m_colour.g; }
    double blue() const { return m_colour.b; }
    void setRed(double p_v) { m_colour.r = p_v; }
    void setGreen(double p_v) { m_colour.g = p_v; }
    void setBlue(double p_v) { m_colour.b = p_v; }
    void setColour(double p_r, double p_g, double p_b) {
        m_colour.r = p_r;
        m_colour.g = p_g;
        m_colour.b = p_b;
    }
    double alpha() const { return m_colour.a; }
    void setAlpha(double p_alpha) { m_colour.a = p_alpha; }
    Colour colour() const { return m_colour; }
    Colour worldColour() const;

    // Hidden: neither drawn nor hit, with the subtree. Inactive: the same, and its
    // components stop their per-frame work.
    bool visible() const { return m_visible; }
    void setVisible(bool p_visible) { m_visible = p_visible; }
    bool active() const { return m_active; }
    void setActive(bool p_active) { m_active = p_active; }
    // Whether drawn and hit: this and every ancestor visible and active.
    bool shownInTree() const;

    // A clip in device pixels of the drawing surface, intersected with the parent's.
    // Given with the size of the surface it was measured on, it keeps its place
    // in the picture when that surface is zoomed later (a window resized).
    const std::optional<PixelRect>& maskRect() const { return m_mask; }
    void setMaskRect(std::optional<PixelRect> p_mask, int p_surfaceWidth = 0, int p_surfaceHeight = 0) {
        m_mask = p_mask;
        m_maskSurfaceWidth = p_surfaceWidth;
        m_maskSurfaceHeight = p_surfaceHeight;
    }
    // The clip on a surface of this size.
    std::optional<PixelRect> maskOn(int p_surfaceWidth, int p_surfaceHeight) const;

    // Bits matched against camera masks; 0 takes the parent's group (and at the
    // root: every camera).
    std::uint32_t cameraGroup() const { return m_cameraGroup; }
    void setCameraGroup(std::uint32_t p_group) { m_cameraGroup = p_group; }
    std::uint32_t effectiveCameraGroup() const;

    // A value the node carries for its owner (a button's name).
    std::any userValue;
    std::string name;

    // --- Pointer ---------------------------------------------------------------
    // A node takes pointer events only when mouse-enabled. An event goes to the
    // top-most shown node under the pointer whose component is hit and that is
    // mouse-enabled or has a mouse-enabled ancestor; then it bubbles up, and every
    // mouse-enabled node on the way dispatches its own signal.
    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool p_enabled) { m_mouseEnabled = p_enabled; }
    // Whether a node drawn at world alpha 0 is still hit (invisible hit areas).
    bool hitWhenTransparent() const { return m_hitWhenTransparent; }
    void setHitWhenTransparent(bool p_hit) { m_hitWhenTransparent = p_hit; }

    base::Signal<const PointerInput&> signalOnMouseDown;
    base::Signal<const PointerInput&> signalOnMouseUp;
    base::Signal<const PointerInput&> signalOnMouseClick;  // an up on a node that took the down
    base::Signal<const PointerInput&> signalOnMouseMove;
    base::Signal<const PointerInput&> signalOnMouseOut;  // the pointer moved off it

protected:
    void _destroy() override;

private:
    void detachFromParent();

    Node* m_parent = nullptr;
    std::vector<base::Owned<Node>> m_children;
    std::vector<base::Owned<Component>> m_components;
    double m_x = 0, m_y = 0, m_scaleX = 1, m_scaleY = 1, m_rotation = 0;
    Colour m_colour;
    bool m_visible = true;
    bool m_active = true;
    bool m_mouseEnabled = false;
    bool m_hitWhenTransparent = false;
    std::optional<PixelRect> m_mask;
    int m_maskSurfaceWidth = 0, m_maskSurfaceHeight = 0;
    std::uint32_t m_cameraGroup = 0;
};

}  // namespace ostrel
