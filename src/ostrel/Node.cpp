/*
 * Keeps the scene tree, in which a parent holds its children by Owned handles and a child points
 * back up. A move goes through removeChild and then addChild, which keep the list and that pointer
 * in step. World values are worked out by climbing the parents on each call, with nothing cached,
 * so a change higher up shows at once. Destruction leaves the parent first, then takes the subtree
 * and the components along.
 */
#include "ostrel/Node.h"

#include <cmath>

namespace ostrel {

Node* Node::addChild(base::Owned<Node> p_child, int p_index) {
    // Refusing an ancestor keeps the tree free of loops; isAncestorOf does not count the node
    // itself, so that case is tested apart.
    if (!p_child || p_child.get() == this || p_child->isDestroyed() || p_child->isAncestorOf(*this)) return nullptr;
    Node* child = p_child.get();
    if (child->m_parent != nullptr) {
        // Handed over while still in a tree: take it from its old parent first.
        base::Owned<Node> mine = child->m_parent->removeChild(*child);
        (void)mine.release();
    }
    child->m_parent = this;
    // Tested after the child has left its old place, so a child that was already under this node
    // is not counted in the size.
    if (p_index < 0 || static_cast<std::size_t>(p_index) >= m_children.size()) {
        m_children.push_back(std::move(p_child));
    } else {
        m_children.insert(m_children.begin() + p_index, std::move(p_child));
    }
    return child;
}

bool Node::moveChild(Node& p_child, int p_index) {
    // What addChild would refuse is tested before the child is taken out, or a refusal would lose
    // it. The index counts the list without the child: in A, B, C, moving A to 1 leaves B, C and
    // then gives B, A, C.
    if (&p_child == this || p_child.isAncestorOf(*this) || p_child.isDestroyed()) return false;
    base::Owned<Node> owned;
    if (p_child.m_parent != nullptr) owned = p_child.m_parent->removeChild(p_child);
    if (!owned) return false;
    return addChild(std::move(owned), p_index) != nullptr;
}

base::Owned<Node> Node::removeChild(Node& p_child) {
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->get() == &p_child) {
            base::Owned<Node> owned(it->release());
            m_children.erase(it);
            p_child.m_parent = nullptr;
            return owned;
        }
    }
    return {};
}

base::Owned<Node> Node::removeFromParent() {
    if (m_parent == nullptr) return {};
    return m_parent->removeChild(*this);
}

int Node::indexOf(const Node& p_child) const {
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == &p_child) return static_cast<int>(i);
    }
    return -1;
}

bool Node::isAncestorOf(const Node& p_node) const {
    for (const Node* n = p_node.m_parent; n != nullptr; n = n->m_parent) {
        if (n == this) return true;
    }
    return false;
}

Component* Node::attach(base::Owned<Component> p_component) {
    if (!p_component || isDestroyed()) return nullptr;
    Component* component = p_component.get();
    // Set before onAttach, which can then reach the node and find the component in its list.
    component->m_node = this;
    m_components.push_back(std::move(p_component));
    component->onAttach();
    return component;
}

void Node::removeComponent(Component& p_component) {
    for (auto it = m_components.begin(); it != m_components.end(); ++it) {
        if (it->get() == &p_component) {
            // Moved out of the list before it is destroyed, so whatever its end does to
            // m_components cannot upset the erase.
            base::Owned<Component> owned = std::move(*it);
            m_components.erase(it);
            owned->m_node = nullptr;
            owned.reset();  // destroys it (a re-entered destroy does nothing)
            return;
        }
    }
}

Affine Node::worldTransform() const {
    Affine result = localTransform();
    for (const Node* n = m_parent; n != nullptr; n = n->m_parent) result = n->localTransform() * result;
    return result;
}

Node::WorldPlacement Node::worldPlacement() const {
    const Affine m = worldTransform();
    // A mirror shows as a negative x scale, as a node with scaleX -1 sets it.
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    // The x axis lands on (a, b). For scaleX -1 without a turn that is (-1, 0), which would read
    // as a half turn; negating both gives scale -1 and rotation 0. A node mirrored by scaleY -1
    // therefore comes back as scaleX -1 with a half turn, which is the same picture.
    if (m.determinant() < 0) return {m.tx, m.ty, -sx, sy, std::atan2(-m.b, -m.a)};
    return {m.tx, m.ty, sx, sy, std::atan2(m.b, m.a)};
}

Colour Node::worldColour() const {
    Colour result = m_colour;
    for (const Node* n = m_parent; n != nullptr; n = n->m_parent) result = result * n->m_colour;
    return result;
}

std::optional<PixelRect> Node::maskOn(int p_surfaceWidth, int p_surfaceHeight) const {
    if (!m_mask || m_maskSurfaceWidth <= 0 || m_maskSurfaceHeight <= 0 ||
        (p_surfaceWidth == m_maskSurfaceWidth && p_surfaceHeight == m_maskSurfaceHeight)) {
        return m_mask;
    }
    // Both edges scaled, so neighbouring clips still meet.
    const auto along = [](int p_at, int p_now, int p_then) {
        return static_cast<int>(std::lround(static_cast<double>(p_at) * p_now / p_then));
    };
    // From 100 to 150 wide, clips 0..33 and 33..66 become 0..50 and 50..99; rounding the widths
    // instead would end the second at 100.
    const int left = along(m_mask->x, p_surfaceWidth, m_maskSurfaceWidth);
    const int top = along(m_mask->y, p_surfaceHeight, m_maskSurfaceHeight);
    const int right = along(m_mask->x + m_mask->width, p_surfaceWidth, m_maskSurfaceWidth);
    const int bottom = along(m_mask->y + m_mask->height, p_surfaceHeight, m_maskSurfaceHeight);
    return PixelRect{left, top, right - left, bottom - top};
}

bool Node::shownInTree() const {
    for (const Node* n = this; n != nullptr; n = n->m_parent) {
        if (!n->m_visible || !n->m_active) return false;
    }
    return true;
}

std::uint32_t Node::effectiveCameraGroup() const {
    for (const Node* n = this; n != nullptr; n = n->m_parent) {
        if (n->m_cameraGroup != 0) return n->m_cameraGroup;
    }
    return 0;
}

void Node::detachFromParent() {
    if (m_parent == nullptr) return;
    base::Owned<Node> self = m_parent->removeChild(*this);
    // Our destroy() is already running: hand the memory to the end of the frame.
    if (self) base::Reaper::defer(std::unique_ptr<base::Object>(self.release()));
}

void Node::_destroy() {
    detachFromParent();
    signalOnMouseDown.removeAll();
    signalOnMouseUp.removeAll();
    signalOnMouseClick.removeAll();
    signalOnMouseMove.removeAll();
    signalOnMouseOut.removeAll();
    // Children and components go with the node; each release destroys now and frees later.
    std::vector<base::Owned<Node>> children = std::move(m_children);
    m_children.clear();
    for (auto& child : children) {
        // Cleared first, so the child's own detachFromParent returns at once and does not look for
        // itself in a list already emptied.
        child->m_parent = nullptr;
        child.reset();
    }
    std::vector<base::Owned<Component>> components = std::move(m_components);
    m_components.clear();
    for (auto& component : components) {
        component->m_node = nullptr;
        component.reset();
    }
    Object::_destroy();
}

}  // namespace ostrel
