// Times the shipped game as a player meets it: the real window, GL context,
// clock and frame loop of the desktop, with an observer on the device's frames
// that waits for what the player would see and acts as the player would. One
// scenario a run; each measurement is one line "name value unit" on standard
// output, and the run ends with status 0 once all are taken (1 when one could
// not be taken in time, or its value could not be measured).
//
//   bench_game prepare           a first start: the intro, then into level 1, then quit
//   bench_game start             a returning player's start: first picture, usable
//                                map, a level tapped until its screen is up
//   bench_game battle [L] [S]    level L (15) of the first ward played for S
//                                seconds (40): our CPU time a frame, draw calls
//   bench_game levels [N]        N levels entered and left: resident memory on
//                                the map as it comes up and once it rests
//   bench_game idle map|level [S] [SETTLE] [L]
//                                the map, or level L (1) waiting for a move,
//                                left alone for S seconds (20) after SETTLE
//                                seconds (3): the process's CPU time (all
//                                threads, user and system) a second, the
//                                frames shown a second, the frames drawn and
//                                the surface they redrew
//
// The start is the time in QUILLOMAR_BENCH_T0_NS (CLOCK_REALTIME nanoseconds,
// taken by the caller just before it started the program), else main's entry.
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/MainLIVE.h"
#include "base/Object.h"
#include "core/AppTimer.h"
#include "core/Application.h"
#include "core/SessionData.h"
#include "game/Game.h"
#include "game/GameSystem.h"
#include "game/input/PlayerInput.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressResources.h"
#include "gui/GUISystem.h"
#include "gui/popups/SelectBoostsPopup.h"
#include "gui/screens/LoadingScreen.h"
#include "gui/screens/MenuScreen.h"
#include "gui/screens/ResultScreen.h"
#include "gui/screens/iLevelScreens.h"
#include "ostrel/Engine.h"
#include "ostrel/Gl.h"
#include "runtime/DisplayList.h"
#include "runtime/FramePace.h"
#include "runtime/desktop/DesktopDevice.h"
#include "runtime/desktop/HeapReturn.h"

