// A container of the plain display list, placed by its centre like the GPU
// backend's objects. Colours, filters, masks and camera groups do not exist
// here and are ignored.
#pragma once

#include <memory>

#include "core/render/iDisplayObject.h"
#include "core/render/plain/PlainContainer.h"

namespace core {

// Display objects of this backend give their display-list object through this.
class HasPlainContent {
public:
    virtual ~HasPlainContent() = default;
    virtual std::shared_ptr<PlainContainer> plainContent() const = 0;
};

class NodePlain : public virtual iDisplayObject, public HasPlainContent {
public:
    static constexpr const char* NO_CHILD = "TypeError: Error #2007: Parameter child must be non-null.";

    NodePlain();

    // There is no engine node; plainContent() is the display-list object.
    std::shared_ptr<PlainContainer> plainContent() const override { return m_container; }

    void add(iDisplayObject* p_child, int p_index = -1) override;
    void remove(iDisplayObject* p_child) override;

    bool visible() const override { return m_container && m_container->visible; }
    void setVisible(bool p_visible) override;
    double scaleX() const override { return m_container ? m_container->scaleX : 1; }
    double scaleY() const override { return m_container ? m_container->scaleY : 1; }
    void setScaleX(double p_scale) override;
    void setScaleY(double p_scale) override;
    // The centre of what the object covers.
    void setPosition(double p_x, double p_y) override;
    double x() const override;
    double y() const override;
    void setX(double p_x) override;
    void setY(double p_y) override;
    void setMouseEnabled(bool p_enabled) override;

    MouseSignal* signalOnMouseClick() override { return m_live ? &m_click : nullptr; }
    MouseSignal* signalOnMouseUp() override { return m_live ? &m_up : nullptr; }
    MouseSignal* signalOnMouseDown() override { return m_live ? &m_down : nullptr; }
    // The plain display list reports no out: never dispatched.
    MouseSignal* signalOnMouseOut() override { return m_live ? &m_silent : nullptr; }

    double alpha() const override { return m_container ? m_container->alpha : 1; }
    void setAlpha(double p_alpha) override;
    void setActive(bool) override {}
    double rotation() const override;
    void setRotation(double p_radians) override;
    void maskRect(int, int, int, int) override {}
    void setCameraGroup(int) override {}
    void releaseForPooling() {}

protected:
    void _destroy() override;
    // The name a click reports.
    virtual std::optional<std::string> clickName() const { return std::string(); }

    std::shared_ptr<PlainContainer> m_container;

private:
    void onClick(const PlainPointer&) { m_click.dispatch(MouseEvent(this, clickName())); }
    void onDown(const PlainPointer& p_at);
    void onUp(const PlainPointer& p_at);

    MouseSignal m_click, m_down, m_up, m_silent;
    bool m_live = true;
};

}  // namespace core
