// The video daily claim: the reward twice after a watched video, with the
// video sign at the left of its caption.
#pragma once

#include "gui/components/VideoIcon.h"
#include "gui/components/buttons/daily/ClaimButton.h"

namespace gui {

class ClaimButtonGreen : public ClaimButton {
public:
    static constexpr const char* FACE = "btn_green_mid.png";
    static constexpr const char* TEXT_KEY = "main509";
    static constexpr double FONT_SIZE = 0.9 * core::Label::fontRatio / core::Button::CAPTION_UNIT;
    static constexpr double SCALE = 0.7;
    static constexpr int SIGN_INSET = 25;
    static constexpr int CAPTION_GAP = 2;
    static constexpr int CAPTION_RAISE = 3;

    explicit ClaimButtonGreen(GuiRequirements* p_modules) : ClaimButton(p_modules, FACE, TEXT_KEY, FONT_SIZE, SCALE) {}

    VideoIcon* sign() const { return m_sign; }

protected:
    void _init() override;
    void handleOnLoaded() override;

private:
    VideoIcon* m_sign = nullptr;
};

}  // namespace gui
