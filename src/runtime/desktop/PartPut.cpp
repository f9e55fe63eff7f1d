/*
 * Copies changed rectangles of the GL buffer into an X11 window without a swap. open() turns down
 * windows where the copy cannot work or does not pay, then prepares the graphics context and image
 * layout that the puts share. put() takes each rectangle through two buffers: GL's pixels land in
 * m_read, and m_rows receives them top row first, in the window's byte order, before Xlib sends
 * them. Both need the window's GL context to be current, and the object must go before SDL closes
 * the X display it borrows.
 */
#include "runtime/desktop/PartPut.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <cstring>
#include <optional>
#include <string>

#include "runtime/desktop/LibrarySymbol.h"

namespace runtime::desktop {

namespace {

constexpr GLenum BGRA = 0x80E1;  // GL_BGRA_EXT, read back as the window keeps it

// The X library's functions, from the copy SDL loaded for its window.
struct XLib {
    Status (*getWindowAttributes)(Display*, Window, XWindowAttributes*) = nullptr;
    GC (*createGC)(Display*, Drawable, unsigned long, XGCValues*) = nullptr;
    int (*freeGC)(Display*, GC) = nullptr;
    Status (*initImage)(XImage*) = nullptr;
    int (*putImage)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned) = nullptr;
    int (*flush)(Display*) = nullptr;
};

// Stops at the first name that does not resolve, so a table that passes has an address in each of
// its pointers and the calls below need no null checks.
bool resolveX(void* p_library, XLib& p_x) {
    return resolveSymbol(p_library, "XGetWindowAttributes", p_x.getWindowAttributes) &&
           resolveSymbol(p_library, "XCreateGC", p_x.createGC) && resolveSymbol(p_library, "XFreeGC", p_x.freeGC) &&
           resolveSymbol(p_library, "XInitImage", p_x.initImage) &&
           resolveSymbol(p_library, "XPutImage", p_x.putImage) && resolveSymbol(p_library, "XFlush", p_x.flush);
}

std::optional<XLib> loadX() {
    return openLibrary<XLib>("libX11.so.6", "X library", "the window is shown by whole swaps", resolveX);
}

}  // namespace

// The display and window are SDL's and are only borrowed; the graphics context is the one X
// resource owned here.
struct PartPut::X {
    const XLib* lib = nullptr;
    Display* display = nullptr;
    Window window = 0;
    GC gc = nullptr;
    XImage image{};  // the fields every put shares; size and data set for each
    bool bgra = false;
};

std::unique_ptr<PartPut> PartPut::open(SDL_Window* p_window) {
    if (p_window == nullptr) return nullptr;
    SDL_SysWMinfo info;
    // SDL fills in the window's details only when told which version of the structure the caller
    // was built with.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(p_window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;
    // Pixels the window's own size: GL's drawable and the X window agree.
    int drawableWidth = 0, drawableHeight = 0, windowWidth = 0, windowHeight = 0;
    SDL_GL_GetDrawableSize(p_window, &drawableWidth, &drawableHeight);
    SDL_GetWindowSize(p_window, &windowWidth, &windowHeight);
    if (drawableWidth != windowWidth || drawableHeight != windowHeight) return nullptr;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer != nullptr ? renderer : "";
    // Only the software rasterisers pass. A null renderer string, which GL gives without a current
    // context, matches neither name.
    if (name.find("llvmpipe") == std::string::npos && name.find("softpipe") == std::string::npos) return nullptr;
    const XLib* lib = loadedOnce<XLib, loadX>();
    if (lib == nullptr) return nullptr;
    auto x = std::make_unique<X>();
    x->lib = lib;
    x->display = info.info.x11.display;
    x->window = info.info.x11.window;
    XWindowAttributes attributes{};
    if (lib->getWindowAttributes(x->display, x->window, &attributes) == 0 || attributes.visual == nullptr) {
        return nullptr;
    }
    const Visual& visual = *attributes.visual;
    // With these masks a pixel is the number 0xRRGGBB in 32 bits, which lies in memory as blue,
    // green, red and a fourth byte when the lowest byte comes first. put() writes exactly that
    // order.
    if ((attributes.depth != 24 && attributes.depth != 32) || visual.red_mask != 0xff0000 ||
        visual.green_mask != 0xff00 || visual.blue_mask != 0xff) {
        return nullptr;
    }
    XImage& image = x->image;
    // One pixel of 4 bytes is enough for XInitImage to check the layout and set the image's
    // functions; put() gives the real size to a copy.
    image.width = 1;
    image.height = 1;
    image.xoffset = 0;
    image.format = ZPixmap;
    image.byte_order = LSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = LSBFirst;
    image.bitmap_pad = 32;
    image.depth = attributes.depth;
    image.bytes_per_line = 4;
    image.bits_per_pixel = 32;
    image.red_mask = visual.red_mask;
    image.green_mask = visual.green_mask;
    image.blue_mask = visual.blue_mask;
    if (lib->initImage(&image) == 0) return nullptr;
    // Made after the other checks, so the returns above have no X resource to free.
    x->gc = lib->createGC(x->display, x->window, 0, nullptr);
    if (x->gc == nullptr) return nullptr;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // GLES 2 guarantees reading RGBA bytes, but blue-first reads need this extension. Without it
    // put() swaps the colours itself.
    x->bgra = extensions != nullptr && std::strstr(extensions, "GL_EXT_read_format_bgra") != nullptr;
    return std::unique_ptr<PartPut>(new PartPut(std::move(x)));
}

