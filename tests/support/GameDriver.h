// Boots the whole game in-process on the virtual device and plays it as a
// person would: taps and drags land on the stage and go through the game's own
// hit testing, time runs on the virtual clock far faster than real time, and
// pictures of the screen can be saved. Frames move the whole scene but are
// drawn only when a picture is taken, as drawing is the costly part.
//
// Header-only: it needs the program itself, which only the whole-game tests link.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainLIVE.h"
#include "base/Object.h"
#include "core/Debug.h"
#include "core/Duration.h"
#include "core/Now.h"
#include "core/Session.h"
#include "core/SessionData.h"
#include "core/Switches.h"
#include "core/gui/GuiHelper.h"
#include "core/login/FacebookSession.h"
#include "core/render/iDisplayObject.h"
#include "core/render/ostrel/NodeHandle.h"
#include "core/server/NetworkSystem.h"
#include "core/utils/FileUtil.h"
#include "core/utils/SystemUtil.h"
#include "ostrel/Camera.h"
#include "ostrel/Engine.h"
#include "ostrel/Node.h"
#include "runtime/desktop/Http.h"
#include "support/ProcessReset.h"
#include "support/ShownOnStage.h"
#include "support/StageBounds.h"
#include "support/VirtualDevice.h"

namespace support {

class GameDriver {
public:
    // Where a point is given: in units of the game's main camera (320 across
    // the screen), or in the stage's device pixels.
    enum class Space { Logical, Device };

    struct Options {
        runtime::OperatingSystem os = runtime::OperatingSystem::Desktop;
        // Off, the game runs headless as a solver run does: no GL, nothing drawn.
        bool graphics = true;
        int width = 459;  // stage pixels
        int height = 814;
        std::uint64_t seed = 1;
        std::map<std::string, std::string> parameters;
        // The real HTTP client, which reads the baked content through file:
        // addresses and finds nobody on the loopback server address; off, the
        // device's scripted HTTP answers.
        bool realHttp = true;
        // Runs on the device before the game starts: scripted kits, answers.
        std::function<void(VirtualDevice&)> prepare;
    };

    GameDriver() : GameDriver(Options{}) {}
    explicit GameDriver(Options p_options) {
        resetProcess();
        VirtualDevice::Options device;
        device.os = p_options.os;
        device.graphics = p_options.graphics;
        device.width = p_options.width;
        device.height = p_options.height;
        device.seed = p_options.seed;
        device.parameters = std::move(p_options.parameters);
        m_device = std::make_unique<VirtualDevice>(std::move(device));
        m_realHttp = p_options.realHttp;
        if (p_options.realHttp) {
            auto http = std::make_unique<runtime::desktop::Http>();
            http->allowFileRoot(m_device->contentRoot());
            m_device->useHttp(std::move(http));
        }
        if (p_options.prepare) p_options.prepare(*m_device);
        m_graphics = p_options.graphics;
        launch();
    }

    // The program's own teardown runs here too, so a warning it logs counts.
    ~GameDriver() {
        m_main = nullptr;
        base::Reaper::collect();
        m_device.reset();
        resetProcess();
        expectNoDisposedNodeWarning();
    }

    // The player quits and starts the game again: the program is destroyed and a
    // new one starts on the same device, with what its storage kept.
    void relaunch() {
        m_main = nullptr;
        base::Reaper::collect();
        resetProcess();
        launch();
    }

    // The game is killed between two frames and started again: the store keeps
    // what its frames committed, and nothing the program would do as it ends
    // reaches the store or the files.
    void kill() {
        runtime::MemoryFiles& files = m_device->memoryFiles();
        const std::map<std::string, std::string> kept = files.contents();
        MemorySecureStore& store = m_device->memoryStore();
        store.dropUncommitted();
        store.setWritesKept(false);
        m_main = nullptr;
        base::Reaper::collect();
        store.dropUncommitted();
        store.setWritesKept(true);
        std::vector<std::string> added;
        for (const auto& [path, bytes] : files.contents()) {
            if (kept.count(path) == 0) added.push_back(path);
        }
        for (const std::string& path : added) files.remove(path);
        for (const auto& [path, bytes] : kept) files.write(path, bytes);
        resetProcess();
        launch();
    }

    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    app::Main& main() { return *m_main; }
    // None between a restart's request and the next frame.
    core::Application* application() { return m_main->application(); }
    VirtualDevice& device() { return *m_device; }
    const std::vector<std::string>& log() const { return m_log; }
    bool logged(const std::string& p_text) const {
        for (const auto& line : m_log) {
            if (line.find(p_text) != std::string::npos) return true;
        }
        return false;
    }

    // --- time ---
    void step(int p_frames = 1) { m_device->runFrames(p_frames, VirtualDevice::FRAME_MS); }
    // Runs the frames that cover p_ms of the game's time.
    void advance(double p_ms) { step(static_cast<int>(p_ms / VirtualDevice::FRAME_MS + 0.5)); }
    // Runs frames until p_done holds, at most p_frames of them; whether it held.
    // With the real HTTP client each frame also leaves its transfers a little
    // real time, so a budget of frames is never spent before a loopback answer.
    bool waitUntil(const std::function<bool()>& p_done, int p_frames = 600) {
        for (int i = 0; i < p_frames; ++i) {
            if (p_done()) return true;
            step();
            if (m_realHttp) std::this_thread::sleep_for(REAL_TIME_PER_FRAME);
        }
        return p_done();
    }
    // The start-up is over: the game plays on the server's or the local progress.
    bool waitForStartUp(int p_frames = 3000) {
        return waitUntil([this] { return application() != nullptr && application()->initialized(); }, p_frames);
    }

