// A button's caption kept on one line: a text too long for the button at its
// usual size is set smaller, step by step, rather than broken over the edge.
#pragma once

#include <string>

#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"

namespace gui {

struct ButtonCaption {
    static constexpr double STEP = 0.05;
    static constexpr double SMALLEST_OF_USUAL = 0.6;

    // Room kept clear inside a button's face at either end, as the short
    // buttons keep around their captions.
    static constexpr double INNER_MARGIN = 14;
    static constexpr double PRICE_GAP = 2;
    static constexpr double CAPTION_GAP = 6;

    static void fit(core::Button& p_button, const std::string& p_text, double p_fontSize);
    // A caption beside a price: the price's icon keeps the inner margin from the
    // face's right end with the price just left of it, and the caption is
    // centred in the room left of the price, on one line, set smaller when
    // it does not fit there. The icon and the price live in the button's container.
    static void fitBesidePrice(core::Button& p_button, const std::string& p_text, double p_fontSize,
                               core::iSprite& p_icon, core::Label& p_price, double p_priceY);
};

}  // namespace gui
