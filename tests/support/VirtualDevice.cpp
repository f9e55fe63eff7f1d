/*
 * Runs the game in memory one frame at a time. Input calls only queue closures; runFrames moves
 * the clock, delivers at most one queue entry, pumps the sound and then steps the frame. The
 * constructor fills in the reported system from the options and hooks the frame-end and error
 * signals, and at each frame end the store commits before HTTP, payments and native services are
 * polled. A quit status, once set, ends the run before the next frame.
 */
#include "support/VirtualDevice.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "base/Random.h"
#include "runtime/FrameRunner.h"
#include "runtime/desktop/DesktopDevice.h"
#include "runtime/desktop/UrlOpener.h"

namespace support {

namespace {

struct Reported {
    const char* runtimeVersion;
    const char* osText;
    const char* model;
    int screenWidth;
    int screenHeight;
};

// The desktop case breaks out to the last return, which also serves a value outside the enum. The
// screen size here is only what the system reports; the stage takes its size from the options.
Reported reportedFor(runtime::OperatingSystem p_os) {
    switch (p_os) {
        case runtime::OperatingSystem::Android:
            return {"AND 13,9,5", "Android Linux 13", "Pixel 6", 1080, 2400};
        case runtime::OperatingSystem::Ios:
            return {"IOS 13,9,5", "iPhone OS 16.1 iPhone14,2", "iPhone14,2", 1170, 2532};
        case runtime::OperatingSystem::Desktop:
            break;
    }
    return {"LNX 13,9,5", "Linux", "desktop", 1920, 1080};
}

std::string defaultContentRoot() { return VirtualDevice::buildFolder() + "/content"; }

}  // namespace

// The environment variable wins whenever it is set; otherwise a program in /b/tests gives /b.
std::string VirtualDevice::buildFolder() {
    if (const char* build = std::getenv("QUILLOMAR_BUILD_DIR")) return build;
    // Test programs live in <build>/tests.
    return std::filesystem::path(runtime::desktop::DesktopDevice::programFolder()).parent_path().string();
}

VirtualDevice::VirtualDevice() : VirtualDevice(Options{}) {}

// m_options is declared first, so the stage can read it here; p_options has been moved from and
// must not be used in the body.
VirtualDevice::VirtualDevice(Options p_options)
    : m_options(std::move(p_options)),
      m_stage(m_options.width, m_options.height, m_options.graphics),
      m_contentRoot(defaultContentRoot()) {
    const Reported reported = reportedFor(m_options.os);
    m_system.os = m_options.os;
    m_system.runtimeVersion = reported.runtimeVersion;
    m_system.osText = reported.osText;
    m_system.deviceModel = reported.model;
    m_system.screenWidth = reported.screenWidth;
    m_system.screenHeight = reported.screenHeight;
    m_system.dpi = m_options.dpi;
    m_system.locale = m_options.locale;
    // The locale keeps its underscore while the language tag gets a hyphen: en_US gives en-US.
    std::string language = m_options.locale;
    std::replace(language.begin(), language.end(), '_', '-');
    m_system.languages = {language};
    // The generator is shared, so creating another device restarts its sequence for the whole
    // program.
    base::Random::shared().seed(m_options.seed);
    signalOnUncaughtError.add(this, &VirtualDevice::onUncaughtError);
    signalOnFrameEnd.add(this, &VirtualDevice::onFrameEnd);
}

VirtualDevice::~VirtualDevice() {
    // Runs while the other members still exist, since members are destroyed only after this body.
    m_http.reset();
    base::Reaper::collect();
}

runtime::iHttp& VirtualDevice::http() { return m_http ? *m_http : m_scriptedHttp; }

runtime::iDisplayList& VirtualDevice::displayList() {
    return m_displayList ? *m_displayList : static_cast<runtime::iDisplayList&>(m_recordingList);
}

bool VirtualDevice::openUrl(const std::string& p_url) {
    if (!runtime::desktop::UrlOpener::isOpenable(p_url)) return false;
    m_opened.push_back(p_url);
    return true;
}

void VirtualDevice::onFrameEnd() {
    // Registered before any game hook and listeners run newest first, so this
    // runs last: the store commits after everything the frame wrote.
    m_store.commit();
    http().poll();
    m_payments.poll();
    m_native.pump();
}

void VirtualDevice::runFrames(int p_count, double p_ms) {
    // quit(0) stops the loop too, as the test is whether a status is set, not its value.
    for (int i = 0; i < p_count && !m_quitStatus; ++i) {
        m_clock.advance(p_ms);
        if (!m_input.empty()) {
            // Taken off the queue before it runs, so a step may queue more input for later frames.
            auto steps = std::move(m_input.front());
            m_input.pop_front();
            runtime::FrameRunner::guarded(*this, "input", [&] {
                for (auto& step : steps) step();
            });
        }
        runtime::FrameRunner::guarded(*this, "sound", [&] { m_sound.pump(p_ms); });
        runtime::FrameRunner::step(*this, p_ms);
        ++m_frames;
    }
}

void VirtualDevice::pointer(runtime::PointerPhase p_phase, double p_x, double p_y) {
    runtime::PointerEvent event;
    event.phase = p_phase;
    event.x = p_x;
    event.y = p_y;
    event.id = 1;
    m_stage.signalOnPointer.dispatch(event);
}

void VirtualDevice::tap(double p_x, double p_y) {
    m_input.push_back({[this, p_x, p_y] { pointer(runtime::PointerPhase::Down, p_x, p_y); }});
    m_input.push_back({[this, p_x, p_y] { pointer(runtime::PointerPhase::Up, p_x, p_y); }});
}

// Three points take four frames: down at the first, a move to each of the other two, then up at
// the last. One point acts as a tap.
void VirtualDevice::drag(const std::vector<std::pair<double, double>>& p_points) {
    if (p_points.empty()) return;
    const auto [firstX, firstY] = p_points.front();
    m_input.push_back({[this, x = firstX, y = firstY] { pointer(runtime::PointerPhase::Down, x, y); }});
    for (std::size_t i = 1; i < p_points.size(); ++i) {
        m_input.push_back(
            {[this, x = p_points[i].first, y = p_points[i].second] { pointer(runtime::PointerPhase::Move, x, y); }});
    }
    const auto [lastX, lastY] = p_points.back();
    m_input.push_back({[this, x = lastX, y = lastY] { pointer(runtime::PointerPhase::Up, x, y); }});
}

void VirtualDevice::key(int p_code, const std::string& p_text) {
    m_input.push_back({[this, p_code, p_text] {
        m_stage.signalOnKey.dispatch(runtime::KeyEvent{true, p_code, p_text});
    }});
    m_input.push_back({[this, p_code] { m_stage.signalOnKey.dispatch(runtime::KeyEvent{false, p_code, ""}); }});
}

void VirtualDevice::resize(int p_width, int p_height) {
    m_input.push_back({[this, p_width, p_height] { m_stage.resize(p_width, p_height); }});
}

void VirtualDevice::resizeWindow(int p_width, int p_height) {
    m_input.push_back({[this, p_width, p_height] { m_stage.resizeWindow(p_width, p_height); }});
}

void VirtualDevice::focus(bool p_focused) {
    m_input.push_back({[this, p_focused] {
        if (p_focused) {
            m_stage.signalOnActivate.dispatch();
        } else {
            m_stage.signalOnDeactivate.dispatch();
        }
    }});
}

}  // namespace support
