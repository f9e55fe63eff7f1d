// The two-line banner that flies across the middle of the map: the upper line
// comes in from the left, the lower one from the right, both stop at the
// centre, pulse, and fly on out of the screen. The map names a cured patient
// with it.
#pragma once

#include <string>

#include "core/gui/components/Label.h"
#include "gui/QMGuiElement.h"

namespace gui {

class TutorialText : public QMGuiElement {
public:
    static constexpr double FLY_SECONDS = 0.12;
    static constexpr double PULSE_SECONDS = 0.4;
    static constexpr int PULSE_REPEATS = 4;
    static constexpr double PULSE_SIZE = 1.4;
    static constexpr double START_SIZE = 1;
    static constexpr double SHADOW_OFFSET = 2;
    static constexpr double LINE_GAP = 2;

    TutorialText(core::iGuiModules* p_modules, double p_width, double p_height);

    // The upper line shows the second text, the lower line the first.
    void showTutorialText(const std::string& p_text, const std::string& p_text2);
    // The upper line alone.
    void _showTutorialText(const std::string& p_text);

    core::Label* upper() const { return m_lblTutorialText.get(); }
    core::Label* lower() const { return m_lblTutorialText2.get(); }
    core::Label* upperShadow() const { return m_lblShadow1.get(); }
    core::Label* lowerShadow() const { return m_lblShadow2.get(); }

protected:
    void _init() override;
    void _destroy() override;

private:
    enum class Line { Upper, Lower };
    core::Label* text(Line p_line) const { return p_line == Line::Upper ? upper() : lower(); }
    core::Label* shadow(Line p_line) const { return p_line == Line::Upper ? upperShadow() : lowerShadow(); }
    void startLine(Line p_line, const std::string& p_text);
    void pulse(Line p_line);
    void centre(Line p_line);
    void flyOut(Line p_line);
    double centreY(Line p_line, bool p_pulsing) const;
    void place(Line p_line, double p_x, double p_y);

    base::Owned<core::Label> m_lblTutorialText;
    base::Owned<core::Label> m_lblShadow1;
    base::Owned<core::Label> m_lblTutorialText2;
    base::Owned<core::Label> m_lblShadow2;
};

}  // namespace gui
