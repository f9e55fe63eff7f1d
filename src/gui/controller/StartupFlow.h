// The GUI controller's road from the loading screen to the first map: the
// loading screen with its hint, the first map's disease loaded, the map shown
// with the daily screen, the automatic offer and the news, and the intro the
// map asks for once. A progress that arrives later reloads the map here too.
#pragma once

#include "base/Object.h"
#include "base/Signal.h"

namespace core {
class Actuators;
class SoundsSystem;
class iStatsSystem;
}  // namespace core

namespace gui {

class LevelStartFlow;
class ShopFlow;
class iFlowHost;

class StartupFlow : public base::Object {
public:
    static constexpr double NEWS_DELAY_S = 0.5;
    static constexpr const char* FIRST_HINT = "main43";
    static constexpr const char* HINTS[] = {"main66", "main67", "main68", "main70", "main71"};

    // The controller's outward signals of the start-up.
    struct Signals {
        // The map asks for the first run's intro; heard once.
        base::Signal<>& showIntro;
        // The loading has ended.
        base::Signal<>& loaded;
        // The first map is up.
        base::Signal<>& menuScreenInitialized;
    };
    // What the start-up uses besides the controller's frame.
    struct Parts {
        // The news after the first map.
        ShopFlow& shops;
        // The first level, where there is no map to start it.
        LevelStartFlow& levelStart;
        // The controller's own delays.
        core::Actuators& delays;
        core::SoundsSystem* sounds = nullptr;
        core::iStatsSystem* stats = nullptr;
    };

    StartupFlow(iFlowHost& p_host, Parts p_parts, Signals p_signals)
        : m_host(p_host), m_parts(p_parts), m_signals(p_signals) {}

    void onStartLoading();
    // The game data and the progress are in, a few frames before the first
    // map is built: its pages are decoded beside those frames.
    void expectFirstMap();
    // The end of the loading; runs once.
    void onLoaded();
    void onMenuShowIntro();
    void onMenuShowInfo();
    void onEndIntro();
    void onLoadProgress(bool p_initTutorial, bool p_reload);

private:
    // The disease whose map the player comes back to.
    int firstDisease() const;
    void afterLoadingScreen();
    void onDiseaseLoaded();
    void onProgressRoomLoaded();
    void showNewsLater();

    iFlowHost& m_host;
    Parts m_parts;
    Signals m_signals;
    bool m_loadedOnce = false;
    bool m_logPreloader = false;
    bool m_introAsked = false;
};

}  // namespace gui
