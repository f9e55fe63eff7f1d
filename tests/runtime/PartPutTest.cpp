// Software GL on X: a frame that changed in parts is shown by putting those
// parts into the window, and the window must then show what the GL buffer
// holds, also after a new size. Runs on a virtual X display of its own;
// skipped where there is none or the GL is not the software rasteriser.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/desktop/SdlStage.h"
#include "support/TempFolder.h"

// Last: the X library's names (None, Bool) are macros.
#include <SDL2/SDL_syswm.h>

namespace {

using runtime::desktop::SdlStage;
using namespace std::chrono_literals;

std::string readFile(const std::string& p_path) {
    std::ifstream in(p_path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The virtual display, ended with the test.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& p_numberFile) {
        m_pid = fork();
        if (m_pid == 0) {
            const std::string command =
                "exec Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp 3>'" + p_numberFile + "'";
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 100 && readFile(p_numberFile).find('\n') == std::string::npos; ++i) {
            std::this_thread::sleep_for(100ms);
        }
        const std::string named = readFile(p_numberFile);
        if (named.find('\n') != std::string::npos) m_name = ":" + named.substr(0, named.find('\n'));
    }
    ~VirtualDisplay() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    const std::string& name() const { return m_name; }

private:
    pid_t m_pid = -1;
    std::string m_name;
};

struct Grab {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows from the top
};

// The window's pixels as X keeps them, through SDL's own connection: asked
// after the puts on it, so answered after them.
Grab windowPixels(SDL_Window* p_window) {
    Grab grab;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(p_window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return grab;
    using GetImage = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
    using GetAttributes = Status (*)(Display*, Window, XWindowAttributes*);
    void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) return grab;
    const auto getImage = reinterpret_cast<GetImage>(dlsym(library, "XGetImage"));
    const auto getAttributes = reinterpret_cast<GetAttributes>(dlsym(library, "XGetWindowAttributes"));
    XWindowAttributes attributes{};
    if (getImage == nullptr || getAttributes == nullptr ||
        getAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0 ||
        attributes.map_state != IsViewable) {
        return grab;
    }
    grab.width = attributes.width;
    grab.height = attributes.height;
    XImage* image = getImage(info.info.x11.display, info.info.x11.window, 0, 0, unsigned(grab.width),
                             unsigned(grab.height), ~0UL, ZPixmap);
    if (image == nullptr) return {};
    for (int y = 0; y < grab.height; ++y) {
        for (int x = 0; x < grab.width; ++x) {
            grab.pixels.push_back(std::uint32_t(image->f.get_pixel(image, x, y)) & 0xFFFFFF);
        }
    }
    image->f.destroy_image(image);
    return grab;
}

// The GL buffer's pixels the same way.
Grab bufferPixels(SDL_Window* p_window) {
    Grab grab;
    SDL_GL_GetDrawableSize(p_window, &grab.width, &grab.height);
    std::vector<std::uint8_t> rgba(std::size_t(grab.width) * grab.height * 4);
    glReadPixels(0, 0, grab.width, grab.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int y = grab.height - 1; y >= 0; --y) {
        for (int x = 0; x < grab.width; ++x) {
            const std::uint8_t* p = &rgba[(std::size_t(y) * grab.width + x) * 4];
            grab.pixels.push_back(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
    }
    return grab;
}

// Fills a rectangle of the stage (from its top-left) with one colour.
void fill(const SdlStage& p_stage, int p_x, int p_y, int p_width, int p_height, float p_r, float p_g, float p_b) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(p_stage.offsetX() + p_x, p_stage.offsetY() + p_stage.height() - p_y - p_height, p_width, p_height);
    glClearColor(p_r, p_g, p_b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

class PartPutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is needed for this test";
        m_display = std::make_unique<VirtualDisplay>((m_folder.path() / "display").string());
        ASSERT_FALSE(m_display->name().empty()) << "the virtual display did not come up";
        const char* display = std::getenv("DISPLAY");
        m_savedDisplay = display != nullptr ? display : "";
        m_hadDisplay = display != nullptr;
        setenv("DISPLAY", m_display->name().c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        m_stage = std::make_unique<SdlStage>();
        const auto failure = m_stage->open(200, 300, "parts");
        ASSERT_FALSE(failure) << *failure;
        if (!m_stage->putsParts()) GTEST_SKIP() << "the GL here is not software GL on X";
    }
    void TearDown() override {
        m_stage.reset();
        if (m_display) m_hadDisplay ? setenv("DISPLAY", m_savedDisplay.c_str(), 1) : unsetenv("DISPLAY");
    }

    // Lets the stage take the window's events, as the frame loop does.
    void takeEvents() {
        SDL_Event event;
        for (int i = 0; i < 20; ++i) {
            while (SDL_PollEvent(&event) != 0) m_stage->handle(event);
            std::this_thread::sleep_for(10ms);
        }
    }

    const support::TempFolder m_folder;
    std::unique_ptr<VirtualDisplay> m_display;
    std::string m_savedDisplay;
    bool m_hadDisplay = false;
    std::unique_ptr<SdlStage> m_stage;
};

TEST_F(PartPutTest, TheWindowShowsTheBufferWhenOnlyItsChangedPartsArePut) {
    SdlStage& stage = *m_stage;
    takeEvents();
    // A whole frame is swapped.
    EXPECT_TRUE(stage.takePictureLost());
    stage.beginFrame();
    fill(stage, 0, 0, stage.width(), stage.height(), 0.8f, 0.1f, 0.1f);
    stage.present();
    EXPECT_EQ(stage.partsPut(), 0);
    // Two places change: only they are put, and the window shows the buffer.
    const auto changeParts = [&](float p_shade) {
        stage.beginFrame();
        fill(stage, 10, 20, 30, 40, 0.1f, p_shade, 0.1f);
        fill(stage, stage.width() - 25, stage.height() - 7, 25, 7, 0.1f, 0.1f, p_shade);
        stage.changedOnly({{10, 20, 30, 40}, {stage.width() - 25, stage.height() - 7, 25, 7}});
        stage.present();
    };
    changeParts(0.9f);
    EXPECT_EQ(stage.partsPut(), 2);
    const Grab buffer = bufferPixels(stage.window());
    ASSERT_FALSE(buffer.pixels.empty());
    const Grab window = windowPixels(stage.window());
    ASSERT_EQ(window.width, buffer.width);
    EXPECT_EQ(window.pixels, buffer.pixels);
    // The green place, as put, and the red around it, as swapped before.
    EXPECT_NE(buffer.pixels[std::size_t(30) * buffer.width + 20], buffer.pixels[5]);

    // A new size: the next frame is drawn whole at it and swapped, and the
    // parts after it are put into the window at that size.
    SDL_SetWindowSize(stage.window(), 420, 600);
    takeEvents();
    EXPECT_TRUE(stage.takePictureLost());
    stage.beginFrame();
    fill(stage, 0, 0, stage.width(), stage.height(), 0.2f, 0.3f, 0.7f);
    stage.present();
    changeParts(0.6f);
    EXPECT_EQ(stage.partsPut(), 4);
    const Grab resized = bufferPixels(stage.window());
    const Grab shown = windowPixels(stage.window());
    EXPECT_EQ(resized.width, 420);
    EXPECT_EQ(resized.height, 600);
    ASSERT_EQ(shown.width, resized.width);
    EXPECT_EQ(shown.pixels, resized.pixels);
}

}  // namespace
