/*
 * Opens an EGL display without a window, gives it a pbuffer surface and a GL ES 2 context, and
 * reads the drawn picture back. create does the whole setup and leaves the new context current, so
 * a test can draw at once. m_egl, m_width and m_height describe the surface in use, and resize
 * changes them together. readPixels and savePng read whatever context is current on the calling
 * thread, so with several contexts makeCurrent has to come first.
 */
#include "support/GlTestContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <filesystem>

namespace support {

struct GlTestContext::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    // Kept after setup because resize must create its new surface from the same config the context
    // was made with.
    EGLConfig config = nullptr;
};

std::unique_ptr<GlTestContext> GlTestContext::create(int p_width, int p_height) {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) return nullptr;
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) return nullptr;
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, which is why the count is tested as
    // well.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) return nullptr;
    const EGLint surfaceAttributes[] = {EGL_WIDTH, p_width, EGL_HEIGHT, p_height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) return nullptr;
    // eglCreateContext makes a context for the API bound on this thread, so the binding has to
    // come before it.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        eglDestroySurface(display, surface);
        return nullptr;
    }
    std::unique_ptr<GlTestContext> result(new GlTestContext());
    result->m_egl = std::make_unique<Egl>(Egl{display, surface, context, config});
    result->m_width = p_width;
    result->m_height = p_height;
    result->makeCurrent();
    return result;
}

GlTestContext::~GlTestContext() {
    if (!m_egl) return;
    // A context that is still current is only marked for deletion, so it is released before it is
    // destroyed.
    eglMakeCurrent(m_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_egl->display, m_egl->context);
    eglDestroySurface(m_egl->display, m_egl->surface);
}

bool GlTestContext::resize(int p_width, int p_height) {
    const EGLint surfaceAttributes[] = {EGL_WIDTH, p_width, EGL_HEIGHT, p_height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(m_egl->display, m_egl->config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) return false;
    // The new surface becomes current before the old one goes. If its creation failed above, the
    // old surface and size stay in use.
    eglMakeCurrent(m_egl->display, surface, surface, m_egl->context);
    eglDestroySurface(m_egl->display, m_egl->surface);
    m_egl->surface = surface;
    m_width = p_width;
    m_height = p_height;
    return true;
}

void GlTestContext::makeCurrent() { eglMakeCurrent(m_egl->display, m_egl->surface, m_egl->surface, m_egl->context); }

std::vector<std::uint8_t> GlTestContext::readPixels() const {
    // Four bytes a pixel: 2 by 3 pixels need 24. A row is a multiple of four bytes, so GL's
    // default pack alignment adds no padding.
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(m_width) * m_height * 4);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> rows(bottomUp.size());
    const std::size_t stride = static_cast<std::size_t>(m_width) * 4;
    for (int y = 0; y < m_height; ++y) {
        // GL delivers the bottom row first, so rows are copied in reverse. With a height of 3, row
        // 0 of the result comes from row 2 of the read-back.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((m_height - 1 - y) * stride), stride,
                    rows.begin() + static_cast<std::ptrdiff_t>(y * stride));
    }
    return rows;
}

bool GlTestContext::savePng(const char* p_path) const {
    // Each test runs alone, in any order: the first to save makes the folder.
    const std::filesystem::path folder = std::filesystem::path(p_path).parent_path();
    std::error_code error;
    // The error_code overload does not throw. If the folder can't be made, IMG_SavePNG fails and
    // the result is false.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    std::vector<std::uint8_t> pixels = readPixels();
    // The surface borrows the memory of pixels, so the vector has to live until SDL_FreeSurface.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), m_width, m_height, 32, m_width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    const bool ok = IMG_SavePNG(surface, p_path) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace support
