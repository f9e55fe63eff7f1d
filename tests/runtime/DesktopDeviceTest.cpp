#include "runtime/desktop/DesktopDevice.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "runtime/desktop/SdlStage.h"

using runtime::desktop::DesktopDevice;
using runtime::desktop::SdlStage;
namespace fs = std::filesystem;

TEST(DesktopDevice, FindsTheInstalledContentBesideTheProgram) {
    const fs::path root = fs::temp_directory_path() / ("quillomar-content-" + std::to_string(getpid()));
    fs::create_directories(root / "build");
    EXPECT_FALSE(DesktopDevice::findContentRoot((root / "build").string()));
    // An installed tree: bin/quillomar and share/quillomar/content.
    fs::create_directories(root / "bin");
    fs::create_directories(root / "share" / "quillomar" / "content");
    EXPECT_EQ(DesktopDevice::findContentRoot((root / "bin").string()),
              (root / "share" / "quillomar" / "content").string());
    // A build folder's own content wins.
    fs::create_directories(root / "bin" / "content");
    EXPECT_EQ(DesktopDevice::findContentRoot((root / "bin").string()), (root / "bin" / "content").string());
    fs::remove_all(root);
}

TEST(DesktopDevice, ReportsADisplayOfAtLeastFiveInchesUnlessTheDpiIsForced) {
    struct Case {
        int width, height;
        double dpi;
        std::optional<double> forced;
        double minInches, maxInches;
    };
    const Case cases[] = {
        {1920, 1080, 96, std::nullopt, 22.9, 23.0},  // a monitor as it is
        {459, 814, 300, std::nullopt, 5.0, 5.0},     // nonsense from a driver: raised to 5
        {459, 814, 0, std::nullopt, 5.0, 10.0},      // unknown dpi
        {360, 640, 96, 160.0, 4.58, 4.59},           // forced: a small phone
    };
    for (const Case& c : cases) {
        runtime::SystemInfo system;
        system.screenWidth = c.width;
        system.screenHeight = c.height;
        system.dpi = c.dpi;
        DesktopDevice::fitDisplay(system, c.forced);
        EXPECT_GE(system.screenInches(), c.minInches - 1e-9) << c.width << " " << c.dpi;
        EXPECT_LE(system.screenInches(), c.maxInches + 1e-9) << c.width << " " << c.dpi;
    }
}

TEST(DesktopDevice, ScreenInchesIsTheDiagonalOverTheDpi) {
    runtime::SystemInfo system;
    system.screenWidth = 360;
    system.screenHeight = 640;
    system.dpi = 147;
    EXPECT_NEAR(system.screenInches(), 4.995, 0.001);
}

TEST(DesktopDevice, KeysBecomeTheGameKeyCodes) {
    const std::vector<std::pair<int, int>> cases = {
        {SDLK_ESCAPE, runtime::keys::BACK},
        {SDLK_BACKSPACE, runtime::keys::BACK},
        {SDLK_LEFT, 37},
        {SDLK_UP, 38},
        {SDLK_RIGHT, 39},
        {SDLK_DOWN, 40},
        {SDLK_PAGEUP, 33},
        {SDLK_PAGEDOWN, 34},
        {SDLK_RETURN, 13},
        {'a', 65},
        {'z', 90},
        {'7', 55},
        {SDLK_F1, 112},
        {SDLK_CAPSLOCK, 0},
    };
    for (const auto& [sdl, code] : cases) EXPECT_EQ(SdlStage::keyCode(sdl), code) << sdl;
}

TEST(DesktopDevice, PressesOnTheBarsDoNotReachTheGameAndTextRidesOnItsKey) {
    SdlStage stage;  // no window: the base portrait size
    struct Log : base::Object {
        std::vector<runtime::PointerEvent> pointers;
        std::vector<runtime::KeyEvent> keys;
        void onPointer(const runtime::PointerEvent& p_e) { pointers.push_back(p_e); }
        void onKey(const runtime::KeyEvent& p_k) { keys.push_back(p_k); }
    } log;
    stage.signalOnPointer.add(&log, &Log::onPointer);
    stage.signalOnKey.add(&log, &Log::onKey);

    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_RIGHT;  // not a finger
    event.button.x = 100;
    event.button.y = 10;
    stage.handle(event);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 500;  // right of the 459-wide stage
    event.button.y = 10;
    stage.handle(event);
    event.type = SDL_MOUSEBUTTONUP;
    stage.handle(event);  // its release is dropped with it
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.x = 100;
    stage.handle(event);
    ASSERT_EQ(log.pointers.size(), 1u);
    EXPECT_EQ(log.pointers[0].phase, runtime::PointerPhase::Down);
    EXPECT_DOUBLE_EQ(log.pointers[0].x, 100);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = 'q';
    stage.handle(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "q");
    stage.handle(text);
    key.type = SDL_KEYUP;
    stage.handle(key);
    ASSERT_EQ(log.keys.size(), 2u);
    EXPECT_TRUE(log.keys[0].down);
    EXPECT_EQ(log.keys[0].code, 81);
    EXPECT_EQ(log.keys[0].text, "q");
    EXPECT_FALSE(log.keys[1].down);
}

namespace {

// Counts a device's frames, breaks the third and ends the thirtieth.
struct FrameCounter : base::Object {
    DesktopDevice* device = nullptr;
    int frames = 0;
    int ends = 0;
    std::vector<double> lengths;
    std::vector<double> clockAt;
    std::vector<std::string> errors;
    void onFrame(double p_ms) {
        lengths.push_back(p_ms);
        clockAt.push_back(device->clock().milliseconds());
        if (++frames == 3) throw std::runtime_error("third frame broke");
        if (frames == 30) device->quit(4);
    }
    void onEnd() { ++ends; }
    void onError(const std::string& p_message) { errors.push_back(p_message); }
    void listen(DesktopDevice& p_device) {
        device = &p_device;
        p_device.signalOnFrame.add(this, &FrameCounter::onFrame);
        p_device.signalOnFrameEnd.add(this, &FrameCounter::onEnd);
        p_device.signalOnUncaughtError.add(this, &FrameCounter::onError);
    }
};

}  // namespace

