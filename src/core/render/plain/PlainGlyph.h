// One glyph of a bitmap font for the plain display list: where it sits on the
// font's page, how it is placed and advanced, and its kerning against the glyph
// that follows.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/render/plain/TexturePlain.h"

namespace core {

struct PlainGlyph {
    std::uint32_t id = 0;
    double offsetX = 0, offsetY = 0, advanceX = 0;
    std::shared_ptr<TexturePlain> texture2D;
    PlainRect bitmapRect;
    std::map<std::uint32_t, double> dGlyphIdToAmount;

    // The kerning before the glyph p_next; 0 when none is known.
    double getAmountForGlyphId(std::uint32_t p_next) const {
        const auto it = dGlyphIdToAmount.find(p_next);
        return it != dGlyphIdToAmount.end() ? it->second : 0;
    }
};

}  // namespace core
