/*
 * Wraps one plain container as a display object of the game: pointer signals from the container
 * are passed on as mouse events, and setters write through to its fields. Positions are converted
 * between the container's corner and the node's centre, and angles between degrees and radians.
 * After _destroy() the container is gone, so setters do nothing and the position and rotation
 * getters return 0.
 */
#include "core/render/plain/NodePlain.h"

#include <numbers>

#include "base/Numbers.h"
#include "core/Debug.h"

namespace core {

NodePlain::NodePlain() : m_container(std::make_shared<PlainContainer>()) {
    m_container->signalOnClick.add(this, &NodePlain::onClick);
    m_container->signalOnDown.add(this, &NodePlain::onDown);
    m_container->signalOnUp.add(this, &NodePlain::onUp);
}

void NodePlain::_destroy() {
    if (m_container) {
        // Off the screen with it: nothing else would ever take it away.
        m_container->removeFromParent();
        // The container is shared and may outlive this node, so its signals are emptied to keep
        // them from calling back here.
        m_container->signalOnClick.removeAll();
        m_container->signalOnDown.removeAll();
        m_container->signalOnUp.removeAll();
        m_container.reset();
    }
    m_click.removeAll();
    m_down.removeAll();
    m_up.removeAll();
    m_live = false;
    iDisplayObject::_destroy();
}

void NodePlain::onDown(const PlainPointer& p_at) {
    m_down.dispatch(MouseEvent(this, std::nullopt, base::truncate(p_at.stageX), base::truncate(p_at.stageY)));
}

void NodePlain::onUp(const PlainPointer& p_at) {
    m_up.dispatch(MouseEvent(this, std::nullopt, base::truncate(p_at.stageX), base::truncate(p_at.stageY)));
}

void NodePlain::add(iDisplayObject* p_child, int p_index) {
    // A null child also ends up in the refusal below, as dynamic_cast turns null into null.
    const auto* child = dynamic_cast<HasPlainContent*>(p_child);
    const std::shared_ptr<PlainContainer> content = child != nullptr ? child->plainContent() : nullptr;
    if (!content || !m_container) {
        Debug::trace(NO_CHILD);
        return;
    }
    m_container->addChild(content, p_index);
}

void NodePlain::remove(iDisplayObject* p_child) {
    const auto* child = dynamic_cast<HasPlainContent*>(p_child);
    const std::shared_ptr<PlainContainer> content = child != nullptr ? child->plainContent() : nullptr;
    if (!content || !m_container) return;
    // A child that now sits in another container is left where it is.
    if (content->parent() == m_container.get()) m_container->removeChild(*content);
}

void NodePlain::setVisible(bool p_visible) {
    if (m_container) m_container->visible = p_visible;
}

void NodePlain::setScaleX(double p_scale) {
    if (m_container) m_container->scaleX = p_scale;
}

void NodePlain::setScaleY(double p_scale) {
    if (m_container) m_container->scaleY = p_scale;
}

// The centre is worked out from the present width: a container at 100 that is 40 wide gives 120,
// and setX(120) stores 100 again. When the width changes later, the stored edge stays and the
// reported centre moves.
double NodePlain::x() const { return m_container ? m_container->x + m_container->width() / 2 : 0; }

double NodePlain::y() const { return m_container ? m_container->y + m_container->height() / 2 : 0; }

void NodePlain::setX(double p_x) {
    if (m_container) m_container->x = p_x - m_container->width() / 2;
}

void NodePlain::setY(double p_y) {
    if (m_container) m_container->y = p_y - m_container->height() / 2;
}

void NodePlain::setPosition(double p_x, double p_y) {
    setX(p_x);
    setY(p_y);
}

void NodePlain::setMouseEnabled(bool p_enabled) {
    if (!m_container) return;
    m_container->mouseEnabled = p_enabled;
    // Covers the children too, so switching a node off silences everything nested in it.
    m_container->mouseChildren = p_enabled;
    m_container->handCursor = p_enabled;
}

void NodePlain::setAlpha(double p_alpha) {
    if (m_container) m_container->alpha = p_alpha;
}

// The display list turns by degrees; the game speaks radians.
double NodePlain::rotation() const { return m_container ? m_container->rotation * std::numbers::pi / 180 : 0; }

void NodePlain::setRotation(double p_radians) {
    // A quarter turn, pi / 2, is stored as 90.
    if (m_container) m_container->rotation = p_radians * 180 / std::numbers::pi;
}

}  // namespace core
