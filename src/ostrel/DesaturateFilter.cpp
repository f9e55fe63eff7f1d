#include "ostrel/DesaturateFilter.h"

namespace ostrel {

// Luminance weights of the usual video standard; alpha and the quad's colour stay.
DesaturateFilter::DesaturateFilter()
    : Filter(
          "void main() {\n"
          "    vec4 t = ostrelTexel();\n"
          "    float grey = dot(t.rgb, vec3(0.299, 0.587, 0.114));\n"
          "    gl_FragColor = vec4(vec3(grey), t.a) * vec4(v_colour.rgb * v_colour.a, v_colour.a);\n"
          "}\n") {}

}  // namespace ostrel
