/*
 * Sets a button's text and lowers the font size in steps until the measured caption fits or the
 * next step would pass the smallest size allowed.
 */
#include "gui/popups/ButtonCaption.h"

#include "base/Numbers.h"
#include "core/gui/components/ShadowLabel.h"

namespace gui {

void ButtonCaption::fit(core::Button& p_button, const std::string& p_text, double p_fontSize) {
    const core::ShadowLabel* caption = p_button.caption();
    double size = p_fontSize;
    p_button.setFontSize(size);
    // A short sample text gives the height of one line at the usual size, against which the real
    // text is compared.
    p_button.setText("Ag");
    const double oneLine = caption != nullptr ? caption->height() : 0;
    p_button.setText(p_text);
    // More than one line stands taller than half a line more than one.
    while (caption != nullptr && caption->height() > oneLine * 1.5 && size - STEP >= p_fontSize * SMALLEST_OF_USUAL) {
        size -= STEP;
        p_button.setFontSize(size);
        p_button.setText(p_text);
    }
}

void ButtonCaption::fitBesidePrice(core::Button& p_button, const std::string& p_text, double p_fontSize,
                                   core::iSprite& p_icon, core::Label& p_price, double p_priceY) {
    // Positions count from the face's centre. The price's width is read here, so its text must be
    // set before the call.
    const double half = p_button.faceWidth() / 2.0;
    p_icon.setPosition(half - INNER_MARGIN - p_icon.width() / 2.0, 0);
    const double priceRight = p_icon.x() - p_icon.width() / 2.0 - PRICE_GAP;
    p_price.setPosition(priceRight - p_price.width(), p_priceY);

    const double left = -half + INNER_MARGIN;
    const double room = p_price.x() - CAPTION_GAP - left;
    core::ShadowLabel* caption = p_button.caption();
    // One line, as wide as its text, so that its width tells whether it fits.
    if (caption != nullptr) caption->setWidth(0);
    double size = p_fontSize;
    p_button.setFontSize(size);
    p_button.setText(p_text);
    while (caption != nullptr && caption->width() > room && size - STEP >= p_fontSize * SMALLEST_OF_USUAL) {
        size -= STEP;
        p_button.setFontSize(size);
        p_button.setText(p_text);
    }
    // A face 200 wide, an icon 20 wide and a price 30 wide put the icon at 76 and the price at 34.
    // The room then starts at -86 and is 114 wide, so the caption is centred at -29.
    p_button.setLabelOffsetX(base::truncate(left + room / 2));
}

}  // namespace gui
