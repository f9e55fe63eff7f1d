#include "runtime/desktop/DesktopDevice.h"

#include <SDL2/SDL.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "runtime/FramePace.h"
#include "runtime/FrameRunner.h"
#include "runtime/LoaderParameters.h"
#include "runtime/RunStart.h"
#include "runtime/desktop/Files.h"
#include "runtime/desktop/Http.h"
#include "runtime/desktop/NoBusLaunch.h"
#include "runtime/desktop/SdlSound.h"
#include "runtime/desktop/SdlStage.h"
#include "runtime/desktop/SecureStore.h"

namespace runtime::desktop {

namespace {

constexpr double DEFAULT_DPI = 96;
// Pages of pictures and decoded music are large and come and go with screens and
// levels. The C library raises its own threshold for giving such blocks back to
// the system each time one is freed, after which they come from the heap and
// their memory stays with the process; a fixed threshold returns each of them.
constexpr int LARGE_BLOCK_BYTES = 128 * 1024;
// With that fixed threshold the C library also keeps its own default for
// handing back the free top of the heap (128 KiB), and a frame's passing
// allocations cross it again and again: thousands of system calls a second on
// a screen that stands still. The top is kept up to this much instead, and
// given back whole once the screen comes to rest.
constexpr int KEPT_HEAP_TOP_BYTES = 64 * 1024 * 1024;
// Music is decoded on worker threads, and the C library would give each worker
// a heap of its own whose freed pages stay with the process (a piece of music,
// some 6 MiB, after every level); one heap for all threads keeps the line flat.
constexpr int HEAPS = 1;

template <class T>
T& attached(const std::unique_ptr<T>& p_part, const char* p_name) {
    if (!p_part) throw std::logic_error(std::string("the desktop has no ") + p_name + " attached");
    return *p_part;
}

std::string operatingSystemText() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

}  // namespace

std::unique_ptr<DesktopDevice> DesktopDevice::create(int p_argc, const char* const* p_argv, int& p_exitStatus) {
    LoaderParameters::Outcome outcome = LoaderParameters::parse(p_argc, p_argv);
    if (outcome.exitStatus) {
        if (!outcome.out.empty()) std::fputs(outcome.out.c_str(), stdout);
        if (!outcome.error.empty()) std::fprintf(stderr, "%s\n", outcome.error.c_str());
        p_exitStatus = *outcome.exitStatus;
        return nullptr;
    }

    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, KEPT_HEAP_TOP_BYTES);
    mallopt(M_ARENA_MAX, HEAPS);
    std::unique_ptr<DesktopDevice> device(new DesktopDevice());
    device->m_parameters = std::move(outcome.values);
    const auto& parameters = device->m_parameters;
    const bool solver = LoaderParameters::isSet(parameters, "IS_SOLVER");
    device->m_payments = std::make_unique<ListPriceStore>(LoaderParameters::production(parameters));
    device->signalOnFrameEnd.add(device.get(), &DesktopDevice::onFrameEnd);

    device->m_fixedClock = startRun(parameters, device->m_clock);

    const std::string folder = programFolder();
    device->m_contentRoot = findContentRoot(folder).value_or(folder + "/content");

    const bool sdlStarted = [] {
        const NoBusLaunch noBusLaunch;
        return SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
    }();
    if (!sdlStarted) {
        std::fprintf(stderr, "quillomar: cannot start SDL: %s\n", SDL_GetError());
        p_exitStatus = 1;
        return nullptr;
    }
    device->m_sdlStarted = true;

    SystemInfo& system = device->m_system;
    system.osText = operatingSystemText();
    system.locale = environmentLocale();
    system.languages = preferredLanguages(system.locale);

