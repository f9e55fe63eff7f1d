// A doctor's portrait standing at the left edge of a popup with a speech
// bubble beside its head; it heads the shops, the level-locked popup and the
// wheel of fortune.
#pragma once

#include <string>

#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace gui {

class DoctorBubble : public QMGuiElement {
public:
    static constexpr const char* BUBBLE = "Gr_Ui_Bubble_Tutorial.png";
    static constexpr double BUBBLE_SCALE = 0.5;
    static constexpr double BUBBLE_X = 40;
    static constexpr double BUBBLE_Y = -80;
    static constexpr double PORTRAIT_INSET = 10;
    static constexpr double TEXT_FONT_SIZE = 0.75;
    // The text keeps this far from the bubble's left edge.
    static constexpr int TEXT_INSET = 20;

    DoctorBubble(core::iGuiModules* p_modules, int p_doctorId, const std::string& p_text, double p_popupWidth);

    void rotateDoctor(double p_radians);
    void setDoctorScale(double p_scale);
    // Both offsets count from the first place's x: callers pass offsets for that.
    void setDoctorOffset(double p_offsetX, double p_offsetY);
    // The wrap width stays until the next setBubbleText.
    void setBubbleScale(double p_newScale);
    void setBubbleText(const std::string& p_text);

    core::iSprite* portrait() const { return m_portrait.get(); }
    core::iSprite* bubble() const { return m_bubble.get(); }
    core::Label* text() const { return m_text.get(); }
    double baseX() const { return m_baseX; }

protected:
    void _destroy() override;

private:
    base::Owned<core::iSprite> m_portrait;
    base::Owned<core::iSprite> m_bubble;
    base::Owned<core::Label> m_text;
    double m_baseX = 0;
    double m_baseY = 0;
};

}  // namespace gui
