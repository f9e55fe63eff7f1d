// Packs the pictures of one atlas or clip onto a single page, without rotation,
// with a border of repeated edge pixels around each so that neighbours never bleed
// into each other when the page is filtered.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Image.h"

namespace baker {

struct PackedRegion {
    std::string name;
    Rect rect;  // where the picture lies on the page, border excluded
};

struct PackedPage {
    Image page;
    std::vector<PackedRegion> regions;  // in the order given
};

class PagePacker {
public:
    static constexpr int MAX_SIZE = 2048;  // pixels per side
    static constexpr int BORDER = 2;       // pixels of extruded edge around each picture

    // The page, as small and square as the packer finds, or none when the pictures
    // do not fit on MAX_SIZE x MAX_SIZE. Same pictures, same page.
    static std::optional<PackedPage> pack(const std::vector<std::pair<std::string, Image>>& p_pictures,
                                          int p_border = BORDER);
};

}  // namespace baker