TEST(DesktopDevice, RunsSixtyFramesASecondWithoutSpinningAndSurvivesAThrowingHandler) {
    // A window of its own, drawn off the screen.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string savedDriver = driver != nullptr ? driver : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const char* argv[] = {"quillomar", "SEED=5"};
    int status = -1;
    auto device = DesktopDevice::create(2, argv, status);
    driver != nullptr ? setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
    if (!device) GTEST_SKIP() << "no off-screen GL here";
    FrameCounter counter;
    counter.listen(*device);

    const auto cpuBefore = std::clock();
    const auto wallBefore = std::chrono::steady_clock::now();
    EXPECT_EQ(device->run(), 4);
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const double cpuSeconds = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    EXPECT_EQ(counter.frames, 30);
    EXPECT_EQ(counter.ends, 30);
    EXPECT_EQ(counter.errors, std::vector<std::string>{"third frame broke"});
    EXPECT_GE(wallSeconds, 28.0 / 60);       // paced, not as fast as it can
    EXPECT_LT(wallSeconds, 5.0);             // loose: the machine may be busy
    EXPECT_LT(cpuSeconds, wallSeconds / 2);  // it sleeps between frames
}

namespace {

// The highest number among this process's threads of Mesa's software
// rasteriser ("llvmpipe-N"), or -1 when there are none.
int highestRasterThread() {
    int highest = -1;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("llvmpipe-", 0) == 0) highest = std::max(highest, std::stoi(name.substr(9)));
    }
    return highest;
}

// Opens a window off the screen with LP_NUM_THREADS as given (nullptr: unset).
std::unique_ptr<DesktopDevice> openWithRasterThreads(const char* p_threads) {
    p_threads != nullptr ? setenv("LP_NUM_THREADS", p_threads, 1) : unsetenv("LP_NUM_THREADS");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const char* argv[] = {"quillomar", "SEED=5"};
    int status = -1;
    auto device = DesktopDevice::create(2, argv, status);
    unsetenv("SDL_VIDEODRIVER");
    return device;
}

}  // namespace

// Each case runs in a process of its own (the rasteriser keeps its threads
// for the process's first window).
TEST(DesktopDevice, SoftwareGlGetsAFewRasterThreadsAndThePlayersCountWins) {
    auto device = openWithRasterThreads(nullptr);
    if (!device) GTEST_SKIP() << "no off-screen GL here";
    if (highestRasterThread() < 0) GTEST_SKIP() << "the GL here is not the software rasteriser";
    // Taken back once the window is open: programs the game starts do not inherit it.
    EXPECT_EQ(std::getenv("LP_NUM_THREADS"), nullptr);
    if (std::thread::hardware_concurrency() > 4) {
        EXPECT_EQ(highestRasterThread(), 3);
    }
}

TEST(DesktopDevice, SoftwareGlKeepsTheRasterThreadsThePlayerAskedFor) {
    auto device = openWithRasterThreads("6");
    if (!device) GTEST_SKIP() << "no off-screen GL here";
    if (highestRasterThread() < 0) GTEST_SKIP() << "the GL here is not the software rasteriser";
    ASSERT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "6");
    EXPECT_EQ(highestRasterThread(), 5);
}

TEST(DesktopDevice, ASolverRunStepsItsFramesOnAFixedClockWithoutWaiting) {
    const char* argv[] = {"quillomar", "IS_SOLVER=1", "SEED=5"};
    int status = -1;
    auto device = DesktopDevice::create(3, argv, status);
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->stage().hasGraphics());
    FrameCounter counter;
    counter.listen(*device);
    const double epochBefore = device->clock().epochSeconds();
    EXPECT_EQ(device->clock().milliseconds(), 0);
    EXPECT_EQ(device->run(), 4);
    EXPECT_EQ(counter.frames, 30);
    EXPECT_EQ(counter.ends, 30);
    EXPECT_EQ(counter.errors, std::vector<std::string>{"third frame broke"});
    // Every frame is one tick of 17 ms, however long the machine took.
    for (std::size_t i = 0; i < counter.lengths.size(); ++i) {
        EXPECT_EQ(counter.lengths[i], 17) << i;
        EXPECT_EQ(counter.clockAt[i], 17.0 * static_cast<double>(i + 1)) << i;
    }
    // The wall clock still gives the date.
    EXPECT_GT(epochBefore, 1.6e9);
}

TEST(DesktopDevice, LocaleComesFromTheEnvironment) {
    struct Case {
        const char* lcAll;
        const char* lang;
        std::string locale;
    };
    const Case cases[] = {
        {nullptr, "sk_SK.UTF-8", "sk_SK"},
        {"de_DE@euro", "sk_SK.UTF-8", "de_DE"},
        {"", "pt_BR", "pt_BR"},
        {nullptr, "C.UTF-8", "en_US"},
        {nullptr, nullptr, "en_US"},
    };
    const char* saved[] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    const std::string keep[] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
    unsetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        c.lcAll ? setenv("LC_ALL", c.lcAll, 1) : unsetenv("LC_ALL");
        c.lang ? setenv("LANG", c.lang, 1) : unsetenv("LANG");
        EXPECT_EQ(DesktopDevice::environmentLocale(), c.locale) << (c.lang ? c.lang : "(none)");
    }
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) saved[i] ? setenv(names[i], keep[i].c_str(), 1) : unsetenv(names[i]);
}
