/*
 * Builds the game's device from the page's address and drives it from browser callbacks. create
 * fills in the parameters, system facts, stage and sound; run then opens the storage and starts a
 * loop that calls frame until a quit status is set. The exported C functions at the end bring the
 * page's events to the current device through s_current. Quitting is only recorded during a frame,
 * and the end handler runs later from a timeout, because it may free the device.
 */
#include "runtime/web/WebDevice.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/FrameRunner.h"
#include "runtime/LoaderParameters.h"
#include "runtime/OpenableAddress.h"
#include "runtime/RunStart.h"
#include "runtime/web/Browser.h"
#include "runtime/web/PageOrigin.h"

namespace runtime::web {

WebDevice* WebDevice::s_current = nullptr;

// Takes ownership of a malloc'ed text from the page's script: it is copied and then freed, so the
// pointer must not be used again. Null gives an empty string.
std::string takeText(char* p_text) {
    if (p_text == nullptr) return {};
    std::string text(p_text);
    std::free(p_text);
    return text;
}

namespace {

constexpr double CSS_PIXELS_PER_INCH = 96;

// "de-DE" as the game's locales are written, "de_DE".
std::string localeOf(std::string p_language) {
    std::replace(p_language.begin(), p_language.end(), '-', '_');
    return p_language.empty() ? std::string("en_US") : p_language;
}

std::vector<std::string> split(const std::string& p_text, char p_separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The loop also runs with start at the text's length, where it finds an empty piece and stops.
    // Empty pieces are dropped, so "de,,en" gives two parts and an empty text gives none.
    while (start <= p_text.size()) {
        const std::size_t end = std::min(p_text.find(p_separator, start), p_text.size());
        if (end > start) parts.push_back(p_text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

double WebDevice::Clock::epochSeconds() const { return emscripten_date_now() / 1000.0; }
double WebDevice::Clock::milliseconds() const { return emscripten_get_now(); }

bool WebNativeServices::networkConnected() const { return qm_online() != 0; }

std::unique_ptr<WebDevice> WebDevice::create(std::string& p_reason) {
    LoaderParameters::Outcome outcome = LoaderParameters::parse(LoaderParameters::fromQuery(takeText(qm_page_query())));
    if (outcome.exitStatus) {
        p_reason = outcome.error.empty() ? std::string("the page's address asks for no game") : outcome.error;
        return nullptr;
    }
    // The constructor is private, which make_unique could not call.
    std::unique_ptr<WebDevice> device(new WebDevice());
    // Set before the steps that can still fail. If one does, the returning function destroys the
    // device, and the destructor clears this pointer again.
    s_current = device.get();
    device->m_parameters = std::move(outcome.values);
    const auto& parameters = device->m_parameters;
    const bool solver = LoaderParameters::isSet(parameters, "IS_SOLVER");
    device->m_payments = std::make_unique<ListPriceStore>(LoaderParameters::production(parameters));
    device->signalOnFrameEnd.add(device.get(), &WebDevice::onFrameEnd);

    // With a fixed clock, clock() hands that one out and run() uses a timeout loop; with none, the
    // page's clock and animation frames serve.
    device->m_fixedClock = startRun(parameters, device->m_clock);

    SystemInfo& system = device->m_system;
    system.runtimeVersion = "WEB 13,9";
    const std::string platform = takeText(qm_system_text(2));
    system.osText = platform.empty() ? std::string("Web browser") : "Web browser on " + platform;
    // A Windows browser is no Windows desktop: the game's fixed Windows window is not the page's.
    if (system.osText.find("Win") != std::string::npos) system.osText = "Web browser";
    system.deviceModel = "browser";
    system.manufacturer = "Quillomar Web";
    system.locale = localeOf(takeText(qm_system_text(0)));
    system.languages = split(takeText(qm_system_text(1)), ',');
    int screen[2] = {0, 0};
    qm_screen_pixels(screen);
    system.screenWidth = screen[0];
    system.screenHeight = screen[1];
    // A ratio of 2 gives 192, while a page zoomed out to 0.5 stays at 96. A positive DPI parameter
    // overrides either.
    system.dpi = CSS_PIXELS_PER_INCH * std::max(1.0, emscripten_get_device_pixel_ratio());
    if (const auto dpi = LoaderParameters::number(parameters, "DPI"); dpi && *dpi > 0) system.dpi = *dpi;

    // A host that serves only the game's files says so in the page: its
    // origin has no servers to talk to, and the game plays on its own progress.
    if (qm_page_has_servers() != 0) device->m_pageOrigin = PageOrigin::of(takeText(qm_page_location()));
    device->m_http.allowFileRoot(CONTENT_ROOT);
    // The solver plays without drawing and in silence.
    if (!solver) {
        if (auto failure = device->m_stage.open()) {
            p_reason = *failure;
            return nullptr;
        }
    }
    // When the page reports no screen size, the stage's size stands in, so this comes after the
    // stage is opened.
    if (system.screenWidth <= 0 || system.screenHeight <= 0) {
        system.screenWidth = device->m_stage.width();
        system.screenHeight = device->m_stage.height();
    }
    // Made after the last early return, so a device that create gives back has its sound; sound()
    // and webSound() dereference it without a test.
    device->m_sound = std::make_unique<WebSound>(CONTENT_ADDRESS, !solver);
    return device;
}

WebDevice::~WebDevice() {
    // Compared first, so that destroying one device does not unhook another that has become the
    // current one.
    if (s_current == this) s_current = nullptr;
}

bool WebDevice::openUrl(const std::string& p_url) {
    if (!isOpenableAddress(p_url)) {
        std::fprintf(stderr, "Refused to open a non-web address\n");
        return false;
    }
    return qm_open_url(p_url.c_str()) != 0;
}

void WebDevice::quit(int p_status) {
    // The first status wins, and later calls change nothing. The frame that is running still
    // finishes; onAnimationFrame looks at the status after it.
    if (!m_quitStatus) m_quitStatus = p_status;
}

void WebDevice::run(std::function<void()> p_start, std::function<void(int)> p_end) {
    // Both functions are kept in members because the storage calls back and the frames run on
    // callbacks, for which run's own parameters may be gone. The callbacks hold a bare pointer to
    // the device, which must live until they end.
    m_start = std::move(p_start);
    m_end = std::move(p_end);
    m_storage.open([this] {
        // Moved into a local, so what the start function captured is released once it has run. An
        // empty function is skipped.
        if (auto start = std::move(m_start)) {
            FrameRunner::guarded(*this, "start", start);
        }
        // The solver draws nothing and moves a fixed tick a frame: its frames
        // follow each other as fast as the page lets them, and run under node too.
        if (m_fixedClock) {
            emscripten_set_timeout_loop(&WebDevice::onAnimationFrame, 0, this);
        } else {
            emscripten_request_animation_frame_loop(&WebDevice::onAnimationFrame, this);
        }
    });
}

int WebDevice::onAnimationFrame(double p_time, void* p_device) {
    auto& device = *static_cast<WebDevice*>(p_device);
    if (device.m_quitStatus) return EM_FALSE;
    // The first frame has no earlier time to measure from and counts as a sixtieth of a second.
    // Later, a gap of 5000 ms counts as 1000 and a time that runs backwards counts as 0. A fixed
    // clock's step ignores the measured time.
    const double elapsed = device.m_lastFrame ? p_time - *device.m_lastFrame : FRAME_MS;
    device.m_lastFrame = p_time;
    device.frame(device.m_fixedClock ? device.m_fixedClock->step() : std::clamp(elapsed, 0.0, MAX_FRAME_MS));
    // Asked again because the game may have called quit during this frame. Returning false stops
    // the loop, so the end is scheduled once.
    if (device.m_quitStatus) {
        std::printf("The game has ended (status %d)\n", *device.m_quitStatus);
        // Ended outside the frame, which belongs to the device being ended.
        emscripten_set_timeout(&WebDevice::onEnded, 0, p_device);
        return EM_FALSE;
    }
    return EM_TRUE;
}

void WebDevice::onEnded(void* p_device) {
    auto& device = *static_cast<WebDevice*>(p_device);
    const int status = device.m_quitStatus.value_or(0);
    // Read now, like the status, because the device may be gone after the end handler.
    const bool leave = device.m_fixedClock != nullptr;
    // This may free the device.
    if (auto end = std::move(device.m_end)) end(status);
    // The solver's process (under node) ends with the game's status; a page
    // stays as it is.
    if (leave) emscripten_force_exit(status);
}

void WebDevice::frame(double p_milliseconds) {
    // Input, page events and sound go first, so the game's step already sees what arrived since
    // the last frame. Each has its own guarded call and its own label.
    FrameRunner::guarded(*this, "input", [&] { m_stage.deliver(); });
    FrameRunner::guarded(*this, "page", [&] { m_native.page().deliver(); });
    FrameRunner::guarded(*this, "sound", [&] { m_sound->pump(); });
    m_stage.beginFrame();
    FrameRunner::step(*this, p_milliseconds);
    // Tells the page once, after the first step has returned.
    if (!m_shown) {
        m_shown = true;
        qm_first_frame();
    }
}

// Bound to signalOnFrameEnd in create. The storage is committed before the polls, so what an HTTP
// handler changes here comes after this commit.
void WebDevice::onFrameEnd() {
    m_storage.commit();
    m_http.poll();
    m_payments->poll();
}

}  // namespace runtime::web

using runtime::web::WebDevice;

extern "C" {

// The bytes the program holds on its heap now, for the page's measurements.
EMSCRIPTEN_KEEPALIVE double qm_memory_in_use() { return static_cast<double>(mallinfo().uordblks); }

// The page's script calls these functions by name, so they have C linkage and are kept by the
// linker though no C++ code calls them. Each does nothing while there is no current device.
EMSCRIPTEN_KEEPALIVE void qm_on_pointer(int p_phase, double p_x, double p_y, int p_id) {
    if (WebDevice* device = WebDevice::current()) device->webStage().onPointer(p_phase, p_x, p_y, p_id);
}

// Gives the page 1 when the stage's onKey answers true, and 0 otherwise or without a device. Null
// texts become empty before they are passed on.
EMSCRIPTEN_KEEPALIVE int qm_on_key(int p_down, const char* p_key, const char* p_text) {
    WebDevice* device = WebDevice::current();
    return device != nullptr &&
                   device->webStage().onKey(p_down != 0, p_key != nullptr ? p_key : "", p_text != nullptr ? p_text : "")
               ? 1
               : 0;
}

EMSCRIPTEN_KEEPALIVE void qm_on_resize() {
    if (WebDevice* device = WebDevice::current()) device->webStage().onResize();
}

EMSCRIPTEN_KEEPALIVE void qm_on_focus(int p_active) {
    if (WebDevice* device = WebDevice::current()) device->webStage().onFocus(p_active != 0);
}

EMSCRIPTEN_KEEPALIVE void qm_on_context(int p_restored) {
    if (WebDevice* device = WebDevice::current()) device->webStage().onContext(p_restored != 0);
}

// A null id arrives as an empty one, as with the key texts above.
EMSCRIPTEN_KEEPALIVE void qm_on_sound_loaded(const char* p_id, int p_ok) {
    if (WebDevice* device = WebDevice::current()) device->webSound().onLoaded(p_id != nullptr ? p_id : "", p_ok != 0);
}

EMSCRIPTEN_KEEPALIVE void qm_on_sound_finished(int p_handle) {
    if (WebDevice* device = WebDevice::current()) device->webSound().onFinished(p_handle);
}
}