PartPut::PartPut(std::unique_ptr<X> p_x) : m_x(std::move(p_x)) {}

PartPut::~PartPut() {
    if (m_x && m_x->gc != nullptr) m_x->lib->freeGC(m_x->display, m_x->gc);
}

// Every rectangle is checked before the first is read, so a bad one refuses the whole list with
// the window untouched. A GL error later can leave earlier rectangles already put. An empty list
// succeeds.
bool PartPut::put(const std::vector<Rect>& p_rects, int p_drawableHeight) {
    for (const Rect& r : p_rects) {
        if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.y + r.height > p_drawableHeight) return false;
    }
    X& x = *m_x;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    for (const Rect& r : p_rects) {
        const std::size_t stride = static_cast<std::size_t>(r.width) * 4;
        m_read.resize(stride * r.height);
        m_rows.resize(m_read.size());
        glReadPixels(r.x, r.y, r.width, r.height, x.bgra ? BGRA : GL_RGBA, GL_UNSIGNED_BYTE, m_read.data());
        if (glGetError() != GL_NO_ERROR) return false;
        // GL's rows go up from the bottom, the window's down from the top.
        for (int row = 0; row < r.height; ++row) {
            // In a rectangle 3 rows high, window row 0 comes from GL row 3 - 1 - 0 = 2, the
            // topmost.
            const unsigned char* from = m_read.data() + stride * (r.height - 1 - row);
            unsigned char* to = m_rows.data() + stride * row;
            if (x.bgra) {
                std::memcpy(to, from, stride);
                continue;
            }
            for (std::size_t i = 0; i < stride; i += 4) {
                // Red and blue change places: the bytes R, G, B, A become B, G, R, A.
                to[i] = from[i + 2];
                to[i + 1] = from[i + 1];
                to[i + 2] = from[i];
                to[i + 3] = from[i + 3];
            }
        }
        XImage image = x.image;
        image.width = r.width;
        image.height = r.height;
        image.bytes_per_line = static_cast<int>(stride);
        image.data = reinterpret_cast<char*>(m_rows.data());
        // X wants the top edge measured downwards: in a drawable 600 high, a rectangle at y 100
        // and 50 high goes to 600 - 100 - 50 = 450.
        x.lib->putImage(x.display, x.window, x.gc, &image, 0, 0, r.x, p_drawableHeight - r.y - r.height,
                        static_cast<unsigned>(r.width), static_cast<unsigned>(r.height));
        ++m_rectsPut;
    }
    x.lib->flush(x.display);
    return true;
}

}  // namespace runtime::desktop
