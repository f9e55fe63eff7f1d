// What every display object of the GPU backend does the same way: placement and
// look go to its scene node while the node is there, and read as the backend's
// "gone" values once the node went with an ancestor or was released. The
// containers, sprites and texts add their own content and pointer signals.
#pragma once

#include <cstdint>

#include "core/render/iDisplayObject.h"
#include "core/render/ostrel/NodeHandle.h"
#include "ostrel/Engine.h"

namespace core {

template <class Interface>
class OstrelDisplay : public virtual Interface, public HasNodeHandle {
public:
    // The scene node while it is usable (nodeOf reaches it through the interface).
    ostrel::Node* content() const { return m_handle.node(); }
    NodeHandle& nodeHandle() override { return m_handle; }

    bool visible() const override {
        const ostrel::Node* n = m_handle.node();
        return n != nullptr && n->visible();
    }
    void setVisible(bool p_visible) override {
        if (ostrel::Node* n = use()) n->setVisible(p_visible);
    }
    double scaleX() const override { return read(&ostrel::Node::scaleX, m_goneScale); }
    double scaleY() const override { return read(&ostrel::Node::scaleY, m_goneScale); }
    void setScaleX(double p_scale) override {
        if (ostrel::Node* n = use()) n->setScaleX(p_scale);
    }
    void setScaleY(double p_scale) override {
        if (ostrel::Node* n = use()) n->setScaleY(p_scale);
    }
    void setPosition(double p_x, double p_y) override {
        if (ostrel::Node* n = use()) n->setPosition(p_x, p_y);
    }
    double x() const override { return read(&ostrel::Node::x, 0); }
    double y() const override { return read(&ostrel::Node::y, 0); }
    void setX(double p_x) override {
        if (ostrel::Node* n = use()) n->setX(p_x);
    }
    void setY(double p_y) override {
        if (ostrel::Node* n = use()) n->setY(p_y);
    }
    void setMouseEnabled(bool p_enabled) override {
        if (ostrel::Node* n = use()) n->setMouseEnabled(p_enabled);
    }
    double alpha() const override { return read(&ostrel::Node::alpha, m_goneScale); }
    void setAlpha(double p_alpha) override {
        if (ostrel::Node* n = use()) n->setAlpha(p_alpha);
    }
    void setActive(bool p_active) override {
        if (ostrel::Node* n = use()) n->setActive(p_active);
    }
    double rotation() const override { return read(&ostrel::Node::rotation, 0); }
    void setRotation(double p_radians) override {
        if (ostrel::Node* n = use()) n->setRotation(p_radians);
    }
    void maskRect(int p_x, int p_y, int p_width, int p_height) override {
        ostrel::Node* n = use();
        if (n == nullptr) return;
        // Measured on today's surface, so that it stays in place when the window is resized.
        const ostrel::Engine* engine = ostrel::Engine::current();
        n->setMaskRect(ostrel::PixelRect{p_x, p_y, p_width, p_height}, engine ? engine->surfaceWidth() : 0,
                       engine ? engine->surfaceHeight() : 0);
    }
    void setCameraGroup(int p_group) override {
        if (ostrel::Node* n = use()) n->setCameraGroup(static_cast<std::uint32_t>(p_group));
    }

protected:
    // p_who names the kind in the log; p_goneScale is what scale and alpha read
    // as without a node (a sprite reads 0, the others 1).
    OstrelDisplay(NodeHandle p_handle, const char* p_who, double p_goneScale)
        : m_handle(std::move(p_handle)), m_who(p_who), m_goneScale(p_goneScale) {}

    // The node for a change; logs once when it went with an ancestor.
    ostrel::Node* use() { return m_handle.use(m_who); }

    NodeHandle m_handle;

private:
    double read(double (ostrel::Node::*p_getter)() const, double p_gone) const {
        const ostrel::Node* n = m_handle.node();
        return n != nullptr ? (n->*p_getter)() : p_gone;
    }

    const char* m_who;
    double m_goneScale;
};

}  // namespace core
