// Draws the plain display list (boxes and texts in the built-in pixel font) over
// the scene. Its pictures are its own, outside the texture store, so it works
// before any atlas is loaded and after every texture is released.
#pragma once

#include <unordered_map>

#include "ostrel/QuadBatch.h"
#include "ostrel/Texture.h"
#include "runtime/Device.h"

namespace ostrel {

class OverlayPass {
public:
    void init();
    // Device pixels; the batch is set up for a pixel projection.
    void draw(const runtime::iDisplayList& p_list, QuadBatch& p_batch);
    void forgetGl();
    void release();

private:
    TexturePtr m_page;
    TexturePtr m_white;
    TexturePtr m_replacement;
    std::unordered_map<char32_t, TexturePtr> m_glyphs;
};

}  // namespace ostrel
