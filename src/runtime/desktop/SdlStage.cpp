#include "runtime/desktop/SdlStage.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <link.h>
#endif

namespace runtime::desktop {

namespace {

// The leak checker names leaks only in libraries still loaded at exit, and
// SDL unloads the GL driver on quit; sanitized builds keep it loaded.
void keepGlDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* p_info, std::size_t, void*) {
            if (p_info->dlpi_name != nullptr && std::strstr(p_info->dlpi_name, "_dri.so") != nullptr) {
                dlopen(p_info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

// Mesa's software rasteriser starts a thread for every core. For one portrait
// window a few are as fast, and each thread more is woken for every frame
// drawn, which costs a standing-still screen more than its drawing: the game
// asks for at most this many while its window opens. A count the player set
// stays, and the setting is taken back afterwards, so programs the game starts
// do not inherit it.
constexpr unsigned SOFTWARE_RASTER_THREADS = 4;
constexpr const char* RASTER_THREADS_SETTING = "LP_NUM_THREADS";

class RasterThreadsCap {
public:
    RasterThreadsCap() {
        if (std::getenv(RASTER_THREADS_SETTING) != nullptr) return;
        const unsigned cores = std::thread::hardware_concurrency();
        if (cores <= SOFTWARE_RASTER_THREADS) return;
        m_set = setenv(RASTER_THREADS_SETTING, std::to_string(SOFTWARE_RASTER_THREADS).c_str(), 0) == 0;
    }
    ~RasterThreadsCap() {
        if (m_set) unsetenv(RASTER_THREADS_SETTING);
    }
    RasterThreadsCap(const RasterThreadsCap&) = delete;
    RasterThreadsCap& operator=(const RasterThreadsCap&) = delete;

private:
    bool m_set = false;
};

// Asks EGL to keep the picture in the back buffer over a swap. False when the
// current context is not EGL's (SDL loaded GLX, which promises nothing) or the
// surface cannot keep it.
bool keepPictureOverSwaps() {
    // Loaded only when SDL drew through EGL; its functions come from the library itself.
    void* library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) return false;
    const auto getContext = reinterpret_cast<EGLContext (*)()>(dlsym(library, "eglGetCurrentContext"));
    const auto getDisplay = reinterpret_cast<EGLDisplay (*)()>(dlsym(library, "eglGetCurrentDisplay"));
    const auto getSurface = reinterpret_cast<EGLSurface (*)(EGLint)>(dlsym(library, "eglGetCurrentSurface"));
    const auto setAttribute =
        reinterpret_cast<EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint)>(dlsym(library, "eglSurfaceAttrib"));
    const auto query =
        reinterpret_cast<EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint*)>(dlsym(library, "eglQuerySurface"));
    bool kept = false;
    if (getContext != nullptr && getDisplay != nullptr && getSurface != nullptr && setAttribute != nullptr &&
        query != nullptr && getContext() != EGL_NO_CONTEXT) {
        EGLDisplay display = getDisplay();
        EGLSurface surface = getSurface(EGL_DRAW);
        EGLint behaviour = 0;
        kept = display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
               setAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
               query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE && behaviour == EGL_BUFFER_PRESERVED;
    }
    dlclose(library);
    return kept;
}

}  // namespace

SdlStage::SdlStage() { m_box = Letterbox::fit(Letterbox::BASE_WIDTH, Letterbox::BASE_HEIGHT, 0, 0); }

