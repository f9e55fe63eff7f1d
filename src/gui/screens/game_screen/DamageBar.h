// The combo banner: the length multiplier of the chain being drawn, shown while
// it is above 1. It pulses in size and colour, faster and redder the higher the
// multiplier; the level screen decides what it shows and keeps the pulse.
#pragma once

#include <string>

#include "base/Tween.h"
#include "core/gui/components/Label.h"
#include "core/tweens/QMActuator.h"
#include "gui/QMGuiElement.h"

namespace gui {

class DamageBar : public QMGuiElement {
public:
    static constexpr double FONT_SIZE = 0.8;
    static constexpr double SHADOW_OFFSET = 2;

    // One pulse leg and the colour the text reaches, by multiplier.
    struct Pulse {
        double seconds;
        double red, green, blue;  // 0 to 255
    };
    static Pulse pulseFor(double p_multiplier);

    explicit DamageBar(core::iGuiModules* p_modules);

    void setText(const std::string& p_text);
    std::string text() const;
    double multiplier() const { return m_multiplier; }
    void setMultiplier(double p_multiplier) { m_multiplier = p_multiplier; }
    // Hiding also forgets the multiplier and puts the scale back to 1.
    void setVisible(bool p_visible) override;

    // Starts the endless swell to p_scale and the colour of the multiplier; the
    // caller keeps the pulse and stops it.
    base::Ref<core::QMActuator> startTween(double p_multiplier, double p_scale);

    // The text's colour channels, 0 to 1; 1 without a text.
    double red() const;
    double green() const;
    double blue() const;
    void setRed(double p_value);
    void setGreen(double p_value);
    void setBlue(double p_value);

    core::Label* label() const { return m_label.get(); }
    core::Label* labelShadow() const { return m_labelShadow.get(); }

protected:
    void _init() override;
    void _destroy() override;

private:
    base::Owned<core::Label> m_label;
    base::Owned<core::Label> m_labelShadow;
    double m_multiplier = 0;
};

}  // namespace gui
