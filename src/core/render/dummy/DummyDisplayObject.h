// A container of solver runs: accepts every call, keeps nothing, draws nothing
// and never calls back. Every read gives a fixed value (0, false or none).
#pragma once

#include "core/render/iDisplayObject.h"

namespace core {

class DummyDisplayObject : public virtual iDisplayObject {
public:
    void add(iDisplayObject*, int = -1) override {}
    void remove(iDisplayObject*) override {}
    bool visible() const override { return false; }
    void setVisible(bool) override {}
    double scaleX() const override { return 0; }
    double scaleY() const override { return 0; }
    void setScaleX(double) override {}
    void setScaleY(double) override {}
    void setPosition(double, double) override {}
    double x() const override { return 0; }
    double y() const override { return 0; }
    void setX(double) override {}
    void setY(double) override {}
    void setMouseEnabled(bool) override {}
    // Listeners are taken and never called.
    MouseSignal* signalOnMouseClick() override { return &m_silent; }
    MouseSignal* signalOnMouseUp() override { return &m_silent; }
    MouseSignal* signalOnMouseDown() override { return &m_silent; }
    MouseSignal* signalOnMouseOut() override { return &m_silent; }
    double alpha() const override { return 0; }
    void setAlpha(double) override {}
    void setActive(bool) override {}
    double rotation() const override { return 0; }
    void setRotation(double) override {}
    void maskRect(int, int, int, int) override {}
    void setCameraGroup(int) override {}

private:
    MouseSignal m_silent;
};

}  // namespace core
