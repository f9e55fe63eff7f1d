// The plain daily claim: the reward once.
#pragma once

#include "gui/components/buttons/daily/ClaimButton.h"

namespace gui {

// Supplies constants only; building, locking and clicks come from ClaimButton. At scale 1, width()
// and height() equal the button's own.
class ClaimButtonBlue : public ClaimButton {
public:
    static constexpr const char* FACE = "btn_blue_mid.png";
    static constexpr const char* TEXT_KEY = "main549";
    static constexpr double FONT_SIZE = 1 * core::Label::fontRatio / core::Button::CAPTION_UNIT;

    explicit ClaimButtonBlue(GuiRequirements* p_modules) : ClaimButton(p_modules, FACE, TEXT_KEY, FONT_SIZE, 1) {}
};

}  // namespace gui
