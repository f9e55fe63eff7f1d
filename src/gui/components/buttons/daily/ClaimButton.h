// What both daily claim buttons are: a captioned button that reports its
// clicks and greys out when locked.
#pragma once

#include <string>

#include "core/gui/components/Button.h"
#include "gui/DynamicContainer.h"
#include "gui/components/buttons/daily/IClaimButton.h"

namespace gui {

// Subclasses hand in face, caption key, font size and scale through the protected constructor, and
// may extend _init() to add to the finished button.
class ClaimButton : public DynamicContainer, public IClaimButton {
public:
    base::Signal<>& signalOnMouseClick() override { return m_signalOnMouseClick; }
    void lock() override;
    void unlock() override;

    core::Button* button() const { return m_button; }
    // The container's scale is counted in: a button 100 wide at scale 0.7 reports 70.
    double width() const override { return m_button != nullptr ? m_button->width() * m_scale : 0; }
    double height() const override { return m_button != nullptr ? m_button->height() * m_scale : 0; }

protected:
    ClaimButton(GuiRequirements* p_modules, std::string p_face, std::string p_textKey, double p_fontSize,
                double p_scale);

    void _init() override;
    void localize() override;

    // Null until _init() has built it, and still null without a render system, so subclasses check
    // it.
    core::Button* m_button = nullptr;
    double m_scale;

private:
    // Drops the button argument, so listeners depend on IClaimButton alone.
    void onClick(core::Button*) { m_signalOnMouseClick.dispatch(); }

    std::string m_face;
    std::string m_textKey;
    double m_fontSize;
    base::Signal<> m_signalOnMouseClick;
};

}  // namespace gui
