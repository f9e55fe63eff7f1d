// A button's caption kept on one line: a text too long for the button at its
// usual size is set smaller, step by step, rather than broken over the edge.
#pragma once

#include <string>

#include "core/gui/components/Button.h"

namespace gui {

struct ButtonCaption {
    static constexpr double STEP = 0.05;
    static constexpr double SMALLEST_OF_USUAL = 0.6;

    static void fit(core::Button& p_button, const std::string& p_text, double p_fontSize);
};

}  // namespace gui
