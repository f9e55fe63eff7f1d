// The composition root: owns the application timer, makes every system of the
// game once and hands each the others it needs, runs the tick-staged second
// half of the start-up (progress, GUI, social login, the connect handshake),
// fans each tick out to the systems, carries the player's social actions to the
// server, and tears everything down again on a restart. The handshake and the
// social actions have classes of their own.
//
// The concrete definitions, game and GUI systems and the intro
// are handed in as factories and reached only through their interfaces.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/ProcessState.h"
#include "base/Signal.h"
#include "core/AppServices.h"
#include "core/AppTimer.h"
#include "core/LocalizationSystem.h"
#include "core/SoundsSystem.h"
#include "core/StartupStages.h"
#include "core/VideoOffAdsSystem.h"
#include "core/definitions/iDefinitionsSystem.h"
#include "core/friends/AvatarGraphics.h"
#include "core/friends/Friends.h"
#include "core/gui/iGuiSystem.h"
#include "core/iGameSystem.h"
#include "core/iIntro.h"
#include "core/iStartupHost.h"
#include "core/login/FacebookSystem.h"
#include "core/platform/Platform.h"
#include "core/push/PushNotificationSystem.h"
#include "core/render/iRenderSystem.h"
#include "core/server/NetworkSystem.h"
#include "runtime/Device.h"

namespace core {

class iProgressSystem;
class GParticlesComponent;
class NodeOstrel;
class ServerHandshake;
class SocialActions;

// How the application makes the systems it does not know by class. Any may be
// empty: that part of the game is then missing and the start-up skips it.
struct SystemClasses {
    std::function<std::unique_ptr<iDefinitionsSystem>(runtime::iDevice&)> definitions;
    std::function<base::Owned<iGuiSystem>()> gui;
    std::function<base::Owned<iGameSystem>()> game;
    std::function<base::Owned<iIntro>()> intro;
    // Where the texts of each language are found; the compiled-in files unless given.
    LocalizationSystem::FileLookup texts;
};

class Application : public base::Object, private iStartupHost {
public:
    static constexpr const char* SOUNDS_FOLDER = "exports/AUDIO/";
    static constexpr int CHAIN_SOUNDS = 20;
    static constexpr double TABLET_INCHES = 3.5;  // the short side, above which a device is a tablet
    // The hosting page calls this with the user id and access token of a login.
    static constexpr const char* PAGE_LOGIN = "toAsLogin";
    static constexpr const char* PAGE_ASK_LOGIN = "fromAsLogin";

    explicit Application(runtime::iDevice& p_device);
    ~Application() override;

    struct Setup {
        Renderer* renderer = nullptr;
        iStatsSystem* stats = nullptr;
        std::string serverAddress;
        // The API endpoint the push registration posts to.
        std::string apiAddress;
        std::string definitionsAddress;
        std::map<std::string, std::string> parameters;
        SystemClasses classes;
    };
    void init(Setup p_setup);
    void loadSounds();
    void loadDefinitions();

    void onTick(int p_milliseconds);
    void onMouseUp(int p_x, int p_y);
    void onMouseDown(int p_x, int p_y);
    void onMouseMove(int p_x, int p_y);
    void onKeyUp(unsigned p_code);
    void onSoundToggle(bool p_on);

    void onAssetsInitialized();
    void showLoadingScreen();
    void setTargetBar(double p_target);

    template <class R, class F>
    void showIntroScreen(R* p_receiver, F p_callable) {
        if (!makeIntro()) return;
        m_intro->signalEnd().add(p_receiver, p_callable);
        startIntroMusic();
    }
    void hideIntroScreen();
    void onEndIntro();

    AppTimer& appTimer() { return *m_appTimer; }
    void stop();

    static std::string extractExactPlatform();
    static std::string extractDevice();
    // One "stats:act_client" event of a start-up stage.
    static void reportStage(iStatsSystem* p_stats, const std::string& p_stage, bool p_start);

    base::Signal<> signalOnRestart;
    base::Signal<> signalShowIntro;
    base::Signal<> signalOnDefinitionsLoaded;

    // Read by the tests and the developer panels.
    bool started() const override { return m_started; }
    bool initialized() const { return m_initialized; }
    SoundsSystem* sounds() const { return m_sounds.get(); }
    iGameSystem* gameSystem() const override { return m_gameSystem.get(); }
    iGuiSystem* guiSystem() const override { return m_guiSystem.get(); }
    NetworkSystem* network() const override { return m_network.get(); }
    Friends* friends() const override { return m_friends.get(); }
    Platform* platform() const override { return m_platform.get(); }
    // The phones' social login; none elsewhere and before its start-up stage.
    FacebookSystem* fbManager() const override { return m_fbManager.get(); }
    // Made after the first answered connect of this application.
    PushNotificationSystem* pushSystem() const { return m_push.get(); }
    iAvatarGraphics* avatarGraphics() const override { return m_avatars.get(); }
    // The shared particle host on the effects layer, stepped once per tick.
    GParticlesComponent* particles() const { return m_particles.live(); }
    LocalizationSystem* localization() const override { return m_localization.get(); }
    iIntro* intro() const { return m_intro.get(); }
    // The language the start chose: the device's, unless the saved settings name one.
    std::string chooseLanguage() const;

protected:
    void _destroy() override;

private:
    // What the handshake and the social actions use of the application.
    runtime::iDevice& device() const override { return m_device; }
    iStatsSystem* stats() const override { return m_setup.stats; }
    iProgressSystem* progress() const override { return m_progress; }
    FacebookSystem& keepFbManager(base::Owned<FacebookSystem> p_manager) override;
    void startPushSystem() override;
    void markStarted() override { m_started = true; }
    void onLoginInitialized() override;
    void finishInitializing() override;
    bool tornDown() const override { return isDestroyed(); }

    StartupStages tickStages();
    void onDefinitionsLoaded();
    void onReset();
    void onVideo();
    void onPackageConsumed(const std::string& p_id);
    void onResize();
    void onActivate();
    void onDeactivate();
    void onGuiShowIntro();
    bool makeIntro();
    void startIntroMusic();
    bool inputOpen() const;

    runtime::iDevice& m_device;
    base::Owned<AppTimer> m_appTimer;
    Setup m_setup;
    AppServices m_services;

    base::Owned<SoundsSystem> m_sounds;
    std::unique_ptr<iDefinitionsSystem> m_definitions;
    base::Owned<iRenderSystem> m_renderSystem;
    base::Owned<LocalizationSystem> m_localization;
    base::Owned<NetworkSystem> m_network;
    base::Owned<Friends> m_friends;
    base::Owned<Platform> m_platform;
    base::Owned<VideoOffAdsSystem> m_ads;
    // The node of the shared particle host; the host lives and goes with it.
    base::Owned<NodeOstrel> m_particleNode;
    base::Ref<GParticlesComponent> m_particles;
    base::Owned<iGuiSystem> m_guiSystem;
    base::Owned<iGameSystem> m_gameSystem;
    base::Owned<iIntro> m_intro;
    base::Owned<FacebookSystem> m_fbManager;
    base::Owned<ServerHandshake> m_handshake;
    base::Owned<SocialActions> m_social;
    std::unique_ptr<PushNotificationSystem> m_push;
    std::unique_ptr<AvatarGraphics> m_avatars;
    iProgressSystem* m_progress = nullptr;

    bool m_started = false;
    bool m_initialized = false;
    bool m_finished = false;
    // The tick-staged second half of the start-up.
    StartupStages m_startup;

    static inline runtime::SystemInfo s_system;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::Application", [] { s_system = {}; }};
};

}  // namespace core
