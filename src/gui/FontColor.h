// The colours screens give their texts, by meaning: popup titles and their
// shadows, dialog text, active and inactive tab captions, greyed offers.
#pragma once

#include "core/gui/components/Label.h"

namespace gui {

struct FontColor {
    using Color = core::TextColor;
    static constexpr Color H1{1, 1, 1};
    static constexpr Color H1_OFFER{129 / 255.0, 46 / 255.0, 0};
    static constexpr Color OFFER_DESCRIPTION{197 / 255.0, 106 / 255.0, 0};
    static constexpr Color H1_SHADOW{0, 0, 0};
    static constexpr Color TEXT{1, 1, 1};
    static constexpr Color TEXT_DISABLED{0.3, 0.3, 0.3};
    static constexpr Color TEXT_DISABLED2{0.6, 0.6, 0.6};
    static constexpr Color BUTTON_TEXT{1, 1, 1};
    static constexpr Color H2{1, 1, 1};
    static constexpr Color H3{1, 1, 1};
    static constexpr Color H2_SHADOW{0, 0, 0};
    static constexpr Color LEVEL_NAME{1, 1, 1};
    static constexpr Color LEVEL_NAME_WIN_FAIL{1, 1, 1};
    static constexpr Color HEALTH_BAR{1, 1, 1};
    static constexpr Color DIALOG{0, 0, 0};
    static constexpr Color BUTTON_UNACTIVE_TEXT{79 / 255.0, 157 / 255.0, 1};
    static constexpr Color TEXT_CUBE{1, 1, 1};
    static constexpr Color SHADOW{0, 0, 0};
    // Small text straight on a pale wall or a white card, where white letters
    // with their thin rim cannot be read.
    static constexpr Color ON_PALE{0.1, 0.15, 0.4};
    // A small heading over such text: the art's plum ink.
    static constexpr Color ON_PALE_HEADING{0x2b / 255.0, 0x1d / 255.0, 0x3a / 255.0};
    // A quiet line on the blue page of a popup: pale, so its rim carries it.
    static constexpr Color ON_PAGE_FAINT{0.78, 0.88, 1};
    // Words over a bright fill (a full bar, an offer tile): the art's plum ink.
    static constexpr Color ON_FILL = ON_PALE_HEADING;
    // A caption on a tab that is not the open one: pale, over its dark blue.
    static constexpr Color TAB_INACTIVE{0.72, 0.84, 1};
    // An amount the player lacks, on a green button.
    static constexpr Color LACKING{163 / 255.0, 31 / 255.0, 51 / 255.0};
};

}  // namespace gui