    device->m_stage = std::make_unique<SdlStage>();
    if (!solver) {
        // Begun only now: SDL's start above may fork (its bus's launcher),
        // which would wait for the loading.
        device->m_warmUp = std::make_unique<LibraryWarmUp>();
        const int width = static_cast<int>(LoaderParameters::number(parameters, "WIDTH").value_or(WINDOW_WIDTH));
        const int height = static_cast<int>(LoaderParameters::number(parameters, "HEIGHT").value_or(WINDOW_HEIGHT));
        if (auto failure = device->m_stage->open(width, height, "Quillomar")) {
            std::fprintf(stderr, "quillomar: cannot draw: %s\n", failure->c_str());
            std::fprintf(stderr, "quillomar: the game needs a display with OpenGL ES 2\n");
            p_exitStatus = EXIT_NO_GRAPHICS;
            return nullptr;
        }
        SDL_DisplayMode mode{};
        if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
            system.screenWidth = mode.w;
            system.screenHeight = mode.h;
        }
        float diagonalDpi = 0;
        if (SDL_GetDisplayDPI(0, &diagonalDpi, nullptr, nullptr) == 0 && diagonalDpi > 0) system.dpi = diagonalDpi;
    }
    if (system.screenWidth <= 0 || system.screenHeight <= 0) {
        system.screenWidth = device->m_stage->width();
        system.screenHeight = device->m_stage->height();
    }
    fitDisplay(system, LoaderParameters::number(parameters, "DPI"));

    // The sound device opens when the game first asks for it, after its first
    // picture is shown.
    device->m_soundWanted = !solver;
    return device;
}

DesktopDevice::~DesktopDevice() {
    // Parts that may still hold SDL resources go before SDL itself.
    m_displayList.reset();
    m_http.reset();
    m_secureStore.reset();
    m_files.reset();
    m_sound.reset();
    m_stage.reset();
    m_warmUp.reset();
    base::Reaper::collect();
    if (m_sdlStarted) SDL_Quit();
}

iClock& DesktopDevice::clock() {
    if (m_fixedClock) return *m_fixedClock;
    return m_clock;
}
iStage& DesktopDevice::stage() { return *m_stage; }
iSound& DesktopDevice::sound() {
    // The solver plays with no sound; otherwise a machine without a sound card
    // simply stays silent.
    if (!m_sound) m_sound = std::make_unique<SdlSound>(m_contentRoot, m_soundWanted);
    return *m_sound;
}
iFiles& DesktopDevice::files() { return attached(m_files, "files"); }
iSecureStore& DesktopDevice::secureStore() { return attached(m_secureStore, "encrypted store"); }
iHttp& DesktopDevice::http() { return attached(m_http, "HTTP"); }
iDisplayList& DesktopDevice::displayList() { return attached(m_displayList, "display list"); }

void DesktopDevice::attachStorageAndWeb() {
    // The solver plays a level as fast as the machine goes and can play it
    // again from its parameters: what it writes must be whole, not waited for
    // on the disk move by move.
    const Files::Lasting lasting =
        LoaderParameters::isSet(m_parameters, "IS_SOLVER") ? Files::Lasting::Whole : Files::Lasting::Flushed;
    auto files = std::make_unique<Files>(Files::defaultRoot(), m_contentRoot, lasting);
    // Without a usable folder the store reads nothing and keeps nothing, and says so.
    attach(std::make_unique<SecureStore>(files->root(), lasting));
    attach(std::move(files));
    auto http = std::make_unique<Http>();
    http->allowFileRoot(m_contentRoot);
    attach(std::move(http));
}

void DesktopDevice::onFrameEnd() {
    if (m_warmUp) m_warmUp->afterFirstPicture();
    if (m_secureStore) m_secureStore->commitFrame();
    if (m_http) m_http->poll();
    m_payments->poll();
}

void DesktopDevice::quit(int p_status) {
    if (!m_quitStatus) m_quitStatus = p_status;
}

bool DesktopDevice::restingPace() {
    if (!FramePace::resting() || m_fixedClock) {
        m_resting = false;
        m_restingPace = false;
        return false;
    }
    if (!m_resting) {
        m_resting = true;
        // The map just came up after a level (or a level after the map): what
        // the screen before it let go of goes back to the system at once.
        m_heap.onRest();
    }
    if (m_restingPace) return true;
    if (m_clock.milliseconds() - m_lastInputMs < QUIET_BEFORE_REST_MS) return false;
    m_restingPace = true;
    // What the screens, levels and turns before this rest left free goes back
    // to the system now (once a rest, at most once in QUIET_BEFORE_REST_MS),
    // so that standing still holds no more than it needs.
    m_heap.giveBack();
    return true;
}

bool DesktopDevice::isInput(const SDL_Event& p_event) {
    switch (p_event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_WINDOWEVENT:
            return true;
        default:
            return false;
    }
}

