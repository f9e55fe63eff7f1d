#include "core/render/ostrel/ColorizeFilter.h"

namespace core {

namespace {
// The texel's colour becomes the filter's, its alpha stays; the result is
// premultiplied as the engine blends it.
constexpr const char* SILHOUETTE =
    "void main() {\n"
    "    float a = ostrelTexel().a;\n"
    "    gl_FragColor = vec4(u_constants[1].rgb * a, a);\n"
    "}\n";
}  // namespace

ColorizeFilter::ColorizeFilter() : ostrel::Filter(SILHOUETTE) { setConstant(COLOUR_REGISTER, 1, 0, 0, 1); }

void ColorizeFilter::bind() { setConstant(COLOUR_REGISTER, float(red), float(green), float(blue), 1); }

}  // namespace core
