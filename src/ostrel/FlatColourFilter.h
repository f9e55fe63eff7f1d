// Draws a picture as a flat silhouette of one colour: every pixel takes the
// filter's colour and keeps the texture's alpha; the quad's own colour and alpha
// do not reach it (the locked-boost icons).
#pragma once

#include "ostrel/Filter.h"

namespace ostrel {

class FlatColourFilter : public Filter {
public:
    FlatColourFilter(double p_red = 1, double p_green = 0, double p_blue = 0);

    double red = 1, green = 0, blue = 0;  // read at every draw

    void bind() override;
};

}  // namespace ostrel
