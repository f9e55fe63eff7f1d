// Stand-ins for the systems the composition root plugs together, each writing
// what it was asked into one shared log, and a fixture that starts the whole
// program through its entry point on the virtual device.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Build.h"
#include "app/Main.h"
#include "core/Debug.h"
#include "core/Duration.h"
#include "core/Now.h"
#include "core/Session.h"
#include "core/SessionData.h"
#include "core/Switches.h"
#include "core/iProgressSystem.h"
#include "core/login/FacebookSession.h"
#include "core/server/NetworkSystem.h"
#include "core/server/stats/AppStatsSystem.h"
#include "core/utils/FileUtil.h"
#include "support/ProcessReset.h"
#include "support/ServerPeer.h"
#include "support/TestFiles.h"
#include "support/VirtualDevice.h"

namespace flows {

using Json = nlohmann::ordered_json;

// Every fake holds a reference to the same log, so the order of entries is the order of calls
// across systems. The log must outlive the fakes, since some of them still write while being
// destroyed.
struct CallLog {
    std::vector<std::string> calls;
    void add(const std::string& p_call) { calls.push_back(p_call); }
    // Entries match as whole strings, arguments included: "gui.onConnectFBConfirmed 1" is not
    // counted under "gui.onConnectFBConfirmed".
    int count(const std::string& p_call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), p_call));
    }
    // Position of the first call, or -1.
    int index(const std::string& p_call) const {
        // Comparing two positions shows which call came first, but a call that never happened
        // gives -1 and so looks earliest. Check for that before relying on the order.
        const auto found = std::find(calls.begin(), calls.end(), p_call);
        return found == calls.end() ? -1 : static_cast<int>(found - calls.begin());
    }
    // The calls with the ticks in between left out.
    std::vector<std::string> without(const std::string& p_noise) const {
        // Only entries equal to the given text go: leaving out "tick" keeps "stats.tick". The
        // others stay in order, so the result can be compared with a whole expected sequence.
        std::vector<std::string> out;
        for (const auto& call : calls) {
            if (call != p_noise) out.push_back(call);
        }
        return out;
    }
};

// Progress without game rules: the calls that matter to start-up are logged and the queries give
// fixed answers. The empty overrides leave no trace, so a test cannot look for them in the log.
class FakeProgress : public core::iProgressSystem {
public:
    explicit FakeProgress(CallLog& p_log) : m_log(p_log) {}
    void reset() override { m_log.add("progress.reset"); }
    Json exportData() override {
        m_log.add("progress.exportData");
        // A whole export, as the server expects it.
        Json exported = support::ServerPeer::progressCopy(0, 29);
        // The same 5 that energy() reports, so the export and the direct query agree.
        exported["energy_1"] = 5;
        return exported;
    }
    void initSettings() override {}
    void onServerConnect(const Json&) override { m_log.add("progress.onServerConnect"); }
    void onTick(int) override {}
    void onSoundToggle(bool) override { m_log.add("progress.onSoundToggle"); }
    void init() override { m_log.add("progress.init"); }
    void loadProgress(const Json& p_progress) override {
        m_log.add("progress.loadProgress");
        // Holds the progress of the latest load only; a second load replaces it.
        loaded = p_progress;
    }
    void loadSettings(const Json&) override { m_log.add("progress.loadSettings"); }
    const Json& settings() const override { return m_settings; }
    // The copy passes through unchanged, so a flow sees exactly what the server sent, without the
    // range checks.
    Json checkedServerCopy(const Json& p_copy) override { return p_copy; }
    // Advances the first-start marker as the real progress does.
    void loadFromLocalStore() override {
        m_log.add("progress.loadFromLocalStore");
        // The marker is read once, before either write, so one call moves it by one step at most:
        // from empty to "1", on the next call to "2", where it stays. Reading it again for the
        // second test would take a first start straight to "2".
        const std::string marker = core::Session::store_initialized();
        if (marker.empty()) core::Session::setStore_initialized("1");
        if (marker == "1") core::Session::setStore_initialized("2");
    }
    int completed_level() const override { return 0; }
    bool hasResources() const override { return false; }
    int energy() const override { return 5; }
    int energy_capacity() const override { return 5; }

    Json loaded;

private:
    CallLog& m_log;
    Json m_settings = Json::object();
};

