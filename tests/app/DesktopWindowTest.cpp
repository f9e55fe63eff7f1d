// The shipped program in its own window on a virtual X display, played by the
// mouse from outside as a person would: the intro is clicked away and the
// first level is won by the two chains its guide shows, also in a window
// resized in the middle of the level. Skipped where the machine has no virtual
// display or mouse tool.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/desktop/Letterbox.h"
#include "runtime/desktop/SdlBitmaps.h"
#include "support/TallPhone.h"
#include "support/TempFolder.h"
#include "support/VirtualDevice.h"

namespace {

using namespace std::chrono_literals;

// The display is the test's own: the X server picks a free number and names it.
std::string g_display;
// The window's size in pixels: 320 game units across make 459 pixels.
constexpr int WIDTH = support::TALL_PHONE_WIDTH;
constexpr int HEIGHT = support::TALL_PHONE_HEIGHT;
constexpr double PIXELS_PER_UNIT = WIDTH / 320.0;
// The game's lines once the guide's hand shows the first level's first and
// second chain.
constexpr const char* FIRST_CHAIN_SHOWN = "showTutorialStep: 17";
constexpr const char* SECOND_CHAIN_SHOWN = "showTutorialStep: 18";

bool installed(const char* p_tool) {
    return std::system((std::string("command -v ") + p_tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a command in the background, in a process group of its own, and ends
// that group when it goes.
class Background {
public:
    explicit Background(const std::string& p_command) {
        m_pid = fork();
        if (m_pid == 0) {
            setpgid(0, 0);
            execl("/bin/sh", "sh", "-c", p_command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Background() {
        if (m_pid <= 0) return;
        kill(-m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    bool running() const { return m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0; }

private:
    pid_t m_pid = -1;
};

std::string readFile(const std::string& p_path) {
    std::ifstream in(p_path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int count(const std::string& p_text, const std::string& p_part) {
    int n = 0;
    for (std::size_t at = p_text.find(p_part); at != std::string::npos; at = p_text.find(p_part, at + 1)) ++n;
    return n;
}

// Waits until the program's output holds p_part p_times, at most p_limit.
bool waitForLog(const std::string& p_log, const std::string& p_part, int p_times = 1,
                std::chrono::milliseconds p_limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + p_limit;
    while (std::chrono::steady_clock::now() < end) {
        if (count(readFile(p_log), p_part) >= p_times) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

std::string mouse(const std::string& p_actions) { return "DISPLAY=" + g_display + " xdotool " + p_actions; }

// Where the game's units land in the window: the stage's corner and its pixels
// per unit.
struct Placement {
    double scale = PIXELS_PER_UNIT;
    int left = 0, top = 0;
};

// A drag through the cells' middles, given in game units.
bool drag(const std::string& p_window, const std::vector<std::pair<double, double>>& p_points, Placement p_place = {}) {
    std::string actions;
    for (std::size_t i = 0; i < p_points.size(); ++i) {
        const int x = p_place.left + static_cast<int>(p_points[i].first * p_place.scale);
        const int y = p_place.top + static_cast<int>(p_points[i].second * p_place.scale);
        actions += "mousemove --window " + p_window + " " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.1 ";
        if (i == 0) actions += "mousedown 1 sleep 0.1 ";
    }
    actions += "mouseup 1";
    return std::system(mouse(actions).c_str()) == 0;
}

// A slow machine may still be showing the guide when the first drag comes:
// drag again until the game's output holds p_part p_times.
bool dragUntil(const std::string& p_window, const std::vector<std::pair<double, double>>& p_points,
               const std::string& p_log, const std::string& p_part, int p_times, Placement p_place = {}) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!drag(p_window, p_points, p_place)) return false;
        if (waitForLog(p_log, p_part, p_times, 8s)) return true;
    }
    return false;
}

// A virtual display of the test's own, and the game in a window on it.
class DesktopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!installed("Xvfb") || !installed("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed for this test";
        m_log = (m_storage.path() / "game.log").string();
        const std::string number = (m_storage.path() / "display").string();
        m_display = std::make_unique<Background>("exec Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp 3>'" +
                                                 number + "'");
        for (int i = 0; i < 100 && readFile(number).find('\n') == std::string::npos; ++i)
            std::this_thread::sleep_for(100ms);
        const std::string named = readFile(number);
        ASSERT_NE(named.find('\n'), std::string::npos) << "the virtual display did not come up";
        g_display = ":" + named.substr(0, named.find('\n'));
        ASSERT_EQ(std::system(("for i in $(seq 50); do DISPLAY=" + g_display +
                               " xdotool getmouselocation >/dev/null 2>&1 && exit 0; sleep 0.1; done; exit 1")
                                  .c_str()),
                  0)
            << "the virtual display did not answer";
    }

    // Starts the game in a window of the usual size and gives the window's id.
    std::string startGame() {
        const std::string program = support::VirtualDevice::buildFolder() + "/quillomar";
        m_game = std::make_unique<Background>("exec env DISPLAY=" + g_display +
                                              " SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" + m_storage.path().string() +
                                              "' '" + program + "' WIDTH=" + std::to_string(WIDTH) +
                                              " HEIGHT=" + std::to_string(HEIGHT) + " >'" + m_log + "' 2>&1");
        std::string window = output("DISPLAY=" + g_display + " xdotool search --sync --name Quillomar 2>/dev/null");
        while (!window.empty() && (window.back() == '\n' || window.back() == '\r')) window.pop_back();
        return window;
    }

    // Clicks the intro away and waits for the first level's board. Any tap
    // ends the intro once its clip is loaded.
    bool reachTheFirstBoard(const std::string& p_window) {
        if (!waitForLog(m_log, "PuppetOstrel.load IntroScreen")) return false;
        if (std::system(mouse("mousemove --window " + p_window + " 230 430 click 1").c_str()) != 0) return false;
        return waitForLog(m_log, "level 1 handed over") && waitForLog(m_log, "second generating finished, level:1");
    }

    static std::string output(const std::string& p_command) {
        FILE* pipe = popen(p_command.c_str(), "r");
        if (pipe == nullptr) return "";
        std::string text;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
        pclose(pipe);
        return text;
    }

    const support::TempFolder m_storage;
    std::string m_log;
    std::unique_ptr<Background> m_display;
    std::unique_ptr<Background> m_game;
};

TEST_F(DesktopWindow, TheMouseEndsTheIntroAndWinsTheFirstLevel) {
    const std::string window = startGame();
    ASSERT_FALSE(window.empty()) << readFile(m_log);
    ASSERT_TRUE(reachTheFirstBoard(window)) << readFile(m_log);

    // The guide's two chains: along row 3, then down from row 2 into row 4,
    // each once the doctor has spoken and the hand shows the way.
    ASSERT_TRUE(waitForLog(m_log, FIRST_CHAIN_SHOWN)) << readFile(m_log);
    ASSERT_TRUE(
        dragUntil(window, {{119, 423}, {160, 423}, {201, 423}}, m_log, "second generating finished, level:1", 2))
        << readFile(m_log);
    ASSERT_TRUE(waitForLog(m_log, SECOND_CHAIN_SHOWN)) << readFile(m_log);
    EXPECT_TRUE(dragUntil(window, {{119, 382}, {119, 423}, {160, 464}, {201, 464}}, m_log,
                          "\"action\":\"win\",\"level_id\":1", 1))
        << readFile(m_log);
    EXPECT_TRUE(m_game->running()) << readFile(m_log);
}

// What the window shows, in its own pixels: the box round everything drawn
// that is not the bars' black; none without a picture.
std::optional<std::pair<std::pair<int, int>, std::pair<int, int>>> drawnBox(const std::string& p_window,
                                                                            const std::string& p_path) {
    const std::string grab = "DISPLAY=" + g_display + " import -window " + p_window + " png:'" + p_path + "'";
    if (std::system(grab.c_str()) != 0) return std::nullopt;
    const std::optional<runtime::Bitmap> picture = runtime::desktop::SdlBitmaps{}.decode(readFile(p_path));
    if (!picture) return std::nullopt;
    int left = picture->width, top = picture->height, right = -1, bottom = -1;
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * picture->width + x) * 4;
            if (picture->rgba[at] + picture->rgba[at + 1] + picture->rgba[at + 2] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    return std::pair{std::pair{left, top}, std::pair{right - left + 1, bottom - top + 1}};
}

// The window dragged to other shapes in the middle of the first level: each
// time the whole stage shows, as large as the window allows in the shape it
// started with, and the board takes the guide's chain in the wide window. The
// window tells the window manager the least size it takes.
TEST_F(DesktopWindow, AResizedWindowShowsTheWholeGameAndTheBoardStillTakesChains) {
    if (!installed("import") || !installed("xprop")) GTEST_SKIP() << "import and xprop are needed for this test";
    const std::string window = startGame();
    ASSERT_FALSE(window.empty()) << readFile(m_log);
    EXPECT_NE(output("DISPLAY=" + g_display + " xprop -id " + window + " WM_NORMAL_HINTS")
                  .find("minimum size: " + std::to_string(runtime::desktop::Letterbox::MIN_WINDOW_WIDTH) + " by " +
                        std::to_string(runtime::desktop::Letterbox::MIN_WINDOW_HEIGHT)),
              std::string::npos);
    ASSERT_TRUE(reachTheFirstBoard(window)) << readFile(m_log);

    // At the screen's corner, so that the widest window still lies on the screen.
    ASSERT_EQ(std::system(mouse("windowmove " + window + " 0 0").c_str()), 0);
    std::filesystem::create_directories(support::VirtualDevice::buildFolder() + "/screenshots");
    const runtime::desktop::Letterbox first = runtime::desktop::Letterbox::fit(WIDTH, HEIGHT, WIDTH, HEIGHT);
    runtime::desktop::Letterbox stage = first;
    for (const auto& [width, height] : {std::pair{360, 800}, {459, 814}, {1280, 720}}) {
        SCOPED_TRACE(::testing::Message() << width << " x " << height);
        ASSERT_EQ(
            std::system(
                mouse("windowsize " + window + " " + std::to_string(width) + " " + std::to_string(height)).c_str()),
            0);
        stage = first.refit(width, height, width, height);
        const std::string picture = support::VirtualDevice::buildFolder() + "/screenshots/desktop_window_" +
                                    std::to_string(width) + "x" + std::to_string(height) + ".png";
        // The picture changes within a few frames of the resize.
        bool fits = false;
        for (int attempt = 0; attempt < 100 && !fits; ++attempt) {
            std::this_thread::sleep_for(200ms);
            const auto box = drawnBox(window, picture);
            fits = box && std::abs(box->first.first - stage.x) <= 2 && std::abs(box->first.second - stage.y) <= 2 &&
                   std::abs(box->second.first - stage.width) <= 2 && std::abs(box->second.second - stage.height) <= 2;
        }
        EXPECT_TRUE(fits) << "the stage fills " << stage.width << " x " << stage.height << " at " << stage.x << ", "
                          << stage.y << " (" << picture << ")";
    }

    // The guide's first chain, along row 3, drawn in the wide window.
    ASSERT_TRUE(waitForLog(m_log, FIRST_CHAIN_SHOWN)) << readFile(m_log);
    const Placement wide{stage.width / 320.0, stage.x, stage.y};
    EXPECT_TRUE(
        dragUntil(window, {{119, 423}, {160, 423}, {201, 423}}, m_log, "second generating finished, level:1", 2, wide))
        << readFile(m_log);
    EXPECT_TRUE(m_game->running()) << readFile(m_log);
}

}  // namespace
