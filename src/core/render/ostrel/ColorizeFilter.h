// Draws a sprite as a flat silhouette of one colour that follows the shape of
// its picture: the locked boosts of the doctors screen show so. The sprite's
// own colour and alpha do not reach it; changed fields show at the next draw.
#pragma once

#include "ostrel/Filter.h"

namespace core {

class ColorizeFilter : public ostrel::Filter {
public:
    // The constant the colour goes in.
    static constexpr int COLOUR_REGISTER = 1;

    ColorizeFilter();

    double red = 1;
    double green = 0;
    double blue = 0;

    void bind() override;
};

}  // namespace core