// Logs what the program asks of the GUI and hands out the signals that a player's actions would
// raise. It dispatches none by itself: a test does so, or FakeGame::pressReset() for the reset.
class FakeGui : public core::iGuiSystem {
public:
    explicit FakeGui(CallLog& p_log) : m_log(p_log) {}
    void setTargetBar(double p_target) override { m_log.add("gui.setTargetBar " + base::numberToText(p_target)); }
    void onAssetsInitialized() override { m_log.add("gui.onAssetsInitialized"); }
    void onStartLoading() override { m_log.add("gui.onStartLoading"); }
    void onStartConnecting() override { m_log.add("gui.onStartConnecting"); }
    void onGetFriends() override { m_log.add("gui.onGetFriends"); }
    void onConnectFBConfirmed(bool p_reward) override {
        m_log.add(std::string("gui.onConnectFBConfirmed ") + (p_reward ? "1" : "0"));
    }
    void onPackageConsumed(const std::string&) override {}
    void initialize(const core::AppServices& p_services) override {
        m_log.add("gui.initialize");
        // Kept so that a test can inspect or call the services the program passed in.
        services = p_services;
    }
    base::Signal<>& signalOnFBLogin() override { return m_login; }
    base::Signal<>& signalOnFBLogout() override { return m_logout; }
    base::Signal<>& signalOnReset() override { return m_reset; }
    base::Signal<const std::vector<std::string>&>& signalOnInvite() override { return m_invite; }
    base::Signal<const std::vector<std::string>&, const std::vector<std::string>&>& signalOnSendGifts() override {
        return m_gifts;
    }
    base::Signal<>& signalShowIntro() override { return m_intro; }

    core::AppServices services;

protected:
    void _destroy() override {
        // Logged before the base class does its part, as in FakeGame, so the log shows the order
        // in which the objects are torn down.
        m_log.add("gui.destroy");
        base::Object::_destroy();
    }

private:
    CallLog& m_log;
    base::Signal<> m_login, m_logout, m_reset, m_intro;
    base::Signal<const std::vector<std::string>&> m_invite;
    base::Signal<const std::vector<std::string>&, const std::vector<std::string>&> m_gifts;
};

// Brings its own FakeProgress, built on the same log, so game and progress entries interleave in
// true order. The public switches let a test lock the input, make an update fail or act in the
// middle of a click.
class FakeGame : public core::iGameSystem {
public:
    explicit FakeGame(CallLog& p_log) : m_log(p_log), m_progress(base::makeOwned<FakeProgress>(p_log)) {}
    bool lockedInput() const override { return locked; }
    core::iProgressSystem* progress() override { return m_progress.get(); }
    base::Signal<>& signalOnReset() override { return m_reset; }
    base::Signal<>& signalOnVideo() override { return m_video; }
    base::Signal<const std::string&>& signalOnPackageConsumed() override { return m_consumed; }
    void initSystem(const std::map<std::string, std::string>&, core::iGuiSystem* p_gui,
                    const core::AppServices&) override {
        m_log.add("game.initSystem");
        m_gui = p_gui;
    }
    void pause() override {}
    void unPause() override {}
    void reset() override { m_log.add("game.reset"); }
    void initProgress() override {
        m_log.add("game.initProgress");
        // One call leaves two entries, "game.initProgress" and then "progress.init".
        m_progress->init();
    }
    void onUpdate(int) override {
        m_log.add("game.onUpdate");
        // Thrown after the entry is written, so the log shows the update that failed. Every later
        // update throws too until a test clears the flag.
        if (failUpdate) throw std::runtime_error("the board fell over");
    }
    // Logged as plain "tick", without the "game." prefix of its neighbours; this is the text to
    // pass to CallLog::without().
    void onTick(int) override { m_log.add("tick"); }
    void onResize() override {}
    void onDeactivate() override { m_log.add("game.onDeactivate"); }
    void onConnect() override { m_log.add("game.onConnect"); }
    void onAllLoaded() override { m_log.add("game.onAllLoaded"); }
    void onAppInitialized() override { m_log.add("game.onAppInitialized"); }
    void onMouseUp(double, double) override { m_log.add("game.onMouseUp"); }
    void onMouseDown(double, double) override {
        m_log.add("game.onMouseDown");
        // Runs inside the program's own input handling and gets the game itself, so a test can
        // raise a signal or change a switch while the click is still being processed.
        if (onClick) onClick(*this);
    }
    void onMouseMove(double, double) override {}
    void onKeyUp(unsigned) override { m_log.add("game.onKeyUp"); }
    void onSolveStartClick() override { m_log.add("game.onSolveStartClick"); }
    void onConnectionLost() override { m_log.add("game.onConnectionLost"); }
    void onFBCanceled() override { m_log.add("game.onFBCanceled"); }
    void onConnectFBConfirmed(bool) override {}
    void onEndIntro() override {}
    void refreshFBState() override {}
    void onLoadProgress() override { m_log.add("game.onLoadProgress"); }

