// The scene node under a display object of the GPU backend. The handle owns the
// node while it hangs in no tree and only observes it once a parent node owns
// it, so destroying a container disposes the nodes of its children while their
// display objects live on: the handle then tells "disposed underneath" apart
// from "released by its owner", and says so once in the log.
#pragma once

#include "base/Object.h"
#include "ostrel/Node.h"

namespace core {

class iDisplayObject;

class NodeHandle {
public:
    explicit NodeHandle(base::Owned<ostrel::Node> p_node);
    // A node that someone else made and keeps (the particle host's, a screen's
    // engine tree).
    explicit NodeHandle(ostrel::Node& p_foreign);

    // The node while it is usable, else nullptr.
    ostrel::Node* node() const { return m_node.live(); }
    // The owner released the display object: quiet from now on.
    bool released() const { return m_released; }
    // The node for a change by p_who; nullptr (logged once as a warning) when it
    // was disposed underneath, nullptr quietly after release.
    ostrel::Node* use(const char* p_who);

    // Hangs the node under p_parent at p_index (-1 on top), taking it from where
    // it hung before. False when either node is gone or the move would make a loop.
    bool attachTo(ostrel::Node& p_parent, int p_index);
    // Takes the node back from p_parent; false when it does not hang there.
    bool detachFrom(ostrel::Node& p_parent);
    // Disposes the node and its subtree, wherever it hangs.
    void release();

    // The handle of a display object of this backend, or nullptr.
    static NodeHandle* of(iDisplayObject* p_object);

private:
    base::Owned<ostrel::Node> m_owned;
    base::Ref<ostrel::Node> m_node;
    bool m_released = false;
    bool m_warned = false;
};

// The scene node under a display object of this backend while it is usable:
// for the backend's own code, which tweens its colour, hangs engine parts on it
// or hands it to the engine. Nullptr for none, for another backend's object and
// once the node is gone.
ostrel::Node* nodeOf(const iDisplayObject* p_object);
inline ostrel::Node* nodeOf(const iDisplayObject& p_object) { return nodeOf(&p_object); }
template <class T>
ostrel::Node* nodeOf(const base::Owned<T>& p_object) {
    return nodeOf(p_object.get());
}

// Display objects of the GPU backend give their handle through this.
class HasNodeHandle {
public:
    virtual ~HasNodeHandle() = default;
    virtual NodeHandle& nodeHandle() = 0;
};

}  // namespace core
