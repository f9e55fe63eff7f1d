/*
 * A plain container of the GPU backend: it hangs other display objects' nodes under its own and
 * listens to that node's pointer signals. Children are reached through their NodeHandle, so add
 * and remove change the node tree and keep no list here. Destroying the container disposes the
 * nodes below it, while the children's display objects remain.
 */
#include "core/render/ostrel/NodeOstrel.h"

#include <exception>
#include <string>

#include "core/Debug.h"

namespace core {

NodeOstrel::NodeOstrel() : NodeOstrel(ostrel::Node::create()) {}

NodeOstrel::NodeOstrel(base::Owned<ostrel::Node> p_node)
    : OstrelDisplay(NodeHandle(std::move(p_node)), "NodeOstrel", 1) {
    subscribe();
}

NodeOstrel::NodeOstrel(ostrel::Node& p_node) : OstrelDisplay(NodeHandle(p_node), "NodeOstrel", 1) { subscribe(); }

// Runs after the handle is set, since the signals belong to the node; without a usable node
// nothing is hooked up.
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
    // Disposing the node runs its subtree's teardown; a failure there stays here.
    try {
        m_handle.release();
    } catch (const std::exception& p_failure) {
        Debug::warning(std::string("NodeOstrel.destroy: ") + p_failure.what());
    }
    // Reached even when the release threw a standard exception, so the listeners are dropped and
    // the base teardown still runs.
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
    // An object of another backend or one its owner released is skipped quietly. The warning below
    // is for a node disposed underneath, and also for a refused move, such as adding a container
    // to its own descendant.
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

}  // namespace core