    // The GUI's reset, as its button would raise it.
    void pressReset() {
        // Before initSystem() and after _destroy() there is no GUI and the cast gives null, so the
        // press does nothing.
        if (auto* gui = dynamic_cast<FakeGui*>(m_gui)) gui->signalOnReset().dispatch();
    }
    FakeProgress& fakeProgress() { return *m_progress; }

    // lockedInput() reads this at each call, so a change takes effect at the next question.
    bool locked = false;
    bool failUpdate = false;
    std::function<void(FakeGame&)> onClick;

protected:
    void _destroy() override {
        m_log.add("game.destroy");
        // The game system owns the GUI in the real game and destroys it.
        if (m_gui != nullptr) m_gui = nullptr;
        // From here on progress() returns null, and fakeProgress(), which dereferences the
        // pointer, must no longer be called.
        m_progress = nullptr;
        base::Object::_destroy();
    }

private:
    CallLog& m_log;
    base::Owned<FakeProgress> m_progress;
    core::iGuiSystem* m_gui = nullptr;
    base::Signal<> m_reset, m_video;
    base::Signal<const std::string&> m_consumed;
};

// Delivers its files one a tick, after the given number of ticks.
class FakeDefinitions : public core::iDefinitionsSystem {
public:
    FakeDefinitions(CallLog& p_log, int p_ticks) : m_log(p_log), m_ticks(p_ticks) {}
    void init(const std::string& p_address) override {
        m_log.add("definitions.init");
        address = p_address;
        m_loading = true;
    }
    // Listeners are dropped here, so a tick that still completes the load reaches nobody.
    void destroy() override { m_signal.removeAll(); }
    base::Signal<>& signalOnDefinitionsLoaded() override { return m_signal; }
    // No definition is ever found; what this fake offers the program is the moment of loading, not
    // content.
    std::shared_ptr<core::Definition> getDefinition(const std::string&, const std::string&) override { return nullptr; }
    core::Definitions* getDefinitions(const std::string&) override { return nullptr; }
    void onTick() override {
        // The countdown stands still until init(). With 3 ticks, the first two calls leave 2 and 1
        // and return, and the third reaches 0 and goes on. A count of 0 or 1 finishes on the first
        // tick.
        if (!m_loading || --m_ticks > 0) return;
        // Cleared before the dispatch, so the signal is raised once per init() and a listener may
        // call init() again. The count is used up by then, so such a second load ends on the next
        // tick.
        m_loading = false;
        m_log.add("definitions.loaded");
        m_signal.dispatch();
    }
    std::string address;

private:
    CallLog& m_log;
    base::Signal<> m_signal;
    int m_ticks;
    bool m_loading = false;
};

// Statistics that log their ticks and the start-up stages they are told of.
class RecordingStats : public core::AppStatsSystem {
public:
    RecordingStats(runtime::iDevice& p_device, CallLog& p_log) : AppStatsSystem(p_device), m_log(p_log) {}
    void addStats(const std::string& p_action, const Json& p_data) override {
        // Reading a const Json does not add a missing key, so p_data must hold an object under
        // "data". Inside it, a missing action or type is merely logged as empty text. The record
        // ends in the log and is not passed on to the base class.
        const Json& stage = p_data["data"];
        m_log.add("stats " + stage.value("action", std::string()) + " " + stage.value("type", std::string()));
    }
    void onTick(int) override {
        // The hook runs ahead of the entry, so whatever it logs stands before "stats.tick", and if
        // it throws that entry is not written.
        if (onTickHook) onTickHook();
        m_log.add("stats.tick");
    }
    std::function<void()> onTickHook;

private:
    CallLog& m_log;
};

// The fixture's text source returns this one small file whatever is asked for. It views a string
// literal, so the view stays valid for the whole run.
constexpr std::string_view ENGLISH = R"(<?xml version="1.0" encoding="utf-8"?>
<xml><language><category name="MAIN"><item index="main1"><![CDATA[Hello]]></item></category></language></xml>)";

class AppFlow : public ::testing::Test {
protected:
    static constexpr double TICK_FRAME_MS = 17;  // one tick every frame

    // The order matters: the program was given a reference to the device, so it goes first, and
    // the Reaper is emptied while the device still exists. The second collect follows the process
    // reset, for anything that reset leaves behind.
    void TearDown() override {
        main = nullptr;
        base::Reaper::collect();
        m_device.reset();
        support::resetProcess();
        base::Reaper::collect();
    }

