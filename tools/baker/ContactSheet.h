// Lays every picture of an atlas or clip page out on one sheet, each on a
// checkerboard with its name under it, so art can be reviewed by eye.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Image.h"

namespace baker {

class ContactSheet {
public:
    static Image make(const std::vector<std::pair<std::string, Image>>& p_pictures);
};

}  // namespace baker