SdlStage::~SdlStage() {
    const bool opened = m_window != nullptr || m_context != nullptr;
    closeWindow();
    if (opened) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlStage::closeWindow() {
    m_partPut.reset();
    if (m_context != nullptr) SDL_GL_DeleteContext(m_context);
    if (m_window != nullptr) SDL_DestroyWindow(m_window);
    m_context = nullptr;
    m_window = nullptr;
}

std::optional<std::string> SdlStage::open(int p_widthPoints, int p_heightPoints, const std::string& p_title) {
    const RasterThreadsCap rasterThreads;
    // Through EGL a swap can keep the picture, so that a frame redraws only what
    // changed in the window itself; where EGL cannot open it, GLX does. The
    // environment's SDL_VIDEO_X11_FORCE_EGL wins over this. SDL reads the hint
    // when the video starts: set later, it would first open a GLX screen of
    // its own to look at GLX's extensions, and software GL would keep that
    // screen, with its own threads and memory, beside the one drawn on.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("no display: ") + SDL_GetError();
    std::optional<std::string> failure = openWindow(p_widthPoints, p_heightPoints, p_title);
    if (failure) {
        closeWindow();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("no display: ") + SDL_GetError();
        failure = openWindow(p_widthPoints, p_heightPoints, p_title);
    }
    if (failure) {
        closeWindow();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return failure;
    }
    m_preserved = keepPictureOverSwaps();
    if (m_preserved) m_partPut = PartPut::open(m_window);
    // 60 frames a second are paced by the loop; vsync only smooths them.
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
    refit();
    return std::nullopt;
}

std::optional<std::string> SdlStage::openWindow(int p_widthPoints, int p_heightPoints, const std::string& p_title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    m_window =
        SDL_CreateWindow(p_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, p_widthPoints, p_heightPoints,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (m_window == nullptr) return std::string("no window: ") + SDL_GetError();
    // Smaller, the game's texts cannot be read; a smaller first size grows to it.
    // The window shows only once it carries its least size, so that the window
    // manager never sees it without.
    SDL_SetWindowMinimumSize(m_window, Letterbox::MIN_WINDOW_WIDTH, Letterbox::MIN_WINDOW_HEIGHT);
    SDL_ShowWindow(m_window);
    m_context = SDL_GL_CreateContext(m_window);
    if (m_context == nullptr) return std::string("no OpenGL ES 2 context: ") + SDL_GetError();
    SDL_GL_MakeCurrent(m_window, m_context);
    keepGlDriverLoaded();
    return std::nullopt;
}

void SdlStage::refit() {
    if (m_window == nullptr) return;
    int drawableWidth = 0, drawableHeight = 0, windowWidth = 0, windowHeight = 0;
    SDL_GL_GetDrawableSize(m_window, &drawableWidth, &drawableHeight);
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    const Letterbox before = m_box;
    if (m_first) {
        m_box = m_first->refit(drawableWidth, drawableHeight, windowWidth, windowHeight);
    } else {
        m_box = Letterbox::fit(drawableWidth, drawableHeight, windowWidth, windowHeight);
        m_first = m_box;
    }
    if (m_box.width != before.width || m_box.height != before.height) {
        signalOnResize.dispatch(m_box.width, m_box.height);
    }
}

void SdlStage::beginFrame() {
    if (m_context == nullptr) return;
    // After a frame that kept its picture the back buffer is not shown again,
    // and a buffer that keeps its picture over a swap is drawn over: clearing
    // it would be work for nothing (a lost picture is drawn whole again).
    if (m_pictureKept || (m_preserved && !m_pictureLost)) {
        glViewport(offsetX(), offsetY(), m_box.width, m_box.height);
        return;
    }
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(m_window, &drawableWidth, &drawableHeight);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(offsetX(), offsetY(), m_box.width, m_box.height);
}

void SdlStage::changedOnly(const std::vector<Part>& p_parts) {
    m_changed = p_parts;
    m_changedTold = true;
}

void SdlStage::present() {
    const bool told = std::exchange(m_changedTold, false);
    if (m_window != nullptr && m_context != nullptr && !m_pictureKeptNow) {
        bool put = false;
        if (m_partPut && told) {
            int drawableWidth = 0, drawableHeight = 0;
            SDL_GL_GetDrawableSize(m_window, &drawableWidth, &drawableHeight);
            std::vector<PartPut::Rect> rects;
            rects.reserve(m_changed.size());
            for (const Part& part : m_changed) {
                // From the stage's top-left to the drawable's bottom-left.
                rects.push_back(
                    {offsetX() + part.x, offsetY() + m_box.height - part.y - part.height, part.width, part.height});
            }
            put = m_partPut->put(rects, drawableHeight);
            if (put) m_putSinceSwap = true;
        }
        if (!put) {
            SDL_GL_SwapWindow(m_window);
            m_putSinceSwap = false;
        }
    }
    m_pictureKept = m_pictureKeptNow;
    m_pictureKeptNow = false;
}

bool SdlStage::takePictureLost() { return std::exchange(m_pictureLost, false); }

int SdlStage::keyCode(int p_sdlKey) {
    struct Entry {
        int sdl;
        int code;
    };
    static constexpr Entry TABLE[] = {
        {SDLK_ESCAPE, keys::BACK},
        {SDLK_BACKSPACE, keys::BACK},
        {SDLK_AC_BACK, keys::BACK},
        {SDLK_MENU, keys::MENU},
        {SDLK_APPLICATION, keys::MENU},
        {SDLK_LEFT, keys::LEFT},
        {SDLK_UP, keys::UP},
        {SDLK_RIGHT, keys::RIGHT},
        {SDLK_DOWN, keys::DOWN},
        {SDLK_PAGEUP, keys::PAGE_UP},
        {SDLK_PAGEDOWN, keys::PAGE_DOWN},
        {SDLK_RETURN, keys::ENTER},
        {SDLK_KP_ENTER, keys::ENTER},
        {SDLK_TAB, 9},
        {SDLK_SPACE, 32},
        {SDLK_END, 35},
        {SDLK_HOME, 36},
        {SDLK_DELETE, 46},
        {SDLK_LSHIFT, 16},
        {SDLK_RSHIFT, 16},
        {SDLK_LCTRL, 17},
        {SDLK_RCTRL, 17},
        {SDLK_LALT, 18},
        {SDLK_RALT, 18},
    };
    for (const Entry& entry : TABLE) {
        if (entry.sdl == p_sdlKey) return entry.code;
    }
    if (p_sdlKey >= SDLK_F1 && p_sdlKey <= SDLK_F12) return 112 + (p_sdlKey - SDLK_F1);
    if (p_sdlKey >= 'a' && p_sdlKey <= 'z') return std::toupper(p_sdlKey);
    if (p_sdlKey >= '0' && p_sdlKey <= '9') return p_sdlKey;
    return 0;
}

void SdlStage::flushKey() {
    if (!m_pendingKey) return;
    const KeyEvent key = *m_pendingKey;
    m_pendingKey.reset();
    signalOnKey.dispatch(key);
}

bool SdlStage::handle(const SDL_Event& p_event) {
    switch (p_event.type) {
        case SDL_QUIT:
            flushKey();
            return false;
        case SDL_WINDOWEVENT:
            flushKey();
            // Shown, exposed, resized: what the window showed may be gone.
            m_pictureLost = true;
            switch (p_event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    // The driver learns a new size of the window at a swap: the
                    // next frame, drawn whole, is drawn at that size.
                    if (std::exchange(m_putSinceSwap, false)) SDL_GL_SwapWindow(m_window);
                    refit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    signalOnDeactivate.dispatch();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    signalOnActivate.dispatch();
                    break;
                default:
                    break;
            }
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            flushKey();
            const int code = keyCode(p_event.key.keysym.sym);
            if (code == 0) return true;
            KeyEvent key;
            key.down = p_event.type == SDL_KEYDOWN;
            key.code = code;
            // A press may be followed by the text it types; wait for it.
            if (key.down) {
                m_pendingKey = key;
            } else {
                signalOnKey.dispatch(key);
            }
            return true;
        }
        case SDL_TEXTINPUT: {
            if (m_pendingKey && m_pendingKey->text.empty()) {
                m_pendingKey->text = p_event.text.text;
                flushKey();
            } else {
                flushKey();
                KeyEvent key;
                key.text = p_event.text.text;
                signalOnKey.dispatch(key);
            }
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            flushKey();
            PointerEvent pointer;
            const bool motion = p_event.type == SDL_MOUSEMOTION;
            // The left button is the finger; the others are no touch.
            if (!motion && p_event.button.button != SDL_BUTTON_LEFT) return true;
            const double windowX = motion ? p_event.motion.x : p_event.button.x;
            const double windowY = motion ? p_event.motion.y : p_event.button.y;
            pointer.x = m_box.toStageX(windowX);
            pointer.y = m_box.toStageY(windowY);
            pointer.id = motion ? 0 : p_event.button.button;
            if (p_event.type == SDL_MOUSEBUTTONDOWN) {
                // A press on a bar beside the stage is no press on the game.
                if (!m_box.contains(pointer.x, pointer.y)) return true;
                m_pressed = true;
                pointer.phase = PointerPhase::Down;
            } else if (p_event.type == SDL_MOUSEBUTTONUP) {
                if (!m_pressed) return true;
                m_pressed = false;
                pointer.phase = PointerPhase::Up;
            } else {
                pointer.phase = PointerPhase::Move;
            }
            signalOnPointer.dispatch(pointer);
            return true;
        }
        default:
            return true;
    }
}

}  // namespace runtime::desktop
