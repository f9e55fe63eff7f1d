#include "gui/popups/ButtonCaption.h"

#include "core/gui/components/ShadowLabel.h"

namespace gui {

void ButtonCaption::fit(core::Button& p_button, const std::string& p_text, double p_fontSize) {
    const core::ShadowLabel* caption = p_button.caption();
    double size = p_fontSize;
    p_button.setFontSize(size);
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

}  // namespace gui