    // Builds the factories that the program calls to make its systems. They capture the fixture
    // and read its fields when they run, so definitionTicks, onGameMade and extraClasses have to
    // be set before start().
    app::Main::Classes classes() {
        app::Main::Classes classes;
        classes.stats = [this](runtime::iDevice& p_device) -> std::unique_ptr<core::iStatsSystem> {
            auto stats = std::make_unique<RecordingStats>(p_device, log);
            // The plain pointer is noted before ownership passes to the program. The local
            // variable hides the field of the same name, hence this->.
            this->stats = stats.get();
            return stats;
        };
        classes.systems.definitions = [this](runtime::iDevice&) -> std::unique_ptr<core::iDefinitionsSystem> {
            auto definitions = std::make_unique<FakeDefinitions>(log, definitionTicks);
            this->definitions = definitions.get();
            return definitions;
        };
        classes.systems.gui = [this] {
            auto gui = base::makeOwned<FakeGui>(log);
            this->gui = gui.get();
            return base::Owned<core::iGuiSystem>(std::move(gui));
        };
        classes.systems.game = [this] {
            auto game = base::makeOwned<FakeGame>(log);
            this->game = game.get();
            // Called before the program has received the game, so a test can set failUpdate,
            // locked or onClick in time for the very first call.
            if (onGameMade) onGameMade(*game);
            return base::Owned<core::iGameSystem>(std::move(game));
        };
        classes.systems.texts = [](std::string_view) -> std::optional<std::string_view> { return ENGLISH; };
        // Comes last, so a test can replace any of the factories set above.
        if (extraClasses) extraClasses(classes);
        return classes;
    }

    // The device outlives the program that runs on it. With graphics the
    // start-up cannot pass its atlases without their pages: a small picture
    // stands in for every page but the missing ones, before any route a test adds.
    support::VirtualDevice& makeDevice(support::VirtualDevice::Options p_options = {}) {
        // Read now because p_options is moved into the device below.
        const bool graphics = p_options.graphics;
        m_device.reset();  // one GL surface at a time
        m_device = std::make_unique<support::VirtualDevice>(std::move(p_options));
        if (graphics) servePages(*m_device);
        return *m_device;
    }
    // Where the desktop fetches an atlas page.
    static std::string pageAddress(const support::VirtualDevice& p_device, const std::string& p_atlas) {
        return app::Build::assetsUrl(p_device.contentRoot()) + "exports/ATLASES/" + p_atlas + ".png";
    }
    void servePages(support::VirtualDevice& p_device) {
        // These exact addresses are registered ahead of the folder route below, which covers them
        // as well: "ui" becomes "exports/ATLASES/ui.png" under the assets address. The list is
        // read once, so fill it before makeDevice().
        for (const std::string& atlas : missingPages) {
            p_device.scriptedHttp().route(pageAddress(p_device, atlas), {404, "", "not found"});
        }
        const runtime::HttpResponse page{
            200, support::readFile(p_device.contentRoot() + "/exports/DYNAMIC/Gr_Ui_Frame_Top.png").value_or(""), ""};
        // Pages may be requested from the assets address or from the path on the device, so both
        // folders answer. The 404 routes exist only for the first.
        for (const std::string& root :
             {app::Build::assetsUrl(p_device.contentRoot()), std::string(core::Session::PATH_ASSETS_DEVICE)}) {
            p_device.scriptedHttp().route(root + "exports/ATLASES/", page);
        }
    }
    void start(support::VirtualDevice& p_device) {
        main = base::makeOwned<app::Main>(p_device, classes(), app::Main::ENVIRONMENT_LIVE);
    }

    CallLog log;
    // Atlas pages ("ui") that the assets address answers with 404.
    std::vector<std::string> missingPages;
    int definitionTicks = 3;
    // These four point into objects the program owns: they are null until its factories have run
    // and must not be used once main is released.
    RecordingStats* stats = nullptr;
    FakeDefinitions* definitions = nullptr;
    FakeGui* gui = nullptr;
    FakeGame* game = nullptr;
    std::function<void(FakeGame&)> onGameMade;
    std::function<void(app::Main::Classes&)> extraClasses;
    base::Owned<app::Main> main;

private:
    // Tests hold only the reference from makeDevice(), and another call to it ends the earlier
    // device, so release a program running on that one first.
    std::unique_ptr<support::VirtualDevice> m_device;
};

inline support::VirtualDevice::Options withGraphics(std::map<std::string, std::string> p_parameters = {}) {
    support::VirtualDevice::Options options;
    options.graphics = true;
    options.parameters = std::move(p_parameters);
    return options;
}

}  // namespace flows
