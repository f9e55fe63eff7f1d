// A picture of the window kept in a texture: the picture last shown, of the
// stage's size, or the still layers of one changed rectangle, of its size.
// Every pixel of it is drawn in the window and copied here unchanged, so a
// frame that redraws only what changed starts from the whole last picture
// copied back into the window (whose back buffer may hold anything after a
// swap), or a rectangle from its still layers put back, and draws the rest
// there, exactly as a whole redraw would draw it.
#pragma once

#include <vector>

#include "ostrel/Geometry.h"
#include "ostrel/GlPrograms.h"

namespace ostrel {

class KeptFrame {
public:
    // Makes the picture for a stage of this size when there is none of that
    // size; false where the GPU cannot keep one. made() tells whether it is
    // new, and so holds nothing yet.
    bool prepare(int p_width, int p_height);
    bool made() const { return m_made; }
    // Clears the window and puts the whole picture in it at this offset (from
    // the window's bottom-left corner), pixel for pixel.
    void show(int p_originX, int p_originY, const GlPrograms::Program& p_copy);
    // Puts the picture back in this rectangle of the stage only (top-left
    // origin, in pixels), over whatever the window holds there.
    void put(const PixelRect& p_rect, int p_originX, int p_originY, const GlPrograms::Program& p_copy);
    // Copies these rectangles of the stage (top-left origin, in pixels) from the
    // window into the picture; false when the GPU refused, and no picture is
    // kept from then on.
    bool keep(const std::vector<PixelRect>& p_rects, int p_originX, int p_originY);

    // How often the GPU was asked whether it refused a call, in this process.
    static long gpuQuestions();

    // The context is gone: the names mean nothing any more.
    void forgetGl();
    void release();

private:
    void forgetNames();
    void drawPicture(int p_originX, int p_originY, const GlPrograms::Program& p_copy);

    unsigned m_texture = 0, m_vertices = 0;
    int m_width = 0, m_height = 0;
    bool m_made = false;
    bool m_refused = false;  // the GPU refused it
};

}  // namespace ostrel
