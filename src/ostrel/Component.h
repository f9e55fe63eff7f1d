// A part of a node: something it draws (a sprite, a text, a particle system), or
// something it does every frame. A node owns its components.
//
// To write a drawing component (particles, clips): override render() and emit
// quads through the context; override hitTest() when the node should take the
// pointer over what it draws.
#pragma once

#include <optional>

#include "base/Object.h"
#include "ostrel/Geometry.h"

namespace ostrel {

class Node;
struct RenderContext;

class Component : public base::Object {
public:
    Node* node() const { return m_node; }

    bool active() const { return m_active; }
    void setActive(bool p_active) { m_active = p_active; }

    // Called once per drawing camera per frame while the node is drawn.
    virtual void render(RenderContext& p_context) {}
    // A point in the node's own units.
    virtual bool hitTest(double p_x, double p_y) const { return false; }
    // What it covers in the node's own units, when it covers anything.
    virtual std::optional<Rect> bounds() const { return std::nullopt; }

protected:
    // Attached to its node (node() is set).
    virtual void onAttach() {}
    // Called from destroy(): the node is going or lets go of the component.
    void _destroy() override;

private:
    friend class Node;
    Node* m_node = nullptr;
    bool m_active = true;
};

}  // namespace ostrel
