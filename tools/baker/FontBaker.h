// Bakes the game's bitmap font: every character a font description lists, drawn
// from the typeface with a dark outline and a light top-to-bottom fill, packed on
// one page, with a descriptor that gives each glyph's place and metrics.
#pragma once

#include <filesystem>
#include <string>

#include "Image.h"

namespace baker {

struct BakedFont {
    Image page;
    std::string descriptor;  // the .fnt XML
};

class FontBaker {
public:
    // p_description is the font's JSON file; p_pageName the page file the descriptor names.
    static BakedFont bake(const std::filesystem::path& p_description, const std::string& p_pageName);
    // The file of an installed typeface, or a failure naming p_description when it is missing.
    static std::filesystem::path findTypeface(const std::filesystem::path& p_description, const std::string& p_family,
                                              const std::string& p_style);
};

}  // namespace baker
