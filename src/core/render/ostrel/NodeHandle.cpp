/*
 * Tracks one engine node through its changes of owner. m_owned holds it while it is loose, and
 * m_node observes it throughout, so the handle can still find it after attachTo has given it to a
 * parent.
 */
#include "core/render/ostrel/NodeHandle.h"

#include "core/Debug.h"
#include "core/render/iDisplayObject.h"

namespace core {

// m_owned is declared before m_node and so filled first, which the call to ref() depends on.
NodeHandle::NodeHandle(base::Owned<ostrel::Node> p_node) : m_owned(std::move(p_node)), m_node(m_owned.ref()) {}

NodeHandle::NodeHandle(ostrel::Node& p_foreign) : m_node(&p_foreign) {}

ostrel::Node* NodeHandle::use(const char* p_who) {
    ostrel::Node* n = node();
    if (n == nullptr && !m_released && !m_warned) {
        m_warned = true;
        Debug::warning(std::string(p_who) + ": node already disposed.");
    }
    return n;
}

bool NodeHandle::attachTo(ostrel::Node& p_parent, int p_index) {
    ostrel::Node* child = node();
    if (child == nullptr || p_parent.isDestroyed() || child == &p_parent || child->isAncestorOf(p_parent)) {
        return false;
    }
    // A loose node is handed over to the parent; one already in a tree has m_owned empty and is
    // moved instead.
    if (m_owned) return p_parent.addChild(std::move(m_owned), p_index) != nullptr;
    return p_parent.moveChild(*child, p_index);
}

bool NodeHandle::detachFrom(ostrel::Node& p_parent) {
    ostrel::Node* child = node();
    if (child == nullptr || child->parent() != &p_parent) return false;
    m_owned = p_parent.removeChild(*child);
    return static_cast<bool>(m_owned);
}

// The flag is set first so that use() stays quiet during the teardown. A node this handle does not
// own, hung in a tree or foreign, is destroyed through the reference.
void NodeHandle::release() {
    m_released = true;
    if (m_owned) {
        m_owned.reset();
    } else if (ostrel::Node* n = node()) {
        n->destroy();
    }
    m_node.reset();
}

NodeHandle* NodeHandle::of(iDisplayObject* p_object) {
    auto* holder = dynamic_cast<HasNodeHandle*>(p_object);
    return holder != nullptr ? &holder->nodeHandle() : nullptr;
}

ostrel::Node* nodeOf(const iDisplayObject* p_object) {
    // Reading the node changes nothing of the object; the node is the engine's to change.
    NodeHandle* handle = NodeHandle::of(const_cast<iDisplayObject*>(p_object));
    return handle != nullptr ? handle->node() : nullptr;
}

}  // namespace core
