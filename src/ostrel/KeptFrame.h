// The frame as last drawn, kept in a texture of the surface's size: a frame
// redraws only what changed into it, then shows it whole in the window, whose
// own back buffer may hold anything after a swap.
#pragma once

#include "ostrel/GlPrograms.h"

namespace ostrel {

class KeptFrame {
public:
    // Makes the picture for a surface of this size when there is none of that
    // size; false where the GPU cannot draw into a texture. made() tells whether
    // it is new, and so holds nothing yet.
    bool prepare(int p_width, int p_height);
    bool made() const { return m_made; }
    // Points drawing at the picture, over its whole size.
    void bind();
    // Clears the window and draws the picture into it at this offset (from the
    // window's bottom-left corner), pixel for pixel.
    void show(int p_originX, int p_originY, const GlPrograms::Program& p_plain);

    // The context is gone: the names mean nothing any more.
    void forgetGl();
    void release();

private:
    unsigned m_texture = 0, m_framebuffer = 0, m_vertices = 0;
    int m_windowFramebuffer = 0;
    int m_width = 0, m_height = 0;
    bool m_made = false;
    bool m_refused = false;  // the GPU refused it at this size
};

}  // namespace ostrel
