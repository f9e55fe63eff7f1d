// A container of the GPU backend: a scene node with nothing of its own to draw,
// whose pointer signals report hits on everything under it. It can also wrap a
// node made elsewhere (the particle host's, a popup's engine tree); the reward
// icons of the result screens build on it.
#pragma once

#include "core/render/iDisplayObject.h"
#include "core/render/ostrel/NodeHandle.h"
#include "ostrel/PointerInput.h"

namespace core {

class NodeOstrel : public virtual iDisplayObject, public HasNodeHandle {
public:
    using MoveSignal = base::Signal<const MouseEvent&, const ostrel::PointerInput&>;

    // A new empty node.
    NodeOstrel();
    // Adopts a node that hangs in no tree.
    explicit NodeOstrel(base::Owned<ostrel::Node> p_node);
    // Wraps a node that someone else keeps.
    explicit NodeOstrel(ostrel::Node& p_node);

    ostrel::Node* content() const override { return m_handle.node(); }
    NodeHandle& nodeHandle() override { return m_handle; }

    void add(iDisplayObject* p_child, int p_index = -1) override;
    void remove(iDisplayObject* p_child) override;

    bool visible() const override;
    void setVisible(bool p_visible) override;
    double scaleX() const override;
    double scaleY() const override;
    void setScaleX(double p_scale) override;
    void setScaleY(double p_scale) override;
    void setPosition(double p_x, double p_y) override;
    double x() const override;
    double y() const override;
    void setX(double p_x) override;
    void setY(double p_y) override;
    void setMouseEnabled(bool p_enabled) override;

    MouseSignal* signalOnMouseClick() override { return live(m_click); }
    MouseSignal* signalOnMouseUp() override { return live(m_up); }
    MouseSignal* signalOnMouseDown() override { return live(m_down); }
    MouseSignal* signalOnMouseOut() override { return live(m_out); }
    // The pointer moving over it, with the engine's event.
    MoveSignal* signalOnMouseMove() { return m_signalsDropped ? nullptr : &m_move; }

    double alpha() const override;
    void setAlpha(double p_alpha) override;
    void setActive(bool p_active) override;
    double rotation() const override;
    void setRotation(double p_radians) override;
    void maskRect(int p_x, int p_y, int p_width, int p_height) override;
    void setCameraGroup(int p_group) override;

protected:
    void _destroy() override;
    // The node for a change; logs once when it went with an ancestor.
    ostrel::Node* use() { return m_handle.use("NodeOstrel"); }

    NodeHandle m_handle;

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
