// The shipped program in its own window on a virtual X display, played by the
// mouse from outside as a person would: the intro is clicked away and the
// first level is won by the two chains its guide shows. Skipped where the
// machine has no virtual display or mouse tool.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/TempFolder.h"
#include "support/VirtualDevice.h"

namespace {

using namespace std::chrono_literals;

// The display is the test's own: the X server picks a free number and names it.
std::string g_display;
// The window's size in pixels: 320 game units across make 459 pixels.
constexpr int WIDTH = 459;
constexpr int HEIGHT = 814;
constexpr double PIXELS_PER_UNIT = WIDTH / 320.0;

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

// A drag through the cells' middles, given in game units.
bool drag(const std::string& p_window, const std::vector<std::pair<double, double>>& p_points) {
    std::string actions;
    for (std::size_t i = 0; i < p_points.size(); ++i) {
        const int x = static_cast<int>(p_points[i].first * PIXELS_PER_UNIT);
        const int y = static_cast<int>(p_points[i].second * PIXELS_PER_UNIT);
        actions += "mousemove --window " + p_window + " " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.1 ";
        if (i == 0) actions += "mousedown 1 sleep 0.1 ";
    }
    actions += "mouseup 1";
    return std::system(mouse(actions).c_str()) == 0;
}

// A slow machine may still be showing the guide when the first drag comes:
// drag again until the game's output holds p_part p_times.
bool dragUntil(const std::string& p_window, const std::vector<std::pair<double, double>>& p_points,
               const std::string& p_log, const std::string& p_part, int p_times) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!drag(p_window, p_points)) return false;
        if (waitForLog(p_log, p_part, p_times, 8s)) return true;
    }
    return false;
}

TEST(DesktopWindow, TheMouseEndsTheIntroAndWinsTheFirstLevel) {
    if (!installed("Xvfb") || !installed("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed for this test";
    const support::TempFolder storage;
    const std::string log = (storage.path() / "game.log").string();
    const std::string number = (storage.path() / "display").string();
    const Background display("exec Xvfb -displayfd 3 -screen 0 640x900x24 -nolisten tcp 3>'" + number + "'");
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

    const std::string program = support::VirtualDevice::buildFolder() + "/quillomar";
    const Background game("exec env DISPLAY=" + g_display + " SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                          storage.path().string() + "' '" + program + "' WIDTH=" + std::to_string(WIDTH) +
                          " HEIGHT=" + std::to_string(HEIGHT) + " >'" + log + "' 2>&1");
    FILE* search = popen(("DISPLAY=" + g_display + " xdotool search --sync --name Quillomar 2>/dev/null").c_str(), "r");
    ASSERT_NE(search, nullptr);
    char line[64] = {};
    const bool found = std::fgets(line, sizeof line, search) != nullptr;
    pclose(search);
    ASSERT_TRUE(found) << readFile(log);
    std::string window(line);
    while (!window.empty() && (window.back() == '\n' || window.back() == '\r')) window.pop_back();

    ASSERT_TRUE(waitForLog(log, "PuppetOstrel.load IntroScreen")) << readFile(log);
    std::this_thread::sleep_for(1500ms);
    ASSERT_EQ(std::system(mouse("mousemove --window " + window + " 230 430 click 1").c_str()), 0);
    ASSERT_TRUE(waitForLog(log, "level 1 handed over")) << readFile(log);

    // The guide's two chains: along row 3, then down from row 2 into row 4.
    ASSERT_TRUE(waitForLog(log, "second generating finished, level:1")) << readFile(log);
    std::this_thread::sleep_for(2500ms);  // the doctor speaks; the hand shows the way
    ASSERT_TRUE(dragUntil(window, {{119, 423}, {160, 423}, {201, 423}}, log, "second generating finished, level:1", 2))
        << readFile(log);
    std::this_thread::sleep_for(1000ms);
    EXPECT_TRUE(dragUntil(window, {{119, 382}, {119, 423}, {160, 464}, {201, 464}}, log,
                          "\"action\":\"win\",\"level_id\":1", 1))
        << readFile(log);
    EXPECT_TRUE(game.running()) << readFile(log);
}

}  // namespace
