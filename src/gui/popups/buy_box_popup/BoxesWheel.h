// The box wheel: six slices, one per kit grade, that turn for five seconds
// and stop with the drawn grade under the pointer. At rest the top shows the
// best grade; clockwise follow grades 3, 1, 4, 5 and 2.
#pragma once

#include <any>
#include <array>

#include "base/Signal.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"
#include "gui/components/WheelPointer.h"

namespace gui {

class WheelSlice;

class BoxesWheel : public QMGuiElement {
public:
    static constexpr int SLICES_NUM = 6;
    static constexpr double ROTATION_DURATION = 5;  // s
    static constexpr double SLICE_DEG = 60;
    static constexpr double FULL_TURNS_DEG = 1800;
    static constexpr std::array<int, SLICES_NUM> GRADE_MAP{6, 3, 1, 4, 5, 2};
    static constexpr const char* BACK = "img_spinn_bg.png";
    static constexpr const char* ARROW = "img_spinn_arow.png";
    static constexpr double ARROW_PIVOT_RADIUS = 116;
    static constexpr double ARROW_HANG = 9;

    explicit BoxesWheel(core::iGuiModules* p_modules);

    // Turns to the grade (clamped to 1..6), then signalOnWheelComplete with the data.
    void rotateWheel(int p_grade, std::any p_data);
    // The turn in degrees that brings a grade's slice under the pointer.
    static double turnFor(int p_grade);
    double height() const override;

    core::iDisplayObject* rotatingPart() const { return m_rotating.get(); }
    WheelSlice* slice(int p_index) const { return m_slices.at(p_index); }
    double arrowSpeed() const { return m_arrowSpeed; }
    void setArrowSpeed(double p_speed) { m_arrowSpeed = p_speed; }
    double arrowAngle() const { return m_pointer.angle; }

    base::Signal<const std::any&> signalOnWheelComplete;

protected:
    void _destroy() override;

private:
    void onRotated();
    void rotateArrow();

    base::Owned<core::iSprite> m_back;
    base::Owned<core::iDisplayObject> m_rotating;
    std::array<WheelSlice*, SLICES_NUM> m_slices{};
    base::Owned<core::iDisplayObject> m_arrowPivot;
    base::Owned<core::iSprite> m_arrow;
    std::any m_data;
    double m_arrowSpeed = 0;
    WheelPointer m_pointer;
};

}  // namespace gui
