// A container of the GPU backend: a scene node with nothing of its own to draw,
// whose pointer signals report hits on everything under it. It can also wrap a
// node made elsewhere (the particle host's, a popup's engine tree); the reward
// icons of the result screens build on it.
#pragma once

#include "core/render/iDisplayObject.h"
#include "core/render/ostrel/OstrelDisplay.h"
#include "ostrel/PointerInput.h"

namespace core {

class NodeOstrel : public OstrelDisplay<iDisplayObject> {
public:
    using MoveSignal = base::Signal<const MouseEvent&, const ostrel::PointerInput&>;

    // A new empty node.
    NodeOstrel();
    // Adopts a node that hangs in no tree.
    explicit NodeOstrel(base::Owned<ostrel::Node> p_node);
    // Wraps a node that someone else keeps.
    explicit NodeOstrel(ostrel::Node& p_node);

    void add(iDisplayObject* p_child, int p_index = -1) override;
    void remove(iDisplayObject* p_child) override;

    MouseSignal* signalOnMouseClick() override { return live(m_click); }
    MouseSignal* signalOnMouseUp() override { return live(m_up); }
    MouseSignal* signalOnMouseDown() override { return live(m_down); }
    MouseSignal* signalOnMouseOut() override { return live(m_out); }
    // The pointer moving over it, with the engine's event.
    MoveSignal* signalOnMouseMove() { return m_signalsDropped ? nullptr : &m_move; }

protected:
    void _destroy() override;

private:
    void subscribe();
    MouseSignal* live(MouseSignal& p_signal) { return m_signalsDropped ? nullptr : &p_signal; }
    void onNodeClick() { m_click.dispatch(MouseEvent{this}); }
    void onNodeDown() { m_down.dispatch(MouseEvent{this}); }
    void onNodeUp() { m_up.dispatch(MouseEvent{this}); }
    void onNodeOut() { m_out.dispatch(MouseEvent{this}); }
    void onNodeMove(const ostrel::PointerInput& p_input) { m_move.dispatch(MouseEvent{this}, p_input); }

    // Emptied, not freed, on destroy: a listener may destroy the object while
    // one of them is dispatching.
    MouseSignal m_click, m_down, m_up, m_out;
    MoveSignal m_move;
    bool m_signalsDropped = false;
};

}  // namespace core
