#include "core/render/ostrel/NodeOstrel.h"

#include "core/Debug.h"

namespace core {

NodeOstrel::NodeOstrel() : NodeOstrel(ostrel::Node::create()) {}

NodeOstrel::NodeOstrel(base::Owned<ostrel::Node> p_node) : m_handle(std::move(p_node)) { subscribe(); }

NodeOstrel::NodeOstrel(ostrel::Node& p_node) : m_handle(p_node) { subscribe(); }

void NodeOstrel::subscribe() {
    ostrel::Node* n = m_handle.node();
    if (n == nullptr) return;
    n->signalOnMouseOut.add(this, &NodeOstrel::onNodeOut);
    n->signalOnMouseClick.add(this, &NodeOstrel::onNodeClick);
    n->signalOnMouseDown.add(this, &NodeOstrel::onNodeDown);
    n->signalOnMouseUp.add(this, &NodeOstrel::onNodeUp);
    n->signalOnMouseMove.add(this, &NodeOstrel::onNodeMove);
}

void NodeOstrel::_destroy() {
    m_handle.release();
    m_click.removeAll();
    m_down.removeAll();
    m_up.removeAll();
    m_out.removeAll();
    m_move.removeAll();
    m_signalsDropped = true;
    iDisplayObject::_destroy();
}

void NodeOstrel::add(iDisplayObject* p_child, int p_index) {
    if (p_child == nullptr) {
        Debug::warning("NodeOstrel.addChild: p_child is null.");
        return;
    }
    if (m_handle.released()) return;
    NodeHandle* child = NodeHandle::of(p_child);
    ostrel::Node* parent = m_handle.node();
    if (child == nullptr || child->released()) return;
    if (parent == nullptr || !child->attachTo(*parent, p_index)) {
        Debug::warning("NodeOstrel.addChild: Node already disposed.");
    }
}

void NodeOstrel::remove(iDisplayObject* p_child) {
    NodeHandle* child = NodeHandle::of(p_child);
    if (m_handle.released() || child == nullptr || child->released()) return;
    ostrel::Node* parent = m_handle.node();
    if (parent == nullptr || child->node() == nullptr) {
        Debug::warning("NodeOstrel.removeChild : Node already disposed.");
        return;
    }
    child->detachFrom(*parent);  // a child that is not there is ignored
}

bool NodeOstrel::visible() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr && n->visible();
}

void NodeOstrel::setVisible(bool p_visible) {
    if (ostrel::Node* n = use()) n->setVisible(p_visible);
}

double NodeOstrel::scaleX() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr ? n->scaleX() : 1;
}

double NodeOstrel::scaleY() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr ? n->scaleY() : 1;
}

void NodeOstrel::setScaleX(double p_scale) {
    if (ostrel::Node* n = use()) n->setScaleX(p_scale);
}

void NodeOstrel::setScaleY(double p_scale) {
    if (ostrel::Node* n = use()) n->setScaleY(p_scale);
}

void NodeOstrel::setPosition(double p_x, double p_y) {
    if (ostrel::Node* n = use()) n->setPosition(p_x, p_y);
}

double NodeOstrel::x() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr ? n->x() : 0;
}

double NodeOstrel::y() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr ? n->y() : 0;
}

void NodeOstrel::setX(double p_x) {
    if (ostrel::Node* n = use()) n->setX(p_x);
}

void NodeOstrel::setY(double p_y) {
    if (ostrel::Node* n = use()) n->setY(p_y);
}

void NodeOstrel::setMouseEnabled(bool p_enabled) {
    if (ostrel::Node* n = use()) n->setMouseEnabled(p_enabled);
}

double NodeOstrel::alpha() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr ? n->alpha() : 1;
}

void NodeOstrel::setAlpha(double p_alpha) {
    if (ostrel::Node* n = use()) n->setAlpha(p_alpha);
}

void NodeOstrel::setActive(bool p_active) {
    if (ostrel::Node* n = use()) n->setActive(p_active);
}

double NodeOstrel::rotation() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr ? n->rotation() : 0;
}

void NodeOstrel::setRotation(double p_radians) {
    if (ostrel::Node* n = use()) n->setRotation(p_radians);
}

void NodeOstrel::maskRect(int p_x, int p_y, int p_width, int p_height) {
    if (ostrel::Node* n = use()) n->setMaskRect(ostrel::PixelRect{p_x, p_y, p_width, p_height});
}

void NodeOstrel::setCameraGroup(int p_group) {
    if (ostrel::Node* n = use()) n->setCameraGroup(static_cast<std::uint32_t>(p_group));
}

}  // namespace core
