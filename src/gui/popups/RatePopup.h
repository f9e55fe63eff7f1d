// Asks the player to rate the game: rate opens the store's review page and
// leaves the popup open, later asks the owner to put it away.
#pragma once

#include "gui/popups/Popup.h"

namespace gui {

class RatePopup : public Popup {
public:
    static constexpr double HEIGHT_FACTOR = 1.5;
    static constexpr const char* TITLE = "rate our game";
    static constexpr const char* RATE = "rate";
    static constexpr const char* LATER = "later";
    static constexpr const char* RATE_FACE = "btn_blue_big.png";
    static constexpr const char* LATER_FACE = "btn_green_long.png";
    // Each button's centre off the middle, where the panel leaves room.
    static constexpr double BUTTON_X = 80;
    static constexpr double BUTTON_GAP = 10;
    static constexpr double BUTTONS_BOTTOM = 145;
    static constexpr double CAPTION_FONT_SIZE = 1.1;

    explicit RatePopup(core::iGuiModules* p_modules) : Popup(p_modules, "RatePopup") {}

    // The title and captions follow the language.
    void localize() override;

    core::Button* rateButton() const { return m_rate; }
    core::Button* laterButton() const { return m_later; }

    base::Signal<> signalOnBtnLater;

protected:
    void _init() override;

private:
    // p_side: -1 left, 1 right.
    core::Button* makeButton(const char* p_name, const char* p_face, double p_side);
    void onRate();
    void onLater();

    core::Button* m_rate = nullptr;
    core::Button* m_later = nullptr;
};

}  // namespace gui