namespace {

// The ward's last level: three waves, the most germs on the board.
constexpr int HEAVIEST_LEVEL = 15;

double nowMs(clockid_t p_clock) {
    timespec t{};
    clock_gettime(p_clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double startMs() {
    if (const char* given = std::getenv("QUILLOMAR_BENCH_T0_NS")) return std::strtod(given, nullptr) / 1e6;
    return nowMs(CLOCK_REALTIME);
}

// NaN when the kernel does not tell.
double residentMiB() { return runtime::desktop::HeapReturn::residentMiB(); }

// Set once a figure could not be measured: the run then ends with status 1.
bool g_unmeasured = false;

void unmeasured(const std::string& p_name, const char* p_why) {
    std::fprintf(stderr, "bench_game: %s cannot be measured: %s\n", p_name.c_str(), p_why);
    g_unmeasured = true;
}

void measured(const std::string& p_name, double p_value, const char* p_unit) {
    if (!std::isfinite(p_value)) {
        unmeasured(p_name, "no finite value");
        return;
    }
    std::printf("%s %.2f %s\n", p_name.c_str(), p_value, p_unit);
    std::fflush(stdout);
}

// NaN over no values.
double percentile(std::vector<double> p_values, double p_share) {
    if (p_values.empty()) return std::nan("");
    std::sort(p_values.begin(), p_values.end());
    const auto index = static_cast<std::size_t>(p_share * static_cast<double>(p_values.size() - 1) + 0.5);
    return p_values[std::min(index, p_values.size() - 1)];
}

// The observer: a list of steps, each a condition checked at every frame's end
// and an action run once it holds.
class Player : public base::Object {
public:
    struct Step {
        std::string what;
        std::function<bool()> done;
        std::function<void()> then;
    };

    Player(runtime::desktop::DesktopDevice& p_device, double p_startMs) : m_device(p_device), m_startMs(p_startMs) {
        p_device.signalOnFrame.add(this, &Player::onFrame);
        p_device.signalOnFrameEnd.add(this, &Player::onFrameEnd);
    }

    void add(Step p_step) { m_steps.push_back(std::move(p_step)); }
    double sinceStart() const { return nowMs(CLOCK_REALTIME) - m_startMs; }
    const runtime::iStage& stage() const { return m_device.stage(); }
    int frame() const { return m_frame; }
    // The main thread's CPU time of the last whole frame (input to freeing).
    double lastFrameCpuMs() const { return m_lastFrameCpuMs; }

    core::Application* application() const {
        app::Main* main = app::Main::instance();
        return main != nullptr ? main->application() : nullptr;
    }
    gui::GUISystem* gui() const {
        core::Application* a = application();
        return a != nullptr ? dynamic_cast<gui::GUISystem*>(a->guiSystem()) : nullptr;
    }
    game::GameSystem* gameSystem() const {
        core::Application* a = application();
        return a != nullptr ? dynamic_cast<game::GameSystem*>(a->gameSystem()) : nullptr;
    }
    gui::MenuScreen* map() const {
        gui::GUISystem* g = gui();
        return g != nullptr ? dynamic_cast<gui::MenuScreen*>(g->menuScreen()) : nullptr;
    }

    // The map is up, built, not covered and takes taps.
    bool mapUsable() const {
        gui::GUISystem* g = gui();
        gui::MenuScreen* m = map();
        game::GameSystem* s = gameSystem();
        if (g == nullptr || m == nullptr || s == nullptr || !application()->initialized()) return false;
        if (g->loadingScreen() != nullptr && g->loadingScreen()->active()) return false;
        return m->active() && m->roomBuilt() && !m->isLocked() && !s->lockedInput() && s->currentLevel() == nullptr;
    }
    // A level runs on its screen.
    bool levelShown() const {
        gui::GUISystem* g = gui();
        game::GameSystem* s = gameSystem();
        return g != nullptr && s != nullptr && s->game() != nullptr && g->gameScreen() != nullptr &&
               g->gameScreen()->active();
    }
    // Whether a level runs on its screen; until then it plays on from the
    // boost choice that comes before the later levels, as a tap on play would.
    bool levelShownAfterBoosts() {
        if (levelShown()) return true;
        tapOn<gui::SelectBoostsPopup>(&gui::SelectBoostsPopup::playButton);
        return false;
    }
    // Whether the map takes taps; until then a result screen over it is closed
    // as a tap on its close button would.
    bool mapUsableAfterResults() {
        if (mapUsable()) return true;
        tapOn<gui::ResultScreen>(&gui::ResultScreen::closeButton);
        return false;
    }
    // Clicks that button of the first shown and unlocked screen of its kind.
    template <class Screen>
    void tapOn(core::Button* (Screen::*p_button)() const) {
        gui::GUISystem* g = gui();
        if (g == nullptr) return;
        for (const auto& element : g->elements()) {
            auto* screen = dynamic_cast<Screen*>(element.get());
            core::Button* button = screen != nullptr ? (screen->*p_button)() : nullptr;
            if (button == nullptr || !screen->active() || screen->locked()) continue;
            button->signalOnMouseClick.dispatch(button);
            return;
        }
    }
    // Something was drawn: the preloader's plain drawing or any quad of the scene.
    bool pictureShown() const {
        ostrel::Engine* engine = ostrel::Engine::current();
        if (engine != nullptr && engine->running() && engine->stats().quads > 0) return true;
        const auto* list = dynamic_cast<const runtime::DisplayList*>(&m_device.displayList());
        return list != nullptr && !list->view().empty();
    }

    // Presses and lifts the pointer at a point of the stage (device pixels).
    void tapStage(double p_x, double p_y) {
        for (runtime::PointerPhase phase : {runtime::PointerPhase::Down, runtime::PointerPhase::Up}) {
            m_device.stage().signalOnPointer.dispatch(runtime::PointerEvent{phase, p_x, p_y, 0});
        }
    }

    // Draws the longest chain the board has once the level takes one and
    // p_wait frames have passed since the last; whether it drew one.
    bool playChain(int& p_idle, int p_wait) {
        game::GameSystem* system = gameSystem();
        game::Game* level = system != nullptr ? system->game() : nullptr;
        if (level == nullptr || level->finished() || level->locked() || level->paused() || system->lockedInput()) {
            p_idle = 0;
            return false;
        }
        if (++p_idle < p_wait) return false;
        auto* input = dynamic_cast<game::PlayerInput*>(&level->playerInput());
        const auto trail = input != nullptr ? input->findLongestTrail(0) : std::vector<game::GridTilePtr>{};
        if (trail.size() < static_cast<std::size_t>(game::PlayerInput::SHORTEST_SENT)) return false;
        for (const auto& tile : trail) level->playerInput().onMouseDown(tile->icon_x(), tile->icon_y());
        level->playerInput().onMouseUp(trail.back()->icon_x(), trail.back()->icon_y());
        p_idle = 0;
        ++m_chains;
        return true;
    }
    int chains() const { return m_chains; }

    void setFrameWatch(std::function<void()> p_watch) { m_watch = std::move(p_watch); }
    void setTimeout(double p_ms) { m_timeoutMs = p_ms; }

private:
    void onFrame(double) {
        const double cpu = nowMs(CLOCK_THREAD_CPUTIME_ID);
        if (m_lastCpuMs >= 0) m_lastFrameCpuMs = cpu - m_lastCpuMs;
        m_lastCpuMs = cpu;
    }

    void onFrameEnd() {
        ++m_frame;
        if (m_trace) traceFrame();
        m_traceTicks = core::AppTimer::tick;
        m_traceEndCpuMs = nowMs(CLOCK_THREAD_CPUTIME_ID);
        if (m_watch) m_watch();
        if (m_next >= m_steps.size()) {
            m_device.quit(0);
            return;
        }
        Step& step = m_steps[m_next];
        if (step.done()) {
            ++m_next;
            if (step.then) step.then();
            return;
        }
        if (sinceStart() > m_timeoutMs) {
            std::fprintf(stderr, "bench_game: gave up waiting for %s\n", step.what.c_str());
            m_device.quit(1);
        }
    }

    // One line a frame on standard error, with QUILLOMAR_BENCH_TRACE set: where
    // the start-up spends its frames and its time. "before" is the main
    // thread's CPU time from the end of the last frame to this one's frame
    // handlers (the web's answers, freeing, input and sound), "in" that of the
    // handlers and the drawing; the ticks are the timer's ticks of this frame.
    void traceFrame() const {
        const app::Main* main = app::Main::instance();
        const core::Application* a = application();
        const double cpu = nowMs(CLOCK_THREAD_CPUTIME_ID);
        std::string stages;
        if (main != nullptr) {
            const app::Main::Stages& s = main->stages();
            for (const auto& [frame, name] : {std::pair{s.preloaderLoaded, "preloader"},
                                              {s.globalAtlasesRequested, "global-atlases"},
                                              {s.parseUi, "parse-ui"},
                                              {s.parseGlobal, "parse-global"},
                                              {s.definitions, "definitions"}}) {
                if (frame == main->frames()) stages += std::string(" ") + name;
            }
        }
        const gui::GUISystem* g = gui();
        const gui::LoadingScreen* loading = g != nullptr ? g->loadingScreen() : nullptr;
        std::fprintf(stderr, "bench_game: frame %d at %.1f ms, CPU %.2f ms before, %.2f ms in, %llu tick(s)%s%s%s%s\n",
                     m_frame, sinceStart(), m_traceEndCpuMs >= 0 ? m_lastCpuMs - m_traceEndCpuMs : 0.0,
                     cpu - m_lastCpuMs, static_cast<unsigned long long>(core::AppTimer::tick - m_traceTicks),
                     stages.c_str(), a != nullptr && a->initialized() ? " initialized" : "",
                     map() != nullptr ? " map" : "",
                     loading != nullptr && loading->active()
                         ? (" loading " + std::to_string(loading->drawnBar()).substr(0, 4)).c_str()
                         : "");
    }

    runtime::desktop::DesktopDevice& m_device;
    const bool m_trace = std::getenv("QUILLOMAR_BENCH_TRACE") != nullptr;
    double m_startMs;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    int m_frame = 0;
    double m_lastCpuMs = -1;
    double m_lastFrameCpuMs = 0;
    double m_traceEndCpuMs = -1;
    std::uint64_t m_traceTicks = 0;
    double m_timeoutMs = 60'000;
    int m_chains = 0;
    std::function<void()> m_watch;
};

void prepare(Player& p_player) {
    // Past the intro and into the first level, as a new player who then quits.
    p_player.add(
        {"the intro", [&p_player] { return p_player.application() && p_player.application()->intro(); }, nullptr});
    p_player.add({"the intro's end", [&p_player, frames = 0]() mutable { return ++frames > 90; },
                  [&p_player] {
                      ostrel::Engine* engine = ostrel::Engine::current();
                      p_player.tapStage(engine->surfaceWidth() / 2.0, engine->surfaceHeight() / 2.0);
                  }});
    p_player.add({"the first level", [&p_player] { return p_player.levelShown(); }, nullptr});
    p_player.add({"the first level's saving", [&p_player, frames = 0]() mutable { return ++frames > 30; }, nullptr});
}

void returningStart(Player& p_player) {
    auto tapped = std::make_shared<double>(0);
    p_player.add({"the first picture", [&p_player] { return p_player.pictureShown(); },
                  [&p_player] {
                      measured("first_picture", p_player.sinceStart(), "ms");
                      const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
                      std::fprintf(stderr, "bench_game: GL renderer %s\n", renderer != nullptr ? renderer : "none");
                  }});
    p_player.add({"the usable map", [&p_player] { return p_player.mapUsable(); },
                  [&p_player, tapped] {
                      measured("usable_map", p_player.sinceStart(), "ms");
                      measured("usable_map_frames", p_player.frame(), "frames");
                      measured("resident_at_map", residentMiB(), "MiB");
                      // What the first level's button sends when it is tapped.
                      *tapped = p_player.sinceStart();
                      gui::MenuScreen* map = p_player.map();
                      map->signalOnSelectLevel.dispatch(map->currentDisease(), 1, true);
                  }});
    p_player.add({"the level screen", [&p_player] { return p_player.levelShown(); },
                  [&p_player, tapped] {
                      measured("tap_to_level_screen", p_player.sinceStart() - *tapped, "ms");
                      measured("resident_in_level", residentMiB(), "MiB");
                  }});
}

struct BattleRecord {
    std::vector<double> cpuMs;
    std::vector<double> draws;
    std::vector<double> quads;
};

// Plays the level from the map as a player would, the longest chain the board
// has each time it takes one, and watches every frame from the first chain on.
void battle(Player& p_player, int p_level, double p_seconds) {
    constexpr int FRAMES_BETWEEN_CHAINS = 20;
    auto record = std::make_shared<BattleRecord>();
    auto began = std::make_shared<double>(0);
    auto idle = std::make_shared<int>(0);
    p_player.add({"the usable map", [&p_player] { return p_player.mapUsable(); },
                  [&p_player, p_level] {
                      gui::MenuScreen* map = p_player.map();
                      map->signalOnSelectLevel.dispatch(map->currentDisease(), p_level, false);
                  }});
    p_player.add({"the level screen", [&p_player] { return p_player.levelShownAfterBoosts(); }, nullptr});
    p_player.add({"the first chain", [&p_player, idle] { return p_player.playChain(*idle, FRAMES_BETWEEN_CHAINS); },
                  [&p_player, record, began, idle] {
                      *began = p_player.sinceStart();
                      p_player.setFrameWatch([&p_player, record, idle] {
                          const ostrel::Engine* engine = ostrel::Engine::current();
                          record->cpuMs.push_back(p_player.lastFrameCpuMs());
                          record->draws.push_back(engine->stats().drawCalls);
                          record->quads.push_back(engine->stats().quads);
                          p_player.playChain(*idle, FRAMES_BETWEEN_CHAINS);
                      });
                  }});
    p_player.add({"the battle's end",
                  [&p_player, began, p_seconds] {
                      game::GameSystem* system = p_player.gameSystem();
                      const bool over = system->game() == nullptr || system->game()->finished();
                      return over || p_player.sinceStart() - *began > p_seconds * 1000;
                  },
                  [&p_player, record] {
                      p_player.setFrameWatch(nullptr);
                      measured("battle_chains", p_player.chains(), "chains");
                      measured("battle_frames", static_cast<double>(record->cpuMs.size()), "frames");
                      measured("battle_cpu_p50", percentile(record->cpuMs, 0.50), "ms");
                      measured("battle_cpu_p99", percentile(record->cpuMs, 0.99), "ms");
                      measured("battle_cpu_max", percentile(record->cpuMs, 1.0), "ms");
                      measured("battle_draws_p99", percentile(record->draws, 0.99), "calls");
                      measured("battle_draws_max", percentile(record->draws, 1.0), "calls");
                      measured("battle_quads_max", percentile(record->quads, 1.0), "quads");
                      measured("resident_in_battle", residentMiB(), "MiB");
                  }});
    p_player.setTimeout(60'000.0 + p_seconds * 1000);
}

// What the C library has handed out and not taken back: small blocks in its
// heap and large ones mapped on their own.
double heapInUseMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The resident set and the heap at each visit of the map: as it comes up, the
// level's pictures just dropped and the map's just made, and once it stands
// waiting for the player, when the device has handed back what the screens
// before it left free.
struct MapVisits {
    std::vector<double> arriving, resting, heap;

    void print(const char* p_name, const std::vector<double>& p_values, const char* p_format) const {
        std::printf("%s", p_name);
        for (double mib : p_values) std::printf(p_format, mib);
        std::printf(" MiB\n");
    }
};

// Whether the map has stood waiting for the player for a few frames.
std::function<bool()> mapResting() {
    constexpr int RESTING_FRAMES = 10;
    return [frames = 0]() mutable {
        frames = runtime::FramePace::resting() ? frames + 1 : 0;
        return frames > RESTING_FRAMES;
    };
}

void levels(Player& p_player, int p_count) {
    constexpr int LEVELS_OF_THE_FIRST_WARD = 15;
    constexpr int FRAMES_IN_A_LEVEL = 60;
    auto visits = std::make_shared<MapVisits>();
    auto arrived = [visits] { visits->arriving.push_back(residentMiB()); };
    auto rested = [visits] {
        visits->resting.push_back(residentMiB());
        visits->heap.push_back(heapInUseMiB());
    };
    for (int i = 0; i < p_count; ++i) {
        const int level = 1 + i % LEVELS_OF_THE_FIRST_WARD;
        p_player.add({"the map", [&p_player] { return p_player.mapUsableAfterResults(); }, arrived});
        p_player.add({"the map at rest", mapResting(), [&p_player, rested, level] {
                          rested();
                          // Each level costs energy; the run is about memory, not the shop.
                          constexpr int ENERGY = 1;
                          p_player.gameSystem()->gameProgress()->resources().setResource(ENERGY, 5);
                          gui::MenuScreen* map = p_player.map();
                          map->signalOnSelectLevel.dispatch(map->currentDisease(), level, false);
                      }});
        p_player.add({"a level", [&p_player] { return p_player.levelShownAfterBoosts(); }, nullptr});
        p_player.add({"a level's first second", [frames = 0]() mutable { return ++frames > FRAMES_IN_A_LEVEL; },
                      [&p_player] { p_player.gameSystem()->onBtnEndGame(game::GameSystem::RESULT_EXIT); }});
    }
    p_player.add({"the map at last", [&p_player] { return p_player.mapUsableAfterResults(); }, arrived});
    p_player.add({"the map at rest at last", mapResting(), [visits, rested] {
                      rested();
                      const std::vector<double>& resident = visits->resting;
                      const std::size_t tenth = std::max<std::size_t>(1, resident.size() / 10);
                      visits->print("resident_by_level", resident, " %.0f");
                      visits->print("resident_arriving_by_level", visits->arriving, " %.0f");
                      visits->print("heap_in_use_by_level", visits->heap, " %.1f");
                      measured("resident_first_level", resident.at(1 < resident.size() ? 1 : 0), "MiB");
                      measured("resident_after_levels", resident.back(), "MiB");
                      measured("resident_max", *std::max_element(resident.begin(), resident.end()), "MiB");
                      // The growth of the last tenth of the run against the second tenth.
                      measured("resident_growth_late", resident.back() - resident.at(tenth), "MiB");
                      measured("resident_arriving_max",
                               *std::max_element(visits->arriving.begin(), visits->arriving.end()), "MiB");
                  }});
    p_player.setTimeout(60'000.0 + p_count * 10'000.0);
}

double processCpuMs() { return nowMs(CLOCK_PROCESS_CPUTIME_ID); }

// Nobody touches the game: what standing still costs, as a share of one core.
// p_level 0 is the map; after the screen is up, its entrance and the loading
// have p_settleSeconds to settle.
void idle(Player& p_player, int p_level, double p_seconds, double p_settleSeconds) {
    const bool inLevel = p_level > 0;
    const double settleMs = p_settleSeconds * 1000;
    const std::string name = inLevel ? "idle_level_cpu" : "idle_map_cpu";
    auto began = std::make_shared<double>(0);
    auto beganCpu = std::make_shared<double>(0);
    auto ready = std::make_shared<double>(0);
    p_player.add({"the usable map", [&p_player] { return p_player.mapUsable(); },
                  [&p_player, p_level, ready] {
                      *ready = p_player.sinceStart();
                      if (p_level <= 0) return;
                      gui::MenuScreen* map = p_player.map();
                      map->signalOnSelectLevel.dispatch(map->currentDisease(), p_level, false);
                  }});
    if (inLevel) {
        p_player.add({"the level screen", [&p_player] { return p_player.levelShownAfterBoosts(); },
                      [&p_player, ready] { *ready = p_player.sinceStart(); }});
    }
    p_player.add({"a settled screen",
                  [&p_player, ready, settleMs] { return p_player.sinceStart() - *ready > settleMs; },
                  [&p_player, began, beganCpu] {
                      *began = p_player.sinceStart();
                      *beganCpu = processCpuMs();
                  }});
    // Of the frames while standing still: how many drew anything, and the share
    // of the surface they redrew.
    struct Redrawn {
        int frames = 0, drawn = 0;
        double share = 0;
        double pixels = 0;  // put in the window, over the frames that drew
    };
    auto redrawn = std::make_shared<Redrawn>();
    p_player.add({"the end of standing still",
                  [&p_player, began, p_seconds, redrawn] {
                      const ostrel::Engine* engine = ostrel::Engine::current();
                      const double surface =
                          engine != nullptr ? double(engine->surfaceWidth()) * engine->surfaceHeight() : 0;
                      if (surface > 0) {
                          double pixels = 0;
                          for (const ostrel::PixelRect& r : engine->lastRedrawn()) pixels += double(r.width) * r.height;
                          ++redrawn->frames;
                          redrawn->share += pixels / surface;
                          if (pixels > 0) ++redrawn->drawn;
                          if (pixels > 0) redrawn->pixels += double(engine->stats().pixelsDrawn);
                      }
                      return p_player.sinceStart() - *began > p_seconds * 1000;
                  },
                  [&p_player, began, beganCpu, name, redrawn] {
                      const double wallMs = p_player.sinceStart() - *began;
                      const std::string where = name.substr(0, name.size() - 4);
                      measured(name, 100 * (processCpuMs() - *beganCpu) / wallMs, "%");
                      measured(where + "_frames_a_second", 1000 * redrawn->frames / wallMs, "frames");
                      if (redrawn->frames == 0) {
                          unmeasured(where + "_frames_drawn", "the engine drew no surface");
                          return;
                      }
                      const double frames = redrawn->frames;
                      measured(where + "_frames_drawn", 100 * redrawn->drawn / frames, "%");
                      measured(where + "_surface_redrawn", 100 * redrawn->share / frames, "%");
                      // Each redrawn rectangle and each quad's part in it: what
                      // the GPU shades for a frame that drew.
                      measured(where + "_pixels_drawn", redrawn->pixels / std::max(1, redrawn->drawn), "pixels");
                      // 1 where the window keeps its picture over a swap and
                      // the changes are drawn in it; 0 where a copy is kept.
                      measured(where + "_window_keeps_picture", p_player.stage().picturePreserved() ? 1 : 0, "");
                  }});
    p_player.setTimeout(60'000.0 + p_seconds * 1000);
}

int usage() {
    std::fprintf(stderr,
                 "usage: bench_game prepare | start | battle [LEVEL] [SECONDS] | levels [COUNT] | idle map|level "
                 "[SECONDS] [SETTLE] [LEVEL]\n");
    return 2;
}

}  // namespace

int main(int p_argc, char** p_argv) {
    const double began = startMs();
    if (p_argc < 2) return usage();
    const std::string scenario = p_argv[1];
    std::vector<std::string> arguments = {"quillomar"};
    if (scenario != "prepare" && scenario != "start" && scenario != "battle" && scenario != "levels" &&
        scenario != "idle") {
        return usage();
    }
    std::vector<const char*> argv;
    for (const std::string& a : arguments) argv.push_back(a.c_str());

    // Where the time before the first frame goes: loading the program, opening
    // the window and its GL context, building the game.
    const bool trace = std::getenv("QUILLOMAR_BENCH_TRACE") != nullptr;
    auto traceStep = [trace, began](const char* p_what) {
        if (trace) std::fprintf(stderr, "bench_game: %s at %.1f ms\n", p_what, nowMs(CLOCK_REALTIME) - began);
    };
    traceStep("main");
    int status = 0;
    auto device = runtime::desktop::DesktopDevice::create(static_cast<int>(argv.size()), argv.data(), status);
    if (!device) return status;
    device->attachStorageAndWeb();
    device->attach(std::unique_ptr<runtime::iDisplayList>(std::make_unique<runtime::DisplayList>()));
    traceStep("window");
    {
        auto game = base::makeOwned<app::MainLIVE>(*device);
        traceStep("game built");
        auto player = base::makeOwned<Player>(*device, began);
        if (scenario == "prepare") prepare(*player);
        if (scenario == "start") returningStart(*player);
        if (scenario == "battle") {
            battle(*player, p_argc > 2 ? std::atoi(p_argv[2]) : HEAVIEST_LEVEL,
                   p_argc > 3 ? std::strtod(p_argv[3], nullptr) : 40.0);
        }
        if (scenario == "levels") levels(*player, p_argc > 2 ? std::atoi(p_argv[2]) : 50);
        if (scenario == "idle") {
            const std::string where = p_argc > 2 ? p_argv[2] : "map";
            if (where != "map" && where != "level") return usage();
            const int level = where == "map" ? 0 : p_argc > 5 ? std::atoi(p_argv[5]) : 1;
            if (level < 0) return usage();
            idle(*player, level, p_argc > 3 ? std::strtod(p_argv[3], nullptr) : 20.0,
                 p_argc > 4 ? std::strtod(p_argv[4], nullptr) : 3.0);
        }
        status = device->run();
    }
    base::Reaper::collect();
    if (status == 0 && g_unmeasured) status = 1;
    return status;
}
