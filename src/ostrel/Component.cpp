/*
 * Unlinks a component from its node, clearing m_node before the node is called.
 */
#include "ostrel/Component.h"

#include "ostrel/Node.h"

namespace ostrel {

void Component::_destroy() {
    if (m_node != nullptr) {
        Node* node = std::exchange(m_node, nullptr);
        node->removeComponent(*this);
    }
    Object::_destroy();
}

}  // namespace ostrel
