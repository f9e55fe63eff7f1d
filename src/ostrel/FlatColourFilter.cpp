/*
 * Scales the colour in constant slot 0 by the texel's alpha, giving premultiplied output; bind()
 * refills that slot from the public fields.
 */
#include "ostrel/FlatColourFilter.h"

namespace ostrel {

FlatColourFilter::FlatColourFilter(double p_red, double p_green, double p_blue)
    : Filter(
          "void main() {\n"
          "    float a = ostrelTexel().a;\n"
          "    gl_FragColor = vec4(u_constants[0].rgb * a, a);\n"
          "}\n"),
      red(p_red),
      green(p_green),
      blue(p_blue) {}

void FlatColourFilter::bind() { setConstant(0, float(red), float(green), float(blue), 1); }

}  // namespace ostrel
