// Draws a picture in greys (locked items), keeping its alpha and the quad's colour.
#pragma once

#include "ostrel/Filter.h"

namespace ostrel {

class DesaturateFilter : public Filter {
public:
    DesaturateFilter();
};

}  // namespace ostrel
