// The GUI controller's road from the loading screen to the first map: the
// loading screen with its hint, the first map's disease loaded, the map shown
// with the daily screen, the automatic offer and the news, and the intro the
// map asks for once. A progress that arrives later reloads the map here too.
#pragma once

#include "base/Object.h"

namespace gui {

class GUISystem;

class StartupFlow : public base::Object {
public:
    static constexpr double NEWS_DELAY_S = 0.5;
    static constexpr const char* FIRST_HINT = "main43";
    static constexpr const char* HINTS[] = {"main66", "main67", "main68", "main70", "main71"};

    explicit StartupFlow(GUISystem& p_gui) : m_gui(p_gui) {}

    void onStartLoading();
    // The end of the loading; runs once.
    void onLoaded();
    void onMenuShowIntro();
    void onMenuShowInfo();
    void onEndIntro();
    void onLoadProgress(bool p_initTutorial, bool p_reload);

private:
    void afterLoadingScreen();
    void onDiseaseLoaded();
    void onProgressRoomLoaded();
    void showNewsLater();

    GUISystem& m_gui;
    bool m_loadedOnce = false;
    bool m_logPreloader = false;
    bool m_introAsked = false;
};

}  // namespace gui
