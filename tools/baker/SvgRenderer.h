// Draws the game's SVG sources into pictures: it puts the shared definitions
// (gradients, filters, outline styles) into every source, checks that each id a
// source refers to exists, applies a colour variant and renders with librsvg.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Image.h"

namespace baker {

// One colour variant: "#rrggbb" (lower case) to its replacement.
using ColourMap = std::map<std::string, std::string>;

class SvgRenderer {
public:
    // Reads the <defs> children of every shared file; fails naming a malformed one.
    void addShared(const std::filesystem::path& p_file);
    // The bytes of every shared file, for telling when all pictures must be redrawn.
    const std::string& sharedBytes() const { return m_sharedBytes; }

    // Renders p_text (the contents of p_file) at the size its width and height give.
    Image render(const std::filesystem::path& p_file, const std::string& p_text, const ColourMap& p_colours = {}) const;

private:
    std::string m_sharedDefs;  // serialized <defs> children of every shared file
    std::string m_sharedBytes;
};

// The variants beside a source (<name>.variants.json), suffix to colour map; none when the file is absent.
std::map<std::string, ColourMap> readVariants(const std::filesystem::path& p_svg);

}  // namespace baker
