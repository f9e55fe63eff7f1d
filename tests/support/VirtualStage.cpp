/*
 * Tracks the stage size and the surface size separately: resize makes them equal, while
 * resizeWindow fits the stage into the surface by a letterbox. Both go through resizeSurface
 * before listeners hear of a new stage size.
 */
#include "support/VirtualStage.h"

#include <GLES2/gl2.h>

namespace support {

VirtualStage::VirtualStage(int p_width, int p_height, bool p_graphics)
    : m_width(p_width), m_height(p_height), m_surfaceWidth(p_width), m_surfaceHeight(p_height) {
    if (p_graphics) m_gl = GlTestContext::create(p_width, p_height);
}

void VirtualStage::present() {
    // The picture stays in the surface for readPixels; only make sure it is done.
    if (m_gl) glFinish();
    ++m_presented;
}

void VirtualStage::resizeSurface(int p_width, int p_height) {
    if (p_width == m_surfaceWidth && p_height == m_surfaceHeight) return;
    m_surfaceWidth = p_width;
    m_surfaceHeight = p_height;
    m_pictureLost = true;
    // A new context is made only when the old one cannot be resized in place.
    if (m_gl && !m_gl->resize(p_width, p_height)) m_gl = GlTestContext::create(p_width, p_height);
}

void VirtualStage::resize(int p_width, int p_height) {
    // A boxed stage goes on even at the same size, since its box must be dropped.
    if (p_width == m_width && p_height == m_height && !m_box) return;
    m_first.reset();
    m_box.reset();
    m_width = p_width;
    m_height = p_height;
    resizeSurface(p_width, p_height);
    signalOnResize.dispatch(p_width, p_height);
}

void VirtualStage::resizeWindow(int p_width, int p_height) {
    using runtime::desktop::Letterbox;
    // Captured once, so each later window is fitted from the first size and not from an already
    // shrunken stage.
    if (!m_first) {
        m_first = Letterbox{};
        m_first->width = m_width;
        m_first->height = m_height;
    }
    m_box = m_first->refit(p_width, p_height, p_width, p_height);
    resizeSurface(p_width, p_height);
    if (m_box->width == m_width && m_box->height == m_height) return;
    m_width = m_box->width;
    m_height = m_box->height;
    signalOnResize.dispatch(m_width, m_height);
}

}  // namespace support
