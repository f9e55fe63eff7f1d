#include "support/VirtualStage.h"

#include <GLES2/gl2.h>

namespace support {

VirtualStage::VirtualStage(int p_width, int p_height, bool p_graphics) : m_width(p_width), m_height(p_height) {
    if (p_graphics) m_gl = GlTestContext::create(p_width, p_height);
}

void VirtualStage::present() {
    // The picture stays in the surface for readPixels; only make sure it is done.
    if (m_gl) glFinish();
    ++m_presented;
}

void VirtualStage::resize(int p_width, int p_height) {
    if (p_width == m_width && p_height == m_height) return;
    m_width = p_width;
    m_height = p_height;
    m_pictureLost = true;
    if (m_gl && !m_gl->resize(p_width, p_height)) m_gl = GlTestContext::create(p_width, p_height);
    signalOnResize.dispatch(p_width, p_height);
}

}  // namespace support