void DesktopDevice::frame(double p_milliseconds) {
    FrameRunner::guarded(*this, "input", [&] {
        // A solver run has no window: the only event it can get is the quit
        // that an interrupt or a termination raises, and a look every few of its
        // fast frames answers that as soon as every frame would.
        if (m_fixedClock && ++m_framesSincePoll < FIXED_CLOCK_FRAMES_PER_POLL) return;
        m_framesSincePoll = 0;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (isInput(event)) {
                m_lastInputMs = m_clock.milliseconds();
                m_restingPace = false;
            }
            if (!m_stage->handle(event)) quit(0);
        }
        m_stage->flushKey();
    });
    FrameRunner::guarded(*this, "sound", [&] {
        if (m_sound) m_sound->pump(p_milliseconds);
    });
    m_stage->beginFrame();
    FrameRunner::step(*this, p_milliseconds);
    m_opener.reap();
}

int DesktopDevice::run() {
    if (m_fixedClock) {
        while (!m_quitStatus) frame(m_fixedClock->step());
        return *m_quitStatus;
    }
    const double frameMs = 1000.0 / FRAMES_PER_SECOND;
    const double restingFrameMs = 1000.0 / RESTING_FRAMES_PER_SECOND;
    // Behind by more than this, the loop gives up catching up (a debugger stop).
    const double maxLagMs = 5 * frameMs;
    double last = m_clock.milliseconds() - frameMs;
    double next = last + frameMs;
    while (!m_quitStatus) {
        const double now = m_clock.milliseconds();
        frame(now - last);
        last = now;
        const bool resting = restingPace();
        const bool starting = !resting && FramePace::starting();
        // A start catches up on no frame it was late for: a frame sooner than a
        // tick after the last would carry no tick, and hold its stage back.
        next = starting ? std::max(next, now) + STARTING_FRAME_MS : next + (resting ? restingFrameMs : frameMs);
        const double after = m_clock.milliseconds();
        if (next > after) {
            // A start's frame comes no sooner than asked for, so that its tick is due.
            const auto wait = static_cast<Uint32>(starting ? std::ceil(next - after) : next - after);
            // At rest the player's first touch starts the next frame at once.
            if (!resting) {
                SDL_Delay(wait);
            } else if (SDL_WaitEventTimeout(nullptr, static_cast<int>(wait)) == 1) {
                next = m_clock.milliseconds();
            }
        } else if (after - next > maxLagMs) {
            next = after;
        }
    }
    return *m_quitStatus;
}

std::optional<std::string> DesktopDevice::findContentRoot(const std::string& p_programFolder) {
    namespace fs = std::filesystem;
    for (const fs::path& candidate : {fs::path(p_programFolder) / "content",
                                      fs::path(p_programFolder) / ".." / "share" / "quillomar" / "content"}) {
        std::error_code error;
        if (fs::is_directory(candidate, error)) return fs::weakly_canonical(candidate, error).string();
    }
    return std::nullopt;
}

std::string DesktopDevice::programFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error).string();
    return program.parent_path().string();
}

std::string DesktopDevice::environmentLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string locale = value;
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale.empty() || locale == "C" || locale == "POSIX") continue;
        return locale;
    }
    return "en_US";
}

std::vector<std::string> DesktopDevice::preferredLanguages(const std::string& p_locale) {
    std::vector<std::string> languages;
    if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* l = preferred; l->language != nullptr; ++l) {
            std::string language = l->language;
            if (l->country != nullptr) language += std::string("-") + l->country;
            languages.push_back(std::move(language));
        }
        SDL_free(preferred);
    }
    if (languages.empty()) {
        std::string language = p_locale;
        std::replace(language.begin(), language.end(), '_', '-');
        languages.push_back(language);
    }
    return languages;
}

void DesktopDevice::fitDisplay(SystemInfo& p_system, std::optional<double> p_forcedDpi) {
    if (p_forcedDpi && *p_forcedDpi > 0) {
        p_system.dpi = *p_forcedDpi;
        return;
    }
    if (p_system.dpi <= 0) p_system.dpi = DEFAULT_DPI;
    // Desktop monitors are large; a reported size that says otherwise is wrong.
    if (p_system.screenInches() < MIN_SCREEN_INCHES) {
        p_system.dpi = std::hypot(p_system.screenWidth, p_system.screenHeight) / MIN_SCREEN_INCHES;
    }
}

}  // namespace runtime::desktop