    // --- input, one step a frame through the stage ---
    std::pair<double, double> toDevice(double p_x, double p_y, Space p_space = Space::Logical) const {
        if (p_space == Space::Device) return {p_x, p_y};
        const double scale = scaleToDevice();
        return {p_x * scale, p_y * scale};
    }
    // Down and up on two frames, then one more so the click has landed.
    void tap(double p_x, double p_y, Space p_space = Space::Logical) {
        const auto [x, y] = toDevice(p_x, p_y, p_space);
        m_device->tap(x, y);
        step(3);
    }
    // Down on the first point, a move to each next one, up on the last.
    void drag(const std::vector<std::pair<double, double>>& p_points, Space p_space = Space::Logical) {
        std::vector<std::pair<double, double>> points;
        points.reserve(p_points.size());
        for (const auto& [x, y] : p_points) points.push_back(toDevice(x, y, p_space));
        m_device->drag(points);
        step(static_cast<int>(points.size()) + 2);
    }
    // Where a display object shows on the stage: the middle of what it and its
    // children draw, in device pixels, through the camera that shows it; none
    // while it is not shown.
    std::optional<std::pair<double, double>> placeOnStage(const core::iDisplayObject& p_object) const {
        const ostrel::Node* node = core::nodeOf(p_object);
        return node != nullptr ? placeOnStage(*node) : std::nullopt;
    }
    std::optional<std::pair<double, double>> placeOnStage(const ostrel::Node& p_node) const {
        const std::optional<StageRect> rect = rectOnStage(p_node);
        if (!rect) return std::nullopt;
        return std::pair{rect->centreX(), rect->centreY()};
    }
    // The box round what a node and its children take taps on, in device
    // pixels of the stage; with p_drawnOnly, round what they draw (a hit area
    // of alpha 0 draws nothing). None while it is not shown.
    using StageRect = support::StageRect;
    std::optional<StageRect> rectOnStage(const ostrel::Node& p_node, bool p_drawnOnly = false) const {
        return stageBounds(p_node, p_drawnOnly);
    }
    // A tap on the middle of what a display object shows; false while it is not shown.
    bool tapOn(const core::iDisplayObject& p_object) {
        const ostrel::Node* node = core::nodeOf(p_object);
        return node != nullptr && tapOn(*node);
    }
    bool tapOn(const ostrel::Node& p_node) {
        const auto place = placeOnStage(p_node);
        if (place) tap(place->first, place->second, Space::Device);
        return place.has_value();
    }
    void key(int p_code) {
        m_device->key(p_code);
        step(3);
    }

    // --- pictures ---
    // Draws one frame and writes it as a PNG; false without graphics, and a
    // failure when the picture is one flat colour.
    bool screenshot(const std::string& p_path) {
        const VirtualStage& stage = m_device->virtualStage();
        GlTestContext* gl = stage.gl();
        if (gl == nullptr) return false;
        m_main->setDrawFrames(true);
        step();
        m_main->setDrawFrames(false);
        const bool saved = gl->savePng(p_path.c_str());
        m_picture = gl->readPixels();
        const StageRect whole{0, 0, double(stage.width()), double(stage.height())};
        const bool shows = coloursIn(pictureOf(stage, m_picture), whole) > 1;
        EXPECT_TRUE(shows) << p_path << " is one flat colour";
        return saved && shows;
    }
    // The last screenshot shows the object inside the stage, drawn where it stands.
    ::testing::AssertionResult shows(const core::iDisplayObject& p_object) const {
        const std::optional<StageRect> box = drawnRect(p_object);
        if (!box) return ::testing::AssertionFailure() << "it is not shown";
        return drawnInside(pictureOf(m_device->virtualStage(), m_picture), *box);
    }
    // A picture's place in the build folder: screenshots/<name>.png.
    static std::string screenshotPath(const std::string& p_name) {
        return VirtualDevice::buildFolder() + "/screenshots/" + p_name + ".png";
    }

private:
    // A display object used after the node under it went with an ancestor is
    // a teardown out of order; ordinary play never logs one.
    void expectNoDisposedNodeWarning() const {
        for (const auto& line : m_log) {
            if (line.find("lready disposed") != std::string::npos) ADD_FAILURE() << "logged: " << line;
        }
    }

    void launch() {
        core::Debug::setOutput([this](const std::string& p_line) { m_log.push_back(p_line); });
        core::Switches::isGRAPHIC_ON = m_graphics;
        m_main = base::makeOwned<app::MainLIVE>(*m_device);
        m_main->setDrawFrames(false);
    }
    double scaleToDevice() const {
        const core::Renderer* renderer = m_main ? m_main->renderer() : nullptr;
        const core::CoreScreen* screen = renderer != nullptr ? renderer->screen() : nullptr;
        return screen != nullptr ? screen->appScale() : 1.0;
    }

    static constexpr std::chrono::microseconds REAL_TIME_PER_FRAME{100};

    std::unique_ptr<VirtualDevice> m_device;
    base::Owned<app::Main> m_main;
    // The last screenshot as read back, top row first.
    std::vector<std::uint8_t> m_picture;
    bool m_realHttp = true;
    bool m_graphics = true;
    std::vector<std::string> m_log;
};

}  // namespace support
